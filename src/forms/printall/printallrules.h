#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"

#include <QList>
#include <QString>

// One row of the print-all window: a model of the dossier.
struct PrintAllRow {
    int number;          // 1 to 13, top to bottom
    QString checkName;   // "Check1"
    QString caption;     // caption of the check box
    QString warningName; // "Label1"
    QString lineName;    // "Label14"
    QString windowName;  // the model's window, e.g. "frmModDA"
    int group;           // rows of one group exclude one another; 0 = none
};

const QList<PrintAllRow>& printAllRows();

// How many Model A3 statements the work prints: one for each person among the
// architectural designer, the architectural surveyor and the further
// technicians who hold one of those roles (one when the work names nobody).
// How many Model A4.1 or A4.2 statements the work prints: one for each person
// among the structural designer, the structural verifier and the further
// technicians who hold one of those roles (one when the work names nobody).
int architecturalCount(const CommonData& common, const PracticeMemory& memory);
int structuralCount(const CommonData& common, const PracticeMemory& memory);

// The line of the right-hand frame for a ticked row.
QString assemblyLine(int row, const CommonData& common, const PracticeMemory& memory);

// The windows the print-all run prints, in row order, for the ticked rows;
// several rows of one window print it once.
QStringList windowsToPrint(const QList<int>& tickedRows);
