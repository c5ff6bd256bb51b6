#pragma once

#include "core/register/deadlines.h"
#include "core/register/practicerecord.h"
#include "core/work/workfile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One practice of the register, as its work file tells it.
struct RegisterRow {
    QString path;
    // Why the file could not be read, one Italian line; empty when it was.
    // A row with an error says nothing else.
    QString error;
    QString comune;
    QStringList clients; // "Cognome Nome", in the order of the client lists
    QString works;       // what the works are, from the common data
    PracticeState state = PracticeState::Preparation;
    QDate filingDate; // null before the filing
    QString protocol;
    std::optional<Deadline> nextDeadline;

    bool readable() const { return error.isEmpty(); }

    friend bool operator==(const RegisterRow&, const RegisterRow&) = default;
};

// The row of a work already read.
RegisterRow registerRow(const QString& path, const WorkFile& work, const DeadlineSettings& settings,
                        QDate today);
// The row's state, filing and next deadline, from the practice's record as of
// `today`: what changes from one day to the next while the file does not.
void setPracticeColumns(RegisterRow& row, const PracticeRecord& record,
                        const DeadlineSettings& settings, QDate today);

// The work files of the folders, by name within each folder: subfolders are
// not searched (a folder of practices keeps its old copies and attachments
// below), and the program's recovery copies are left out. A folder given
// twice is searched once.
QStringList workFilesIn(const QStringList& folders);

// The row of one work file, read now.
RegisterRow readRegisterRow(const QString& path, const DeadlineSettings& settings, QDate today);

// A row for each work file of the folders, and one for each folder that
// cannot be read. Files are only read, never written.
QList<RegisterRow> scanRegister(const QStringList& folders, const DeadlineSettings& settings,
                                QDate today);
// The same, each work's row given by `rowOf` (which may know it already).
using RegisterRowSource = std::function<RegisterRow(const QString& path)>;
QList<RegisterRow> scanRegister(const QStringList& folders, const RegisterRowSource& rowOf);
