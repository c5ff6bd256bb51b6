/*
 * Checks a recorded print job against the blank forms it is printed on, and returns each layout
 * fault as a line of text. The job is first cut into pages, each tied to the facsimile of its form
 * image, either from the job's own page-image steps or from a list the caller gives. Each blank
 * form is checked once for its own faults. Then each value and cross mark on each page is measured
 * at 600 dots to the inch in millimetres and tested against the sheet, the margin, the form's
 * lines, boxes and texts, and the other values.
 */
#include "support/layoutchecks.h"

#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <optional>

namespace {

// The sheet the forms are printed on, and how close to its edges a printer
// still prints.
constexpr double SheetWidth = 210;
constexpr double SheetHeight = 297;
constexpr double EdgeMargin = 5;
// The smallest type and the narrowest letters an office reads without effort.
constexpr double SmallestSize = 8;
constexpr double NarrowestStretch = 0.75;

// Millimetres of texts as the printer sets them (600 dots to the inch).
struct Measure {
    // A one-pixel image set to the printer's resolution, so that font metrics come out in printer
    // dots, which are turned into millimetres by 25.4 / 600.
    QImage device{1, 1, QImage::Format_RGB32};
    Measure() {
        device.setDotsPerMeterX(qRound(600 / 0.0254));
        device.setDotsPerMeterY(qRound(600 / 0.0254));
    }
    QFontMetricsF metrics(double size, bool bold) const {
        QFont font(SheetFontFamily);
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(size);
        font.setBold(bold);
        return QFontMetricsF(font, &device);
    }
    // The area the letters of a text cover, condensed by `stretch`.
    QRectF letters(QPointF topLeft, const QString& text, double size, bool bold,
                   double stretch = 1) const {
        // Only the inked area counts, not the advance. The tight rectangle is relative to the
        // baseline, so adding the ascent puts it below `topLeft`, the top of the line. For
        // example, ink 1000 dots wide with its top 50 dots above a baseline 60 dots down gives
        // 42.3 mm of width, or 33.9 mm at stretch 0.8, starting 0.42 mm below the top.
        const QFontMetricsF m = metrics(size, bold);
        const double mm = 25.4 / 600;
        const QRectF ink = m.tightBoundingRect(text);
        return QRectF(topLeft.x() + ink.left() * mm * stretch,
                      topLeft.y() + (m.ascent() + ink.top()) * mm, ink.width() * mm * stretch,
                      ink.height() * mm);
    }
};

// With PRATELIA_LIST_LAYOUT_PROBLEMS=1, how many characters of a text too
// long for its line fit there in the smallest and narrowest type: what its
// window's box may take.
QString charactersFitting(const QString& text, double length) {
    // Without the variable the report adds nothing to the message.
    if (qEnvironmentVariableIntValue("PRATELIA_LIST_LAYOUT_PROBLEMS") != 1)
        return {};
    qsizetype n = 0;
    // Adds letters while the prefix, in 8 point at 75 % width, stays within one millimetre past
    // the line; for a 40 mm line, up to 41 mm.
    while (n < text.size() &&
           formTextWidthMm(text.first(n + 1), SmallestSize) * NarrowestStretch <= length + 1)
        ++n;
    return QStringLiteral(" (%1 fit in %2 mm)").arg(n).arg(length, 0, 'f', 1);
}

// A problem names the start of a long text only.
QString where(const RecordingSheet::Step& step, const QString& image) {
    RecordingSheet::Step shown = step;
    // Texts over 24 characters are cut to their first 24 and an ellipsis.
    if (shown.text.size() > 24)
        shown.text = shown.text.first(24) + QStringLiteral("…");
    return QStringLiteral("%1: %2").arg(image, lineOf(shown));
}

// The form's own texts on a page: title, captions, labels, headings, and its boxes.
QList<std::pair<QRectF, QString>> formTexts(const Facsimile& form, const Measure& measure) {
    QList<std::pair<QRectF, QString>> texts;
    if (!form.titleLines.isEmpty())
        texts.append({form.titleRect, QStringLiteral("the title")});
    for (const Facsimile::Heading& heading : form.headings)
        texts.append({measure.letters(heading.at, heading.text, heading.pointSize, heading.bold),
                      heading.text});
    const double dataAscent = measure.metrics(FormDataSize, false).ascent() * 25.4 / 600;
    const double labelAscent = measure.metrics(FormCaptionSize, false).ascent() * 25.4 / 600;
    for (const Facsimile::Field& field : form.fields) {
        if (field.label.isEmpty())
            continue;
        const double width =
            measure.metrics(FormCaptionSize, false).horizontalAdvance(field.label) * 25.4 / 600;
        // A label is set in caption type, ending 1 mm left of its field's line and moved so that
        // its baseline meets the baseline of the value written on the line.
        const QPointF top(field.at.x() - 1 - width, field.at.y() + dataAscent - labelAscent);
        texts.append({measure.letters(top, field.label, FormCaptionSize, false), field.label});
    }
    // Frames of box width are taken whole as areas a value must not cover; the height is not
    // checked here, unlike in isBox.
    for (const QRectF& frame : form.frames)
        if (frame.width() == FormBoxSide)
            texts.append({frame, QStringLiteral("a box")});
    return texts;
}

bool isBox(const QRectF& frame) {
    return frame.width() == FormBoxSide && frame.height() == FormBoxSide;
}

// The lines the form draws besides its boxes and the lines under its fields.
QList<QLineF> formRules(const Facsimile& form) {
    // Non-box frames and the title's rectangle become four lines each, so that they are tested
    // like the form's rules.
    QList<QLineF> lines = form.rules;
    for (const QRectF& frame : form.frames) {
        if (isBox(frame))
            continue;
        lines << QLineF(frame.topLeft(), frame.topRight())
              << QLineF(frame.topRight(), frame.bottomRight())
              << QLineF(frame.bottomRight(), frame.bottomLeft())
              << QLineF(frame.bottomLeft(), frame.topLeft());
    }
    if (!form.titleLines.isEmpty()) {
        const QRectF& t = form.titleRect;
        lines << QLineF(t.topLeft(), t.topRight()) << QLineF(t.topRight(), t.bottomRight())
              << QLineF(t.bottomRight(), t.bottomLeft()) << QLineF(t.bottomLeft(), t.topLeft());
    }
    return lines;
}

bool crosses(const QLineF& line, const QRectF& area) {
    // Shrinking by 0.1 mm lets a line on the very edge of the letters pass. An area 0.2 mm or less
    // across cannot be crossed at all.
    const QRectF inner = area.adjusted(0.1, 0.1, -0.1, -0.1);
    if (!inner.isValid())
        return false;
    // A horizontal line counts only if it lies strictly inside the letters' height and shares at
    // least 0.2 mm of width with them: a line from x 29.85 meeting letters that end at 30 shares
    // 0.05 mm and passes. Slanted lines never count.
    if (line.y1() == line.y2()) {
        const double left = qMin(line.x1(), line.x2());
        const double right = qMax(line.x1(), line.x2());
        return line.y1() > inner.top() && line.y1() < inner.bottom() &&
               qMin(right, inner.right()) - qMax(left, inner.left()) >= 0.2;
    }
    if (line.x1() == line.x2()) {
        const double top = qMin(line.y1(), line.y2());
        const double bottom = qMax(line.y1(), line.y2());
        return line.x1() > inner.left() && line.x1() < inner.right() &&
               qMin(bottom, inner.bottom()) - qMax(top, inner.top()) >= 0.2;
    }
    return false;
}

bool insideSheet(const QRectF& area) {
    // The hundredth of a millimetre absorbs rounding, so that something exactly 5 mm from the edge
    // passes.
    return area.left() >= EdgeMargin - 0.01 && area.top() >= EdgeMargin - 0.01 &&
           area.right() <= SheetWidth - EdgeMargin + 0.01 &&
           area.bottom() <= SheetHeight - EdgeMargin + 0.01;
}

// What is wrong with the blank form itself.
QStringList formProblems(const Facsimile& form, const QString& image, const Measure& measure,
                         double rightMargin) {
    QStringList problems;
    for (const Facsimile::Field& field : form.fields)
        if (field.at.x() + field.length > rightMargin + 0.01)
            problems << QStringLiteral("%1: line at %2,%3 past the margin")
                            .arg(image)
                            .arg(field.at.x())
                            .arg(field.at.y());
    // The form's own texts keep clear of its boxes.
    for (const Facsimile::Heading& heading : form.headings)
        for (const QRectF& frame : form.frames)
            if (isBox(frame) &&
                measure.letters(heading.at, heading.text, heading.pointSize, heading.bold)
                    .intersects(frame))
                problems << QStringLiteral("%1: \"%2\" over a box").arg(image, heading.text);
    // Only the rightmost end of a rule is checked against the margin.
    for (const QLineF& rule : form.rules)
        if (qMax(rule.x1(), rule.x2()) > rightMargin + 0.01)
            problems << QStringLiteral("%1: rule past the margin").arg(image);
    for (const QLineF& line : formRules(form))
        if (!insideSheet(QRectF(line.p1(), line.p2()).normalized())) {
            problems << QStringLiteral("%1: a line of the form within 5 mm of the sheet's edge")
                            .arg(image);
            // One line too near the edge is enough to report the form.
            break;
        }
    return problems;
}

struct PageData {
    QString image;
    QList<RecordingSheet::Step> steps;
};

// The job page by page, with the image each page is read against.
QList<PageData> pagesOf(const RecordingSheet& sheet, const QStringList* images) {
    QList<PageData> pages;
    for (const RecordingSheet::Step& step : sheet.steps()) {
        using Kind = RecordingSheet::Kind;
        // Each new page takes the image at its own index in the caller's list, or none if the list
        // is shorter.
        if (step.kind == Kind::StartDocument || step.kind == Kind::NewPage) {
            PageData page;
            if (images && pages.size() < images->size())
                page.image = images->at(pages.size());
            pages << page;
            continue;
        }
        // Steps before the first page belong to no page and are dropped.
        if (pages.isEmpty())
            continue;
        // With a caller's list, the job's own page-image steps are ignored. Steps of other kinds
        // are not kept.
        if (step.kind == Kind::PageImage && !images)
            pages.back().image = step.text;
        else if (step.kind == Kind::Text || step.kind == Kind::CrossMark)
            pages.back().steps << step;
    }
    return pages;
}

QStringList pageProblems(const PageData& page, const Measure& measure, double rightMargin) {
    QStringList problems;
    const std::optional<Facsimile> form =
        page.image.isEmpty() ? std::nullopt : findFacsimile(page.image);
    if (!page.image.isEmpty() && !form)
        problems << QStringLiteral("%1: no facsimile").arg(page.image);
    const QString image = page.image.isEmpty() ? QStringLiteral("(no image)") : page.image;
    QList<std::pair<QRectF, QString>> texts;
    QList<QLineF> rules;
    if (form) {
        texts = formTexts(*form, measure);
        rules = formRules(*form);
    }
    QList<std::pair<QRectF, const RecordingSheet::Step*>> data;
    for (const RecordingSheet::Step& step : page.steps) {
        if (step.kind == RecordingSheet::Kind::CrossMark) {
            // A cross mark must fall on a frame exactly equal to the box its position gives.
            if (form && !form->frames.contains(formBox(step.at)))
                problems << where(step, image) + QStringLiteral(" has no box");
            continue;
        }
        // Blank values have no letters and are not measured.
        if (step.text.trimmed().isEmpty())
            continue;
        const QRectF letters = measure.letters(step.at, step.text, step.font.pointSize,
                                               step.font.bold, step.font.stretch);
        if (step.font.pointSize < SmallestSize)
            problems << where(step, image) + QStringLiteral(" is under 8 points");
        // The half-thousandth lets a stretch of 75 % that was rounded below it pass.
        if (step.font.stretch < NarrowestStretch - 0.0005)
            problems << where(step, image) + QStringLiteral(" is condensed under 75 %");
        // A value fitted to a line that ends at the margin may reach past it
        // by the overhang of its last letter.
        if (letters.right() > rightMargin + 0.5)
            problems << where(step, image) + QStringLiteral(" runs past the right margin");
        if (!insideSheet(letters))
            problems << where(step, image) + QStringLiteral(" is within 5 mm of the sheet's edge");
        // Each value is compared only with the values before it, so a pair that overlaps is
        // reported once, under the later one.
        for (const auto& [other, otherStep] : data) {
            const QRectF both = letters.intersected(other);
            if (both.width() >= 0.2 && both.height() >= 0.2)
                problems << where(step, image) + QStringLiteral(" covers the value at %1,%2")
                                                     .arg(otherStep->at.x())
                                                     .arg(otherStep->at.y());
        }
        // The pointer stays valid because `page.steps` is not changed while `data` is in use.
        data.append({letters, &step});
        if (!form)
            continue;
        const auto field = std::find_if(form->fields.cbegin(), form->fields.cend(),
                                        [&](const Facsimile::Field& f) { return f.at == step.at; });
        // A value that starts exactly where a rule starts is taken as written on a heading line.
        // That rule is also exempt from the crossing test below.
        const auto headingLine = [&](const QLineF& rule) { return rule.p1().x() == step.at.x(); };
        const bool onHeadingLine = std::any_of(rules.cbegin(), rules.cend(), headingLine);
        // A value counts as on a field's line only if it is at the field's exact position. It may
        // run up to 1 mm past the line's end.
        if (field == form->fields.cend() && !onHeadingLine)
            problems << where(step, image) + QStringLiteral(" is on no line");
        else if (field != form->fields.cend() &&
                 letters.right() > field->at.x() + field->length + 1)
            problems << where(step, image) + QStringLiteral(" runs past its line") +
                            charactersFitting(step.text, field->length);
        for (const auto& [rect, text] : texts) {
            const QRectF both = letters.intersected(rect);
            if (both.width() >= 0.2 && both.height() >= 0.2)
                problems << where(step, image) + QStringLiteral(" covers \"%1\"").arg(text);
        }
        for (const QLineF& rule : rules)
            if (!headingLine(rule) && crosses(rule, letters)) {
                // One crossed rule is enough for each value.
                problems << where(step, image) + QStringLiteral(" crosses a rule of the form");
                break;
            }
    }
    return problems;
}

QStringList problemsOf(const QList<PageData>& pages, double rightMargin) {
    // One measure serves every page and form of the job.
    const Measure measure;
    QStringList problems;
    QStringList formsRead;
    for (const PageData& page : pages) {
        // The blank form's own faults are told once per image.
        if (!page.image.isEmpty() && !formsRead.contains(page.image)) {
            // An image without a facsimile is also remembered here, so the form check is not tried
            // again. pageProblems reports that image on each of its pages.
            formsRead << page.image;
            if (const std::optional<Facsimile> form = findFacsimile(page.image))
                problems << formProblems(*form, page.image, measure, rightMargin);
        }
        problems << pageProblems(page, measure, rightMargin);
    }
    return problems;
}

} // namespace

QStringList pageImagesByPage(const RecordingSheet& sheet) {
    QStringList images;
    // Pages with no page-image step give an empty string, so the list has one entry per page.
    for (const PageData& page : pagesOf(sheet, nullptr))
        images << page.image;
    return images;
}

QStringList layoutProblems(const RecordingSheet& sheet, double rightMargin) {
    return problemsOf(pagesOf(sheet, nullptr), rightMargin);
}

// The caller's images replace the job's own, page by page. Pages beyond the list have no image,
// and only the checks that need no form are run on them.
QStringList layoutProblems(const RecordingSheet& sheet, const QStringList& pageImages,
                           double rightMargin) {
    return problemsOf(pagesOf(sheet, &pageImages), rightMargin);
}
