#pragma once

#include "core/printing/sheet.h"
#include "core/program/printsettings.h"

// The sheet for printing onto pre-printed forms: it draws through another
// sheet, paints no page image (the paper already carries the form) and shifts
// every text and cross mark by the offsets the user set for this printer. The
// vertical offset is the one of the third of the 290 mm page in which the item
// stands: top above 290/3 mm, middle above 2 x 290/3 mm, bottom below.
//
// A pre-printed layout wraps the sheet it was given:
//     OffsetSheet paper(sheet, programValues().printOffsets);
//     paper.beginLayout(); ... paper.endLayout();
// It takes over the target's run settings (print-all run, cross width).
class OffsetSheet final : public Sheet {
public:
    OffsetSheet(Sheet& target, const PrintOffsets& offsets);
    ~OffsetSheet() override;

    bool paintsPageImages() const override { return false; }

    // The shift applied to a text or a cross standing at y.
    static QPointF textShift(const PrintOffsets& offsets, double y);
    static QPointF crossShift(const PrintOffsets& offsets, double y);

protected:
    void startDocument() override;
    void startPage() override;
    void drawPageImage(const QString& name, PageNumber number) override;
    void drawCrossMark(QPointF anchor, int lineWidthDots) override;
    void drawText(QPointF topLeft, const QString& text, const SheetFont& font) override;
    void finishDocument() override;
    void abandonDocument() override;
    bool handOverPendingPage() override;

private:
    void takeTargetFailure();

    Sheet& m_target;
    PrintOffsets m_offsets;
};

// Runs a layout onto pre-printed forms: the same items, no page image, every
// text and cross shifted by the offsets the user set for the printer.
template<class Layout, class... Sources>
void printPrePrinted(Sheet& sheet, const PrintOffsets& offsets, Layout&& layout,
                     const Sources&... sources) {
    OffsetSheet paper(sheet, offsets);
    layout(paper, sources...);
}
