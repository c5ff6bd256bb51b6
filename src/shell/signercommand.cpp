/*
 * Opens a signing key from a PKCS#12 file or a PKCS#11 device after asking for its secret, and
 * runs the two File-menu signing commands. The sign command asks which signer to use, remembers
 * that choice, asks for the file, opens the signer and signs. It stops quietly when any prompt is
 * cancelled and warns on an error.
 */
#include "shell/signercommand.h"

#include "core/program/programvalues.h"
#include "core/signing/filesigning.h"
#include "core/signing/pkcs11token.h"
#include "core/signing/pkcs12key.h"
#include "ui/dialogs.h"
#include "ui/signing/signatureswindow.h"
#include "ui/signing/signingprompts.h"

#include <QFileInfo>

namespace {

const QString SignatureTitle = QStringLiteral("Firma digitale");

} // namespace

OpenedSigner openChosenSigner(const SignerChoice& choice, const QDateTime& now) {
    if (choice.pkcs12) {
        if (!QFileInfo(choice.pkcs12File).isFile())
            return {nullptr, QStringLiteral("Indicare il file di firma (PKCS#12).")};
        const std::optional<Secret> password =
            signingPrompts().secret(QStringLiteral("Password del file \"%1\":")
                                        .arg(QFileInfo(choice.pkcs12File).fileName()),
                                    SignatureTitle);
        // A cancelled password prompt returns a null key with an empty error, so the caller shows
        // no warning.
        if (!password)
            return {};
        OpenedKey opened = openPkcs12(choice.pkcs12File, *password, now);
        return {std::move(opened.key), opened.error};
    }
    QString error;
    const std::unique_ptr<Pkcs11Module> module = Pkcs11Module::load(choice.module, &error);
    if (!module)
        return {nullptr, error};
    // Token and certificate are checked before the PIN is asked, so the user is not asked for a
    // PIN that could not be used.
    if (const QString problem = module->problemBefore(choice.token, choice.certificate, now);
        !problem.isEmpty())
        return {nullptr, problem};
    const std::optional<Secret> pin =
        signingPrompts().secret(QStringLiteral("PIN del dispositivo di firma:"), SignatureTitle);
    if (!pin)
        return {};
    OpenedKey opened = module->open(choice.token, choice.certificate, *pin, now);
    return {std::move(opened.key), opened.error};
}

void signFileCommand() {
    const QString title = QStringLiteral("Firma file");
    const std::optional<SignerChoice> choice = signingPrompts().chooseSigner(readSignerChoice());
    // A choice without a format cannot sign, so the command ends here before that choice is
    // remembered.
    if (!choice || !choice->format)
        return;
    writeSignerChoice(*choice);
    const QString path = dialogs().openFileName(title, programValues().workFolder,
                                                QStringLiteral("Tutti i file (*)"));
    if (path.isEmpty())
        return;
    // One instant serves both opening and signing, so both steps see the same time.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const OpenedSigner signer = openChosenSigner(*choice, now);
    if (!signer.key) {
        if (!signer.error.isEmpty())
            warn(signer.error);
        return;
    }
    const FileSigningResult result = signFile(path, *choice->format, *signer.key, now);
    if (!result.error.isEmpty()) {
        warn(result.error);
        return;
    }
    dialogs().message(QStringLiteral("File firmato: \"%1\".").arg(result.path), title);
}

void verifySignaturesCommand(QWidget* parent) {
    auto* window = new SignaturesWindow(parent);
    // The window deletes itself when closed; nothing here keeps a pointer to it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
