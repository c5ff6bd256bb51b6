/*
 * Carries jobs from the print commands to the output: a printer kept for the whole run, a PDF
 * file, or the print preview. printOutput() hands out the installed output or a lazily created
 * PrintService. Each command first passes the job through checked(): a problem is shown once and
 * nothing is opened, and a job that draws nothing just returns false. Printing without an
 * installed printer falls back to the same PDF path as the export, through askPdfPath() and
 * writePdf().
 */
#include "ui/printing/printservice.h"

#include "core/printing/paintersheet.h"
#include "core/program/programvalues.h"
#include "ui/dialogs.h"
#include "ui/printing/printersheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString PdfFilter = QStringLiteral("Documenti PDF (*.pdf)");

// Function-local static, so the pointer starts as nullptr before any call to printOutput() or
// installPrintOutput(), whatever the order of static initialisation.
PrintOutput*& installedOutput() {
    static PrintOutput* output = nullptr;
    return output;
}

// Only a failure that carries a message is shown; an abandoned job with an empty message, such as
// the one a PrinterSheet fails on destruction, stays silent.
void report(const Sheet& sheet) {
    if (sheet.failed() && !sheet.failure().isEmpty())
        warn(sheet.failure());
}

} // namespace

PrintOutput& printOutput() {
    if (PrintOutput* output = installedOutput())
        return *output;
    // Created on the first call that finds nothing installed, and reused for the rest of the run;
    // installing and later removing a test output does not recreate it.
    static PrintService service;
    return service;
}

// A plain swap: callers that install in turn must restore in reverse order, each putting back the
// pointer it received.
PrintOutput* installPrintOutput(PrintOutput* output) {
    PrintOutput* previous = installedOutput();
    installedOutput() = output;
    return previous;
}

// A null dialogs argument points m_dialogs at the member WidgetPrinterDialogs, so the object is
// never left without dialogs.
PrintService::PrintService(PrinterDialogs* dialogs)
    : m_dialogs(dialogs ? dialogs : &m_widgetDialogs)
    , m_printerAvailable([] { return !QPrinterInfo::availablePrinterNames().isEmpty(); }) {}

PrintService::~PrintService() = default;

bool PrintService::hasPrinter() const {
    return m_printerAvailable();
}

void PrintService::setPrinterAvailability(std::function<bool()> available) {
    m_printerAvailable = std::move(available);
}

QPrinter& PrintService::printer() {
    // Built once; every later setup, print and preview works on this same QPrinter, which is how
    // the setup dialog's choices carry over to the next prints.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setResolution(PainterSheet::Resolution);
        // A PDF output format here means Qt found no real printer; the page is then set to A4
        // portrait with no margins.
        if (m_printer->outputFormat() == QPrinter::PdfFormat) {
            // No real printer behind it (the preview without a printer): the
            // whole page is the drawing area, as in the PDF files.
            m_printer->setFullPage(true);
            m_printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                 QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        }
    }
    return *m_printer;
}

bool PrintService::setupPrinter() {
    // With no printer the answer is true without a dialog, so File > Stampa goes straight on to
    // the PDF fallback in print().
    if (!hasPrinter())
        return true;
    return m_dialogs->setup(printer());
}

bool PrintService::checked(const PrintJob& job) {
    const PrintCheck check = checkPrintJob(job);
    if (!check.problem.isEmpty()) {
        warn(check.problem);
        return false;
    }
    // An empty problem with printsSomething false yields false with no message, so a blank job
    // opens no dialog and writes no file.
    return check.printsSomething;
}

bool PrintService::print(const PrintJob& job) {
    if (!checked(job))
        return false;
    if (!hasPrinter()) {
        // Without a printer the job goes to a PDF file; an empty path means the user cancelled or
        // refused to replace a file, and then nothing is written.
        const QString path = askPdfPath(
            job, QStringLiteral("Nessuna stampante installata: salva la stampa in un file PDF"));
        return !path.isEmpty() && writePdf(job, path);
    }
    QPrinter& target = printer();
    // The document name is set before the sheet is made, so the job shows that title in the
    // printer's queue.
    target.setDocName(job.title);
    PrinterSheet sheet(target);
    const bool printed = runPrintJob(job, sheet);
    report(sheet);
    return printed;
}

bool PrintService::preview(const PrintJob& job) {
    if (!checked(job))
        return false;
    QString failure;
    // The paint callback can run more than once while the preview is open; only the first failure
    // message is kept, and it is shown once after the dialog closes.
    m_dialogs->preview(printer(), [&job, &failure](QPrinter& target) {
        PrinterSheet sheet(target);
        if (!runPrintJob(job, sheet) && failure.isEmpty())
            failure = sheet.failure();
    });
    if (!failure.isEmpty())
        warn(failure);
    // Closing the preview without a failure counts as success; the preview gives no Cancel answer.
    return failure.isEmpty();
}

bool PrintService::exportPdf(const PrintJob& job) {
    if (!checked(job))
        return false;
    const QString path = askPdfPath(job, QStringLiteral("Esporta PDF"));
    return !path.isEmpty() && writePdf(job, path);
}

bool PrintService::writePdf(const PrintJob& job, const QString& path) {
    PdfSheet sheet(path, job.title);
    // The result of runPrintJob is not used; success is judged by whether the PdfSheet actually
    // wrote its file.
    runPrintJob(job, sheet);
    report(sheet);
    return sheet.written();
}

QString PrintService::defaultPdfPath(const PrintJob& job) {
    const ProgramValues& values = programValues();
    const QString model = job.title.isEmpty() ? QStringLiteral("Stampa") : job.title;
    // Beside the work, named after it, so that the PDFs of several works
    // exported in turn do not overwrite each other.
    const QString name =
        values.workName.isEmpty() ? model : values.workName % QStringLiteral(" - ") % model;
    const QString folder = values.workFolder.isEmpty() ? values.appDir : values.workFolder;
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QString PrintService::askPdfPath(const PrintJob& job, const QString& title) {
    QString path = dialogs().saveFileName(title, defaultPdfPath(job), PdfFilter);
    // An empty name from the chooser is a Cancel and is passed on as an empty path.
    if (path.isEmpty())
        return {};
    // The chooser asked about replacing the name it gave, not about the
    // name with the suffix added here.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        // Example: "preventivo" becomes "preventivo.pdf", and an existing "preventivo.pdf" is only
        // replaced after the user agrees.
        path += QStringLiteral(".pdf");
        if (QFileInfo::exists(path) &&
            !dialogs().question(QStringLiteral("Il file \"%1\" esiste già. Sostituirlo?").arg(path),
                                title))
            return {};
    }
    // Replacing a file judged not to be a PDF needs a second confirmation, since its content is
    // lost; declining returns an empty path, as a Cancel does.
    if (holdsOtherThanPdf(path) &&
        !dialogs().question(QStringLiteral("Il file \"%1\" esiste e non è un PDF: il suo "
                                           "contenuto andrà perso. Sostituirlo con il PDF?")
                                .arg(path),
                            title))
        return {};
    return path;
}
