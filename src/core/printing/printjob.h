#pragma once

#include <QList>
#include <QString>

#include <functional>

class Sheet;

// A layout routine as the print commands see it: it draws one model (or a
// whole print-all run) on the sheet it is given and ends with EndLayout.
using PrintRoutine = std::function<void(Sheet&)>;

// What a print command sends to an output: a routine and the name of the
// document (the printer's job name, the PDF title, the default file name).
struct PrintJob {
    QString title;
    PrintRoutine routine;
};

// Runs a routine on a sheet as one print job, with the run settings of the
// program (print-all run, cross width), and ends the document afterwards in
// case the routine left it open. Returns false when the sheet failed; its
// failure() then says why.
bool runPrintJob(const PrintJob& job, Sheet& sheet);

// Several layouts in one print job, each starting on a new sheet of paper:
// PrintAllRun is set while they run, the document is ended once at the close,
// and PrintAllRun is back to false afterwards even when a layout failed. A
// failed layout stops the run; the ones after it are not started.
void runPrintAll(Sheet& sheet, const QList<PrintRoutine>& routines);

// What a dry run of a job on a recording sheet tells before anything reaches
// a printer or a file.
struct PrintCheck {
    bool printsSomething = false; // false: the routine drew no page at all
    QString problem;              // Italian message: a page image that cannot be had...
};
PrintCheck checkPrintJob(const PrintJob& job);
