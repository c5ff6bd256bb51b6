/*
 * Verifies each file in turn against the working folder's trusted authorities at one shared
 * instant, printing the report of the readable ones and going on past the rest.
 */
#include "cli/verifycommand.h"

#include "cli/output.h"
#include "core/signing/signaturereport.h"
#include "core/signing/signatureverification.h"
#include "core/signing/trustedauthorities.h"

int verifyCommand(const QStringList& files) {
    const TrustedAuthorities trusted = TrustedAuthorities::fromFolder(trustedAuthoritiesFolder());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool unreadable = false;
    bool altered = false;
    for (const QString& path : files) {
        const VerifiedFile verified = verifySignedFile(path, trusted, now);
        const QStringList lines = verificationReport(path, verified);
        if (!verified.error.isEmpty()) {
            printLine(stderr, QStringLiteral("pratelia: ") % lines.constFirst());
            unreadable = true;
            continue;
        }
        for (const QString& line : lines)
            printLine(stdout, line);
        altered = altered || !verified.allIntact();
    }
    // A file that could not be verified outranks an altered one: one unreadable and one altered
    // file give 1, not 3.
    return unreadable ? 1 : altered ? 3 : 0;
}
