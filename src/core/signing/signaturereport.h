#pragma once

#include "core/signing/signatureverification.h"

#include <QString>
#include <QStringList>

inline const QString AlteredMessage = QStringLiteral("documento alterato dopo la firma");
inline const QString UnverifiedMessage =
    QStringLiteral("firma integra; certificato non verificato");

// What the verification of one signature says, line by line, in Italian:
// who signed, the issuer, when, intact or not, the certificate's validity
// at that time and whether it chains to a trusted authority.
QStringList signatureReport(const SignatureCheck& check);

// The whole file's verification: its signatures numbered, or its error.
QStringList verificationReport(const QString& fileName, const VerifiedFile& file);
