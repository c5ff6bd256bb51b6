#pragma once

#include "core/signing/opensslptr.h"

#include <QByteArray>
#include <QString>

// A certification authority and signers made by the tests themselves: RSA
// keys, the subject an Italian signature card carries (surname, given name,
// serialNumber "TINIT-" and the codice fiscale), non-repudiation key usage.
namespace testpki {

struct Identity {
    EvpPkeyPtr key;
    X509Ptr certificate;
};

Identity makeAuthority(const QString& name);

// Valid from `fromDays` to `toDays` days from now (negative: in the past).
Identity makeSigner(const Identity& authority, const QString& surname, const QString& givenName,
                    const QString& codiceFiscale, int fromDays = -1, int toDays = 365);

bool writePem(const QString& path, X509* certificate);
// The signer's key and certificate with the authority's, under `password`.
bool writePkcs12(const QString& path, const Identity& signer, const Identity& authority,
                 const QByteArray& password);

// A SoftHSM2 token in a folder of its own (SOFTHSM2_CONF points at it),
// initialised with `label` and `pin`.
class SoftHsmToken {
public:
    // Whether SoftHSM2 is installed here.
    static bool available();
    static QString module();

    SoftHsmToken(const QString& folder, const QString& label, const QByteArray& pin);
    bool isReady() const { return m_ready; }
    // Puts the key and the certificate on the token under the id.
    bool store(const Identity& identity, const QByteArray& id, const QString& label);

private:
    QString m_label;
    QByteArray m_pin;
    bool m_ready = false;
};

} // namespace testpki
