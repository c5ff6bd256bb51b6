/*
 * Paints sheets with a QPainter on a paged device, converting millimetres to device dots through
 * the device's logical resolution. A PDF sheet writes through a QSaveFile. startDocument opens the
 * device hook and then begins the painter. finishDocument ends the painter and commits the device,
 * and abandonDocument aborts the device. pdfTargetRefusal and the helpers beside it judge whether
 * a path may take or replace a file.
 */
#include "core/printing/paintersheet.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/pageimages.h"
#include "core/program/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>

namespace {

constexpr double MmPerInch = 25.4;

QFont qtFont(const SheetFont& font) {
    QFont f(SheetFontFamily);
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

} // namespace

PainterSheet::PainterSheet(QPagedPaintDevice& device)
    : m_device(device) {}

PainterSheet::~PainterSheet() {
    // A sheet dropped with its job still open sends nothing half-done.
    if (documentOpen())
        fail(QString());
}

double PainterSheet::dotsPerMm() const {
    return m_device.logicalDpiX() / MmPerInch;
}

QPointF PainterSheet::dots(QPointF mm) const {
    // At 720 dpi, 10 mm becomes 10 × 720 / 25.4 ≈ 283.5 dots.
    return QPointF(mm.x() * m_device.logicalDpiX(), mm.y() * m_device.logicalDpiY()) / MmPerInch;
}

QString PainterSheet::deviceFailureMessage() const {
    return QStringLiteral(
        "Si è verificato un errore della stampante. La stampa è stata annullata.");
}

void PainterSheet::startDocument() {
    // The painter begins only after openDevice succeeds, and a failure of either gives the
    // device's own message.
    if (!openDevice() || !m_painter.begin(&m_device)) {
        fail(deviceFailureMessage());
        return;
    }
    m_painter.setRenderHint(QPainter::Antialiasing);
}

void PainterSheet::startPage() {
    if (!m_device.newPage())
        fail(deviceFailureMessage());
}

void PainterSheet::drawPageImage(const QString& name, PageNumber number) {
    const PageImageSource source = loadPageImage(name);
    if (!source.ok()) {
        fail(source.error);
        return;
    }
    const QRectF target(dots({0, 0}), dots({PageImageWidthMm, PageImageHeightMm}));
    if (source.facsimile) {
        // The facsimile is drawn in the page image's own frame, stretched as
        // a scan would be.
        m_painter.save();
        // target.height() uses the Y resolution, but the facsimile is drawn with the X-based
        // dotsPerMm. scaleY makes up the difference when the two resolutions differ, and it is 1
        // when they match.
        const double scaleY = target.height() / (PageImageHeightMm * dotsPerMm());
        m_painter.scale(1.0, scaleY);
        paintFacsimile(m_painter, *source.facsimile, dotsPerMm(), number);
        m_painter.restore();
    } else {
        m_painter.drawImage(target, source.image);
    }
}

void PainterSheet::drawCrossMark(QPointF anchor, int lineWidthDots) {
    // The X joins the corners of the form's box: a larger one would run over
    // the caption beside it and the boxes of the rows above and below.
    const QRectF box = formBox(anchor);
    // With at least one dot, a chosen width of 15 becomes 15 × 720 / 600 = 18 dots on a 720-dpi
    // device.
    const double width =
        qMax(1, lineWidthDots) * double(m_device.logicalDpiX()) / CrossWidthResolution;
    m_painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawLine(QLineF(dots(box.bottomLeft()), dots(box.topRight())));
    m_painter.drawLine(QLineF(dots(box.topLeft()), dots(box.bottomRight())));
}

void PainterSheet::drawText(QPointF topLeft, const QString& text, const SheetFont& font) {
    const QFont f = qtFont(font);
    const QFontMetricsF metrics(f, &m_device);
    m_painter.setFont(f);
    m_painter.setPen(Qt::black);
    // Qt draws text from its baseline, so the ascent measured on the device moves the top-left
    // point down to it.
    const QPointF baselineStart = dots(topLeft) + QPointF(0, metrics.ascent());
    if (font.stretch == 1) {
        m_painter.drawText(baselineStart, text);
        return;
    }
    // Any stretch other than 1 scales the text horizontally from its baseline start and leaves its
    // height alone. save and restore keep the transform from reaching later drawing.
    m_painter.save();
    m_painter.translate(baselineStart);
    m_painter.scale(font.stretch, 1);
    m_painter.drawText(QPointF(0, 0), text);
    m_painter.restore();
}

void PainterSheet::finishDocument() {
    const bool painted = m_painter.end();
    if (!painted || !commitDevice())
        fail(deviceFailureMessage());
}

void PainterSheet::abandonDocument() {
    abortDevice();
    if (m_painter.isActive())
        m_painter.end();
}

// ---- PDF file -------------------------------------------------------------------

void setUpPdfWriter(QPdfWriter& writer, const QString& title) {
    // Zero margins put the origin at the paper's top-left corner, where the layouts' millimetre
    // coordinates start.
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setResolution(PainterSheet::Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Pratelia"));
}

PdfTarget::PdfTarget(const QString& path, const QString& title)
    : file(path)
    , writer(&file) {
    setUpPdfWriter(writer, title);
}

PdfSheet::PdfSheet(const QString& path, const QString& title)
    : PdfTarget(path, title)
    , PainterSheet(writer) {}

PdfSheet::~PdfSheet() {
    // The PdfSheet overrides no longer apply inside PainterSheet's destructor. Failing here is
    // what lets abortDevice cancel the save.
    if (documentOpen())
        fail(QString());
}

bool isWriteProtected(const QFileInfo& file) {
    // The owner's write bit too: the administrator may write anything, but a
    // file its owner protected is not to be replaced behind their back.
    return file.exists() &&
           (!file.isWritable() || !file.permissions().testFlag(QFileDevice::WriteOwner));
}

bool holdsOtherThanPdf(const QString& path) {
    QFile file;
    if (!openRegularFile(file, path))
        return false;
    // A PDF says so within its first kilobyte; an empty file holds nothing
    // that could be lost.
    const QByteArray start = file.read(1024);
    // For example, a 0-byte file gives false, and a letter without "%PDF-" in its first 1024 bytes
    // gives true.
    return !start.isEmpty() && !start.contains("%PDF-");
}

QString pdfTargetRefusal(const QString& path) {
    const QFileInfo target(path);
    // An existing regular file that is writable is accepted. Whether it holds something other than
    // a PDF is not checked here.
    if (target.exists()) {
        if (!target.isFile())
            return QStringLiteral("\"%1\" non è un file ordinario: il PDF non è stato scritto.")
                .arg(target.absoluteFilePath());
        if (isWriteProtected(target))
            return QStringLiteral("\"%1\" è protetto da scrittura: il PDF non è stato scritto.")
                .arg(target.absoluteFilePath());
        return {};
    }
    if (!target.absoluteDir().exists())
        return QStringLiteral("La cartella \"%1\" non esiste: il PDF non è stato scritto.")
            .arg(target.absolutePath());
    return {};
}

bool PdfSheet::openDevice() {
    // The path is checked again at open. A QSaveFile opened WriteOnly writes to a temporary file
    // that replaces the target only when it is committed.
    return pdfTargetRefusal(file.fileName()).isEmpty() && file.open(QIODevice::WriteOnly);
}

bool PdfSheet::commitDevice() {
    m_written = file.commit();
    return m_written;
}

void PdfSheet::abortDevice() {
    file.cancelWriting();
}

QString PdfSheet::deviceFailureMessage() const {
    return QStringLiteral("Non è stato possibile scrivere il file \"") % file.fileName() %
           QStringLiteral("\". La stampa è stata annullata.");
}
