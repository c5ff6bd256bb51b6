#pragma once

#include "core/archives/datafile.h"
#include "core/archives/records.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What an archive file holds past its counted records: whole records the
// count does not cover (an older "impost" put back, a count another program
// lowered) and the first bytes of a record cut short. The program never reads
// them, and its next change to the archive would overwrite or drop them, so
// before that they are moved to a file of their own beside the archive.
struct ArchiveExcess {
    ArchiveKind kind = ArchiveKind::Technicians;
    int records = 0;      // whole records past the count
    int partialBytes = 0; // bytes of a record cut short, after them
    // Name of the file in the working folder that keeps them; empty when it
    // could not be written, and the archive was then left as it was.
    QString keptIn;

    bool kept() const { return !keptIn.isEmpty(); }
};

// The name of the file that keeps an archive's excess bytes found on `day`:
// "archtecnici-eccedenti-2026-12-14", with "-2", "-3"... after it when a
// file of that name is already there.
QString excessFileName(const QString& folder, ArchiveKind kind, QDate day);

// Moves the bytes past `count` records of the archive of `folder` into a new
// file (excessFileName) made durable first, then cuts the archive to its
// counted records. Nothing happens, and no value comes back, when the archive
// holds no more than its count. Callers hold the folder's lock.
std::optional<ArchiveExcess> keepArchiveExcess(const QString& folder, ArchiveKind kind, int count,
                                               QDate day, const IoFailureHook& hook = {});

// What the user is told about the excess of one archive.
QString archiveExcessMessage(const ArchiveExcess& excess);
