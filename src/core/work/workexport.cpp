/*
 * Turns a stored work into one PDF with no window or question. exportWorkToPdf first refuses
 * unsuitable targets, then reads the work file and builds a PrintableWork through printableWork.
 * printableWork checks the stored values, rebuilds the common data and gives each filed form the
 * values its window would open with. Each form becomes a routine from formPrintRoutine, and all
 * the routines run onto one PdfSheet. filedRows decides which rows print: the user's ticks when
 * present, otherwise the rows' own rules.
 */
#include "core/work/workexport.h"

#include "core/forms/filing.h"
#include "core/forms/formcatalog.h"
#include "core/practice/rolelists.h"
#include "core/printing/paintersheet.h"
#include "core/printing/printjob.h"
#include "core/program/clock.h"
#include "core/program/windowcatalog.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// The message is folded to one line, with ok false and pages 0.
PdfExportResult failure(const QString& error) {
    return {false, 0, oneLine(error)};
}

// The common data window as the work left it: what it shows when it opens,
// with the stored values on top.
CommonData commonDataOf(const WorkFile& work) {
    // The stored object is applied over this, so any key it lacks keeps the value shown at load;
    // an absent window yields an empty object from value(), which leaves the common data exactly
    // as at load.
    CommonData common = commonDataAtLoad(today(), work.memory);
    commonDataFields().apply(work.windows.value(WindowNames::CommonData), common);
    return common;
}

// Two names of one file: the same path, a link or a second hard link.
bool isSameFile(const QString& a, const QString& b) {
    // The comparison is by device and inode, so it holds through links. If either path cannot be
    // stat'ed, as with a PDF not yet written, the result is false.
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

QString oneLine(const QString& message) {
    // Only '\n' is replaced, so "a\nb" becomes "a b".
    return QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

std::optional<PrintableWork> printableWork(const FormCatalog& forms, const WorkFile& work,
                                           QString* error) {
    // Every window's values are checked before anything is printed.
    if (!forms.valuesFit(work.windows)) {
        // The caller may pass null to skip the message.
        if (error)
            *error = DamagedWorkMessage;
        return std::nullopt;
    }
    // The common data is built once and shared by every form; forms are appended in the order
    // filedPrints gives.
    PrintableWork printable{commonDataOf(work), work.memory, {}};
    for (const FiledPrint& print : filedPrints(forms, filedRows(forms, work))) {
        // A form ticked without its window prints what the window shows
        // when it opens.
        const FormValues stored = work.windows.value(print.form->windowName);
        printable.forms.append(
            {print.form, openedValues(*print.form, printable.common, stored), print.row});
    }
    return printable;
}

QList<int> filedRows(const FormCatalog& forms, const WorkFile& work) {
    // Ticks, when set, override the rules entirely.
    if (work.filing)
        return forms.filingRows(*work.filing);
    const CommonData common = commonDataOf(work);
    QMap<QString, FormValues> windows;
    // Windows the catalog does not know are dropped; the others are turned into opened values, so
    // the rules judge what the windows would show.
    for (auto it = work.windows.cbegin(); it != work.windows.cend(); ++it)
        if (const FormEntry* form = forms.find(it.key()))
            windows.insert(it.key(), openedValues(*form, common, it.value()));
    return defaultFiledRows(forms, windows, [&common] { return common; });
}

PrintRoutine formPrintRoutine(const PrintableForm& printable, const PrintableWork& work,
                              int printMode, const PrintOffsets& offsets) {
    // printable and work are captured by reference, hence the outlive rule; mode and offsets are
    // copied.
    return [&printable, &work, printMode, offsets](Sheet& sheet) {
        printFormForRow(*printable.form, printable.row, sheet, printMode, printable.values,
                        work.common, work.memory, offsets);
    };
}

PdfExportResult exportWorkToPdf(const FormCatalog& forms, const QString& workPath,
                                const QString& pdfPath, const PrintOptions& options) {
    // Every check on the target runs before the work is read, so a bad target never costs a read
    // and the work file is never overwritten.
    if (const QString refusal = pdfTargetRefusal(pdfPath); !refusal.isEmpty())
        return failure(refusal);
    if (isSameFile(pdfPath, workPath))
        return failure(QStringLiteral("Il PDF non può prendere il posto del lavoro \"%1\": "
                                      "indicare un altro file.")
                           .arg(QFileInfo(workPath).absoluteFilePath()));
    // Without a window to ask in, whatever else is there is kept.
    if (holdsOtherThanPdf(pdfPath))
        return failure(QStringLiteral("\"%1\" esiste e non è un PDF: non è stato sostituito.")
                           .arg(QFileInfo(pdfPath).absoluteFilePath()));
    const WorkFileResult read = readWorkFile(workPath);
    if (!read.work)
        return failure(read.error);
    QString error;
    const std::optional<PrintableWork> work = printableWork(forms, *read.work, &error);
    if (!work)
        return failure(error);

    QList<PrintRoutine> routines;
    for (const PrintableForm& printable : work->forms)
        routines << formPrintRoutine(printable, *work, options.printMode, options.offsets);
    // A work that files no form is reported as a failure instead of producing an empty PDF.
    if (routines.isEmpty())
        return failure(QStringLiteral("Il lavoro non contiene modelli da stampare."));

    PdfSheet pdf(QFileInfo(pdfPath).absoluteFilePath(), QStringLiteral("Autorizzazione sismica"));
    pdf.setCrossLineWidth(options.crossLineWidth);
    runPrintAll(pdf, routines);
    // The sheet's own failure text is preferred; the generic message covers a sheet that ended
    // unwritten without one.
    if (pdf.failed() || !pdf.written())
        return failure(pdf.failed() ? pdf.failure()
                                    : QStringLiteral("Impossibile scrivere il file PDF."));
    return {true, pdf.pagesStarted(), {}};
}
