/*
 * Implements the Sheet base class: it decides when a job opens, when a pending page reaches paper,
 * when a text must shrink or split to fit its form line, and when a failure stops everything; only
 * then does it call the subclass hooks. ready() guards every drawing step: through ensurePage it
 * opens the job or the pending page, and once m_failure is set it refuses. endLayout, endDocument,
 * fail and ensurePage all move m_documentOpen and m_newPagePending. m_formPage is set by pageImage
 * and cleared by newPage, and it tells textAt how long its line is.
 */
#include "core/printing/sheet.h"

#include "core/printing/formtext.h"

Sheet::~Sheet() = default;

void Sheet::beginLayout(const QString& firstPageImage) {
    // Only the size is set to 8: bold, italic and underline are kept for now, and stretch goes
    // back to 1 because it is not passed.
    setFont(SheetFont{8, m_font.bold, m_font.italic, m_font.underline});
    // The empty line leaves no mark, but it is the first output: it opens
    // the job (and the page that a print-all run left pending).
    ready();
    // Italic and underline go off only after the first output; bold stays as it was.
    m_font.underline = false;
    m_font.italic = false;
    if (!firstPageImage.isEmpty())
        pageImage(firstPageImage);
    m_lineWidth = m_crossLineWidth;
}

void Sheet::beginLayout(const QString& firstPageImage, int crossLineWidth) {
    m_crossLineWidth = crossLineWidth;
    beginLayout(firstPageImage);
}

void Sheet::endLayout() {
    if (m_printAllRun) {
        // After a failure, or when nothing was drawn, no page is left pending, so an empty layout
        // adds no blank sheet.
        if (!m_documentOpen || m_failure)
            return;
        // A decorating sheet passes the pending page to its target and closes its own job; any
        // other sheet keeps the page waiting until ensurePage needs it.
        if (handOverPendingPage())
            m_documentOpen = false;
        else
            m_newPagePending = true;
        return;
    }
    endDocument();
}

void Sheet::endDocument() {
    // The pending page is dropped even when no job is open; a second call, or a sheet that never
    // drew, reaches no finishDocument.
    m_newPagePending = false;
    if (!m_documentOpen)
        return;
    m_documentOpen = false;
    finishDocument();
}

void Sheet::pageImage(const QString& name, PageNumber number) {
    // The form of the named page is looked up before painting, so later textAt calls measure
    // against its lines.
    if (ready()) {
        setFormPage(name);
        drawPageImage(name, number);
    }
}

void Sheet::nextPage(const QString& pageImageName, PageNumber number) {
    newPage();
    if (!pageImageName.isEmpty())
        pageImage(pageImageName, number);
}

void Sheet::newPage() {
    // The new page has no form until pageImage names one, so texts drawn after a bare newPage are
    // not fitted.
    if (ready()) {
        ++m_pagesStarted;
        m_formPage.reset();
        startPage();
    }
}

void Sheet::setFormPage(const QString& pageImageName) {
    m_formPage = findFacsimile(pageImageName);
}

// Example: a text too wide at size 10 is tried at 9.5, 9, 8.5 and 8, and the first size that fits
// is used. If none fits, size 8 is kept and stretch becomes lineLength divided by the width at 8,
// but never below 0.75. The 1e-9 guards the last comparison against rounding.
SheetFont fontToFit(const QString& text, SheetFont font, double lineLength) {
    const auto width = [&](double size) { return formTextWidthMm(text, size, font.bold); };
    if (width(font.pointSize) <= lineLength)
        return font;
    constexpr double SizeStep = 0.5;
    for (double size = font.pointSize - SizeStep; size >= Sheet::MinimumTextSize - 1e-9;
         size -= SizeStep) {
        if (width(size) <= lineLength) {
            font.pointSize = size;
            return font;
        }
    }
    // A starting size already below the minimum is kept, not raised.
    font.pointSize = qMin(font.pointSize, Sheet::MinimumTextSize);
    font.stretch = qMax(Sheet::MinimumTextStretch, lineLength / width(font.pointSize));
    return font;
}

namespace {

bool fitsIn(const QString& text, const SheetFont& font, double length) {
    // The stretch scales the measured width, and the tolerance accepts a text that ends exactly on
    // the line.
    return formTextWidthMm(text, font.pointSize, font.bold) * font.stretch <= length + 1e-9;
}

} // namespace

TextLines splitIntoTwoLines(const QString& text, const SheetFont& font, double lineLength) {
    SheetFont smallest = font;
    smallest.pointSize = qMin(font.pointSize, Sheet::MinimumTextSize);
    smallest.stretch = Sheet::MinimumTextStretch;
    // The most words the first line takes; a single word longer than the
    // line is broken where the line ends.
    qsizetype cut = -1;
    // Blanks are tried from left to right and the loop stops at the first prefix that no longer
    // fits, so cut holds the last blank that does. A blank at index 0, or no blank at all, skips
    // the loop.
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i > 0;
         i = text.indexOf(QLatin1Char(' '), i + 1)) {
        if (!fitsIn(text.first(i), smallest, lineLength))
            break;
        cut = i;
    }
    // When no blank fits, the text is cut after as many characters as fit, and always after at
    // least one, so no character is dropped.
    if (cut < 0) {
        cut = 1;
        while (cut < text.size() && fitsIn(text.first(cut + 1), smallest, lineLength))
            ++cut;
        return {text.first(cut), text.mid(cut)};
    }
    // The blank at cut goes into neither line.
    return {text.first(cut), text.mid(cut + 1)};
}

const Facsimile::Field* Sheet::formLine(QPointF at) const {
    if (!m_formPage)
        return nullptr;
    // A line matches only when its start equals the text's position exactly.
    const auto line = std::find_if(m_formPage->fields.cbegin(), m_formPage->fields.cend(),
                                   [&](const Facsimile::Field& field) { return field.at == at; });
    return line == m_formPage->fields.cend() ? nullptr : &*line;
}

void Sheet::crossMark(double x, double y) {
    if (ready())
        drawCrossMark(QPointF(x, y), m_lineWidth);
}

void Sheet::crossMarkIf(bool condition, double x, double y) {
    if (condition)
        crossMark(x, y);
}

void Sheet::crossMarks(std::initializer_list<QPointF> anchors) {
    for (const QPointF& anchor : anchors)
        crossMark(anchor);
}

void Sheet::textAt(double x, double y, const QString& text) {
    // An empty text returns before ready(), so it neither opens a job nor puts a pending page on
    // paper.
    if (text.isEmpty())
        return;
    // No line of an A4 page shows more characters than this, even condensed
    // in the smallest size the forms use; what lies past them is off the
    // sheet, and measuring and painting it would only slow the print.
    constexpr qsizetype MostCharactersOnALine = 1000;
    const QString shown =
        text.size() > MostCharactersOnALine ? text.first(MostCharactersOnALine) : text;
    if (!ready())
        return;
    const QPointF at(x, y);
    const Facsimile::Field* line = formLine(at);
    if (!line) {
        drawText(at, shown, m_font);
        return;
    }
    const SheetFont font = fontToFit(shown, m_font, line->length);
    // A single line is drawn when the form has no second line, or when the fitted font keeps the
    // text on its line.
    if (line->secondLine <= 0 || fitsIn(shown, font, line->length)) {
        drawText(at, shown, font);
        return;
    }
    // Both lines in one font, the one the longer of them needs.
    const auto [first, rest] = splitIntoTwoLines(shown, m_font, line->length);
    // The wider part is chosen by its width at size 10 regular, then fitted starting from the
    // current font, not from the font already fitted.
    const SheetFont both =
        fontToFit(formTextWidthMm(first, 10) >= formTextWidthMm(rest, 10) ? first : rest, m_font,
                  line->length);
    drawText(at, first, both);
    // The second line lies secondLine millimetres below the first, at the same x.
    drawText(at + QPointF(0, line->secondLine), rest, both);
}

void Sheet::texts(std::initializer_list<TextItem> items) {
    for (const TextItem& item : items)
        textAt(item.x, item.y, item.text);
}

void Sheet::headingAt(double x, double y, const QString& text) {
    setFont(12, true);
    textAt(x, y, text);
    setFont(10, false);
}

void Sheet::setFont(double pointSize, bool bold) {
    m_font.pointSize = pointSize;
    m_font.bold = bold;
}

void Sheet::fail(const QString& message) {
    // Only the first failure is kept; any later call changes nothing.
    if (m_failure)
        return;
    m_failure = message;
    // The job is marked closed before abandonDocument, and every later step sees m_failure and
    // draws nothing.
    m_newPagePending = false;
    if (m_documentOpen) {
        m_documentOpen = false;
        abandonDocument();
    }
}

void Sheet::ensurePage() {
    if (m_failure)
        return;
    // The first page of a job comes from startDocument and each later one from startPage; both
    // count in m_pagesStarted.
    if (!m_documentOpen) {
        m_documentOpen = true;
        m_newPagePending = false;
        ++m_pagesStarted;
        startDocument();
    } else if (m_newPagePending) {
        m_newPagePending = false;
        ++m_pagesStarted;
        startPage();
    }
}

bool Sheet::ready() {
    ensurePage();
    return !m_failure;
}
