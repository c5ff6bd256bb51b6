/*
 * Opens a PKCS#12 file as a SigningKey. It reads the file, decodes the DER, checks the password
 * against the file's MAC, parses the key, certificate and chain, and refuses a certificate not
 * valid at `now`. Each failure returns a null key with one message that names only the file.
 */
#include "core/signing/pkcs12key.h"

#include "core/signing/opensslptr.h"

#include <openssl/err.h>
#include <openssl/pkcs12.h>

#include <QFile>
#include <QFileInfo>

namespace {

class Pkcs12Key final : public SigningKey {
public:
    Pkcs12Key(EvpPkeyPtr key, X509Ptr certificate, X509StackPtr chain)
        : m_key(std::move(key))
        , m_certificate(std::move(certificate))
        , m_chain(std::move(chain)) {}

    X509* certificate() const override { return m_certificate.get(); }
    EVP_PKEY* privateKey() const override { return m_key.get(); }
    STACK_OF(X509) * chain() const override { return m_chain.get(); }

private:
    EvpPkeyPtr m_key;
    X509Ptr m_certificate;
    X509StackPtr m_chain;
};

using Pkcs12Ptr = std::unique_ptr<PKCS12, OpenSslDeleter<PKCS12_free>>;

} // namespace

OpenedKey openPkcs12(const QString& path, const Secret& password, const QDateTime& now) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, QStringLiteral("Impossibile leggere il file \"%1\".").arg(name)};
    const QByteArray bytes = file.readAll();
    const BioPtr bio = memoryBio(bytes);
    const Pkcs12Ptr p12(d2i_PKCS12_bio(bio.get(), nullptr));
    if (!p12)
        return {
            nullptr,
            QStringLiteral("Il file \"%1\" non è un certificato di firma (PKCS#12).").arg(name)};
    // The MAC is checked on its own, before parsing, so that a wrong password gets its own message
    // rather than the one for a file without a key.
    if (PKCS12_verify_mac(p12.get(), password.data(), int(password.size())) != 1) {
        ERR_clear_error();
        return {nullptr, QStringLiteral("Password errata per il file \"%1\".").arg(name)};
    }
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const bool parsed = PKCS12_parse(p12.get(), password.data(), &key, &certificate, &chain) == 1;
    // Ownership is taken right after parsing, so whatever PKCS12_parse returned is freed on every
    // path below. The chain may stay null.
    EvpPkeyPtr ownedKey(key);
    X509Ptr ownedCertificate(certificate);
    X509StackPtr ownedChain(chain);
    ERR_clear_error();
    if (!parsed || !key || !certificate)
        return {nullptr,
                QStringLiteral("Nel file \"%1\" non c'è un certificato con la sua chiave privata.")
                    .arg(name)};
    if (const QString problem = validityProblem(describeCertificate(certificate), now);
        !problem.isEmpty())
        return {nullptr, problem};
    return {std::make_unique<Pkcs12Key>(std::move(ownedKey), std::move(ownedCertificate),
                                        std::move(ownedChain)),
            {}};
}
