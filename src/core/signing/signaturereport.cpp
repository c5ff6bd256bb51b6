/*
 * Turns verification results into Italian text lines. signatureReport describes one signature;
 * verificationReport numbers a file's signatures and indents the lines signatureReport gives for
 * each.
 */
#include "core/signing/signaturereport.h"

QStringList signatureReport(const SignatureCheck& check) {
    QStringList lines;
    lines << QStringLiteral("Firmatario: %1").arg(signerLine(check.signer));
    if (!check.signer.issuer.isEmpty())
        lines << QStringLiteral("Emesso da: %1").arg(check.signer.issuer);
    // The signing time is shown in local time, day first. A signature without one says that no
    // date was given.
    lines << (check.signingTime.isValid() ? QStringLiteral("Firmato il: %1")
                                                .arg(check.signingTime.toLocalTime().toString(
                                                    QStringLiteral("dd/MM/yyyy HH:mm:ss")))
                                          : QStringLiteral("Firmato il: data non indicata"));
    lines << (check.intact ? QStringLiteral("Documento integro") : AlteredMessage);
    switch (check.validity) {
    case SignerValidity::Valid:
        lines << QStringLiteral("Certificato valido alla data della firma");
        break;
    case SignerValidity::Expired:
        lines << QStringLiteral("Certificato scaduto alla data della firma");
        break;
    case SignerValidity::NotYetValid:
        lines << QStringLiteral("Certificato non ancora valido alla data della firma");
        break;
    }
    // An untrusted certificate on an intact signature gets UnverifiedMessage. On an altered
    // signature it gets only the plain line, since the alteration is already reported above.
    if (check.trusted)
        lines << QStringLiteral("Certificato verificato: rilasciato da un'autorità di fiducia");
    else if (check.intact)
        lines << UnverifiedMessage;
    else
        lines << QStringLiteral("Certificato non verificato");
    return lines;
}

QStringList verificationReport(const QString& fileName, const VerifiedFile& file) {
    if (!file.error.isEmpty())
        return {fileName % QStringLiteral(": ") % file.error};
    QStringList lines{fileName % QLatin1Char(':')};
    for (qsizetype i = 0; i < file.signatures.size(); ++i) {
        const SignatureCheck& check = file.signatures[i];
        QString heading = QStringLiteral("  Firma %1").arg(i + 1);
        // Only inner envelopes are marked, with the outermost counted as 1: a check from envelope
        // 1 reads "busta interna 2".
        if (check.envelope > 0)
            heading += QStringLiteral(" (busta interna %1)").arg(check.envelope + 1);
        lines << heading;
        for (const QString& line : signatureReport(check))
            lines << QStringLiteral("    ") % line;
    }
    return lines;
}
