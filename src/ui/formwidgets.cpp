#include "ui/formwidgets.h"

#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>

QRect twips(int x, int y, int width, int height) {
    return {twipsToPixels(x), twipsToPixels(y), twipsToPixels(width), twipsToPixels(height)};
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

QGroupBox* addFrame(QWidget* window, const QString& caption, const QRect& rect) {
    auto* frame = new QGroupBox(caption, window);
    frame->setFont(formFont(13, true));
    frame->setGeometry(rect);
    return frame;
}

QLabel* addLabel(QWidget* frame, const QString& text, const QRect& rect, Qt::Alignment alignment) {
    auto* label = new QLabel(text, frame);
    label->setFont(formFont(11, false));
    label->setGeometry(rect);
    label->setAlignment(alignment);
    return label;
}
