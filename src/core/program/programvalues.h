#pragma once

#include "core/archives/countsfile.h"
#include "core/practice/practicememory.h"
#include "core/program/printsettings.h"

#include <QString>

// The values that live for the whole run and that every window may read:
// kept together so that there is exactly one place holding program-wide state.
struct ProgramValues {
    // Folder of every data file; a file's path is appDir + its name.
    QString appDir;
    // 1 = data only, onto pre-printed forms; 2 = data over the image of the form.
    int printMode = 2;
    // Line width of the cross marks in printer dots.
    int crossLineWidth = 2;
    // 0 after the information window was activated, 1 once the common data
    // window was loaded or activated; -1 before either happened.
    int activeWindowKind = -1;
    // True while the print-all window prints several models in one job.
    bool printAllRun = false;
    // Shifts for printing onto pre-printed forms; kept in "specroc".
    PrintOffsets printOffsets;
    // Name of the current work's file without folder and suffix; empty while
    // the work was never saved. Suggests the names of exported PDF files.
    QString workName;
    // Folder where a work was last opened or saved: the file choosers start
    // there. Empty until then (the working folder is used).
    QString workFolder;
    // How many records each archive holds; loaded at start-up.
    ArchiveCounts archiveCounts;
    // The people and firms of the current work by role, and the memory slots.
    PracticeMemory practiceMemory;
};

ProgramValues& programValues();

// Path of a data file of the working folder; name is given without extension.
QString dataFilePath(const QString& name);
