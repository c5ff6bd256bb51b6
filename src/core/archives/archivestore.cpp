#include "core/archives/archivestore.h"

#include "core/archives/archiveexcess.h"
#include "core/archives/windows1252.h"
#include "core/program/clock.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <utility>

namespace {

// Records are read and copied in blocks of about this many bytes, so that a
// full archive (16 MB) takes a few dozen reads rather than one per record.
constexpr qint64 BlockBytes = 1 << 20;

// A scratch name no other writer is using at the same time.
QString uniqueScratchName() {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = ScratchFileName + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return name;
}

} // namespace

// The key fields a record is looked up by, with the trimmed values they must hold.
struct ArchiveStore::Match {
    QList<std::pair<int, QString>> keys;

    bool matches(const RecordLayout& layout, QByteArrayView record) const {
        for (const auto& [number, value] : keys) {
            if (fieldFromBytes(layout, record, number) != value)
                return false;
        }
        return true;
    }
};

// Holds the folder's lock from its construction to its destruction, unless an
// enclosing step of the same operation already holds it.
class ArchiveStore::Hold {
public:
    explicit Hold(ArchiveStore& store)
        : m_store(store) {
        if (m_store.m_holds++ == 0)
            m_store.m_lock.emplace(m_store.m_folder);
    }
    ~Hold() {
        if (--m_store.m_holds == 0)
            m_store.m_lock.reset();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    bool held() const { return m_store.m_lock->held(); }

private:
    ArchiveStore& m_store;
};

ArchiveStore::ArchiveStore(QString folder, ArchiveCounts& counts)
    : m_folder(std::move(folder))
    , m_counts(counts) {}

QString ArchiveStore::filePath(ArchiveKind kind) const {
    return QDir(m_folder).filePath(archiveFileName(kind));
}

void ArchiveStore::reconcileCount(ArchiveKind kind, qint64 fileSize) {
    const qint64 wholeRecords = fileSize / recordLayout(kind).length;
    if (wholeRecords >= m_counts.count(kind))
        return;
    // The file lost records behind the program's back: count what is there.
    m_counts.setCount(kind, qint16(wholeRecords));
    // Writing the count is worth trying but not worth failing the operation.
    // It is lowered only while, under the lock, the counts file still claims
    // more than the file holds: another copy may have appended meanwhile.
    const Hold hold(*this);
    if (!hold.held())
        return;
    const qint16 whole = wholeRecordsOf(m_folder, kind);
    const ArchiveResult<std::optional<qint16>> stored = readCountRecord(m_folder, kind, m_hook);
    if (stored.ok() && stored->has_value() && **stored <= whole)
        return;
    writeCountRecord(m_folder, kind, whole, m_hook);
}

ArchiveStatus ArchiveStore::refreshCount(ArchiveKind kind) {
    const ArchiveResult<std::optional<qint16>> stored = readCountRecord(m_folder, kind, m_hook);
    if (!stored.ok())
        return ArchiveError::WriteFailed;
    m_counts.setCount(kind, stored->value_or(wholeRecordsOf(m_folder, kind)));
    return {};
}

ArchiveStatus ArchiveStore::keepExcess(ArchiveKind kind) {
    // Whatever lies past the count was put there behind the program's back
    // (or by a run that died before counting it): a change must not destroy
    // it unseen.
    const std::optional<ArchiveExcess> excess =
        keepArchiveExcess(m_folder, kind, m_counts.count(kind), today(), m_hook);
    if (excess && !excess->kept())
        return ArchiveError::WriteFailed;
    return {};
}

void ArchiveStore::removeLeftoverScratchFiles() const {
    // Under the lock no other deletion is running, so any scratch file is one
    // a crashed run left behind.
    static const QRegularExpression scratch(
        QRegularExpression::anchoredPattern(ScratchFileName + QStringLiteral("(\\.[a-z0-9]{6})?")));
    const QDir folder(m_folder);
    for (const QString& name :
         folder.entryList({ScratchFileName + QLatin1Char('*')}, QDir::Files)) {
        if (scratch.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

bool ArchiveStore::openChecked(DataFile& file, ArchiveKind kind, QIODevice::OpenMode mode) {
    if (!file.open(mode))
        return false;
    reconcileCount(kind, file.size());
    return true;
}

ArchiveResult<int> ArchiveStore::scan(ArchiveKind kind,
                                      const std::function<bool(int, QByteArrayView)>& visit) {
    if (m_counts.count(kind) <= 0)
        return 0;
    DataFile file(filePath(kind), m_hook);
    if (!file.exists()) {
        reconcileCount(kind, 0);
        return 0;
    }
    if (!openChecked(file, kind, QIODevice::ReadOnly))
        return ArchiveError::ReadFailed;

    const int length = recordLayout(kind).length;
    const int count = m_counts.count(kind);
    const int perBlock = int(qMax<qint64>(1, BlockBytes / length));
    QByteArray block;
    for (int first = 1; first <= count; first += perBlock) {
        const int records = qMin(perBlock, count - first + 1);
        block.resize(qsizetype(records) * length);
        if (!file.read(qint64(first - 1) * length, block.data(), block.size()))
            return ArchiveError::ReadFailed;
        const QByteArrayView view(block);
        for (int i = 0; i < records; ++i) {
            if (visit(first + i, view.sliced(qsizetype(i) * length, length)))
                return first + i;
        }
    }
    return 0;
}

ArchiveResult<QStringList> ArchiveStore::loadListEntries(ArchiveKind kind) {
    const RecordLayout& layout = recordLayout(kind);
    QStringList entries;
    entries.reserve(m_counts.count(kind));
    const int surname = layout.fieldNumber(u"cognome");
    const int name = layout.fieldNumber(u"nome");
    const int year = layout.fieldNumber(u"nanno");
    // Only the fields the entry shows are decoded.
    const auto append = [&](int, QByteArrayView record) {
        if (kind == ArchiveKind::Firms)
            entries.append(fieldFromBytes(layout, record, layout.fieldNumber(u"denominazione")));
        else
            entries.append(personListEntry(fieldFromBytes(layout, record, surname),
                                           fieldFromBytes(layout, record, name),
                                           fieldFromBytes(layout, record, year)));
        return false;
    };
    const ArchiveResult<int> scanned = scan(kind, append);
    if (!scanned.ok())
        return scanned.error();
    return entries;
}

ArchiveResult<ArchiveRecord> ArchiveStore::readRecord(ArchiveKind kind, int number) {
    if (number < 1 || number > m_counts.count(kind))
        return ArchiveError::NoSuchRecord;
    DataFile file(filePath(kind), m_hook);
    if (!file.exists()) {
        reconcileCount(kind, 0);
        return ArchiveError::NoSuchRecord;
    }
    if (!openChecked(file, kind, QIODevice::ReadOnly))
        return ArchiveError::ReadFailed;
    if (number > m_counts.count(kind))
        return ArchiveError::NoSuchRecord;
    const int length = recordLayout(kind).length;
    QByteArray bytes(length, ' ');
    if (!file.read(qint64(number - 1) * length, bytes.data(), length))
        return ArchiveError::ReadFailed;
    return ArchiveRecord::fromBytes(kind, bytes);
}

ArchiveResult<std::optional<int>> ArchiveStore::findFirst(ArchiveKind kind, const Match& match) {
    const RecordLayout& layout = recordLayout(kind);
    const ArchiveResult<int> found =
        scan(kind, [&](int, QByteArrayView record) { return match.matches(layout, record); });
    if (!found.ok())
        return found.error();
    return *found > 0 ? std::optional<int>(*found) : std::nullopt;
}

ArchiveResult<std::optional<int>> ArchiveStore::findRecordByEntry(ArchiveKind kind,
                                                                  QStringView entry) {
    if (kind == ArchiveKind::Firms)
        return findRecordByKeys(kind, entry);
    const std::optional<PersonKeys> keys = splitListEntry(entry);
    if (!keys)
        return std::optional<int>();
    return findRecordByKeys(kind, *keys);
}

ArchiveResult<std::optional<int>> ArchiveStore::findRecordByKeys(ArchiveKind kind,
                                                                 const PersonKeys& keys) {
    if (kind == ArchiveKind::Firms)
        return std::optional<int>();
    const RecordLayout& layout = recordLayout(kind);
    Match match;
    match.keys = {{layout.fieldNumber(u"cognome"), trimBlanks(keys.surname)},
                  {layout.fieldNumber(u"nome"), trimBlanks(keys.name)},
                  {layout.fieldNumber(u"nanno"), trimBlanks(keys.birthYear)}};
    return findFirst(kind, match);
}

ArchiveResult<std::optional<int>> ArchiveStore::findRecordByKeys(ArchiveKind kind,
                                                                 QStringView firmName) {
    if (kind != ArchiveKind::Firms)
        return std::optional<int>();
    Match match;
    match.keys = {{recordLayout(kind).fieldNumber(u"denominazione"), trimBlanks(firmName)}};
    return findFirst(kind, match);
}

ArchiveResult<int> ArchiveStore::appendRecord(const ArchiveRecord& record) {
    const ArchiveKind kind = record.kind();
    const Hold hold(*this);
    if (!hold.held())
        return ArchiveError::Busy;
    if (const ArchiveStatus refreshed = refreshCount(kind); !refreshed)
        return refreshed.error();
    if (const ArchiveStatus kept = keepExcess(kind); !kept)
        return kept.error();
    DataFile file(filePath(kind), m_hook);
    const bool existed = file.exists();
    if (existed) {
        if (!openChecked(file, kind, QIODevice::ReadWrite))
            return ArchiveError::WriteFailed;
    } else {
        reconcileCount(kind, 0);
        if (!file.create())
            return ArchiveError::WriteFailed;
    }
    const int count = m_counts.count(kind);
    if (count >= MaxArchiveRecords)
        return ArchiveError::ArchiveFull;

    // The record goes in first and the count after it: until the count is
    // written the new record lies past the end and is never read.
    const qint64 sizeBefore = file.size();
    const qint64 offset = qint64(count) * record.layout().length;
    if (!file.write(offset, record.toBytes()) || !file.sync()) {
        file.resize(sizeBefore);
        file.close();
        if (!existed)
            removeFile(filePath(kind), m_hook);
        return ArchiveError::WriteFailed;
    }
    if (!file.close())
        return ArchiveError::WriteFailed;

    const auto newCount = qint16(count + 1);
    if (!writeCountRecord(m_folder, kind, newCount, m_hook)) {
        // The count record may have reached the disk before the failure showed.
        writeCountRecord(m_folder, kind, qint16(count), m_hook);
        // The record was never counted: take it back out, so that it is not
        // found past the count later as something to keep.
        DataFile undo(filePath(kind), m_hook);
        if (undo.open(QIODevice::ReadWrite))
            undo.resize(sizeBefore);
        return ArchiveError::WriteFailed;
    }
    m_counts.setCount(kind, newCount);
    return int(newCount);
}

bool ArchiveStore::copyRange(DataFile& from, DataFile& to, qint64 fromOffset, qint64 toOffset,
                             qint64 length) {
    QByteArray block;
    for (qint64 done = 0; done < length;) {
        const qint64 part = qMin(BlockBytes, length - done);
        block.resize(part);
        if (!from.read(fromOffset + done, block.data(), part) || !to.write(toOffset + done, block))
            return false;
        done += part;
    }
    return true;
}

ArchiveStatus ArchiveStore::deleteRecord(ArchiveKind kind, int number) {
    const Hold hold(*this);
    if (!hold.held())
        return ArchiveError::Busy;
    if (const ArchiveStatus refreshed = refreshCount(kind); !refreshed)
        return refreshed.error();
    if (const ArchiveStatus kept = keepExcess(kind); !kept)
        return kept.error();
    removeLeftoverScratchFiles();
    const QString archivePath = filePath(kind);
    QString scratchPath;
    bool built = false;
    {
        DataFile archive(archivePath, m_hook);
        if (!archive.exists()) {
            reconcileCount(kind, 0);
            return ArchiveError::NoSuchRecord;
        }
        if (!openChecked(archive, kind, QIODevice::ReadOnly))
            return ArchiveError::ReadFailed;
        const int count = m_counts.count(kind);
        if (number < 1 || number > count)
            return ArchiveError::NoSuchRecord;

        // The shrunk archive is built whole in the scratch file, then put in
        // the archive's place in one step.
        const qint64 length = recordLayout(kind).length;
        DataFile scratch(QString(), m_hook);
        // Another name is drawn only while the one drawn is taken.
        for (int attempt = 0; attempt < 8; ++attempt) {
            scratchPath = QDir(m_folder).filePath(uniqueScratchName());
            scratch.setFileName(scratchPath);
            if (scratch.createNew())
                break;
            const bool taken = QFile::exists(scratchPath);
            scratchPath.clear();
            if (!taken)
                break;
        }
        built = !scratchPath.isEmpty() &&
                copyRange(archive, scratch, 0, 0, (number - 1) * length) &&
                copyRange(archive, scratch, number * length, (number - 1) * length,
                          (count - number) * length) &&
                scratch.sync() && scratch.close();
    }
    if (!built) {
        if (!scratchPath.isEmpty())
            removeFile(scratchPath, m_hook);
        return ArchiveError::WriteFailed;
    }
    if (!replaceFile(scratchPath, archivePath, m_hook)) {
        removeFile(scratchPath, m_hook);
        return ArchiveError::WriteFailed;
    }

    // From here the new archive is in place; the count follows it. Should the
    // count not be written, the counts file holds one record more than the
    // file, which the next use of the archive corrects.
    const auto newCount = qint16(m_counts.count(kind) - 1);
    m_counts.setCount(kind, newCount);
    const ArchiveStatus written = writeCountRecord(m_folder, kind, newCount, m_hook);
    if (newCount == 0)
        removeFile(archivePath, m_hook);
    return written.ok() ? ArchiveStatus() : ArchiveStatus(ArchiveError::CountNotWritten);
}

template<typename Keys>
ArchiveStatus ArchiveStore::deleteFirstFound(ArchiveKind kind, const Keys& keys) {
    const Hold hold(*this);
    if (!hold.held())
        return ArchiveError::Busy;
    // The lookup must see the records another copy may have added; what
    // cannot be read cannot be looked up.
    if (!refreshCount(kind))
        return ArchiveError::ReadFailed;
    const ArchiveResult<std::optional<int>> found = findRecordByKeys(kind, keys);
    if (!found)
        return found.error();
    if (!found->has_value())
        return ArchiveError::NoSuchRecord;
    return deleteRecord(kind, **found);
}

ArchiveStatus ArchiveStore::deleteRecordByKeys(ArchiveKind kind, const PersonKeys& keys) {
    return deleteFirstFound(kind, keys);
}

ArchiveStatus ArchiveStore::deleteRecordByKeys(ArchiveKind kind, QStringView firmName) {
    return deleteFirstFound(kind, firmName);
}

ArchiveStatus ArchiveStore::deleteAllRecords(ArchiveKind kind) {
    const Hold hold(*this);
    if (!hold.held())
        return ArchiveError::Busy;
    // Emptying the archive empties what the user saw of it.
    if (const ArchiveStatus refreshed = refreshCount(kind); !refreshed)
        return refreshed.error();
    if (const ArchiveStatus kept = keepExcess(kind); !kept)
        return kept.error();
    if (!removeFile(filePath(kind), m_hook))
        return ArchiveError::WriteFailed;
    m_counts.setCount(kind, 0);
    if (!writeCountRecord(m_folder, kind, 0, m_hook))
        return ArchiveError::CountNotWritten;
    return {};
}

ArchiveStatus ArchiveStore::writeCount(ArchiveKind kind) {
    const Hold hold(*this);
    if (!hold.held())
        return ArchiveError::Busy;
    return writeCountRecord(m_folder, kind, m_counts.count(kind), m_hook);
}
