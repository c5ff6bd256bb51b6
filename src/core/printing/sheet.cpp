#include "core/printing/sheet.h"

#include "core/printing/facsimilebuilder.h"

Sheet::~Sheet() = default;

void Sheet::beginLayout(const QString& firstPageImage) {
    setFont(SheetFont{8, m_font.bold, m_font.italic, m_font.underline});
    // The empty line leaves no mark, but it is the first output: it opens
    // the job (and the page that a print-all run left pending).
    ready();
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
        if (!m_documentOpen || m_failure)
            return;
        if (handOverPendingPage())
            m_documentOpen = false;
        else
            m_newPagePending = true;
        return;
    }
    endDocument();
}

void Sheet::endDocument() {
    m_newPagePending = false;
    if (!m_documentOpen)
        return;
    m_documentOpen = false;
    finishDocument();
}

void Sheet::pageImage(const QString& name) {
    if (ready()) {
        setFormPage(name);
        drawPageImage(name);
    }
}

void Sheet::nextPage(const QString& pageImageName) {
    newPage();
    if (!pageImageName.isEmpty())
        pageImage(pageImageName);
}

void Sheet::newPage() {
    if (ready()) {
        ++m_pagesStarted;
        m_formPage.reset();
        startPage();
    }
}

void Sheet::setFormPage(const QString& pageImageName) {
    m_formPage = findFacsimile(pageImageName);
}

SheetFont Sheet::fontFitting(QPointF at, const QString& text) const {
    SheetFont font = m_font;
    if (!m_formPage)
        return font;
    const auto line = std::find_if(m_formPage->fields.cbegin(), m_formPage->fields.cend(),
                                   [&](const Facsimile::Field& field) { return field.at == at; });
    if (line == m_formPage->fields.cend())
        return font;
    const double width = formTextWidthMm(text, font.pointSize, font.bold);
    if (width > line->length)
        font.stretch = qMax(MinimumTextStretch, line->length / width);
    return font;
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
    if (text.isEmpty())
        return;
    // No line of an A4 page shows more characters than this, even condensed
    // in the smallest size the forms use; what lies past them is off the
    // sheet, and measuring and painting it would only slow the print.
    constexpr qsizetype MostCharactersOnALine = 1000;
    const QString shown =
        text.size() > MostCharactersOnALine ? text.first(MostCharactersOnALine) : text;
    if (ready())
        drawText(QPointF(x, y), shown, fontFitting(QPointF(x, y), shown));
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
    if (m_failure)
        return;
    m_failure = message;
    m_newPagePending = false;
    if (m_documentOpen) {
        m_documentOpen = false;
        abandonDocument();
    }
}

void Sheet::ensurePage() {
    if (m_failure)
        return;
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
