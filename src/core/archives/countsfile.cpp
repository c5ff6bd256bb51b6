#include "core/archives/countsfile.h"

#include <QDir>

namespace {

constexpr int CountRecordLength = 4;
constexpr int CountsFileLength = 3 * CountRecordLength;

qint64 countOffset(ArchiveKind kind) {
    return qint64(int(kind) - 1) * CountRecordLength;
}

QString countsFilePath(const QString& folder) {
    return QDir(folder).filePath(CountsFileName);
}

} // namespace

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

CountsFileContent parseCountsFile(QByteArrayView bytes) {
    CountsFileContent content;
    for (const ArchiveKind kind : AllArchiveKinds) {
        const qint64 offset = countOffset(kind);
        const qint64 available = bytes.size() - offset;
        if (available <= 0)
            continue; // past the end: the count stays 0
        if (available < 2) {
            content.damaged = true;
            continue;
        }
        const auto low = static_cast<unsigned char>(bytes[offset]);
        const auto high = static_cast<unsigned char>(bytes[offset + 1]);
        const auto count = static_cast<qint16>(static_cast<quint16>(low | (high << 8)));
        if (count < 0)
            content.damaged = true;
        else
            content.counts.setCount(kind, count);
    }
    return content;
}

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

LoadedCounts loadArchiveCounts(const QString& folder, const IoFailureHook& hook) {
    const QString path = countsFilePath(folder);
    LoadedCounts loaded;
    bool sound = false;
    {
        DataFile file(path, hook);
        if (!file.exists()) {
            // First start: an empty counts file, every count 0.
            if (file.create() && file.close())
                return loaded;
        } else if (file.open(QIODevice::ReadOnly)) {
            // Bytes past the three records are never looked at.
            QByteArray bytes(qMin<qint64>(file.size(), CountsFileLength), '\0');
            if (file.read(0, bytes.data(), bytes.size())) {
                const CountsFileContent content = parseCountsFile(bytes);
                loaded.counts = content.counts;
                sound = !content.damaged;
            }
            sound = file.close() && sound;
        }
    }
    if (sound)
        return loaded;

    // Unreadable or damaged: write back what could be read, so that the file
    // and the counts in memory agree from here on.
    DataFile file(path, hook);
    if (!file.openOrCreate() || !file.write(0, countsFileBytes(loaded.counts)) || !file.close())
        loaded.error = ArchiveError::CountsUnavailable;
    return loaded;
}

ArchiveStatus writeCountRecord(const QString& folder, ArchiveKind kind, qint16 count,
                               const IoFailureHook& hook) {
    DataFile file(countsFilePath(folder), hook);
    if (!file.openOrCreate() || !file.write(countOffset(kind), countRecordBytes(count)) ||
        !file.sync() || !file.close())
        return ArchiveError::WriteFailed;
    return {};
}
