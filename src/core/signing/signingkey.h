#pragma once

#include "core/signing/certificateinfo.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

// A signer ready to sign: the certificate, its private key (in memory or on
// a token where it never leaves it) and the authorities' certificates that
// came with it. Kept open for a whole signing run, so that a card asks for
// its PIN once.
class SigningKey {
public:
    virtual ~SigningKey() = default;
    virtual X509* certificate() const = 0;
    virtual EVP_PKEY* privateKey() const = 0;
    // Other certificates to carry in each signature (may be null).
    virtual STACK_OF(X509) * chain() const { return nullptr; }

    CertificateInfo info() const { return describeCertificate(certificate()); }
};
