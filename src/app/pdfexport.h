#pragma once

#include <QString>

class MainWindow;

// Prints, into one PDF file, every model whose window a work file holds, in
// the order of the print-all window's rows, each as its window's "Stampa"
// would print it. Needs no display and asks nothing.
struct PdfExportResult {
    bool ok = false;
    int pages = 0;
    QString error; // one Italian line when !ok
};

PdfExportResult exportWorkToPdf(MainWindow& mainWindow, const QString& workPath,
                                const QString& pdfPath, bool prePrinted);
