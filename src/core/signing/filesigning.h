#pragma once

#include "core/signing/signingkey.h"
#include "core/work/dossierexport.h"

#include <QDateTime>
#include <QString>

#include <optional>

enum class SignatureFormat {
    Cades, // the file inside a .p7m envelope: what the offices ask for
    Pades, // the PDF itself, signed
};

// "cades" or "pades", as the command line names them.
std::optional<SignatureFormat> signatureFormatNamed(const QString& name);

// The name of the signed file: "<name>.p7m" for CAdES (a .p7m keeps its
// name and gains a signer), the same name for PAdES.
QString signedFileName(const QString& fileName, SignatureFormat format);

struct FileSigningResult {
    QString path;  // the signed file
    QString error; // one Italian line when it failed; nothing was written then
};

// Signs the file at `path`: the signed file is written whole beside it (or
// over it, for PAdES and for a .p7m that gains a signer), never half.
FileSigningResult signFile(const QString& path, SignatureFormat format, const SigningKey& key,
                           const QDateTime& now);

// Signs every file of a dossier as it is written, with one key opened once:
// the export moves nothing into place unless every file was signed.
class DossierFileSigner final : public DossierSigner {
public:
    DossierFileSigner(SignatureFormat format, const SigningKey& key, const QDateTime& now)
        : m_format(format)
        , m_key(key)
        , m_now(now) {}

    QString signedName(const QString& fileName) const override {
        return signedFileName(fileName, m_format);
    }
    QString sign(const QString& path) override;

private:
    SignatureFormat m_format;
    const SigningKey& m_key;
    QDateTime m_now;
};
