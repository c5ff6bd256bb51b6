#pragma once

#include "core/archives/archiveexcess.h"
#include "core/archives/archiveresult.h"
#include "core/archives/datafile.h"
#include "core/archives/records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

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

// How many whole records the archive file of `folder` holds, at most
// MaxArchiveRecords; 0 when it is absent or not a regular file.
qint16 wholeRecordsOf(const QString& folder, ArchiveKind kind);

// Loads the counts from the counts file of `folder`. A missing file is created
// empty. A count the file does not hold, or holds damaged (cut short,
// negative) or larger than the records its archive file holds, is rebuilt from
// the archive file's whole records, and the file is rewritten: a lost counts
// file must never make the next insertion overwrite record 1. `rebuilt` tells
// when this changed a count the user could have relied on, which is worth one
// word to the user; a new, empty folder rebuilds nothing. Only when the file
// can be neither read nor rewritten is the result an error, which the caller
// may report, with the counts still usable.
//
// Bytes an archive holds past its count (records the count leaves out, a
// record cut short) are moved to a file of their own, as keepArchiveExcess
// does, and listed in `excess` for the user to hear where they went.
struct LoadedCounts {
    ArchiveCounts counts;
    ArchiveError error = ArchiveError::None;
    bool rebuilt = false;
    QList<ArchiveExcess> excess;
};
LoadedCounts loadArchiveCounts(const QString& folder, const IoFailureHook& hook = {});

// The message for the user after the counts were rebuilt, with the new counts.
QString countsRebuiltMessage(const ArchiveCounts& counts);

// One archive's count as the counts file holds it now, for a writer that must
// not trust the count it read earlier; no value when the file lacks that
// record or holds it damaged. An error when the file cannot be read.
ArchiveResult<std::optional<qint16>> readCountRecord(const QString& folder, ArchiveKind kind,
                                                     const IoFailureHook& hook = {});

// Writes the count of one archive into its record of the counts file (created
// when absent), leaving the other records as they are.
ArchiveStatus writeCountRecord(const QString& folder, ArchiveKind kind, qint16 count,
                               const IoFailureHook& hook = {});
