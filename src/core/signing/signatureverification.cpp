/*
 * Verifies the signatures of a .p7m envelope or a PDF and reports, for each signer, whether the
 * content is intact, whether the certificate was within its validity when signing and whether it
 * chains to a trusted authority. verifySignatures picks verifyPdf or verifyEnvelope by the file
 * header. Both end in checkSigners, which checks every SignerInfo of one CMS SignedData against
 * the content given. extractDocument reuses the envelope path to write out the innermost content.
 */
#include "core/signing/signatureverification.h"

#include "core/signing/opensslptr.h"
#include "core/signing/pdfsignatures.h"

#include <openssl/err.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <openssl/objects.h>

#include <optional>

namespace {

// Envelopes inside envelopes: deeper than this is no document anyone files.
constexpr int MaxEnvelopes = 8;

// Only a CMS SignedData is returned. Other DER, or bytes that do not parse, give null, and the
// OpenSSL queue is cleared either way.
CmsPtr signedData(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    CmsPtr cms(d2i_CMS_ContentInfo(nullptr, &data, long(bytes.size())));
    ERR_clear_error();
    if (cms && OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed)
        cms.reset();
    return cms;
}

// The envelope's own content; nothing when it holds none (a detached one).
std::optional<QByteArray> contentOf(CMS_ContentInfo* cms) {
    // A detached envelope has no content here. A PDF signature must be detached; a .p7m envelope
    // must not be.
    ASN1_OCTET_STRING** content = CMS_get0_content(cms);
    if (!content || !*content)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(*content)),
                      ASN1_STRING_length(*content));
}

QDateTime signingTimeOf(CMS_SignerInfo* signer) {
    const int index = CMS_signed_get_attr_by_NID(signer, NID_pkcs9_signingTime, -1);
    if (index < 0)
        return {};
    const ASN1_TYPE* value = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(signer, index), 0);
    // Only the two ASN.1 time types are read; a value of any other type counts as no signing time.
    if (!value || (value->type != V_ASN1_UTCTIME && value->type != V_ASN1_GENERALIZEDTIME))
        return {};
    return dateTimeOf(value->value.asn1_string);
}

// The digest of the content the signer says it signed matches the content,
// and its signature over what it says is good.
bool isIntact(CMS_SignerInfo* signer, const QByteArray& content) {
    X509_ALGOR* digestAlgorithm = nullptr;
    CMS_SignerInfo_get0_algs(signer, nullptr, nullptr, &digestAlgorithm, nullptr);
    const ASN1_OBJECT* algorithm = nullptr;
    if (!digestAlgorithm)
        return false;
    X509_ALGOR_get0(&algorithm, nullptr, nullptr, digestAlgorithm);
    const EVP_MD* md = EVP_get_digestbyobj(algorithm);
    // -3 requires the messageDigest attribute to occur once, with a single value.
    const auto* expected = static_cast<const ASN1_OCTET_STRING*>(CMS_signed_get0_data_by_OBJ(
        signer, OBJ_nid2obj(NID_pkcs9_messageDigest), -3, V_ASN1_OCTET_STRING));
    if (!md || !expected)
        return false;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The content is digested again with the signer's own algorithm and compared in constant time
    // with the signed messageDigest. Only then is the signature over the signed attributes
    // verified.
    if (EVP_Digest(content.constData(), size_t(content.size()), digest, &length, md, nullptr) !=
            1 ||
        int(length) != ASN1_STRING_length(expected) ||
        CRYPTO_memcmp(digest, ASN1_STRING_get0_data(expected), length) != 0)
        return false;
    return CMS_SignerInfo_verify(signer) == 1;
}

bool chainsToTrusted(X509* certificate, STACK_OF(X509) * carried, const TrustedAuthorities& trusted,
                     const QDateTime& when) {
    const X509StoreCtxPtr context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), trusted.store(), certificate, carried) != 1)
        return false;
    X509_STORE_CTX_set_time(context.get(), 0, time_t(when.toSecsSinceEpoch()));
    return X509_verify_cert(context.get()) == 1;
}

QList<SignatureCheck> checkSigners(CMS_ContentInfo* cms, const QByteArray& content,
                                   const TrustedAuthorities& trusted, const QDateTime& now,
                                   int envelope) {
    QList<SignatureCheck> checks;
    // Matches each SignerInfo with a certificate carried in the envelope, so get0_algs below
    // returns the signer's certificate.
    CMS_set1_signers_certs(cms, nullptr, 0);
    const X509StackPtr carried(CMS_get1_certs(cms));
    STACK_OF(CMS_SignerInfo)* signers = CMS_get0_SignerInfos(cms);
    for (int i = 0; signers && i < sk_CMS_SignerInfo_num(signers); ++i) {
        CMS_SignerInfo* signer = sk_CMS_SignerInfo_value(signers, i);
        X509* certificate = nullptr;
        CMS_SignerInfo_get0_algs(signer, nullptr, &certificate, nullptr, nullptr);
        SignatureCheck check;
        check.envelope = envelope;
        check.signingTime = signingTimeOf(signer);
        // A signer whose certificate is not carried still yields a check, with only its signing
        // time filled in.
        if (certificate) {
            check.signer = describeCertificate(certificate);
            check.intact = isIntact(signer, content);
            // Validity and trust are judged at the declared signing time, or at `now` when the
            // signer gives none.
            const QDateTime when = check.signingTime.isValid() ? check.signingTime : now;
            if (check.signer.notAfter.isValid() && when > check.signer.notAfter)
                check.validity = SignerValidity::Expired;
            else if (check.signer.notBefore.isValid() && when < check.signer.notBefore)
                check.validity = SignerValidity::NotYetValid;
            check.trusted = chainsToTrusted(certificate, carried.get(), trusted, when);
        }
        checks << check;
        ERR_clear_error();
    }
    return checks;
}

// A .p7m saved as base64 text, as some mail programs do.
CmsPtr envelopeOf(const QByteArray& bytes) {
    if (CmsPtr cms = signedData(bytes))
        return cms;
    // A leading 0x30 is the DER SEQUENCE tag, so such a file is taken as damaged DER and is not
    // tried as base64.
    if (bytes.startsWith('0'))
        return nullptr;
    const auto decoded = QByteArray::fromBase64Encoding(
        bytes.trimmed(), QByteArray::AbortOnBase64DecodingErrors | QByteArray::Base64Encoding);
    return decoded ? signedData(*decoded) : nullptr;
}

VerifiedFile verifyEnvelope(const QByteArray& bytes, const TrustedAuthorities& trusted,
                            const QDateTime& now) {
    VerifiedFile file;
    file.kind = VerifiedFile::Kind::Envelope;
    CmsPtr cms = envelopeOf(bytes);
    if (!cms) {
        // Same test: DER that did not parse is damaged, and anything else is not signed.
        file.error =
            !bytes.isEmpty() && bytes[0] == 0x30 ? DamagedSignatureMessage : NotSignedMessage;
        return file;
    }
    // Each layer is checked, and then its content is tried as a further SignedData. The loop stops
    // when the content is not one, or after MaxEnvelopes layers, and content keeps the innermost
    // document.
    for (int envelope = 0; cms && envelope < MaxEnvelopes; ++envelope) {
        const std::optional<QByteArray> content = contentOf(cms.get());
        if (!content) {
            file.error = DamagedSignatureMessage;
            return file;
        }
        const QList<SignatureCheck> checks =
            checkSigners(cms.get(), *content, trusted, now, envelope);
        if (checks.isEmpty()) {
            file.error = DamagedSignatureMessage;
            return file;
        }
        file.signatures << checks;
        file.content = *content;
        cms = signedData(*content);
    }
    return file;
}

VerifiedFile verifyPdf(const QByteArray& bytes, const TrustedAuthorities& trusted,
                       const QDateTime& now) {
    VerifiedFile file;
    file.kind = VerifiedFile::Kind::Pdf;
    const PdfSignatures found = readPdfSignatures(bytes);
    if (found.malformed) {
        file.error = DamagedSignatureMessage;
        return file;
    }
    if (found.signatures.isEmpty()) {
        file.error = NotSignedMessage;
        return file;
    }
    qint64 signedUpTo = 0;
    qsizetype last = 0;
    for (const PdfSignature& signature : found.signatures) {
        const CmsPtr cms = signedData(signature.signature);
        // Each PDF signature must be a detached SignedData, checked against the bytes its range
        // covers.
        QList<SignatureCheck> checks =
            cms && !contentOf(cms.get())
                ? checkSigners(cms.get(), coveredBytes(bytes, signature), trusted, now, 0)
                : QList<SignatureCheck>{};
        if (checks.isEmpty()) {
            file.error = DamagedSignatureMessage;
            return file;
        }
        // Example: in a 1000-byte file, ranges ending at 600 and 900 leave last at the first check
        // of the second signature. No signature covers bytes 900 to 999, so that check is marked
        // altered. Ties go to the later signature.
        const qint64 end = signature.byteRange[2] + signature.byteRange[3];
        if (end >= signedUpTo) {
            signedUpTo = end;
            last = file.signatures.size();
        }
        file.signatures << checks;
    }
    // Bytes added after the last signature are a change no signature
    // covers: the document is no longer the one signed.
    if (signedUpTo < bytes.size())
        file.signatures[last].intact = false;
    return file;
}

} // namespace

bool VerifiedFile::allIntact() const {
    // A file with an error or with no signature is never all intact.
    if (!error.isEmpty() || signatures.isEmpty())
        return false;
    for (const SignatureCheck& check : signatures)
        if (!check.intact)
            return false;
    return true;
}

VerifiedFile verifySignatures(const QByteArray& bytes, const TrustedAuthorities& trusted,
                              const QDateTime& now) {
    if (bytes.startsWith("%PDF-"))
        return verifyPdf(bytes, trusted, now);
    return verifyEnvelope(bytes, trusted, now);
}

VerifiedFile verifySignedFile(const QString& path, const TrustedAuthorities& trusted,
                              const QDateTime& now) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        VerifiedFile unreadable;
        unreadable.error = UnreadableMessage;
        return unreadable;
    }
    return verifySignatures(file.readAll(), trusted, now);
}

QString extractDocument(const QString& envelopePath, const QString& target) {
    const VerifiedFile verified =
        verifySignedFile(envelopePath, TrustedAuthorities{}, QDateTime::currentDateTimeUtc());
    if (verified.kind != VerifiedFile::Kind::Envelope || !verified.error.isEmpty())
        return QStringLiteral("Il file \"%1\" non è una busta .p7m leggibile.")
            .arg(QFileInfo(envelopePath).fileName());
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file
    // untouched.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(verified.content) != verified.content.size() || !file.commit())
        return QStringLiteral("Non è stato possibile scrivere il file \"%1\".")
            .arg(QFileInfo(target).fileName());
    return {};
}

QString extractedName(const QString& envelopeName) {
    QString name = envelopeName;
    // Every trailing ".p7m" is removed, in any case: "a.pdf.p7m.P7M" gives "a.pdf", and a name
    // that is only ".p7m" gives "documento".
    while (name.endsWith(QLatin1String(".p7m"), Qt::CaseInsensitive))
        name.chop(4);
    return name.isEmpty() ? QStringLiteral("documento") : name;
}
