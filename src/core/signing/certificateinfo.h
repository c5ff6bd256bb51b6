#pragma once

#include <openssl/x509.h>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

// What the user needs to know of a signing certificate to pick it and to
// trust a signature made with it.
struct CertificateInfo {
    QString holder;        // the holder's name (given name and surname, else common name)
    QString codiceFiscale; // from the subject's serialNumber "TINIT-..."; may be empty
    QString issuer;        // the issuer's organisation or common name
    QDateTime notBefore;
    QDateTime notAfter;
    bool nonRepudiation = false; // a certificate for qualified signatures
    bool authority = false;      // a certification authority, not a signer
    QByteArray id;               // the token's object id (PKCS#11), empty elsewhere
    QString label;               // the token's object label (PKCS#11)
};

CertificateInfo describeCertificate(const X509* certificate);

// The holder as a line: "Rossi Mario (RSSMRA80A01F839X)".
QString signerLine(const CertificateInfo& info);

// Why the certificate cannot sign at `when` ("" when it can): expired or not
// yet valid, in one Italian line.
QString validityProblem(const CertificateInfo& info, const QDateTime& when);

// An ASN.1 time as a date and time in UTC; invalid when it is none.
QDateTime dateTimeOf(const ASN1_TIME* time);

// The codice fiscale of a subject serialNumber: "TINIT-RSSMRA80A01F839X" gives
// "RSSMRA80A01F839X"; other forms give "".
QString codiceFiscaleOf(const QString& serialNumber);
