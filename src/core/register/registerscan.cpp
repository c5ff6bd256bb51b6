/*
 * Turns work files into register rows. scanRegister() keeps the folders it can list, gives an
 * unreadable row for each of the others, collects the work files with workFilesIn() and asks rowOf
 * for each one; the default source reads each file now through readRegisterRow(). registerRow()
 * takes municipality, clients and works from the file's common data, and setPracticeColumns() adds
 * the columns that depend on today, so those can be worked out again without reading the file.
 */
#include "core/register/registerscan.h"

#include "core/practice/commondata.h"
#include "core/practice/rolelists.h"
#include "core/program/windowcatalog.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QString clientName(const CommonData& common, const PracticeMemory& memory, int slot) {
    // A filled archive slot gives "cognome nome"; otherwise the text typed in the client list,
    // indexed from FirstClient. simplified() also drops the space left when one of the two names
    // is empty.
    if (memory.slotFilled(ArchiveKind::Clients, slot)) {
        const QString name = memory.field(ArchiveKind::Clients, slot, u"cognome") +
                             QLatin1Char(' ') + memory.field(ArchiveKind::Clients, slot, u"nome");
        return name.simplified();
    }
    return clientListTexts(common).at(slot - ClientSlot::FirstClient).simplified();
}

// Only path and error are set, so readable() is false whenever error is not empty.
RegisterRow unreadable(const QString& path, const QString& error) {
    RegisterRow row;
    row.path = path;
    row.error = error;
    return row;
}

bool isRecoveryCopy(const QString& fileName) {
    return fileName.startsWith(QStringLiteral("recupero"), Qt::CaseInsensitive);
}

} // namespace

RegisterRow registerRow(const QString& path, const WorkFile& work, const DeadlineSettings& settings,
                        QDate today) {
    CommonData common = commonDataAtLoad(today, work.memory);
    // If the common data cannot be applied, the whole row is marked damaged rather than shown half
    // filled.
    if (!commonDataFields().apply(work.windows.value(WindowNames::CommonData), common).isEmpty())
        return unreadable(path, DamagedWorkMessage);

    RegisterRow row;
    row.path = path;
    row.comune = common.txtcomune.simplified();
    for (const int slot : namedClientSlots(common))
        row.clients << clientName(common, work.memory, slot);
    row.works = common.txtoggetto.simplified();
    setPracticeColumns(row, work.practice, settings, today);
    return row;
}

void setPracticeColumns(RegisterRow& row, const PracticeRecord& record,
                        const DeadlineSettings& settings, QDate today) {
    row.state = record.state;
    // Filing date and protocol are cleared first, so a row that had a filing keeps none when the
    // record no longer has one.
    row.filingDate = {};
    row.protocol.clear();
    if (const std::optional<PracticeEvent> filing = filingOf(record)) {
        row.filingDate = filing->date;
        row.protocol = filing->protocol;
    }
    row.nextDeadline = nextDeadline(record, settings, today);
}

QStringList workFilesIn(const QStringList& folders) {
    QStringList files;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        // The same folder given as "a" and as "a/../a" has one canonical path and is listed once;
        // a path with no canonical form is never skipped as a duplicate.
        const QString key = info.canonicalFilePath();
        if (!key.isEmpty() && seen.contains(key))
            continue;
        seen.insert(key);
        const QDir dir(info.absoluteFilePath());
        // Only plain files with the work suffix, sorted by name regardless of case; subfolders are
        // not entered.
        const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.") + WorkFileSuffix},
                                                        QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries)
            if (!isRecoveryCopy(entry.fileName()))
                files << entry.absoluteFilePath();
    }
    return files;
}

RegisterRow readRegisterRow(const QString& path, const DeadlineSettings& settings, QDate today) {
    const WorkFileResult read = readWorkFile(path);
    return read.work ? registerRow(path, *read.work, settings, today)
                     : unreadable(path, read.error);
}

QList<RegisterRow> scanRegister(const QStringList& folders, const DeadlineSettings& settings,
                                QDate today) {
    return scanRegister(folders, [&settings, today](const QString& path) {
        return readRegisterRow(path, settings, today);
    });
}

QList<RegisterRow> scanRegister(const QStringList& folders, const RegisterRowSource& rowOf) {
    QList<RegisterRow> rows;
    QStringList readableFolders;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        // Listing a folder needs search permission as well as read permission, hence the
        // executable test.
        if (info.isDir() && info.isReadable() && info.isExecutable())
            readableFolders << folder;
        else
            rows << unreadable(info.absoluteFilePath(),
                               QStringLiteral("La cartella non esiste o non può essere letta."));
    }
    // The rows of unreadable folders come before every file's row.
    for (const QString& path : workFilesIn(readableFolders))
        rows << rowOf(path);
    return rows;
}
