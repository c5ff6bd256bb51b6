#pragma once

#include "core/signing/certificateinfo.h"
#include "core/signing/pkcs12key.h"
#include "core/signing/secret.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

// A token (smart card, USB key) as its PKCS#11 module shows it, with the
// signers' certificates on it, in signing order.
struct TokenInfo {
    QString label;
    QString manufacturer;
    QString model;
    QList<CertificateInfo> certificates;
};

struct Pkcs11Context;

// A PKCS#11 module loaded, its tokens read. The module stays loaded while
// this or any key opened through it lives.
class Pkcs11Module {
public:
    // Null with `error` set when the module does not load.
    static std::unique_ptr<Pkcs11Module> load(const QString& path, QString* error);
    ~Pkcs11Module();

    QList<TokenInfo> tokens() const;

    // Logs in once on the token `tokenLabel` (or the first with a signer's
    // certificate) and opens the key of certificate `certificateId` (hex
    // object id or label; the first valid one in signing order when empty).
    // Everything that can be checked is checked before the PIN is used, and
    // a wrong PIN is never tried again.
    OpenedKey open(const QString& tokenLabel, const QString& certificateId, const Secret& pin,
                   const QDateTime& now);
    // Why open() would refuse before asking for the PIN ("" when it would
    // not): no token, no such certificate, a certificate out of its
    // validity, a locked token.
    QString problemBefore(const QString& tokenLabel, const QString& certificateId,
                          const QDateTime& now) const;

private:
    struct Selection {
        struct PKCS11_slot_st* slot = nullptr;
        struct PKCS11_cert_st* certificate = nullptr;
        QString error;
    };
    Selection select(const QString& tokenLabel, const QString& certificateId,
                     const QDateTime& now) const;

    explicit Pkcs11Module(std::shared_ptr<Pkcs11Context> context);
    std::shared_ptr<Pkcs11Context> m_context;
};

// The module of OpenSC, which drives most Italian signature cards, where it
// is installed; "" when it is not.
QString defaultPkcs11Module();

// Hex of an object id, as the user gives it with --cert.
QString hexId(const QByteArray& id);
