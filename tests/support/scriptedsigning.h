#pragma once

#include "ui/signing/signingprompts.h"

#include <QByteArray>
#include <QQueue>
#include <QStringList>

// The signing questions answered by the test: the signer chosen (the last
// one, as remembered, when unscripted) and the PIN or password (cancelled
// when unscripted). Installed on construction, removed on destruction.
class ScriptedSigningPrompts final : public SigningPrompts {
public:
    ScriptedSigningPrompts()
        : m_previous(installSigningPrompts(this)) {}
    ~ScriptedSigningPrompts() override { installSigningPrompts(m_previous); }
    ScriptedSigningPrompts(const ScriptedSigningPrompts&) = delete;
    ScriptedSigningPrompts& operator=(const ScriptedSigningPrompts&) = delete;

    QQueue<std::optional<SignerChoice>> choices;
    QQueue<QByteArray> secrets;
    QStringList secretPrompts; // the prompts of the masked fields shown

    std::optional<SignerChoice> chooseSigner(const SignerChoice& last) override {
        return choices.isEmpty() ? std::optional<SignerChoice>(last) : choices.dequeue();
    }
    std::optional<Secret> secret(const QString& message, const QString&) override {
        secretPrompts << message;
        if (secrets.isEmpty())
            return std::nullopt;
        return Secret(secrets.dequeue());
    }

private:
    SigningPrompts* m_previous = nullptr;
};
