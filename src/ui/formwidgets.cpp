/*
 * Converts form places from twips to pixels and creates the form's controls as children of a frame
 * or window, each given its name, place and a font sized from the application font. Frame captions
 * use a bold font one pixel larger than the controls. A text box takes a maximum length only when
 * it is positive, and a typing list accepts free text without adding it to its entries.
 */
#include "ui/formwidgets.h"

#include "ui/twips.h"
#include "ui/wrappingbuttons.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QRadioButton>

#include <QGroupBox>
#include <QLabel>

QRect twips(int x, int y, int width, int height) {
    return {twipsToPixels(x), twipsToPixels(y), twipsToPixels(width), twipsToPixels(height)};
}

QRect twips(const QRect& place) {
    return twips(place.x(), place.y(), place.width(), place.height());
}

QFont formFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Falls back to 12 pixels when the application font reports a size of zero or less.
int controlTextSize() {
    const int size = QFontInfo(QApplication::font()).pixelSize();
    return size > 0 ? size : 12;
}

int captionTextSize() {
    return controlTextSize() + 1;
}

// The 90 percent stretch applies only when the resolved family is not MS Sans Serif, so the
// original face keeps its width while substitutes are narrowed.
QFont narrowFormFont(int pixelSize, bool bold) {
    QFont font = formFont(pixelSize, bold);
    if (!QFontInfo(font).family().startsWith(QLatin1String("MS Sans Serif")))
        font.setStretch(90);
    return font;
}

QGroupBox* addFrame(QWidget* window, const QString& caption, const QRect& rect) {
    auto* frame = new QGroupBox(caption, window);
    frame->setFont(formFont(captionTextSize(), true));
    frame->setGeometry(rect);
    return frame;
}

QLabel* addLabel(QWidget* frame, const QString& text, const QRect& rect, Qt::Alignment alignment) {
    auto* label = new QLabel(text, frame);
    label->setFont(formFont(controlTextSize(), false));
    label->setGeometry(rect);
    label->setAlignment(alignment);
    return label;
}

QLineEdit* addTextBox(QWidget* frame, const QString& name, const QRect& rect, int maxLength) {
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(name);
    edit->setFont(formFont(controlTextSize(), false));
    edit->setGeometry(rect);
    // Zero or a negative length leaves the line edit's default limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QRadioButton* addOption(QWidget* frame, const QString& name, const QString& caption,
                        const QRect& rect) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->setFont(formFont(controlTextSize(), false));
    option->setGeometry(rect);
    return option;
}

QCheckBox* addCheck(QWidget* frame, const QString& name, const QString& caption,
                    const QRect& rect) {
    auto* box = new WrappingCheckBox(caption, frame);
    box->setObjectName(name);
    box->setFont(formFont(controlTextSize(), false));
    box->setGeometry(rect);
    return box;
}

QComboBox* addTypingList(QWidget* frame, const QString& name, const QRect& rect) {
    auto* list = new QComboBox(frame);
    list->setObjectName(name);
    list->setFont(formFont(controlTextSize(), false));
    list->setGeometry(rect);
    list->setEditable(true);
    // NoInsert keeps typed text as the current text without appending it to the entries.
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}
