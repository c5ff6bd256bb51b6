/*
 * Runs the completeness check on one work file, printing the read error to stderr or each finding
 * to stdout, and returns the matching exit code.
 */
#include "cli/checkcommand.h"

#include "cli/output.h"
#include "core/check/workcheck.h"

int checkCommand(const FormCatalog& forms, const QString& workPath) {
    const WorkFileCheck result = checkWorkAt(forms, workPath);
    if (!result.ok) {
        // Newlines in the error become spaces, so the whole message stays on one stderr line.
        printLine(stderr,
                  QStringLiteral("pratelia: %1").arg(QString(result.error).replace(u'\n', u' ')));
        return 1;
    }
    for (const Finding& finding : result.findings)
        printLine(stdout, findingLine(finding));
    if (result.findings.isEmpty())
        printLine(stdout, QStringLiteral("Nessun problema trovato."));
    return result.findings.isEmpty() ? 0 : 3;
}
