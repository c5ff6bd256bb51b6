#pragma once

#include <QString>

// Prints, into one PDF file, every form whose window a work file holds, in
// the order of the print-all window's rows, each as its window's "Stampa"
// would print it: the stored values over what the window shows when it
// opens. Runs on the core alone: no display, no window, no question asked.
struct PdfExportResult {
    bool ok = false;
    int pages = 0;
    QString error; // one Italian line when !ok
};

PdfExportResult exportWorkToPdf(const QString& workPath, const QString& pdfPath, bool prePrinted);
