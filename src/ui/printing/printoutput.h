#pragma once

#include "core/printing/printjob.h"

// Where the print commands send their jobs. The program uses the print
// service (printer, PDF file, preview); tests install a recording output.
class PrintOutput {
public:
    virtual ~PrintOutput() = default;

    // False when the system has no printer: printing then goes to a PDF file.
    virtual bool hasPrinter() const = 0;
    // The printer-setup dialog; false on Cancel. Without a printer there is
    // nothing to set up and the answer is true at once.
    virtual bool setupPrinter() = 0;
    // Prints the job on the printer chosen for the run, or, without a
    // printer, into a PDF file the user names. True when it was sent/written.
    virtual bool print(const PrintJob& job) = 0;
    // Shows the job in the print preview.
    virtual bool preview(const PrintJob& job) = 0;
    // Writes the job into a PDF file the user names.
    virtual bool exportPdf(const PrintJob& job) = 0;
};

// The output in use: the one installed, else a print service with the real
// printer dialogs, created on first use.
PrintOutput& printOutput();
// Installs an output (not owned) and returns the previous one; nullptr goes
// back to the default.
PrintOutput* installPrintOutput(PrintOutput* output);
