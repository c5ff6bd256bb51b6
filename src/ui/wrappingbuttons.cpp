/*
 * Paints the wrapping check box and option button through one shared routine. Each paintEvent
 * fills a style option and names its own indicator and contents sub-elements.
 */
#include "ui/wrappingbuttons.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// The indicator as the style draws it, then the caption wrapped in the
// contents, with the focus frame around the caption's lines only.
void paintWrapping(QAbstractButton& button, QStyleOptionButton option,
                   QStyle::SubElement indicatorRect, QStyle::PrimitiveElement indicatorKind,
                   QStyle::SubElement contentsRect) {
    constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    QStylePainter painter(&button);
    // The text is cleared from the copy so that the style works out the indicator and contents
    // rectangles without a caption; the caption is then drawn by hand below, with word wrap.
    option.text.clear();
    QStyle* style = button.style();

    QStyleOptionButton indicator = option;
    indicator.rect = style->subElementRect(indicatorRect, &option, &button);
    painter.drawPrimitive(indicatorKind, indicator);

    const QRect contents = style->subElementRect(contentsRect, &option, &button);
    painter.drawItemText(contents, TextFlags, button.palette(), button.isEnabled(), button.text(),
                         QPalette::WindowText);

    if (button.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        // The focus frame follows the bounding box of the wrapped lines, widened by one pixel on
        // each side and clipped to the button, so it never spills outside the control.
        focus.rect = button.fontMetrics()
                         .boundingRect(contents, TextFlags, button.text())
                         .adjusted(-1, 0, 1, 0)
                         .intersected(button.rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    paintWrapping(*this, option, QStyle::SE_CheckBoxIndicator, QStyle::PE_IndicatorCheckBox,
                  QStyle::SE_CheckBoxContents);
}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    paintWrapping(*this, option, QStyle::SE_RadioButtonIndicator, QStyle::PE_IndicatorRadioButton,
                  QStyle::SE_RadioButtonContents);
}
