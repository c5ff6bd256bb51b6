#pragma once

#include "core/printing/printjob.h"

#include "core/program/windowcatalog.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// Names of the windows that print commands look at.
namespace PrintWindows = WindowNames;

// Message of every print command while the common data window is active.
inline const QString NothingToPrintFromCommonData =
    QStringLiteral("Non c'è nulla da stampare dalla pagina delle informazioni comuni.");
// Preview and PDF export with a window that prints nothing.
inline const QString NothingToPrintFromWindow =
    QStringLiteral("Non c'è nulla da stampare dalla finestra attiva.");
// "Imposta stampante" on a system without printers.
inline const QString NoPrinterInstalled =
    QStringLiteral("Non è installata nessuna stampante: le stampe saranno salvate in file PDF.");

// Which print routine runs for which window and print mode, and the print
// commands of the File menu, the toolbar and the model windows. The routines
// are registered by the models; the active window comes from the window
// registry through setActiveWindowSource(). Jobs go to printOutput().
class PrintDispatch {
public:
    PrintDispatch();

    // Where the name of the active child window comes from ("" for none).
    void setActiveWindowSource(std::function<QString()> source);
    QString activeWindow() const;

    // The routine of a window for a print mode (1 pre-printed, 2 with form).
    void registerRoutine(const QString& window, int printMode, PrintRoutine routine);
    // The name of a window's print job ("Modello D") and whether File >
    // Stampa prints it after the printer dialog.
    void registerDocument(const QString& window, const QString& title, bool printsFromFileMenu);
    // The print-all run: the routine of frmAutCompleta whatever the mode.
    void registerPrintAllRun(PrintRoutine run);
    void clearRoutines();

    // The job a window prints in a print mode; empty when it prints nothing.
    std::optional<PrintJob> jobFor(const QString& window, int printMode) const;
    // Name of the document of a window: "Modello D", "Modello A5"...
    QString documentTitle(const QString& window) const;

    // ---- Commands -----------------------------------------------------------------
    // File "Stampa": the printer-setup dialog, then Model D or Model A5 only.
    bool filePrint();
    // Toolbar "Stampa": no dialog; every window of the table.
    bool toolbarPrint();
    // "Imposta stampante": the dialog only.
    bool printerSetup();
    // File "Anteprima di stampa": the preview of what the toolbar would print.
    bool filePreview();
    // File "Esporta PDF...": the same into a PDF file the user names.
    bool fileExportPdf();
    // The "Stampa" button of a model window: its routine for the current
    // PrintMode, without dialog.
    bool printWindow(const QString& window);

private:
    // The job of the active window, or empty after telling the user why not
    // (common data window active) when the command must say so.
    std::optional<PrintJob> activeJob(bool explainNothing) const;

    std::function<QString()> m_activeWindow;
    QHash<QString, PrintRoutine> m_routines; // key: window + mode
    struct Document {
        QString title;
        bool printsFromFileMenu = false;
    };
    QHash<QString, Document> m_documents;
    PrintRoutine m_printAllRun;
};

// The dispatch of the program.
PrintDispatch& printDispatch();
