/*
 * Reads and writes the counts file: three four-byte records, one per archive, each holding a
 * 16-bit signed little-endian count in its first two bytes. countRecordIn sorts each record into
 * absent, damaged or sound, and parseCountsFile, loadArchiveCounts and readCountRecord all read
 * through it, while countRecordBytes and countsFileBytes build the bytes back. loadArchiveCounts,
 * under the folder's lock, checks each stored count against the whole records of its archive file,
 * lowers a count that is too large, moves bytes past each count aside, and rewrites the file when
 * it was unreadable or a count had to be rebuilt. writeCountRecord rewrites one record in place
 * and syncs it.
 */
#include "core/archives/countsfile.h"

#include "core/archives/archivelock.h"
#include "core/program/clock.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

constexpr int CountRecordLength = 4;
constexpr int CountsFileLength = 3 * CountRecordLength;

// Kinds are numbered from 1, so kind 2 gives offset 4, the start of the second record.
qint64 countOffset(ArchiveKind kind) {
    return qint64(int(kind) - 1) * CountRecordLength;
}

QString countsFilePath(const QString& folder) {
    return QDir(folder).filePath(CountsFileName);
}

// One archive's record of the counts file: past the end of the file, cut
// short or negative, or a count.
struct CountRecord {
    enum State { Absent, Damaged, Sound } state = Absent;
    qint16 count = 0;
};

// With kind 2 (offset 4), 4 bytes give Absent, 5 bytes give Damaged (only one count byte), and 6
// or more give the count from bytes 4 and 5.
CountRecord countRecordIn(QByteArrayView bytes, ArchiveKind kind) {
    const qint64 offset = countOffset(kind);
    const qint64 available = bytes.size() - offset;
    if (available <= 0)
        return {};
    if (available < 2)
        return {CountRecord::Damaged};
    const auto low = static_cast<unsigned char>(bytes[offset]);
    const auto high = static_cast<unsigned char>(bytes[offset + 1]);
    // Low byte first, so the bytes 2C 01 give 300; a high byte of 0x80 or more gives a negative
    // value, which is taken as damage.
    const auto count = static_cast<qint16>(static_cast<quint16>(low | (high << 8)));
    if (count < 0)
        return {CountRecord::Damaged};
    return {CountRecord::Sound, count};
}

} // namespace

// Any value outside the three cases falls through to the technicians' count.
qint16 ArchiveCounts::count(ArchiveKind kind) const {
    switch (kind) {
    case ArchiveKind::Firms:
        return firms;
    case ArchiveKind::Clients:
        return clients;
    case ArchiveKind::Technicians:
        break;
    }
    return technicians;
}

void ArchiveCounts::setCount(ArchiveKind kind, qint16 count) {
    switch (kind) {
    case ArchiveKind::Technicians:
        technicians = count;
        break;
    case ArchiveKind::Firms:
        firms = count;
        break;
    case ArchiveKind::Clients:
        clients = count;
        break;
    }
}

// A damaged record is not stored, so its count keeps the default 0; an absent record also sets 0,
// since countRecordIn gives it count 0.
CountsFileContent parseCountsFile(QByteArrayView bytes) {
    CountsFileContent content;
    for (const ArchiveKind kind : AllArchiveKinds) {
        const CountRecord record = countRecordIn(bytes, kind);
        if (record.state == CountRecord::Damaged)
            content.damaged = true;
        else
            content.counts.setCount(kind, record.count);
    }
    return content;
}

// Only the first two bytes carry the count and the other two stay zero, so 300 becomes 2C 01 00
// 00.
QByteArray countRecordBytes(qint16 count) {
    const auto value = static_cast<quint16>(count);
    QByteArray bytes(CountRecordLength, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char(value >> 8);
    return bytes;
}

QByteArray countsFileBytes(const ArchiveCounts& counts) {
    QByteArray bytes;
    for (const ArchiveKind kind : AllArchiveKinds)
        bytes.append(countRecordBytes(counts.count(kind)));
    return bytes;
}

namespace {

// A folder, a pipe or a device where the archive file belongs.
bool archiveIsNoFile(const QString& folder, ArchiveKind kind) {
    const QFileInfo info(QDir(folder).filePath(archiveFileName(kind)));
    return info.exists() && !info.isFile();
}

} // namespace

// Integer division drops a record cut short: a 250-byte file of 100-byte records counts 2. The cap
// keeps the result within qint16.
qint16 wholeRecordsOf(const QString& folder, ArchiveKind kind) {
    const QFileInfo info(QDir(folder).filePath(archiveFileName(kind)));
    if (!info.isFile())
        return 0;
    return qint16(qMin<qint64>(info.size() / recordLayout(kind).length, MaxArchiveRecords));
}

LoadedCounts loadArchiveCounts(const QString& folder, const IoFailureHook& hook) {
    const QString path = countsFilePath(folder);
    // A rewrite must not cross another copy's append.
    const ArchiveLock lock(folder);
    // All records stay Absent when the file is new or could not be read, so every count then comes
    // from its archive's whole records.
    std::array<CountRecord, 3> stored{};
    bool readable = false;
    {
        DataFile file(path, hook);
        if (!file.exists()) {
            // First start: an empty counts file.
            readable = file.create() && file.close();
        } else if (file.open(QIODevice::ReadOnly)) {
            // Bytes past the three records are never looked at.
            QByteArray bytes(qMin<qint64>(file.size(), CountsFileLength), '\0');
            if (file.read(0, bytes.data(), bytes.size())) {
                for (const ArchiveKind kind : AllArchiveKinds)
                    stored[std::size_t(int(kind) - 1)] = countRecordIn(bytes, kind);
                readable = true;
            }
            // The close is tried even after a failed read, and a failed close alone also makes the
            // file count as unreadable, which forces a rewrite.
            readable = file.close() && readable;
        }
    }

    LoadedCounts loaded;
    bool rewrite = !readable;
    for (const ArchiveKind kind : AllArchiveKinds) {
        const CountRecord& record = stored[std::size_t(int(kind) - 1)];
        if (archiveIsNoFile(folder, kind)) {
            // Nothing to count from: a sound count stays for when the file is
            // back, and the store reports the archive unreadable meanwhile.
            loaded.counts.setCount(kind, record.state == CountRecord::Sound ? record.count : 0);
            rewrite = rewrite || record.state == CountRecord::Damaged;
            continue;
        }
        const qint16 whole = wholeRecordsOf(folder, kind);
        // Only a count larger than the whole records is replaced: a stored 10 over 7 whole records
        // loads 7 and marks the load rebuilt, while a stored 5 over 7 is kept and the two extra
        // records become excess below.
        const bool sound = record.state == CountRecord::Sound && record.count <= whole;
        loaded.counts.setCount(kind, sound ? record.count : whole);
        if (sound)
            continue;
        // Only an absent record over an empty archive is no news: that is a
        // folder still being filled for the first time.
        if (record.state != CountRecord::Absent || whole > 0) {
            loaded.rebuilt = true;
            rewrite = true;
        }
    }
    // Runs only after every count is settled, so each archive's excess is measured against the
    // count just loaded.
    for (const ArchiveKind kind : AllArchiveKinds)
        if (const std::optional<ArchiveExcess> excess =
                keepArchiveExcess(folder, kind, loaded.counts.count(kind), today(), hook))
            loaded.excess.append(*excess);
    if (!rewrite)
        return loaded;

    // The three records are written from memory at offset 0 over whatever was there; on failure
    // the counts are still returned, with CountsUnavailable as the error.
    DataFile file(path, hook);
    if (!file.openOrCreate() || !file.write(0, countsFileBytes(loaded.counts)) || !file.close())
        loaded.error = ArchiveError::CountsUnavailable;
    return loaded;
}

QString countsRebuiltMessage(const ArchiveCounts& counts) {
    return QStringLiteral("Il file \"impost\", che registra quanti nominativi contengono gli "
                          "archivi, mancava o era danneggiato. I conteggi sono stati "
                          "ricostruiti dagli archivi (tecnici: %1, imprese: %2, committenti: %3). "
                          "Nessun nominativo è andato perso.")
        .arg(QString::number(counts.technicians), QString::number(counts.firms),
             QString::number(counts.clients));
}

// Reads at most the twelve record bytes. A missing file and an absent or damaged record both give
// an empty optional; only a failed open, read or close is an error.
ArchiveResult<std::optional<qint16>> readCountRecord(const QString& folder, ArchiveKind kind,
                                                     const IoFailureHook& hook) {
    DataFile file(countsFilePath(folder), hook);
    if (!file.exists())
        return std::optional<qint16>();
    if (!file.open(QIODevice::ReadOnly))
        return ArchiveError::ReadFailed;
    QByteArray bytes(qMin<qint64>(file.size(), CountsFileLength), '\0');
    if (!file.read(0, bytes.data(), bytes.size()) || !file.close())
        return ArchiveError::ReadFailed;
    const CountRecord record = countRecordIn(bytes, kind);
    if (record.state != CountRecord::Sound)
        return std::optional<qint16>();
    return std::optional<qint16>(record.count);
}

// openOrCreate does not truncate, so only this archive's four bytes change. The sync puts them on
// disk before the function returns.
ArchiveStatus writeCountRecord(const QString& folder, ArchiveKind kind, qint16 count,
                               const IoFailureHook& hook) {
    DataFile file(countsFilePath(folder), hook);
    if (!file.openOrCreate() || !file.write(countOffset(kind), countRecordBytes(count)) ||
        !file.sync() || !file.close())
        return ArchiveError::WriteFailed;
    return {};
}
