/*
 * Prints a work file into a PDF with nobody at the screen. For the whole call it swaps in dialogs
 * that answer on their own, so that a message raised while the work opens becomes the reported
 * error. It then opens the work in the main window's session and gathers one print routine for
 * each window the file holds, in the order of the print-all rows. The routines run first on a
 * sheet kept in memory and only then on the PDF. Every failure comes back as one line of text.
 */
#include "app/pdfexport.h"

#include "core/printing/paintersheet.h"
#include "core/printing/printjob.h"
#include "core/printing/recordingsheet.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/work/workfile.h"
#include "forms/printall/printallrules.h"
#include "shell/mainwindow.h"
#include "shell/worksession.h"
#include "ui/dialogs.h"
#include "ui/printing/printdispatch.h"

#include <QFileInfo>

namespace {

// Nobody is there to answer: messages are kept as the reason of a failure,
// questions are answered No and choosers are cancelled.
class UnattendedDialogs final : public Dialogs {
public:
    // Installing happens in the constructor and restoring in the destructor, so the previous
    // dialogs come back on every return path; copying is deleted because a copy would restore them
    // a second time.
    UnattendedDialogs()
        : m_previous(installDialogs(this)) {}
    ~UnattendedDialogs() override { installDialogs(m_previous); }
    UnattendedDialogs(const UnattendedDialogs&) = delete;
    UnattendedDialogs& operator=(const UnattendedDialogs&) = delete;

    QString firstMessage;

    // Only the earliest message is kept, and later ones are dropped, so the reported reason is the
    // first thing that went wrong.
    void message(const QString& text, const QString&) override {
        if (firstMessage.isEmpty())
            firstMessage = text;
    }
    bool question(const QString&, const QString&) override { return false; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }

private:
    Dialogs* m_previous;
};

// Newlines become spaces to keep the error on one line, so "A\nB" becomes "A B"; the page count is
// 0 on every failure.
PdfExportResult failure(const QString& error) {
    return {false, 0, QString(error).replace(QLatin1Char('\n'), QLatin1Char(' '))};
}

} // namespace

PdfExportResult exportWorkToPdf(MainWindow& mainWindow, const QString& workPath,
                                const QString& pdfPath, bool prePrinted) {
    // Created before anything that may raise a dialog, so that opening and printing are answered
    // by this object until the function returns.
    UnattendedDialogs unattended;
    // Set in the program's values because the job lookup below reads programValues().printMode.
    programValues().printMode = prePrinted ? 1 : 2;
    // A missing "specroc" only means the usual width here.
    loadCrossLineWidth();

    auto* session = mainWindow.findChild<WorkSession*>();
    if (!session)
        return failure(QStringLiteral("Impossibile aprire il lavoro."));
    // Read here for its list of windows, which decides what prints; a read error returns the
    // reader's own message.
    const WorkFileResult read = readWorkFile(workPath);
    if (!read.work)
        return failure(read.error);
    // When opening fails without raising a message, the error is empty.
    if (!session->openFile(workPath, false))
        return failure(unattended.firstMessage);

    QList<PrintRoutine> routines;
    QStringList windows;
    // A window named by several rows is taken once, at its first row: rows A, B, A on a work
    // holding A and B give A, B; windows the work lacks are skipped.
    for (const PrintAllRow& row : printAllRows())
        if (read.work->windows.contains(row.windowName) && !windows.contains(row.windowName))
            windows << row.windowName;
    // A window with no job for the current print mode is left out without a word.
    for (const QString& window : windows)
        if (const std::optional<PrintJob> job =
                printDispatch().jobFor(window, programValues().printMode))
            routines << job->routine;
    if (routines.isEmpty())
        return failure(QStringLiteral("Il lavoro non contiene modelli da stampare."));

    // A run on paper that exists only in memory counts the pages and finds a
    // missing page image before the file is touched.
    RecordingSheet rehearsal;
    // The rehearsal must fail before the PDF sheet is made, so that a broken run never creates or
    // overwrites the file.
    runPrintAll(rehearsal, routines);
    if (rehearsal.failed())
        return failure(rehearsal.failure());

    PdfSheet pdf(QFileInfo(pdfPath).absoluteFilePath(), QStringLiteral("Autorizzazione sismica"));
    runPrintAll(pdf, routines);
    if (pdf.failed() || !pdf.written())
        return failure(pdf.failed() ? pdf.failure()
                                    : QStringLiteral("Impossibile scrivere il file PDF."));
    // The page count comes from the rehearsal, which ran the same routines.
    return {true, rehearsal.pageCount(), {}};
}
