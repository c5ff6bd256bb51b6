#pragma once

#include "core/signing/signingkey.h"

#include <QByteArray>
#include <QString>

struct SignedBytes {
    QByteArray bytes; // empty when signing failed
    QString error;    // one Italian line when it failed
};

// CAdES-BES, enveloping: a DER SignedData holding `content`, signed with
// SHA-256, with the signing-certificate-v2 and signing-time attributes.
// When `content` is already such an envelope, the signer is added beside
// those already there (a parallel signature), the content left as it is.
SignedBytes signCades(const QByteArray& content, const SigningKey& key);

// The same signature detached from its content, as a PDF signature holds it
// over its byte range.
SignedBytes detachedCadesSignature(const QByteArray& signedBytes, const SigningKey& key);

// Whether the bytes are a DER SignedData that holds its content.
bool isEnvelope(const QByteArray& bytes);

// What a failed signature says, whatever the key: a card that went or a key
// that refused.
QString signingFailedMessage();
