#pragma once

#include "ui/printing/printerdialogs.h"
#include "ui/printing/printoutput.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class Sheet;

// The program's printing: one QPrinter for the whole run, so that the printer
// and paper chosen in the setup dialog stay in force for every later print;
// PDF files; the print preview.
//
// Every job is first run dry on a recording sheet: a page image that cannot be
// had is reported before the printer or the file is touched, and a job that
// draws nothing opens no dialog. A failure while printing abandons the job
// (nothing half-done is sent, no partial file is left) and is reported with
// one message.
class PrintService final : public PrintOutput {
public:
    // dialogs: not owned; nullptr uses the real printer dialogs.
    explicit PrintService(PrinterDialogs* dialogs = nullptr);
    ~PrintService() override;
    PrintService(const PrintService&) = delete;
    PrintService& operator=(const PrintService&) = delete;

    bool hasPrinter() const override;
    bool setupPrinter() override;
    bool print(const PrintJob& job) override;
    bool preview(const PrintJob& job) override;
    bool exportPdf(const PrintJob& job) override;

    // Writes the job into that PDF file without asking anything; reports a
    // failure with a message. Used by exportPdf() and the no-printer case.
    bool writePdf(const PrintJob& job, const QString& path);

    // The printer of the run, created on first use.
    QPrinter& printer();

    // Tests: decides whether a printer is installed (default: the system's
    // list of printers is not empty).
    void setPrinterAvailability(std::function<bool()> available);

    // Default name of the PDF file of a job, in the working folder.
    static QString defaultPdfPath(const PrintJob& job);

private:
    bool checked(const PrintJob& job);
    QString askPdfPath(const PrintJob& job, const QString& title);

    WidgetPrinterDialogs m_widgetDialogs;
    PrinterDialogs* m_dialogs;
    std::function<bool()> m_printerAvailable;
    std::unique_ptr<QPrinter> m_printer;
};
