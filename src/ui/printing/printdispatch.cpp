/*
 * Keeps the print routines of each window and print mode, the whole-work run and each window's
 * title, and turns the menu and toolbar print commands into print jobs for printOutput(). Routines
 * are keyed by window name and mode, with every mode other than pre-printed counted as the
 * with-form mode. The active window comes from a source set from outside, which gives an empty
 * name until one is set; the common data window never prints and only warns. One shared instance
 * is reached through printDispatch().
 */
#include "ui/printing/printdispatch.h"

#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "ui/dialogs.h"
#include "ui/printing/printoutput.h"

namespace {

// E.g. any mode other than PrintModePrePrinted gives the key window/ followed by
// PrintModeWithForm's number, so such modes share one routine.
QString routineKey(const QString& window, int printMode) {
    const int mode = printMode == PrintModePrePrinted ? PrintModePrePrinted : PrintModeWithForm;
    return window % QLatin1Char('/') % QString::number(mode);
}

} // namespace

PrintDispatch::PrintDispatch()
    : m_activeWindow([] { return QString(); }) {}

void PrintDispatch::setActiveWindowSource(std::function<QString()> source) {
    // A null source is replaced by one giving an empty name, so activeWindow() can always call it.
    m_activeWindow = source ? std::move(source) : [] { return QString(); };
}

QString PrintDispatch::activeWindow() const {
    return m_activeWindow();
}

void PrintDispatch::registerRoutine(const QString& window, int printMode, PrintRoutine routine) {
    // A second routine for the same window and mode replaces the first.
    m_routines.insert(routineKey(window, printMode), std::move(routine));
}

void PrintDispatch::registerPrintAllRun(PrintRoutine run) {
    m_printAllRun = std::move(run);
}

void PrintDispatch::registerDocument(const QString& window, const QString& title,
                                     bool printsFromFileMenu) {
    m_documents.insert(window, {title, printsFromFileMenu});
}

// Registered documents and their titles are kept; only the routines are dropped.
void PrintDispatch::clearRoutines() {
    m_routines.clear();
    m_printAllRun = {};
}

QString PrintDispatch::documentTitle(const QString& window) const {
    if (const auto document = m_documents.constFind(window); document != m_documents.cend())
        return document->title;
    if (window == PrintWindows::PrintAll)
        return QStringLiteral("Autorizzazione sismica");
    return QStringLiteral("Stampa");
}

// The whole-work window ignores the mode; an unregistered pair gives an empty routine and so no
// job.
std::optional<PrintJob> PrintDispatch::jobFor(const QString& window, int printMode) const {
    PrintRoutine routine = window == PrintWindows::PrintAll
                               ? m_printAllRun
                               : m_routines.value(routineKey(window, printMode));
    if (!routine)
        return std::nullopt;
    return PrintJob{documentTitle(window), std::move(routine)};
}

std::optional<PrintJob> PrintDispatch::activeJob(bool explainNothing) const {
    const QString window = activeWindow();
    if (window == PrintWindows::CommonData) {
        warn(NothingToPrintFromCommonData);
        return std::nullopt;
    }
    std::optional<PrintJob> job = jobFor(window, programValues().printMode);
    // Toolbar printing passes false and stays silent when the window has nothing to print.
    if (!job && explainNothing)
        warn(NothingToPrintFromWindow);
    return job;
}

bool PrintDispatch::filePrint() {
    const QString window = activeWindow();
    if (window == PrintWindows::CommonData) {
        warn(NothingToPrintFromCommonData);
        return false;
    }
    // The printer dialog comes before the document check, so it shows even for a window that then
    // prints nothing from the file menu.
    if (!printOutput().setupPrinter())
        return false;
    if (const auto document = m_documents.constFind(window);
        document == m_documents.cend() || !document->printsFromFileMenu)
        return false;
    const std::optional<PrintJob> job = jobFor(window, programValues().printMode);
    return job && printOutput().print(*job);
}

bool PrintDispatch::toolbarPrint() {
    const std::optional<PrintJob> job = activeJob(false);
    return job && printOutput().print(*job);
}

bool PrintDispatch::printerSetup() {
    if (!printOutput().hasPrinter()) {
        dialogs().message(NoPrinterInstalled, QStringLiteral("Imposta stampante"));
        return false;
    }
    return printOutput().setupPrinter();
}

bool PrintDispatch::filePreview() {
    const std::optional<PrintJob> job = activeJob(true);
    return job && printOutput().preview(*job);
}

bool PrintDispatch::fileExportPdf() {
    const std::optional<PrintJob> job = activeJob(true);
    return job && printOutput().exportPdf(*job);
}

bool PrintDispatch::printWindow(const QString& window) {
    const std::optional<PrintJob> job = jobFor(window, programValues().printMode);
    return job && printOutput().print(*job);
}

PrintDispatch& printDispatch() {
    static PrintDispatch dispatch;
    return dispatch;
}
