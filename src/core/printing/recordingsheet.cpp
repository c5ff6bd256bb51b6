/*
 * Records each step that Sheet hands to its concrete subclass as a Step tagged with the current
 * job and page, and renders steps as text lines. The overridden hooks only count and append. The
 * job and page numbers come from startDocument and startPage, and record() stamps them onto every
 * later step. A failing image set with failOnImage turns drawPageImage into Sheet::fail, so no
 * step is recorded for that image.
 */
#include "core/printing/recordingsheet.h"

namespace {

// Uses up to ten significant digits in the shortest form, so 158 prints as "158" and 10.25 as
// "10.25".
QString mm(double v) {
    return QString::number(v, 'g', 10);
}

QString pointText(QPointF p) {
    return mm(p.x()) % QLatin1Char(',') % mm(p.y());
}

} // namespace

QString lineOf(const RecordingSheet::Step& step) {
    const QString page = QString::number(step.page) % QLatin1Char(' ');
    using Kind = RecordingSheet::Kind;
    switch (step.kind) {
    case Kind::StartDocument:
        return QStringLiteral("start");
    case Kind::NewPage:
        return page % QStringLiteral("page");
    case Kind::PageImage:
        return page % QStringLiteral("image ") % step.text;
    case Kind::CrossMark:
        // A cross reads "1 X 10,113 w2": the page, the anchor, then the line width in dots.
        return page % QStringLiteral("X ") % pointText(step.at) % QStringLiteral(" w") %
               QString::number(step.lineWidth);
    case Kind::Text:
        // The font flags follow the size with no space, as in "12b"; a stretch other than 1 adds "
        // s" and three decimals, such as " s0.750".
        return page % QStringLiteral("T ") % pointText(step.at) % QLatin1Char(' ') %
               mm(step.font.pointSize) % (step.font.bold ? QStringLiteral("b") : QString()) %
               (step.font.italic ? QStringLiteral("i") : QString()) %
               (step.font.underline ? QStringLiteral("u") : QString()) %
               (step.font.stretch != 1
                    ? QStringLiteral(" s") % QString::number(step.font.stretch, 'f', 3)
                    : QString()) %
               QLatin1Char(' ') % step.text;
    case Kind::EndDocument:
        return QStringLiteral("end");
    // Abandon breaks out of the switch to reach the return below, which also covers any other
    // value of kind.
    case Kind::Abandon:
        break;
    }
    return QStringLiteral("abandon");
}

void RecordingSheet::clear() {
    m_steps.clear();
    m_pageCount = 0;
    m_documentsEnded = 0;
    m_documentsAbandoned = 0;
}

QStringList RecordingSheet::pageImages() const {
    QStringList names;
    for (const Step& step : m_steps)
        if (step.kind == Kind::PageImage)
            names << step.text;
    return names;
}

QStringList RecordingSheet::lines() const {
    QStringList result;
    // The start step is left out, so the lines begin with the first thing drawn.
    for (const Step& step : m_steps)
        if (step.kind != Kind::StartDocument)
            result << lineOf(step);
    return result;
}

QStringList RecordingSheet::items() const {
    QStringList result;
    for (const Step& step : m_steps)
        if (step.kind == Kind::Text || step.kind == Kind::CrossMark)
            result << lineOf(step);
    return result;
}

void RecordingSheet::failOnImage(const QString& name, const QString& message) {
    m_failingImage = name;
    m_failingMessage = message;
}

void RecordingSheet::startDocument() {
    ++m_document;
    // Every job restarts at page 1 and counts its first page here, because the base class opens a
    // job with startDocument instead of startPage.
    m_page = 1;
    ++m_pageCount;
    record(Kind::StartDocument);
}

void RecordingSheet::startPage() {
    ++m_page;
    ++m_pageCount;
    record(Kind::NewPage);
}

void RecordingSheet::drawPageImage(const QString& name, PageNumber number) {
    // An empty m_failingImage means no failure is set, so an image with an empty name is still
    // recorded.
    if (!m_failingImage.isEmpty() && name == m_failingImage) {
        fail(m_failingMessage);
        return;
    }
    record(Kind::PageImage, {}, name);
    // record() leaves the page number at its default, so it is set on the step just appended.
    m_steps.back().number = number;
}

void RecordingSheet::drawCrossMark(QPointF anchor, int lineWidthDots) {
    record(Kind::CrossMark, anchor, {}, {}, lineWidthDots);
}

void RecordingSheet::drawText(QPointF topLeft, const QString& text, const SheetFont& font) {
    record(Kind::Text, topLeft, text, font);
}

void RecordingSheet::finishDocument() {
    ++m_documentsEnded;
    record(Kind::EndDocument);
}

void RecordingSheet::abandonDocument() {
    ++m_documentsAbandoned;
    record(Kind::Abandon);
}

void RecordingSheet::record(Kind kind, QPointF at, const QString& text, const SheetFont& font,
                            int lineWidth) {
    m_steps.append(Step{kind, m_document, m_page, at, text, font, lineWidth, {}});
}
