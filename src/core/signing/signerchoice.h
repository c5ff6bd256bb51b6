#pragma once

#include "core/signing/filesigning.h"

#include <QString>

#include <optional>

// How the user last signed, remembered in the working folder so that the
// next export offers it again: the format (none, CAdES, PAdES) and the
// signer (a PKCS#11 module with token and certificate, or a PKCS#12 file).
// Never the PIN or the password.
struct SignerChoice {
    std::optional<SignatureFormat> format; // none: the dossier is not signed
    bool pkcs12 = false;                   // a PKCS#12 file rather than a card
    QString module;                        // the PKCS#11 module
    QString token;                         // the token's label
    QString certificate;                   // the certificate's id (hex)
    QString pkcs12File;

    bool operator==(const SignerChoice&) const = default;
};

inline const QString SignerChoiceName = QStringLiteral("firma");

// The choice kept in the working folder; with nothing kept, no signature
// and the default module of the system.
SignerChoice readSignerChoice();
// False when the file could not be written.
bool writeSignerChoice(const SignerChoice& choice);
