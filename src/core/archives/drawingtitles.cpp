/*
 * Reads and writes the list files of drawing titles, each a run of 50-byte records.
 * DrawingTitleRecord turns one record into bytes and back, and parseDrawingTitles and
 * drawingTitlesFileBytes apply it to a whole file. DrawingTitleStore::load and the free
 * loadDrawingTitles both read through readTitleFile, which reads one record past the list's limit
 * to learn whether titles were left out. DrawingTitleStore::save checks every title first, then
 * takes the folder's ArchiveLock and writes through QSaveFile, so the old file is replaced only
 * when the commit succeeds. The failure hook, when set, is asked before each step.
 */
#include "core/archives/drawingtitles.h"

#include "core/archives/archivelock.h"
#include "core/archives/listorder.h"
#include "core/archives/windows1252.h"
#include "core/program/regularfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <utility>

namespace {

// The tag and the length, two bytes each, come before the title text of a record.
constexpr int HeaderBytes = 4;

// Reads two bytes with no bounds check, so the caller must make sure offset + 2 is within the
// view; fromBytes does this by first requiring a full 50-byte record.
quint16 readUInt16(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

void appendUInt16(QByteArray& bytes, quint16 value) {
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

// The titles of the records a list can show. No value when the file cannot
// be read; a pipe or a device in its place is no list file.
std::optional<DrawingTitles> readTitleFile(const QString& path, const IoFailureHook& hook) {
    QFile file;
    // The hook is asked before the open, so a test can fail the open without the file being
    // touched.
    if ((hook && hook(IoStep::Open, path)) || !openRegularFile(file, path))
        return std::nullopt;
    if (hook && hook(IoStep::Read, path))
        return std::nullopt;
    // 32767 records of 50 bytes each, which is 1,638,350 bytes; records past this are never read.
    constexpr qint64 MostBytes = qint64(MaxDrawingTitles) * DrawingTitleRecord::Length;
    // One record more than a list shows, to tell whether a title is left out.
    const QByteArray bytes = file.read(MostBytes + DrawingTitleRecord::Length);
    // A read error gives no value rather than a partial list.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // For a 1,638,400-byte file, `shown` is the first 1,638,350 bytes and the last 50 are the
    // extra record that is checked for a cut.
    const QByteArrayView shown =
        QByteArrayView(bytes).first(qMin<qsizetype>(bytes.size(), MostBytes));
    // Only a title past the list's end is cut: bytes that hold none (zeros,
    // another file) are no titles lost.
    const bool cut = bytes.size() > MostBytes &&
                     !parseDrawingTitles(QByteArrayView(bytes).sliced(MostBytes)).isEmpty();
    return DrawingTitles{parseDrawingTitles(shown), cut};
}

} // namespace

// Architectural, and any value not named in the switch, falls through to "archtavoleprog".
QString drawingTitleFileName(DrawingTitleList list) {
    switch (list) {
    case DrawingTitleList::Structural:
        return QStringLiteral("archtavolestrut");
    case DrawingTitleList::Geological:
        return QStringLiteral("archtavolegeo");
    case DrawingTitleList::Architectural:
        break;
    }
    return QStringLiteral("archtavoleprog");
}

// Each code point becomes one byte, so this counts characters. An unmappable one counts as its
// '?', so "è" counts 1.
bool DrawingTitleRecord::fits(QStringView title) {
    return toWindows1252(title).size() <= MaxTitleBytes;
}

QByteArray DrawingTitleRecord::toBytes() const {
    // Cuts a title longer than 46 bytes. save refuses such titles before this point, so only a
    // direct caller can meet the cut.
    const QByteArray text = toWindows1252(title).left(MaxTitleBytes);
    QByteArray bytes;
    bytes.reserve(Length);
    appendUInt16(bytes, TextTag);
    // The stored length is that of the possibly cut text, so it is at most 46. For "Pianta" the
    // record is tag 8, length 6, six text bytes, then 40 zero bytes.
    appendUInt16(bytes, quint16(text.size()));
    bytes.append(text);
    bytes.append(Length - bytes.size(), '\0');
    return bytes;
}

std::optional<DrawingTitleRecord> DrawingTitleRecord::fromBytes(QByteArrayView record) {
    if (record.size() < Length || readUInt16(record, 0) != TextTag)
        return std::nullopt;
    // Clamping to 46 keeps sliced(4, length) inside the record even when the stored length says
    // 200.
    const int length = qMin<int>(readUInt16(record, 2), MaxTitleBytes);
    return DrawingTitleRecord{fromWindows1252(record.sliced(HeaderBytes, length))};
}

QStringList parseDrawingTitles(QByteArrayView fileBytes) {
    QStringList titles;
    // Integer division drops an incomplete tail: 120 bytes give 2 records and the last 20 bytes
    // are ignored.
    const qsizetype records = fileBytes.size() / DrawingTitleRecord::Length;
    titles.reserve(records);
    for (qsizetype i = 0; i < records; ++i) {
        const auto record = DrawingTitleRecord::fromBytes(
            fileBytes.sliced(i * DrawingTitleRecord::Length, DrawingTitleRecord::Length));
        // A record with another tag is skipped, so the list can hold fewer titles than the file
        // holds records.
        if (record)
            titles.append(record->title);
    }
    return titles;
}

QByteArray drawingTitlesFileBytes(const QStringList& titles) {
    QByteArray bytes;
    bytes.reserve(titles.size() * DrawingTitleRecord::Length);
    for (const QString& title : titles)
        bytes.append(DrawingTitleRecord{title}.toBytes());
    return bytes;
}

DrawingTitleStore::DrawingTitleStore(QString folder)
    : m_folder(std::move(folder)) {}

QString DrawingTitleStore::filePath(DrawingTitleList list) const {
    return QDir(m_folder).filePath(drawingTitleFileName(list));
}

// A missing file is an empty list, not an error. ReadFailed comes only when the file exists but
// readTitleFile gives no value.
ArchiveResult<DrawingTitles> DrawingTitleStore::load(DrawingTitleList list) const {
    const QString path = filePath(list);
    if (!QFile::exists(path))
        return DrawingTitles();
    std::optional<DrawingTitles> read = readTitleFile(path, m_hook);
    if (!read)
        return ArchiveError::ReadFailed;
    return std::move(*read);
}

ArchiveStatus DrawingTitleStore::save(DrawingTitleList list, const QStringList& titles) const {
    // Every title is checked before the lock is taken, so a refused save neither writes anything
    // nor waits for the lock.
    for (const QString& title : titles) {
        if (!DrawingTitleRecord::fits(title))
            return ArchiveError::WriteFailed;
    }
    const QString path = filePath(list);
    // The lock covers the open, the write and the commit. When it is not held, Busy is returned
    // and the file is never opened.
    const ArchiveLock lock(m_folder);
    if (!lock.held())
        return ArchiveError::Busy;
    // QSaveFile writes to a temporary file and puts it in place of `path` only on commit.
    QSaveFile file(path);
    if ((m_hook && m_hook(IoStep::Create, path)) || !file.open(QIODevice::WriteOnly))
        return ArchiveError::WriteFailed;
    const QByteArray bytes = drawingTitlesFileBytes(titles);
    if ((m_hook && m_hook(IoStep::Write, path)) || file.write(bytes) != bytes.size()) {
        file.cancelWriting(); // the previous file stays as it was
        return ArchiveError::WriteFailed;
    }
    // Asked after all bytes are written and just before the commit, so a test can fail the
    // replacement alone.
    if (m_hook && m_hook(IoStep::Replace, path)) {
        file.cancelWriting(); // the previous file stays as it was
        return ArchiveError::WriteFailed;
    }
    return file.commit() ? ArchiveStatus() : ArchiveStatus(ArchiveError::WriteFailed);
}

QStringList loadDrawingTitles(const QString& path) {
    // With an empty hook no step is made to fail. Any read failure gives an empty list, and the
    // `cut` flag is dropped.
    const std::optional<DrawingTitles> read = readTitleFile(path, {});
    return read ? read->titles : QStringList();
}

QStringList drawingTitleChoices(const QString& path) {
    QStringList choices = sortedForDisplay(loadDrawingTitles(path));
    // The blank entry is added after sorting, so it stays first whatever the titles are.
    choices.prepend(QStringLiteral(" "));
    return choices;
}
