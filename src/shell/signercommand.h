#pragma once

#include "core/signing/signerchoice.h"
#include "core/signing/signingkey.h"

#include <QDateTime>
#include <QString>

#include <memory>

// The chosen signer opened for one signing run: the PIN or the password is
// asked once, in a masked field, and wiped as soon as the key is open.
struct OpenedSigner {
    std::unique_ptr<SigningKey> key; // null when refused or cancelled
    QString error;                   // one Italian line; "" when the user cancelled
};

OpenedSigner openChosenSigner(const SignerChoice& choice, const QDateTime& now);

// File > "Firma file...": signs a file the user picks (a drawing, a report
// made elsewhere) in the remembered format, beside the original.
void signFileCommand();

// File > "Verifica firme...": the window that verifies signed files.
void verifySignaturesCommand(QWidget* parent);
