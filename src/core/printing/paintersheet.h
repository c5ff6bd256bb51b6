#pragma once

#include "core/printing/sheet.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

class QFileInfo;
class QPagedPaintDevice;

// A sheet that paints with QPainter on a paged device: a printer, a PDF writer
// or the printer of the print preview. The painter stays in device
// coordinates and millimetres are converted with the device's resolution:
// scaling the painter instead would scale the fonts too. Texts are placed by
// the top of their line (baseline = top + ascent measured on the device), and
// the cross-mark line width is in dots of CrossWidthResolution, at least one.
class PainterSheet : public Sheet {
public:
    ~PainterSheet() override;

    static constexpr int Resolution = PrintResolution;
    // The cross-mark widths the user chooses ("between 10 and 20") are dots
    // of a 600-dpi printer, whatever the device's own resolution.
    static constexpr int CrossWidthResolution = 600;

    double dotsPerMm() const;

protected:
    explicit PainterSheet(QPagedPaintDevice& device);

    void startDocument() override;
    void startPage() override;
    void drawPageImage(const QString& name, PageNumber number) override;
    void drawCrossMark(QPointF anchor, int lineWidthDots) override;
    void drawText(QPointF topLeft, const QString& text, const SheetFont& font) override;
    void finishDocument() override;
    void abandonDocument() override;

    // Hooks of the concrete devices around the painter's life.
    virtual bool openDevice() { return true; }    // before the painter begins
    virtual bool commitDevice() { return true; }  // after it ended well
    virtual void abortDevice() {}                 // before it ends on a failure
    virtual QString deviceFailureMessage() const; // when any of them failed

private:
    QPointF dots(QPointF mm) const;

    QPagedPaintDevice& m_device;
    QPainter m_painter;
};

// Writes a PDF/A-1b file: A4, no margins, texts kept as text with their font
// embedded. The file appears (or replaces an older one) only when the
// document ended well; a failed job leaves no file behind.
// The file and writer live in a base class so that they exist before the
// painter sheet that paints on them, and outlive it.
struct PdfTarget {
    PdfTarget(const QString& path, const QString& title);
    QSaveFile file;
    QPdfWriter writer;
};

class PdfSheet final : private PdfTarget, public PainterSheet {
public:
    PdfSheet(const QString& path, const QString& title);
    ~PdfSheet() override;

    QString path() const { return file.fileName(); }
    // True once the document ended and the file is in place.
    bool written() const { return m_written; }

protected:
    bool openDevice() override;
    bool commitDevice() override;
    void abortDevice() override;
    QString deviceFailureMessage() const override;

private:
    bool m_written = false;
};

// Why a path cannot take a PDF, in Italian; empty when it can. A PDF goes to a
// regular file or to a new name in an existing folder: a device or a pipe in
// its place would be replaced by the finished file, or never finish.
QString pdfTargetRefusal(const QString& path);

// A file that may be read but not replaced: no write right, or its owner took
// the write bit away.
bool isWriteProtected(const QFileInfo& file);

// Whether a regular file holds something other than a PDF (a work, a
// letter): replacing it with a PDF would lose it. False for a PDF, an empty
// file and anything that is not there.
bool holdsOtherThanPdf(const QString& path);

// Sets a PDF writer up as the program's PDF files are: A4 portrait without
// margins, PainterSheet::Resolution, PDF/A-1b, title and creator.
void setUpPdfWriter(QPdfWriter& writer, const QString& title);
