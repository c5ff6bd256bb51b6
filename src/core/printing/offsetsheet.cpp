/*
 * Forwards each document, page, text and cross-mark call to the target sheet, shifting texts and
 * crosses by the user's offsets and painting no page image. After each forwarded call it copies
 * any target failure into this sheet, so a failure in the wrapped sheet also stops this one.
 */
#include "core/printing/offsetsheet.h"

namespace {

constexpr double PageHeight = 290.0;

enum class Third { Top, Middle, Bottom };

// On the 290 mm page, y = 100 is Top (below 96.67), y = 150 is Middle (below 193.33) and y = 200
// is Bottom.
Third thirdOf(double y) {
    if (y < PageHeight / 3)
        return Third::Top;
    if (y < 2 * PageHeight / 3)
        return Third::Middle;
    return Third::Bottom;
}

int pick(Third third, int top, int middle, int bottom) {
    switch (third) {
    case Third::Top:
        return top;
    case Third::Middle:
        return middle;
    case Third::Bottom:
        break;
    }
    return bottom;
}

} // namespace

OffsetSheet::OffsetSheet(Sheet& target, const PrintOffsets& offsets)
    : m_target(target)
    , m_offsets(offsets) {
    setPrintAllRun(target.printAllRun());
    setCrossLineWidth(target.crossLineWidth());
}

OffsetSheet::~OffsetSheet() = default;

QPointF OffsetSheet::textShift(const PrintOffsets& offsets, double y) {
    return QPointF(offsets.textX,
                   pick(thirdOf(y), offsets.textYTop, offsets.textYMiddle, offsets.textYBottom));
}

QPointF OffsetSheet::crossShift(const PrintOffsets& offsets, double y) {
    return QPointF(offsets.crossX,
                   pick(thirdOf(y), offsets.crossYTop, offsets.crossYMiddle, offsets.crossYBottom));
}

void OffsetSheet::startDocument() {
    openOutput(m_target);
    takeTargetFailure();
}

void OffsetSheet::startPage() {
    m_target.newPage();
    takeTargetFailure();
}

void OffsetSheet::drawPageImage(const QString&, PageNumber) {
    // The form is already printed on the paper.
}

void OffsetSheet::drawCrossMark(QPointF anchor, int lineWidthDots) {
    m_target.setLineWidth(lineWidthDots);
    m_target.crossMark(anchor + crossShift(m_offsets, anchor.y()));
    takeTargetFailure();
}

void OffsetSheet::drawText(QPointF topLeft, const QString& text, const SheetFont& font) {
    m_target.setFont(font);
    m_target.textAt(topLeft + textShift(m_offsets, topLeft.y()), text);
    takeTargetFailure();
}

void OffsetSheet::finishDocument() {
    m_target.endDocument();
    takeTargetFailure();
}

// Hands this sheet's failure to the target, so the target's job ends with the same message.
void OffsetSheet::abandonDocument() {
    m_target.fail(failure());
}

void OffsetSheet::takeTargetFailure() {
    if (m_target.failed())
        fail(m_target.failure());
}

// Ends the target's layout and always reports the pending page as handed over.
bool OffsetSheet::handOverPendingPage() {
    m_target.endLayout();
    takeTargetFailure();
    return true;
}
