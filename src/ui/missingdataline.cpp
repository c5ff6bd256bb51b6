/*
 * Sets up the red, wrapping label lblmancanti at its place given in twips, and takes its text from
 * the supplied function on each refresh.
 */
#include "ui/missingdataline.h"

#include "ui/formwidgets.h"

MissingDataLine::MissingDataLine(std::function<QString()> missing, const QRect& place,
                                 QWidget* parent)
    : QLabel(parent)
    , m_missing(std::move(missing)) {
    setObjectName(QStringLiteral("lblmancanti"));
    setGeometry(twips(place));
    setWordWrap(true);
    QPalette red = palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(red);
}

void MissingDataLine::refresh() {
    // With no function the line is left blank.
    setText(m_missing ? m_missing() : QString());
}
