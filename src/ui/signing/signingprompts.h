#pragma once

#include "core/signing/secret.h"
#include "core/signing/signerchoice.h"

#include <QString>

#include <optional>

// The questions of signing: which format and signer, and the PIN or
// password. Like the dialogs service, installable, so that tests answer
// without a modal window.
class SigningPrompts {
public:
    virtual ~SigningPrompts() = default;
    // The format and signer for a dossier, starting from the last ones;
    // nothing when the user cancels.
    virtual std::optional<SignerChoice> chooseSigner(const SignerChoice& last) = 0;
    // A PIN or password in a masked field; nothing on "Annulla".
    virtual std::optional<Secret> secret(const QString& message, const QString& title) = 0;
};

SigningPrompts& signingPrompts();
// Installs a service (not owned), returns the previous one; nullptr restores
// the widget-based one.
SigningPrompts* installSigningPrompts(SigningPrompts* service);
