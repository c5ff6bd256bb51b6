#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"

#include <QList>
#include <QString>

struct FormEntry;

// One row of the print-all window: a model of the dossier, or one
// declaration of it.
struct PrintAllRow {
    int number;          // 1 to the number of rows, top to bottom
    QString checkName;   // "Check1"
    QString caption;     // caption of the check box
    QString warningName; // "Label1"
    QString lineName;    // "Label14": after the warnings of every row
    QString windowName;  // the model's window, e.g. "frmModDA"
    int group;           // rows of one group exclude one another; 0 = none
    bool otherProcedure; // a form of minor works or geotechnical works
};

// The rows the forms of the program ask for, top to bottom.
const QList<PrintAllRow>& printAllRows();

// The line of the right-hand frame for a ticked row.
QString assemblyLine(int row, const CommonData& common, const PracticeMemory& memory);

// The windows the print-all run prints, in row order, for the ticked rows;
// several rows of one window print it once.
QStringList windowsToPrint(const QList<int>& tickedRows);
