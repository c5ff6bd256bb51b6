/*
 * Builds a small test PKI with OpenSSL and libp11: a self-signed authority, signers whose
 * certificates that authority signs, PEM and PKCS#12 files of them, and a SoftHSM2 token that
 * holds a signer's key and certificate. makeAuthority has to come first, because makeSigner takes
 * the authority's subject as its issuer and signs with the authority's key. writePkcs12 packs the
 * signer together with the authority as its chain. The SoftHsmToken constructor writes a
 * configuration, points SOFTHSM2_CONF at it for the whole process and initialises the token with
 * softhsm2-util. store then finds that token by its label through the module at module().
 */
#include "support/testpki.h"

#include <libp11.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace testpki {
namespace {

// Each call makes a fresh 2048-bit RSA key, owned by the returned pointer, which is null if
// generation fails.
EvpPkeyPtr rsaKey() {
    return EvpPkeyPtr(EVP_RSA_gen(2048));
}

// An empty value adds no entry at all, so a signer with an empty given name has no givenName in
// its subject. Length -1 lets OpenSSL measure the UTF-8 copy itself; the last two arguments append
// the entry as a new RDN at the end.
void addName(X509_NAME* name, int nid, const QString& value) {
    if (value.isEmpty())
        return;
    const QByteArray utf8 = value.toUtf8();
    X509_NAME_add_entry_by_NID(name, nid, MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(utf8.constData()), -1, -1, 0);
}

// The value uses OpenSSL's configuration syntax, such as "critical,CA:TRUE". Issuer and subject
// are set in the context because "hash" and "keyid:always" read the key identifiers from them. A
// value that cannot be parsed adds nothing and reports no error.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    if (X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value)) {
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
}

// Version value 2 means X.509 v3, which extensions need. The serial is 8 random bytes with the top
// bit cleared, so the DER integer stays positive. Validity is counted in days of 86400 seconds
// from now, so fromDays -3650 starts about ten years back. The subject name is copied into the
// certificate; issuer and signature are left to the caller.
X509Ptr newCertificate(EVP_PKEY* key, X509_NAME* subject, int fromDays, int toDays) {
    X509Ptr certificate(X509_new());
    X509_set_version(certificate.get(), 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), long(fromDays) * 86400);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), long(toDays) * 86400);
    X509_set_subject_name(certificate.get(), subject);
    X509_set_pubkey(certificate.get(), key);
    return certificate;
}

} // namespace

// The authority's subject is C=IT, O=name and CN=name + " CA". It is self-signed: its issuer is
// its own subject, its extensions name it as its own issuer, and it is signed with its own key,
// valid ten years on either side of now.
Identity makeAuthority(const QString& name) {
    Identity authority{rsaKey(), nullptr};
    X509_NAME* subject = X509_NAME_new();
    addName(subject, NID_countryName, QStringLiteral("IT"));
    addName(subject, NID_organizationName, name);
    addName(subject, NID_commonName, name + QStringLiteral(" CA"));
    authority.certificate = newCertificate(authority.key.get(), subject, -3650, 3650);
    X509_set_issuer_name(authority.certificate.get(), subject);
    // The name can be freed here, because subject and issuer have both copied it by now.
    X509_NAME_free(subject);
    X509* certificate = authority.certificate.get();
    addExtension(certificate, certificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate, certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    // The subject key identifier is the hash of the public key, which newCertificate has already
    // set. makeSigner's "keyid:always" reads it back.
    addExtension(certificate, certificate, NID_subject_key_identifier, "hash");
    // Signing comes last: anything added after this would not be covered by the signature.
    X509_sign(certificate, authority.key.get(), EVP_sha256());
    return authority;
}

// For surname Rossi, given name Mario and code X, the subject is C=IT, SN=Rossi, GN=Mario,
// serialNumber=TINIT-X and CN="Mario Rossi".
Identity makeSigner(const Identity& authority, const QString& surname, const QString& givenName,
                    const QString& codiceFiscale, int fromDays, int toDays) {
    Identity signer{rsaKey(), nullptr};
    X509_NAME* subject = X509_NAME_new();
    addName(subject, NID_countryName, QStringLiteral("IT"));
    addName(subject, NID_surname, surname);
    addName(subject, NID_givenName, givenName);
    addName(subject, NID_serialNumber, QStringLiteral("TINIT-") + codiceFiscale);
    addName(subject, NID_commonName, givenName + QLatin1Char(' ') + surname);
    signer.certificate = newCertificate(signer.key.get(), subject, fromDays, toDays);
    X509_NAME_free(subject);
    X509* certificate = signer.certificate.get();
    // The issuer is copied from the authority's subject so the chain links by name. The
    // authority's certificate goes into each extension context so that the authority key
    // identifier can be taken from it.
    X509_set_issuer_name(certificate, X509_get_subject_name(authority.certificate.get()));
    addExtension(certificate, authority.certificate.get(), NID_basic_constraints, "CA:FALSE");
    addExtension(certificate, authority.certificate.get(), NID_key_usage,
                 "critical,nonRepudiation");
    addExtension(certificate, authority.certificate.get(), NID_authority_key_identifier,
                 "keyid:always");
    // It is signed with the authority's key, not the signer's own.
    X509_sign(certificate, authority.key.get(), EVP_sha256());
    return signer;
}

// Writes a text PEM. It returns false when the file cannot be opened or the write fails; BioPtr
// closes the file on return.
bool writePem(const QString& path, X509* certificate) {
    const BioPtr bio(BIO_new_file(QFile::encodeName(path).constData(), "w"));
    return bio && PEM_write_bio_X509(bio.get(), certificate) == 1;
}

bool writePkcs12(const QString& path, const Identity& signer, const Identity& authority,
                 const QByteArray& password) {
    // The stack only borrows the authority's certificate. sk_X509_free at 225 frees the stack
    // itself, and the certificate stays with the authority Identity.
    STACK_OF(X509)* chain = sk_X509_new_null();
    sk_X509_push(chain, authority.certificate.get());
    // "firma" is the friendly name. The zeros pick OpenSSL's default encryption algorithms,
    // iteration counts and key type.
    PKCS12* p12 = PKCS12_create(password.constData(), "firma", signer.key.get(),
                                signer.certificate.get(), chain, 0, 0, 0, 0, 0);
    sk_X509_free(chain);
    if (!p12)
        return false;
    const BioPtr bio(BIO_new_file(QFile::encodeName(path).constData(), "wb"));
    const bool written = bio && i2d_PKCS12_bio(bio.get(), p12) == 1;
    PKCS12_free(p12);
    return written;
}

// Both parts are needed: the constructor runs the softhsm2-util tool, and store loads the module
// file.
bool SoftHsmToken::available() {
    return QFileInfo(module()).isFile() &&
           !QStandardPaths::findExecutable(QStringLiteral("softhsm2-util")).isEmpty();
}

// The path is fixed, so where the library lies elsewhere available() is false.
QString SoftHsmToken::module() {
    return QStringLiteral("/usr/lib/softhsm/libsofthsm2.so");
}

// Every failure leaves m_ready false. If the configuration cannot be written, SOFTHSM2_CONF is not
// set and the tool never runs.
SoftHsmToken::SoftHsmToken(const QString& folder, const QString& label, const QByteArray& pin)
    : m_label(label)
    , m_pin(pin) {
    const QDir dir(folder);
    dir.mkpath(QStringLiteral("tokens"));
    QFile config(dir.filePath(QStringLiteral("softhsm2.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write("directories.tokendir = " + QFile::encodeName(dir.filePath("tokens")) +
                 "\nobjectstore.backend = file\nlog.level = ERROR\n");
    config.close();
    // This sets the variable for the whole process. The module loaded later by store, and any
    // other SoftHSM2 use, read this folder until another token is constructed.
    qputenv("SOFTHSM2_CONF", QFile::encodeName(config.fileName()));
    QProcess init;
    // --free takes the first free slot. The user PIN goes to the tool as Latin-1 text.
    init.start(QStringLiteral("softhsm2-util"),
               {QStringLiteral("--init-token"), QStringLiteral("--free"), QStringLiteral("--label"),
                label, QStringLiteral("--so-pin"), QStringLiteral("12345678"),
                QStringLiteral("--pin"), QString::fromLatin1(pin)});
    // The token is ready only if the tool ends within 30 seconds with exit code 0. A start failure
    // or timeout counts as not ready.
    m_ready = init.waitForFinished(30000) && init.exitCode() == 0;
}

// Each call loads the module anew and enumerates the slots. It uses the first token whose label,
// trimmed of the padding PKCS#11 puts in fixed-width labels, equals m_label. It returns false if
// the module does not load, no token matches, or any step fails.
bool SoftHsmToken::store(const Identity& identity, const QByteArray& id, const QString& label) {
    PKCS11_CTX* context = PKCS11_CTX_new();
    bool stored = false;
    if (PKCS11_CTX_load(context, QFile::encodeName(module()).constData()) == 0) {
        PKCS11_SLOT* slotList = nullptr;
        unsigned int count = 0;
        if (PKCS11_enumerate_slots(context, &slotList, &count) == 0) {
            for (unsigned int i = 0; i < count && !stored; ++i) {
                PKCS11_TOKEN* token = slotList[i].token;
                if (!token || QString::fromUtf8(token->label).trimmed() != m_label)
                    continue;
                QByteArray objectId = id;
                QByteArray objectLabel = label.toUtf8();
                // The && chain stops at the first failure. It logs in only after a read-write
                // session (the 1) is open, and stores the certificate only after the key. Both
                // objects get the same id and label.
                stored =
                    PKCS11_open_session(&slotList[i], 1) == 0 &&
                    PKCS11_login(&slotList[i], 0, m_pin.constData()) == 0 &&
                    PKCS11_store_private_key(token, identity.key.get(), objectLabel.data(),
                                             reinterpret_cast<unsigned char*>(objectId.data()),
                                             size_t(objectId.size())) == 0 &&
                    PKCS11_store_certificate(token, identity.certificate.get(), objectLabel.data(),
                                             reinterpret_cast<unsigned char*>(objectId.data()),
                                             size_t(objectId.size()), nullptr) == 0;
                // Logout runs whether or not the steps above succeeded.
                PKCS11_logout(&slotList[i]);
            }
            // Slots are released before the module is unloaded, and the context is freed last.
            PKCS11_release_all_slots(context, slotList, count);
        }
        PKCS11_CTX_unload(context);
    }
    PKCS11_CTX_free(context);
    return stored;
}

} // namespace testpki
