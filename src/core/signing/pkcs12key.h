#pragma once

#include "core/signing/secret.h"
#include "core/signing/signingkey.h"

#include <QDateTime>
#include <QString>

#include <memory>

struct OpenedKey {
    std::unique_ptr<SigningKey> key; // null when it could not be opened
    QString error;                   // one Italian line when it could not
};

// The certificate and key of a PKCS#12 file (.p12, .pfx) opened with its
// password, refused when the password is wrong, the file holds no key or the
// certificate is not valid at `now`.
OpenedKey openPkcs12(const QString& path, const Secret& password, const QDateTime& now);
