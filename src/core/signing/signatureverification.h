#pragma once

#include "core/signing/certificateinfo.h"
#include "core/signing/trustedauthorities.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

enum class SignerValidity { Valid, Expired, NotYetValid };

// One signature as verification finds it.
struct SignatureCheck {
    CertificateInfo signer;
    QDateTime signingTime; // invalid when the signature does not say
    bool intact = false;   // the signed bytes are those the signer signed
    // The certificate's validity at the signing time (now, without one).
    SignerValidity validity = SignerValidity::Valid;
    bool trusted = false; // chains to a trusted authority at the signing time
    int envelope = 0;     // for nested .p7m: 0 the outermost
};

struct VerifiedFile {
    enum class Kind { Envelope, Pdf };
    Kind kind = Kind::Envelope;
    QList<SignatureCheck> signatures;
    QByteArray content; // an envelope's document, inside every envelope
    QString error;      // one Italian line when the file is not signed or cannot be read

    bool allIntact() const;
};

// Verifies every signature of a .p7m (nested ones too) or of a signed PDF.
// The bytes may be anything: what does not read is an error, never a crash.
VerifiedFile verifySignatures(const QByteArray& bytes, const TrustedAuthorities& trusted,
                              const QDateTime& now);

// The same for a file; its error says when it cannot be read.
VerifiedFile verifySignedFile(const QString& path, const TrustedAuthorities& trusted,
                              const QDateTime& now);

// Writes the document inside a .p7m (inside every envelope) to `target`,
// whole or not at all; "" or one Italian line.
QString extractDocument(const QString& envelopePath, const QString& target);

// The name the document inside a .p7m takes: the envelope's without ".p7m".
QString extractedName(const QString& envelopeName);

inline const QString UnreadableMessage = QStringLiteral("impossibile leggere il file.");
inline const QString NotSignedMessage = QStringLiteral("il file non è firmato.");
inline const QString DamagedSignatureMessage =
    QStringLiteral("la firma del file è danneggiata e non si può leggere.");
