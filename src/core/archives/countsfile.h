#pragma once

#include "core/archives/archiveresult.h"
#include "core/archives/datafile.h"
#include "core/archives/records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// An archive's count is a 16-bit signed number, so this is as many records as
// an archive can hold.
inline constexpr int MaxArchiveRecords = 32767;

// How many records each archive holds: the only authority on it for the run.
struct ArchiveCounts {
    qint16 technicians = 0;
    qint16 firms = 0;
    qint16 clients = 0;

    qint16 count(ArchiveKind kind) const;
    void setCount(ArchiveKind kind, qint16 count);

    friend bool operator==(const ArchiveCounts&, const ArchiveCounts&) = default;
};

// Name of the counts file in the working folder.
inline const QString CountsFileName = QStringLiteral("impost");

// The counts as the counts file's bytes give them: record k (k = ArchiveKind)
// holds its count in the first two of its four bytes, little-endian. A record
// past the end of the bytes leaves its count at 0. The content is damaged when
// a count is cut short or is negative (out of the 0 to 32767 range); such a
// count reads as 0 and the others are still read.
struct CountsFileContent {
    ArchiveCounts counts;
    bool damaged = false;
};
CountsFileContent parseCountsFile(QByteArrayView bytes);

// The four bytes of one count record, and the twelve of the whole file.
QByteArray countRecordBytes(qint16 count);
QByteArray countsFileBytes(const ArchiveCounts& counts);

// Loads the counts from the counts file of `folder`. A missing file is created
// empty (all counts 0). When the file cannot be opened or read, or is damaged,
// it is rewritten with the counts as they stand (0 for those not read); only
// when that rewrite fails too is the result an error, which the caller may
// report, with the counts still usable.
struct LoadedCounts {
    ArchiveCounts counts;
    ArchiveError error = ArchiveError::None;
};
LoadedCounts loadArchiveCounts(const QString& folder, const IoFailureHook& hook = {});

// Writes the count of one archive into its record of the counts file (created
// when absent), leaving the other records as they are.
ArchiveStatus writeCountRecord(const QString& folder, ArchiveKind kind, qint16 count,
                               const IoFailureHook& hook = {});
