/*
 * Signs files on disk in CAdES or PAdES. signedBytesOf reads the whole file and signs it in
 * memory. signFile then writes the result through a save file, while DossierFileSigner writes it
 * with a plain file into the dossier's own folder and deletes the unsigned original when the name
 * changed.
 */
#include "core/signing/filesigning.h"

#include "core/signing/cadessignature.h"
#include "core/signing/padessignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Only the exact lowercase names match: "CAdES" gives no format.
std::optional<SignatureFormat> signatureFormatNamed(const QString& name) {
    if (name == QLatin1String("cades"))
        return SignatureFormat::Cades;
    if (name == QLatin1String("pades"))
        return SignatureFormat::Pades;
    return std::nullopt;
}

QString signedFileName(const QString& fileName, SignatureFormat format) {
    // "a.pdf" becomes "a.pdf.p7m" in CAdES, while "a.P7M" and any PAdES name stay as they are, so
    // for those the target is the source path itself.
    if (format == SignatureFormat::Pades ||
        fileName.endsWith(QLatin1String(".p7m"), Qt::CaseInsensitive))
        return fileName;
    return fileName % QStringLiteral(".p7m");
}

namespace {

// The file's bytes signed; nothing written.
SignedBytes signedBytesOf(const QString& path, SignatureFormat format, const SigningKey& key,
                          const QDateTime& now) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Impossibile leggere il file \"%1\".").arg(name)};
    const QByteArray bytes = file.readAll();
    file.close();
    SignedBytes signedBytes =
        format == SignatureFormat::Cades ? signCades(bytes, key) : signPades(bytes, key, now);
    // The file name is prefixed only on failure, since a success carries no error.
    if (signedBytes.bytes.isEmpty())
        signedBytes.error = QStringLiteral("%1: %2").arg(name, signedBytes.error);
    return signedBytes;
}

QString notWritten(const QString& path) {
    return QStringLiteral("Non è stato possibile scrivere il file \"%1\".")
        .arg(QFileInfo(path).fileName());
}

} // namespace

FileSigningResult signFile(const QString& path, SignatureFormat format, const SigningKey& key,
                           const QDateTime& now) {
    const SignedBytes signedBytes = signedBytesOf(path, format, key, now);
    if (signedBytes.bytes.isEmpty())
        return {{}, signedBytes.error};
    const QFileInfo info(path);
    const QString target = info.dir().filePath(signedFileName(info.fileName(), format));
    // QSaveFile writes a temporary file and puts it over the target only on commit, so a failed
    // write leaves any existing file untouched, including the source itself.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(signedBytes.bytes) != signedBytes.bytes.size() || !out.commit())
        return {{}, notWritten(target)};
    return {target, {}};
}

QString DossierFileSigner::sign(const QString& path) {
    const SignedBytes signedBytes = signedBytesOf(path, m_format, m_key, m_now);
    if (signedBytes.bytes.isEmpty())
        return signedBytes.error;
    // The dossier's files wait in a folder of their own until all are
    // signed and moved into place together: a plain write is enough there,
    // without a save file's flush to disk for each.
    const QFileInfo info(path);
    const QString target = info.dir().filePath(signedName(info.fileName()));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(signedBytes.bytes) != signedBytes.bytes.size() || !out.flush())
        return notWritten(target);
    out.close();
    // The dossier holds the signed files only.
    if (target != path && !QFile::remove(path))
        return notWritten(path);
    return {};
}
