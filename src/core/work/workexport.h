#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/printjob.h"
#include "core/program/formfields.h"
#include "core/program/printsettings.h"
#include "core/work/workfile.h"

#include <QList>
#include <QString>

#include <optional>

class FormCatalog;
struct FormEntry;

// Prints, into one PDF file, every form the work files, in the order of the
// print-all window's rows, each as print-all would print it: the stored
// values over what the window shows when it opens. Runs on the core alone: no display, no window,
// no question asked.
struct PdfExportResult {
    bool ok = false;
    int pages = 0;
    QString error; // one Italian line when !ok
};

// How an export prints: over the image of the form or onto pre-printed
// forms with the user's offsets, and the width of the cross marks.
struct PrintOptions {
    int printMode = PrintModeWithForm;
    PrintOffsets offsets;
    int crossLineWidth = DefaultCrossLineWidth;
};

PdfExportResult exportWorkToPdf(const FormCatalog& forms, const QString& workPath,
                                const QString& pdfPath, const PrintOptions& options);

// A work as the exports print it: the common data window and each form the
// work files (see filing.h) as its window would open, in print-all order.
struct PrintableForm {
    const FormEntry* form = nullptr;
    FormValues values;
    int row = 0; // the print-all row it prints
};
struct PrintableWork {
    CommonData common;
    PracticeMemory memory;
    QList<PrintableForm> forms;
};

// The work ready to print, or nothing when its stored values do not fit the
// windows (`error` then says so, in Italian). A work that files no form gives
// an empty list and no error.
std::optional<PrintableWork> printableWork(const FormCatalog& forms, const WorkFile& work,
                                           QString* error);

// The print-all rows a work files: the user's ticks, or the rows' own rules
// over the windows the work holds.
QList<int> filedRows(const FormCatalog& forms, const WorkFile& work);

// Prints one form of the work, as its window's "Stampa" would, in a print
// mode; the form and the work must outlive the routine.
PrintRoutine formPrintRoutine(const PrintableForm& printable, const PrintableWork& work,
                              int printMode, const PrintOffsets& offsets);

// One line out of an Italian message that may span several.
QString oneLine(const QString& message);
