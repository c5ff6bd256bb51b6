/*
 * Builds CAdES signatures with OpenSSL's CMS API. signCades looks at its input first: bytes that
 * parse as a SignedData with its content inside gain one more signer beside the existing ones,
 * while anything else is wrapped in a new enveloping SignedData. detachedCadesSignature always
 * builds a new signature that leaves the content out. Both paths add the signer and its
 * certificates through addSigner, and every failure clears OpenSSL's error queue and reports the
 * same Italian line.
 */
#include "core/signing/cadessignature.h"

#include "core/signing/opensslptr.h"

#include <openssl/err.h>
#include <openssl/objects.h>

namespace {

// CMS_PARTIAL leaves each signer unsigned until CMS_final or CMS_SignerInfo_sign runs, CMS_CADES
// adds the signing-certificate-v2 attribute, CMS_BINARY keeps the bytes unchanged and
// CMS_NOSMIMECAP leaves out the S/MIME capabilities attribute.
constexpr unsigned int SignerFlags = CMS_BINARY | CMS_PARTIAL | CMS_CADES | CMS_NOSMIMECAP;

CmsPtr parsed(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    CmsPtr cms(d2i_CMS_ContentInfo(nullptr, &data, long(bytes.size())));
    // Bytes that are not DER CMS fail to parse and give null; the errors that failure queues are
    // cleared here.
    ERR_clear_error();
    return cms;
}

SignedBytes failed() {
    ERR_clear_error();
    return {{}, signingFailedMessage()};
}

// OpenSSL 3.0 refuses a certificate the envelope already carries, as it is
// when a signer signs again or shares an authority with the first.
bool carries(CMS_ContentInfo* cms, X509* certificate) {
    // CMS_get1_certs returns a new stack, which X509StackPtr frees together with its references,
    // or null when the envelope has no certificates.
    const X509StackPtr carried(CMS_get1_certs(cms));
    for (int i = 0; carried && i < sk_X509_num(carried.get()); ++i)
        if (X509_cmp(sk_X509_value(carried.get(), i), certificate) == 0)
            return true;
    return false;
}

CMS_SignerInfo* addSigner(CMS_ContentInfo* cms, const SigningKey& key) {
    // The signer's certificate is left out when the envelope already carries it, and each chain
    // certificate is added only if missing; a certificate that cannot be added makes the call
    // return null.
    const unsigned int flags = SignerFlags | (carries(cms, key.certificate()) ? CMS_NOCERTS : 0);
    CMS_SignerInfo* signer =
        CMS_add1_signer(cms, key.certificate(), key.privateKey(), EVP_sha256(), flags);
    STACK_OF(X509)* chain = key.chain();
    for (int i = 0; signer && chain && i < sk_X509_num(chain); ++i)
        if (!carries(cms, sk_X509_value(chain, i)) &&
            CMS_add1_cert(cms, sk_X509_value(chain, i)) != 1)
            return nullptr;
    return signer;
}

// The signer added to an envelope already signed: the digest of its
// content, the content type and the signer's own attributes, then the
// signature over them.
SignedBytes addParallelSigner(CmsPtr cms, const SigningKey& key) {
    ASN1_OCTET_STRING** content = CMS_get0_content(cms.get());
    CMS_SignerInfo* signer = addSigner(cms.get(), key);
    if (!signer)
        return failed();
    // A signer added to a finished envelope gets no CMS_final, so the digest of the embedded
    // content and the content type are set here as signed attributes before CMS_SignerInfo_sign
    // computes the signature.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(ASN1_STRING_get0_data(*content), size_t(ASN1_STRING_length(*content)), digest,
                   &length, EVP_sha256(), nullptr) != 1 ||
        CMS_signed_add1_attr_by_NID(signer, NID_pkcs9_messageDigest, V_ASN1_OCTET_STRING, digest,
                                    int(length)) != 1 ||
        (CMS_signed_get_attr_by_NID(signer, NID_pkcs9_contentType, -1) < 0 &&
         CMS_signed_add1_attr_by_NID(signer, NID_pkcs9_contentType, V_ASN1_OBJECT,
                                     CMS_get0_eContentType(cms.get()), -1) != 1) ||
        CMS_SignerInfo_sign(signer) != 1)
        return failed();
    const QByteArray der = derOf(cms.get());
    return der.isEmpty() ? failed() : SignedBytes{der, {}};
}

SignedBytes newSignature(const QByteArray& content, const SigningKey& key, bool detached) {
    const unsigned int flags = CMS_BINARY | (detached ? CMS_DETACHED : 0);
    CmsPtr cms(CMS_sign(nullptr, nullptr, nullptr, nullptr, flags | CMS_PARTIAL));
    if (!cms || !addSigner(cms.get(), key))
        return failed();
    const BioPtr data = memoryBio(content);
    if (CMS_final(cms.get(), data.get(), nullptr, flags) != 1)
        return failed();
    const QByteArray der = derOf(cms.get());
    return der.isEmpty() ? failed() : SignedBytes{der, {}};
}

} // namespace

QString signingFailedMessage() {
    return QStringLiteral("La firma non è riuscita: il dispositivo di firma non risponde o la "
                          "chiave non corrisponde al certificato.");
}

// A detached signature, whose content pointer is null, is not an envelope: signCades then wraps
// those bytes in a new signature.
bool isEnvelope(const QByteArray& bytes) {
    const CmsPtr cms = parsed(bytes);
    if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed)
        return false;
    ASN1_OCTET_STRING** content = CMS_get0_content(cms.get());
    return content && *content;
}

SignedBytes signCades(const QByteArray& content, const SigningKey& key) {
    if (isEnvelope(content))
        return addParallelSigner(parsed(content), key);
    return newSignature(content, key, false);
}

SignedBytes detachedCadesSignature(const QByteArray& signedBytes, const SigningKey& key) {
    return newSignature(signedBytes, key, true);
}
