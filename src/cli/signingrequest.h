#pragma once

#include "core/signing/filesigning.h"
#include "core/signing/signingkey.h"

#include <QDateTime>
#include <QString>

#include <memory>

// The signer the command line names: a PKCS#11 module (with the token and
// the certificate, when given) or a PKCS#12 file.
struct SigningRequest {
    SignatureFormat format = SignatureFormat::Cades;
    QString pkcs11Module;
    QString tokenLabel;
    QString certificateId;
    QString pkcs12File;
    int pinFd = -1; // -1: ask on the terminal
};

struct CommandLineKey {
    std::shared_ptr<void> module; // keeps a PKCS#11 module loaded
    std::unique_ptr<SigningKey> key;
    QString error;
};

// Opens the key, asking for the PIN or the password once, after everything
// that can be checked without it was. The PIN is wiped before this returns.
CommandLineKey openCommandLineKey(const SigningRequest& request, const QDateTime& now);
