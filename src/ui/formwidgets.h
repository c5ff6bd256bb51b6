#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// Helpers for the windows laid out control by control at the positions of the
// form, given in twips.

QRect twips(int x, int y, int width, int height);
QRect twips(const QRect& place);

// The windows were drawn in "MS Sans Serif"; a sans-serif face of similar
// width stands in where it is missing. Sizes in pixels, as the twips are.
QFont formFont(int pixelSize, bool bold);
// The size of the controls' texts in every window: the size of the program's
// own font, which the archive windows show as it is.
int controlTextSize();
// Frame captions stand a pixel larger than the controls, in bold.
int captionTextSize();
// The same narrowed to about the width of the original face where that is
// missing, for windows whose many captions need it to fit their places.
QFont narrowFormFont(int pixelSize, bool bold);

// A frame with a bold caption.
QGroupBox* addFrame(QWidget* window, const QString& caption, const QRect& rect);
QLabel* addLabel(QWidget* frame, const QString& text, const QRect& rect,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The data controls of the form windows, in the windows' regular face.
QLineEdit* addTextBox(QWidget* frame, const QString& name, const QRect& rect, int maxLength);
QRadioButton* addOption(QWidget* frame, const QString& name, const QString& caption,
                        const QRect& rect);
// A check box whose caption wraps onto a second line where the place is tall enough.
QCheckBox* addCheck(QWidget* frame, const QString& name, const QString& caption, const QRect& rect);
// A list in which any text may be typed, but typing never adds it to the entries.
QComboBox* addTypingList(QWidget* frame, const QString& name, const QRect& rect);
