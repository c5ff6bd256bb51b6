#include "core/work/workfile.h"

#include "core/archives/records.h"
#include "core/archives/windows1252.h"
#include "core/program/formfields.h"
#include "core/program/regularfile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <iterator>

namespace {

const QString NotAWork =
    QStringLiteral("Il file scelto non è un lavoro di Pratelia oppure è danneggiato.");

struct MemoryTable {
    const char* key;
    ArchiveKind kind;
};
constexpr MemoryTable MemoryTables[] = {
    {"technicians", ArchiveKind::Technicians},
    {"firms", ArchiveKind::Firms},
    {"clients", ArchiveKind::Clients},
};

QJsonObject memoryToJson(const PracticeMemory& memory) {
    QJsonObject tables;
    for (const MemoryTable& table : MemoryTables) {
        const RecordLayout& layout = recordLayout(table.kind);
        QJsonArray slotList;
        for (int slot = 1; slot <= PracticeMemory::slotCount(table.kind); ++slot) {
            QJsonObject fields;
            for (int number = 1; number <= layout.fieldCount(); ++number)
                fields.insert(QString::fromLatin1(layout.field(number).name),
                              memory.field(table.kind, slot, number));
            slotList.append(fields);
        }
        tables.insert(QString::fromLatin1(table.key), slotList);
    }
    return tables;
}

bool memoryFromJson(const QJsonObject& tables, PracticeMemory& memory) {
    for (const MemoryTable& table : MemoryTables) {
        const QJsonValue slotListValue = tables.value(QString::fromLatin1(table.key));
        if (slotListValue.isUndefined())
            continue;
        if (!slotListValue.isArray())
            return false;
        const QJsonArray slotList = slotListValue.toArray();
        if (slotList.size() > PracticeMemory::slotCount(table.kind))
            return false;
        const RecordLayout& layout = recordLayout(table.kind);
        for (int slot = 1; slot <= slotList.size(); ++slot) {
            const QJsonValue slotValue = slotList.at(slot - 1);
            if (!slotValue.isObject())
                return false;
            const QJsonObject fields = slotValue.toObject();
            for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
                const int number = layout.fieldNumber(it.key());
                if (number == 0)
                    continue; // a field of a later version: ignored
                if (!it.value().isString())
                    return false;
                // The values came from the archives, and earlier versions
                // copied control characters of a damaged record along: such a
                // value is read as the archive gives it now, with blanks.
                const QString value = it.value().toString();
                if (value.size() > MaxTypedTextLength)
                    return false;
                memory.setField(table.kind, slot, number, blankControlCharacters(value));
            }
        }
    }
    return true;
}

// Whether every "version" number of the file is written as digits alone. The
// JSON reader takes "1." for 1, which the program never writes.
bool versionWrittenWhole(const QByteArray& bytes) {
    static const QRegularExpression versionNumber(
        QStringLiteral(R"("version"\s*:\s*(-?[0-9][0-9.eE+-]*))"));
    const QString text = QString::fromUtf8(bytes);
    for (const QRegularExpressionMatch& match : versionNumber.globalMatch(text)) {
        for (const QChar c : match.capturedView(1))
            if (!c.isDigit())
                return false;
    }
    return true;
}

// A key as the program writes them: a letter, then letters, digits and
// points ("D", "A4.2", "B9B10").
bool isFilingKey(const QString& key) {
    static const QRegularExpression pattern(QStringLiteral(R"(^[A-Za-z][A-Za-z0-9.]{0,15}$)"));
    return pattern.match(key).hasMatch();
}

// The filed rows' keys, each once; nothing for anything else. Files of
// earlier versions give row numbers, each once and in row order.
std::optional<QStringList> filingFromJson(const QJsonValue& value) {
    if (!value.isArray())
        return std::nullopt;
    QStringList keys;
    int lastRow = 0;
    for (const QJsonValue& each : value.toArray()) {
        if (each.isString()) {
            const QString key = each.toString();
            if (!isFilingKey(key) || keys.contains(key))
                return std::nullopt;
            keys << key;
            continue;
        }
        const double row = each.toDouble(-1);
        if (!each.isDouble() || row != std::floor(row) || row < 1 || row > MaxFilingRow ||
            int(row) <= lastRow)
            return std::nullopt;
        lastRow = int(row);
        // A number past the rows there were named nothing then either.
        if (const QString key = filingKeyOfNumberedRow(lastRow);
            !key.isEmpty() && !keys.contains(key))
            keys << key;
    }
    return keys;
}

} // namespace

QString filingKeyOfNumberedRow(int row) {
    // Print-all's rows, top to bottom, as they were numbered when work files
    // named them so; this list is history and never changes.
    static const char* const Keys[] = {"D",    "A1.1",    "A1.2", "A1.3", "A2", "A3",
                                       "A4.1", "A4.2",    "A5",   "A6",   "A7", "A8",
                                       "A9",   "Istanza", "A10",  "B9B10"};
    return row >= 1 && row <= int(std::size(Keys)) ? QString::fromLatin1(Keys[row - 1]) : QString();
}

QByteArray workFileBytes(const WorkFile& work) {
    QJsonObject windows;
    for (auto it = work.windows.constBegin(); it != work.windows.constEnd(); ++it)
        windows.insert(it.key(), it.value());
    QJsonObject root;
    root.insert(QStringLiteral("format"), WorkFileFormat);
    root.insert(QStringLiteral("version"), WorkFileVersion);
    root.insert(QStringLiteral("memory"), memoryToJson(work.memory));
    root.insert(QStringLiteral("windows"), windows);
    if (!work.practice.isEmpty())
        root.insert(QStringLiteral("practice"), practiceRecordToJson(work.practice));
    if (work.filing) {
        root.insert(QStringLiteral("filing"), QJsonArray::fromStringList(*work.filing));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

WorkFileResult parseWorkFile(const QByteArray& bytes) {
    if (bytes.size() > MaxWorkFileSize)
        return {std::nullopt, QStringLiteral("Il file scelto è troppo grande per essere un lavoro "
                                             "di Pratelia.")};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return {std::nullopt, NotAWork};
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != WorkFileFormat)
        return {std::nullopt, NotAWork};
    // Versions are whole numbers from 1: anything else was never written by
    // the program.
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || !versionWrittenWhole(bytes) || version.toDouble() < 1 ||
        version.toDouble() != std::floor(version.toDouble()))
        return {std::nullopt, NotAWork};
    if (version.toDouble() > WorkFileVersion)
        return {std::nullopt,
                QStringLiteral("Il lavoro è stato salvato da una versione più recente di "
                               "Pratelia e non può essere aperto.")};

    WorkFile work;
    const QJsonValue memory = root.value(QStringLiteral("memory"));
    if (!memory.isUndefined() &&
        (!memory.isObject() || !memoryFromJson(memory.toObject(), work.memory)))
        return {std::nullopt, NotAWork};
    const QJsonValue windows = root.value(QStringLiteral("windows"));
    if (!windows.isUndefined()) {
        if (!windows.isObject())
            return {std::nullopt, NotAWork};
        const QJsonObject objects = windows.toObject();
        for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
            if (!it.value().isObject())
                return {std::nullopt, NotAWork};
            work.windows.insert(it.key(), it.value().toObject());
        }
    }
    // A damaged record refuses the work like any other impossible value:
    // read in part, it would be saved back without what was lost.
    const QJsonValue practice = root.value(QStringLiteral("practice"));
    if (!practice.isUndefined()) {
        std::optional<PracticeRecord> record = practiceRecordFromJson(practice);
        if (!record)
            return {std::nullopt, NotAWork};
        work.practice = std::move(*record);
    }
    const QJsonValue filing = root.value(QStringLiteral("filing"));
    if (!filing.isUndefined()) {
        std::optional<QStringList> keys = filingFromJson(filing);
        if (!keys)
            return {std::nullopt, NotAWork};
        work.filing = std::move(keys);
    }
    return {std::move(work), {}};
}

WorkFileResult readWorkFile(const QString& path) {
    const RegularFileBytes read = readRegularFile(path, MaxWorkFileSize + 1);
    if (!read.opened)
        return {std::nullopt, QStringLiteral("Impossibile leggere il file del lavoro.")};
    return parseWorkFile(read.bytes);
}

QString writeWorkFile(const QString& path, const WorkFile& work) {
    // A full disk shows as a short write, not as an error: only the whole
    // file may be committed.
    const QByteArray bytes = workFileBytes(work);
    if (const QFileInfo folder(QFileInfo(path).absolutePath()); !folder.isDir())
        return QStringLiteral("Impossibile salvare il lavoro: la cartella \"%1\" non esiste.")
            .arg(folder.absoluteFilePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Impossibile salvare il lavoro: spazio su disco esaurito o cartella "
                              "protetta. Il file precedente, se c'era, non è stato modificato.");
    return {};
}
