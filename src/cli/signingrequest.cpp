/*
 * Turns a SigningRequest into an opened key: a PKCS#12 file when one is named, otherwise a PKCS#11
 * module, in each case checking all it can before asking for the secret, so a wrong path or a
 * missing certificate costs no prompt.
 */
#include "cli/signingrequest.h"

#include "cli/secretinput.h"
#include "core/signing/pkcs11token.h"
#include "core/signing/pkcs12key.h"

#include <QFileInfo>

namespace {

// Every case in which readSecret gives nothing is reported with this one message.
const QString NoSecret =
    QStringLiteral("nessun terminale da cui leggere il PIN o la password: indicarli con --pin-fd.");

} // namespace

CommandLineKey openCommandLineKey(const SigningRequest& request, const QDateTime& now) {
    if (!request.pkcs12File.isEmpty()) {
        if (!QFileInfo(request.pkcs12File).isFile())
            return {nullptr, nullptr,
                    QStringLiteral("Impossibile leggere il file \"%1\".")
                        .arg(QFileInfo(request.pkcs12File).fileName())};
        const std::optional<Secret> password = readSecret(
            QStringLiteral("Password di %1: ").arg(QFileInfo(request.pkcs12File).fileName()),
            request.pinFd);
        if (!password)
            return {nullptr, nullptr, NoSecret};
        OpenedKey opened = openPkcs12(request.pkcs12File, *password, now);
        // No module to keep loaded here; opened.error carries the reason when openPkcs12 gives no
        // key.
        return {nullptr, std::move(opened.key), opened.error};
    }
    QString error;
    std::shared_ptr<Pkcs11Module> module = Pkcs11Module::load(request.pkcs11Module, &error);
    if (!module)
        return {nullptr, nullptr, error};
    if (const QString problem =
            module->problemBefore(request.tokenLabel, request.certificateId, now);
        !problem.isEmpty())
        return {nullptr, nullptr, problem};
    const std::optional<Secret> pin = readSecret(QStringLiteral("PIN: "), request.pinFd);
    if (!pin)
        return {nullptr, nullptr, NoSecret};
    OpenedKey opened = module->open(request.tokenLabel, request.certificateId, *pin, now);
    // The module goes back with the key so it stays loaded while the key is used.
    return {module, std::move(opened.key), opened.error};
}
