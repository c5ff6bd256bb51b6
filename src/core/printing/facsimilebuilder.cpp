/*
 * Collects a form page's boxes, lines, texts and footer into a Facsimile, and records every
 * rectangle they occupy in m_taken. Field lines are stored with length 0. Only finish() gives them
 * lengths, cutting each one at the nearest occupied area to its right on its row. The drawing
 * calls can come in any order, but finish() must come after all of them: an area added later is
 * not seen by a facsimile already made.
 */
#include "core/printing/facsimilebuilder.h"

void FacsimileBuilder::box(QPointF anchor, const QString& caption) {
    // A repeated anchor adds nothing, neither a second box nor its caption.
    if (m_boxAnchors.contains(anchor))
        return; // several items share this box; the first names it
    m_boxAnchors << anchor;
    const QRectF square = formBox(anchor);
    m_form.frames << square;
    occupy(square);
    if (!caption.isEmpty())
        text(QPointF(anchor.x() + 5, anchor.y() - 3.1), caption, FormCaptionSize, false);
}

void FacsimileBuilder::field(QPointF at, const QString& label, double secondLine) {
    // A second field at the same top-left is skipped entirely, including its label and second
    // line.
    for (const Facsimile::Field& existing : m_form.fields)
        if (existing.at == at)
            return;
    const double baseline = at.y() + formTextAscentMm(FormDataSize);
    m_form.fields << Facsimile::Field{at, 0, label, secondLine};
    if (secondLine > 0) {
        // The second line is as long as the first: finish() gives it the
        // first one's length.
        const QPointF below(at.x(), at.y() + secondLine);
        m_form.fields << Facsimile::Field{below, 0, QString()};
        // The second line's start occupies a narrow strip, so a line that starts to its left on
        // that lower row stops before it.
        occupy(QRectF(below.x(), below.y() + 0.5, 0.1, 3.5));
    }
    if (!label.isEmpty()) {
        const double width = formTextWidthMm(label, FormCaptionSize);
        // The label's area rises from the data baseline by the caption's ascent and ends 1 mm
        // before the line, which is where paintFacsimile draws the label.
        occupy(QRectF(at.x() - 1 - width, baseline - formTextAscentMm(FormCaptionSize), width,
                      formTextHeightMm(FormCaptionSize)));
    }
    // The start of the line stops the line of an item before it.
    occupy(QRectF(at.x(), at.y() + 0.5, 0.1, 3.5));
}

void FacsimileBuilder::headingField(QPointF at, const QString& label) {
    // The baseline follows the 12-point bold heading, and the bold label ends 2 mm left of `at` on
    // it. The rule runs to m_rightEnd but occupies nothing, so it shortens no other line.
    const double baseline = at.y() + formTextAscentMm(12, true);
    const double width = formTextWidthMm(label, FormDataSize, true);
    text(QPointF(at.x() - 2 - width, baseline - formTextAscentMm(FormDataSize, true)), label,
         FormDataSize, true);
    m_form.rules << QLineF(at.x(), baseline + 0.8, m_rightEnd, baseline + 0.8);
}

void FacsimileBuilder::text(QPointF topLeft, const QString& s, double pointSize, bool bold) {
    m_form.headings << Facsimile::Heading{topLeft, s, pointSize, bold};
    occupy(QRectF(topLeft,
                  QSizeF(formTextWidthMm(s, pointSize, bold), formTextHeightMm(pointSize, bold))));
}

void FacsimileBuilder::texts(const QList<Facsimile::Heading>& lines) {
    for (const Facsimile::Heading& line : lines)
        text(line.at, line.text, line.pointSize, line.bold);
}

void FacsimileBuilder::textEndingAt(double right, double top, const QString& s, double pointSize,
                                    bool bold) {
    text(QPointF(right - formTextWidthMm(s, pointSize, bold), top), s, pointSize, bold);
}

void FacsimileBuilder::sectionHeading(double y, const QString& s) {
    text(QPointF(10, y), s, FormHeadingSize, true);
}

void FacsimileBuilder::footer(const QString& model, int page, int pages) {
    m_form.footerModel = model;
    m_form.footerNumber = {page, pages};
    // However a print numbers the page, its footer takes no more room than
    // two-digit numbers do.
    occupy(QRectF(FooterAt, QSizeF(formTextWidthMm(footerText(model, {99, 99}), FooterSize),
                                   formTextHeightMm(FooterSize))));
}

void FacsimileBuilder::rule(QLineF line) {
    m_form.rules << line;
    // Normalizing gives a positive box even for a line drawn right to left. The extra 0.5 mm above
    // and below lets a horizontal rule, which has zero height, still overlap a row's band.
    occupy(QRectF(line.p1(), line.p2()).normalized().adjusted(0, -0.5, 0, 0.5));
}

void FacsimileBuilder::rules(const QList<QLineF>& lines) {
    for (const QLineF& line : lines)
        rule(line);
}

void FacsimileBuilder::frame(const QRectF& rect) {
    // Frames and the title occupy nothing, so field lines may run across them.
    m_form.frames << rect;
}

void FacsimileBuilder::title(const QRectF& rect, const QStringList& lines) {
    m_form.titleRect = rect;
    m_form.titleLines = lines;
}

Facsimile FacsimileBuilder::finish() const {
    Facsimile form = m_form;
    for (Facsimile::Field& field : form.fields) {
        // The band of the data's letters and of the line under them.
        const double top = field.at.y() + 0.6;
        const double bottom = field.at.y() + formTextAscentMm(FormDataSize) + 1.0;
        double end = m_rightEnd;
        for (const QRectF& taken : m_taken) {
            // An area blocks the line only when it starts right of the line's start and overlaps
            // the band vertically. The 0.05 mm margin keeps the line's own start strip, placed at
            // at.x(), from counting.
            if (taken.left() <= field.at.x() + 0.05 || taken.top() >= bottom ||
                taken.bottom() <= top)
                continue;
            end = qMin(end, taken.left() - 1.5);
        }
        // However crowded the row, a line stays long enough to be seen.
        field.length = qMax(3.0, end - field.at.x());
    }
    // This second pass runs once every length is known. Any field found at the second line's
    // position keeps the shorter of its own length and its first line's length.
    for (const Facsimile::Field& field : form.fields) {
        if (field.secondLine <= 0)
            continue;
        for (Facsimile::Field& below : form.fields)
            if (below.at == field.at + QPointF(0, field.secondLine))
                below.length = qMin(below.length, field.length);
    }
    return form;
}
