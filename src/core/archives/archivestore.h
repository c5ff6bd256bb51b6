#pragma once

#include "core/archives/archivelock.h"
#include "core/archives/archiveresult.h"
#include "core/archives/countsfile.h"
#include "core/archives/datafile.h"
#include "core/archives/listentry.h"
#include "core/archives/records.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// Name of the scratch file a deletion builds the shrunk archive in. Each
// deletion adds a unique ending to it, so that no two writers ever share one.
inline const QString ScratchFileName = QStringLiteral("canc");

// The three archive files of a working folder together with their counts.
// Each operation opens the files it needs and closes them before it returns.
//
// Whatever fails, an archive is never left with a count above the records its
// file holds: changes are written record first and count second, and a
// deletion replaces the archive file in one step. An archive file found
// shorter than its count (damaged outside the program) is taken at the number
// of whole records it holds, and the counts file is put right.
//
// Other copies of the program may share the folder: every change holds the
// folder's lock for its whole length and first re-reads its archive's count
// from the counts file, so that the count in memory is never trusted to still
// be the count on disk.
class ArchiveStore {
public:
    ArchiveStore(QString folder, ArchiveCounts& counts);

    // Lets tests make any one input or output step fail.
    void setFailureHook(IoFailureHook hook) { m_hook = std::move(hook); }

    QString filePath(ArchiveKind kind) const;
    const ArchiveCounts& counts() const { return m_counts; }

    // The list entries of records 1 to count in file order; the file is not
    // opened when the count is 0.
    ArchiveResult<QStringList> loadListEntries(ArchiveKind kind);
    // Record `number`, from 1 to the count.
    ArchiveResult<ArchiveRecord> readRecord(ArchiveKind kind, int number);
    // The number of the first record that a list entry stands for; no number
    // (an empty optional) when none does.
    ArchiveResult<std::optional<int>> findRecordByEntry(ArchiveKind kind, QStringView entry);
    // The number of the first technician or client with these keys.
    ArchiveResult<std::optional<int>> findRecordByKeys(ArchiveKind kind, const PersonKeys& keys);
    // The number of the first firm of this name.
    ArchiveResult<std::optional<int>> findRecordByKeys(ArchiveKind kind, QStringView firmName);
    // Stores the record after the last one of its archive (record.kind());
    // gives its number, the new count. Refused when the archive is full.
    ArchiveResult<int> appendRecord(const ArchiveRecord& record);
    // Removes record `number`; the records after it move up by one.
    ArchiveStatus deleteRecord(ArchiveKind kind, int number);
    // Removes the first technician or client with these keys, or the first
    // firm of this name, finding it and removing it under one hold of the
    // lock, so that another copy's change cannot slip in between and move
    // the record. NoSuchRecord when there is none.
    ArchiveStatus deleteRecordByKeys(ArchiveKind kind, const PersonKeys& keys);
    ArchiveStatus deleteRecordByKeys(ArchiveKind kind, QStringView firmName);
    // Empties an archive (the program offers it for technicians only).
    ArchiveStatus deleteAllRecords(ArchiveKind kind = ArchiveKind::Technicians);
    // Writes the archive's count from memory into the counts file.
    ArchiveStatus writeCount(ArchiveKind kind);

private:
    struct Match;
    class Hold;
    // Under the lock: takes the archive's count from the counts file (or, when
    // the file lacks it, from the archive's whole records).
    ArchiveStatus refreshCount(ArchiveKind kind);
    // Under the lock, before a change: moves what lies past the count to a
    // file of its own; an error when it could not be kept.
    ArchiveStatus keepExcess(ArchiveKind kind);
    void removeLeftoverScratchFiles() const;
    // Calls `visit(number, recordBytes)` for records 1 to count, reading the
    // file in large blocks, until it returns true; gives the number it stopped
    // at, 0 when it went through them all.
    ArchiveResult<int> scan(ArchiveKind kind,
                            const std::function<bool(int, QByteArrayView)>& visit);
    ArchiveResult<std::optional<int>> findFirst(ArchiveKind kind, const Match& match);
    template<typename Keys> ArchiveStatus deleteFirstFound(ArchiveKind kind, const Keys& keys);
    // Opens the archive (when `mode` is given) and lowers the count to the
    // records the file really holds.
    bool openChecked(DataFile& file, ArchiveKind kind, QIODevice::OpenMode mode);
    void reconcileCount(ArchiveKind kind, qint64 fileSize);
    bool copyRange(DataFile& from, DataFile& to, qint64 fromOffset, qint64 toOffset, qint64 length);

    QString m_folder;
    ArchiveCounts& m_counts;
    IoFailureHook m_hook;
    // The folder's lock while an operation runs; nested steps share it.
    std::optional<ArchiveLock> m_lock;
    int m_holds = 0;
};
