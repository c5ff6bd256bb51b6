#pragma once

#include "core/practice/practicememory.h"
#include "core/register/practicerecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// A stored work: the people and firms of PracticeMemory and, for every window
// that was loaded, the object of its values keyed by control name. The file is
// JSON in UTF-8:
//   { "format": "pratelia-lavoro", "version": 1,
//     "memory": { "technicians": [ {field: text, ...} x 13 ], "firms": [...], "clients": [...] },
//     "windows": { "frmAutComuni": { control: value, ... }, "frmModDA": {...}, ... },
//     "practice": { "state": "filed", "events": [ {"kind": "filing", "date": ...}, ... ] },
//     "filing": [ "D", "A1.1", "A2", "A4.2", ... ] }
// "practice" is written only when the record holds something, and "filing"
// only when the user chose the forms to file, so that a work saved again by
// a program that never touched them keeps its bytes.
struct WorkFile {
    PracticeMemory memory;
    // Window name -> its values; a window absent here was not loaded.
    QMap<QString, QJsonObject> windows;
    // Where the practice stands with the office.
    PracticeRecord practice;
    // The print-all rows the user ticked, by their keys ("D", "A4.2"): the
    // forms this work files. Unset: the rows' own rules decide, over the
    // windows the work holds. Files written before keys name the rows by
    // their numbers in print-all at the time; they are read as these keys.
    std::optional<QStringList> filing;
};

// Far above the rows print-all will ever have.
inline constexpr int MaxFilingRow = 99;

// The key of a row of print-all as files that name rows by number meant it;
// "" for a number that named no row.
QString filingKeyOfNumberedRow(int row);

inline const QString WorkFileFormat = QStringLiteral("pratelia-lavoro");
inline constexpr int WorkFileVersion = 1;
inline const QString WorkFileSuffix = QStringLiteral("pratelia");
// Far above any real work (a few tens of kilobytes); a larger file is refused
// before it is read.
inline constexpr qint64 MaxWorkFileSize = 4 * 1024 * 1024;

// A work file whose values do not fit the windows they belong to.
inline const QString DamagedWorkMessage =
    QStringLiteral("Il file scelto non è un lavoro di Pratelia oppure è danneggiato.");

struct WorkFileResult {
    std::optional<WorkFile> work;
    QString error; // Italian, for the user; empty when work is set
};

QByteArray workFileBytes(const WorkFile& work);
WorkFileResult parseWorkFile(const QByteArray& bytes);

// Reads a work file, refusing unreadable, enormous or malformed files.
WorkFileResult readWorkFile(const QString& path);
// Writes a work file atomically: a failed write leaves any previous file whole.
// Returns an Italian error text, empty on success.
QString writeWorkFile(const QString& path, const WorkFile& work);
