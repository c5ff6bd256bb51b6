#pragma once

#include "core/forms/finding.h"
#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/formfields.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class FormCatalog;
struct WorkFile;

// "Modello D — Committente — Codice Fiscale: carattere di controllo errato".
QString findingLine(const Finding& finding);

// The line the print-all window shows when the check finds something; empty
// when it finds nothing.
QString findingsNotice(qsizetype count);

// Checks a work as its windows show it: the people and firms of the practice
// memory, the common data, and the values of every loaded window keyed by
// window name (the common data window among them when it is loaded), and the
// print-all rows the work files (unset: the print-all window's ticks, when it
// is loaded). Reads only; the findings come in form order, each form's in
// field order.
QList<Finding> checkWork(const FormCatalog& forms, const PracticeMemory& memory,
                         const CommonData& common, const QMap<QString, FormValues>& loadedWindows,
                         const std::optional<QList<int>>& filedRows = std::nullopt);

// The same for a stored work: each stored window as it would open.
QList<Finding> checkWorkFile(const FormCatalog& forms, const WorkFile& work);

// The same for a work file on disk; a file that cannot be read gives the
// usual one-line error instead.
struct WorkFileCheck {
    bool ok = false;
    QList<Finding> findings;
    QString error;
};
WorkFileCheck checkWorkAt(const FormCatalog& forms, const QString& path);
