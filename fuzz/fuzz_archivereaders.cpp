// Feeds arbitrary bytes to every reader of the archive files and checks the
// properties that must hold for any content: nothing is read past the data,
// what is read can be stored and read back unchanged, list entries lead back
// to their records, and a store over damaged files never counts more records
// than its file holds.

#include "core/archives/archivestore.h"
#include "core/archives/windows1252.h"
#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void checkCountsReader(QByteArrayView bytes) {
    const CountsFileContent content = parseCountsFile(bytes);
    for (const ArchiveKind kind : AllArchiveKinds)
        FUZZ_CHECK(content.counts.count(kind) >= 0);
    const CountsFileContent again = parseCountsFile(countsFileBytes(content.counts));
    FUZZ_CHECK(!again.damaged && again.counts == content.counts);
}

void checkRecordReader(ArchiveKind kind, QByteArrayView bytes) {
    const int length = recordLayout(kind).length;
    // Whole records, then the odd bytes at the end as a short record; an empty
    // input is one empty record.
    qsizetype offset = 0;
    do {
        const QByteArrayView part =
            bytes.sliced(offset, qMin<qsizetype>(length, bytes.size() - offset));
        const ArchiveRecord record = ArchiveRecord::fromBytes(kind, part);
        const QByteArray stored = record.toBytes();
        FUZZ_CHECK(stored.size() == length);
        FUZZ_CHECK(ArchiveRecord::fromBytes(kind, stored) == record);

        const QString entry = listEntryOf(record);
        if (kind == ArchiveKind::Firms) {
            FUZZ_CHECK(recordMatches(record, entry));
        } else {
            const std::optional<PersonKeys> keys = splitListEntry(entry);
            FUZZ_CHECK(keys.has_value());
            const QString surname = record.field(u"cognome");
            const QString name = record.field(u"nome");
            if (!surname.contains(u"   ") && !name.contains(u"   ")) {
                FUZZ_CHECK(keys->surname == surname && keys->name == name);
                FUZZ_CHECK(recordMatches(record, *keys));
            }
        }
        offset += length;
    } while (offset < bytes.size());
}

// A working folder reused by every input: on a memory file system when there
// is one, since the store makes its writes durable.
const QString& folder() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/pratelia-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/pratelia-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

void writeFile(const QString& name, QByteArrayView bytes) {
    QFile file(QDir(folder()).filePath(name));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

qint64 wholeRecords(ArchiveKind kind) {
    return QFile(QDir(folder()).filePath(archiveFileName(kind))).size() / recordLayout(kind).length;
}

// First byte: the archive; second: the counts file's length (0 to 15); then
// the counts file and the archive file.
void checkStoreOverFiles(QByteArrayView bytes) {
    if (bytes.size() < 2)
        return;
    const auto kind = ArchiveKind(1 + static_cast<unsigned char>(bytes[0]) % 3);
    const qsizetype countsLength =
        qMin<qsizetype>(static_cast<unsigned char>(bytes[1]) % 16, bytes.size() - 2);
    for (const ArchiveKind each : AllArchiveKinds)
        QFile::remove(QDir(folder()).filePath(archiveFileName(each)));
    writeFile(CountsFileName, bytes.sliced(2, countsLength));
    writeFile(archiveFileName(kind), bytes.sliced(2 + countsLength));

    ArchiveCounts counts = loadArchiveCounts(folder()).counts;
    ArchiveStore store(folder(), counts);
    const ArchiveResult<QStringList> entries = store.loadListEntries(kind);
    FUZZ_CHECK(entries.ok());
    FUZZ_CHECK(entries->size() == counts.count(kind));
    FUZZ_CHECK(counts.count(kind) <= wholeRecords(kind));
    // The counts file now agrees with memory.
    FUZZ_CHECK(loadArchiveCounts(folder()).counts == counts);
    if (entries->isEmpty())
        return;

    const int count = counts.count(kind);
    const ArchiveResult<ArchiveRecord> last = store.readRecord(kind, count);
    FUZZ_CHECK(last.ok() && listEntryOf(*last) == entries->last());
    const auto found = store.findRecordByEntry(kind, entries->last());
    FUZZ_CHECK(found.ok());
    if (*found)
        FUZZ_CHECK(**found >= 1 && **found <= count);

    FUZZ_CHECK(store.deleteRecord(kind, 1).ok());
    FUZZ_CHECK(store.appendRecord(*last).ok());
    const ArchiveResult<QStringList> after = store.loadListEntries(kind);
    FUZZ_CHECK(after.ok() && after->size() == count);
    FUZZ_CHECK(after->mid(0, count - 1) == entries->mid(1));
    FUZZ_CHECK(after->last() == entries->last());
    FUZZ_CHECK(counts.count(kind) <= wholeRecords(kind));
    FUZZ_CHECK(!QFile::exists(QDir(folder()).filePath(ScratchFileName)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkCountsReader(bytes);
    for (const ArchiveKind kind : AllArchiveKinds)
        checkRecordReader(kind, bytes);
    decodeField(bytes);
    FUZZ_CHECK(toWindows1252(fromWindows1252(bytes)) == bytes);
    checkStoreOverFiles(bytes);
    return 0;
}
