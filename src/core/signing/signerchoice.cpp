/*
 * Keeps the user's last signer choice as a small text file of key=value lines in the data folder.
 * readSignerChoice starts from defaults and lets each recognised key override them, and
 * writeSignerChoice writes all six keys back in one atomic save. The two functions share the key
 * names and the "p12" origin spelling, so a change on one side must be made on the other.
 */
#include "core/signing/signerchoice.h"

#include "core/program/programvalues.h"
#include "core/program/regularfile.h"
#include "core/signing/pkcs11token.h"

#include <QSaveFile>

namespace {

// A few short lines.
constexpr qint64 MaxChoiceFileSize = 16 * 1024;

// An absent format is written as "nessuna", Cades as "cades", and every other present format as
// "pades".
QString formatName(const std::optional<SignatureFormat>& format) {
    if (!format)
        return QStringLiteral("nessuna");
    return *format == SignatureFormat::Cades ? QStringLiteral("cades") : QStringLiteral("pades");
}

} // namespace

SignerChoice readSignerChoice() {
    SignerChoice choice;
    choice.module = defaultPkcs11Module();
    const RegularFileBytes read =
        readRegularFile(dataFilePath(SignerChoiceName), MaxChoiceFileSize);
    // A line with no '=' or with '=' first (an empty key) is skipped, and so is an unknown key. A
    // repeated key lets the later line win.
    for (const QByteArray& line : read.bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        // The key is trimmed, and the value is decoded as UTF-8 and then trimmed, so "formato =
        // cades" gives key "formato" and value "cades".
        const QByteArray key = line.first(equals).trimmed();
        const QString value = QString::fromUtf8(line.sliced(equals + 1)).trimmed();
        if (key == "formato")
            choice.format = signatureFormatNamed(value);
        else if (key == "origine")
            choice.pkcs12 = value == QLatin1String("p12");
        else if (key == "modulo" && !value.isEmpty())
            choice.module = value;
        else if (key == "token")
            choice.token = value;
        else if (key == "certificato")
            choice.certificate = value;
        else if (key == "p12")
            choice.pkcs12File = value;
    }
    return choice;
}

bool writeSignerChoice(const SignerChoice& choice) {
    QSaveFile file(dataFilePath(SignerChoiceName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto line = [&file](const char* key, const QString& value) {
        // A line break in a value would start another key.
        file.write(QByteArray(key) + '=' + value.simplified().toUtf8() + '\n');
    };
    line("formato", formatName(choice.format));
    line("origine", choice.pkcs12 ? QStringLiteral("p12") : QStringLiteral("pkcs11"));
    line("modulo", choice.module);
    line("token", choice.token);
    line("certificato", choice.certificate);
    line("p12", choice.pkcs12File);
    // commit replaces the old file only when every write succeeded; otherwise the previous choice
    // stays on disk.
    return file.commit();
}
