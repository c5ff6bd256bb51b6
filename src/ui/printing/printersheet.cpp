/*
 * Prints on a QPrinter the caller keeps; a job still open when the sheet dies is failed silently,
 * aborting that printer.
 */
#include "ui/printing/printersheet.h"

#include <QPrinter>

PrinterSheet::PrinterSheet(QPrinter& printer)
    : PainterSheet(printer)
    , m_printer(printer) {}

PrinterSheet::~PrinterSheet() {
    if (documentOpen())
        fail(QString());
}

void PrinterSheet::abortDevice() {
    m_printer.abort();
}
