#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/work/formfields.h"

#include <QList>
#include <QMap>
#include <QString>

struct WorkFile;

// One thing a filing office would refuse or query in the work: which form it
// concerns, whose data when it is a person's or a firm's, the field as its
// window labels it, and what is wrong, in Italian. Warnings are what may be
// right (a codice fiscale that does not match the name typed); errors are
// what cannot be.
struct Finding {
    enum class Severity { Error, Warning };

    QString form;    // "Modello D", "Dati comuni", ...
    QString subject; // "Committente", "Geologo", ... or empty
    QString label;   // "Codice Fiscale"
    QString problem; // "carattere di controllo errato"
    Severity severity = Severity::Error;
    // Where the user mends it: the window and the control to focus.
    QString windowName;
    QString control;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// "Modello D — Committente — Codice Fiscale: carattere di controllo errato".
QString findingLine(const Finding& finding);

// The line the print-all window shows when the check finds something; empty
// when it finds nothing.
QString findingsNotice(qsizetype count);

// Checks a work as its windows show it: the people and firms of the practice
// memory, the common data, and the values of every loaded window keyed by
// window name (the common data window among them when it is loaded). Reads
// only; the findings come in form order, each form's in field order.
QList<Finding> checkWork(const PracticeMemory& memory, const CommonData& common,
                         const QMap<QString, FormValues>& loadedWindows);

// The same for a stored work: each stored window as it would open.
QList<Finding> checkWorkFile(const WorkFile& work);

// The same for a work file on disk; a file that cannot be read gives the
// usual one-line error instead.
struct WorkFileCheck {
    bool ok = false;
    QList<Finding> findings;
    QString error;
};
WorkFileCheck checkWorkAt(const QString& path);
