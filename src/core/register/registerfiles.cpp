/*
 * Keeps two small files in the program's data folder: the list of folders the register shows, and
 * the day the deadline reminder was silenced. It also writes tables as semicolon-separated CSV.
 * Every write goes through QSaveFile, so a write that fails leaves the previous file untouched.
 * Reads are bounded in size by readRegularFile().
 */
#include "core/register/registerfiles.h"

#include "core/program/programvalues.h"
#include "core/program/regularfile.h"

#include <QDir>
#include <QSaveFile>

namespace {

// Far more folders than anyone keeps practices in.
constexpr qint64 MaxFoldersFileSize = 256 * 1024;

// `a;b` becomes `"a;b"`, `say "hi"` becomes `"say ""hi"""`, and ` x` is quoted so its leading
// space survives.
QString csvField(const QString& text) {
    const bool quoted = text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                        text != text.trimmed();
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QStringList readRegisterFolders() {
    const RegularFileBytes read =
        readRegularFile(dataFilePath(RegisterFoldersName), MaxFoldersFileSize);
    QStringList folders;
    // Blank lines and repeated folders are dropped, keeping the first occurrence and its order;
    // trimmed() also removes the CR of CR LF lines.
    for (const QByteArray& line : read.bytes.split('\n')) {
        const QString folder = QString::fromUtf8(line).trimmed();
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    // A missing, unreadable or empty file gives the program's own folder as an absolute path.
    if (folders.isEmpty())
        folders << QDir(programValues().appDir).absolutePath();
    return folders;
}

bool writeRegisterFolders(const QStringList& folders) {
    QSaveFile file(dataFilePath(RegisterFoldersName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& folder : folders)
        file.write(folder.toUtf8() + '\n');
    return file.commit();
}

// True only for exactly that day. Any other day, or a missing or unreadable file, gives false.
bool reminderQuietOn(QDate day) {
    const RegularFileBytes read = readRegularFile(dataFilePath(ReminderQuietName), 64);
    return QDate::fromString(QString::fromLatin1(read.bytes).trimmed(), Qt::ISODate) == day;
}

bool quietReminderOn(QDate day) {
    QSaveFile file(dataFilePath(ReminderQuietName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(day.toString(Qt::ISODate).toLatin1() + '\n');
    return file.commit();
}

QByteArray csvBytes(const QList<QStringList>& records) {
    // The UTF-8 byte-order mark comes first, before any record.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& record : records) {
        QStringList fields;
        fields.reserve(record.size());
        for (const QString& field : record)
            fields << csvField(field);
        bytes += fields.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return bytes;
}

QString writeCsvFile(const QString& path, const QList<QStringList>& records) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csvBytes(records)) < 0 || !file.commit())
        return QStringLiteral("Impossibile scrivere il file \"%1\".")
            .arg(QDir::toNativeSeparators(path));
    return {};
}
