#pragma once

#include "core/archives/archiveresult.h"
#include "core/archives/datafile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The three lists of usual drawing titles that the model windows offer.
enum class DrawingTitleList { Architectural, Structural, Geological };

inline constexpr std::array<DrawingTitleList, 3> AllDrawingTitleLists{
    DrawingTitleList::Architectural, DrawingTitleList::Structural, DrawingTitleList::Geological};

// Name of a list's file in the working folder: "archtavoleprog",
// "archtavolestrut", "archtavolegeo".
QString drawingTitleFileName(DrawingTitleList list);

// One title of a list file, stored as a record of 50 bytes: a type tag (8,
// text) and the title's length in bytes, both unsigned 16-bit little-endian,
// then the title in Windows-1252 and zero bytes up to the end of the record.
struct DrawingTitleRecord {
    static constexpr int Length = 50;
    static constexpr int MaxTitleBytes = 46;
    static constexpr quint16 TextTag = 8;

    QString title;

    // Whether the title fits a record (at most 46 characters once in Windows-1252).
    static bool fits(QStringView title);

    // Exactly 50 bytes; the title must fit (a longer one would be cut).
    QByteArray toBytes() const;
    // The title of a complete record. A record that does not say it holds text
    // gives none; a length past the record's end is taken as the whole record.
    static std::optional<DrawingTitleRecord> fromBytes(QByteArrayView record);

    friend bool operator==(const DrawingTitleRecord&, const DrawingTitleRecord&) = default;
};

// The titles of a list file's bytes, first to last; an incomplete last record
// and records that hold no text are passed over.
QStringList parseDrawingTitles(QByteArrayView fileBytes);
// The bytes of a list file holding these titles in this order.
QByteArray drawingTitlesFileBytes(const QStringList& titles);

// A list shows at most this many titles (as many as an archive holds); the
// records of a file past them are never read.
inline constexpr int MaxDrawingTitles = 32767;

// The titles read from a list file, and whether the file held records past
// the most a list shows, which were left unread.
struct DrawingTitles {
    QStringList titles;
    bool cut = false;
};

// Reading and storing the list files of a working folder. A list is read
// whole and replaced whole: a save that fails leaves the previous file intact.
class DrawingTitleStore {
public:
    explicit DrawingTitleStore(QString folder);

    // Lets tests make the writing or the replacing of a list file fail.
    void setFailureHook(IoFailureHook hook) { m_hook = std::move(hook); }

    QString filePath(DrawingTitleList list) const;

    // The titles in file order, at most MaxDrawingTitles; none when the file
    // does not exist. A file that is no regular file cannot be read.
    ArchiveResult<DrawingTitles> load(DrawingTitleList list) const;
    // Makes the file hold exactly these titles, in this order, holding the
    // folder's lock against another copy's save. Refused, with nothing
    // written, when a title does not fit a record.
    ArchiveStatus save(DrawingTitleList list, const QStringList& titles) const;

private:
    QString m_folder;
    IoFailureHook m_hook;
};

// For the windows that offer the titles of a list: the titles of the list file
// at `path`, in file order, at most MaxDrawingTitles. A missing, unreadable or
// damaged file gives what can be read of it, possibly nothing; the file is
// never created or changed.
QStringList loadDrawingTitles(const QString& path);
// What a drawing box offers: the blank entry " " first, then the titles of the
// file at `path` in the order of the program's lists.
QStringList drawingTitleChoices(const QString& path);
