/*
 * Stores a recovery copy of a work as one compact JSON object. The object tags the format and
 * version and holds the work's path, the save time and the work itself. writeRecoveryFile and
 * readRecoveryFile wrap recoveryBytes and parseRecovery with an atomic write and a size-capped
 * read. setRecoveryFileAside renames a damaged copy out of the way.
 */
#include "core/work/recoveryfile.h"

#include "core/program/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString RecoveryFormat = QStringLiteral("pratelia-recupero");
constexpr int RecoveryVersion = 1;

} // namespace

QByteArray recoveryBytes(const RecoveryCopy& copy) {
    // The work's own bytes are parsed back into an object so that it nests as JSON rather than as
    // an escaped string.
    const QJsonObject work = QJsonDocument::fromJson(workFileBytes(copy.work)).object();
    const QJsonObject root{
        {QStringLiteral("format"), RecoveryFormat},
        {QStringLiteral("version"), RecoveryVersion},
        {QStringLiteral("path"), copy.workPath},
        {QStringLiteral("savedAt"), copy.savedAt.toString(Qt::ISODate)},
        {QStringLiteral("work"), work},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<RecoveryCopy> parseRecovery(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A wrong format tag or version, or a work that is not an object, rejects the whole copy; no
    // other version is read.
    if (root.value(QStringLiteral("format")).toString() != RecoveryFormat ||
        root.value(QStringLiteral("version")).toInt() != RecoveryVersion ||
        !root.value(QStringLiteral("work")).isObject())
        return std::nullopt;
    const QDateTime savedAt =
        QDateTime::fromString(root.value(QStringLiteral("savedAt")).toString(), Qt::ISODate);
    // A missing or malformed savedAt also rejects the copy.
    if (!savedAt.isValid())
        return std::nullopt;
    const WorkFileResult work =
        parseWorkFile(QJsonDocument(root.value(QStringLiteral("work")).toObject()).toJson());
    if (!work.work)
        return std::nullopt;
    return RecoveryCopy{*work.work, root.value(QStringLiteral("path")).toString(), savedAt};
}

bool writeRecoveryFile(const QString& path, const RecoveryCopy& copy) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(recoveryBytes(copy));
    return file.commit();
}

RecoveryRead readRecoveryFile(const QString& path) {
    // No file gives a default RecoveryRead, unlike {true, nullopt} for a file that exists but
    // cannot be read whole or parsed.
    if (!QFileInfo::exists(path))
        return {};
    // A copy is a work and a little more: anything far larger is not one.
    const RegularFileBytes read = readRegularFile(path, 2 * MaxWorkFileSize);
    if (!read.opened || !read.complete)
        return {true, std::nullopt};
    return {true, parseRecovery(read.bytes)};
}

QString setRecoveryFileAside(const QString& path, const QDateTime& now) {
    const QFileInfo info(path);
    // The name has one-second resolution. If a file of that name already exists, QFile::rename
    // fails and "" is returned.
    const QString aside =
        info.dir().filePath(QStringLiteral("recupero-danneggiato-%1.pratelia")
                                .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    return QFile::rename(path, aside) ? aside : QString();
}
