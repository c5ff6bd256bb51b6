/*
 * Runs --export-dossier: when signing is asked, it checks the work file, opens the key once at a
 * single instant and builds one DossierFileSigner from it, then lets exportDossierAt write the
 * folder and prints where and how many files, or the error.
 */
#include "cli/exportdossiercommand.h"

#include "cli/output.h"
#include "core/work/dossierexport.h"

#include <QDir>
#include <QFileInfo>

int exportDossierCommand(const FormCatalog& forms, const QString& workPath, const QString& folder,
                         const PrintOptions& options,
                         const std::optional<SigningRequest>& signing) {
    // Declared outside the branch so that the key, and the PKCS#11 module it keeps loaded, outlive
    // the signer that refers to *key.key for the whole export.
    CommandLineKey key;
    std::optional<DossierFileSigner> signer;
    if (signing) {
        // Before the PIN: a work that cannot be read is not worth a login.
        if (!QFileInfo(workPath).isFile()) {
            printLine(
                stderr,
                QStringLiteral("pratelia: impossibile leggere il file \"%1\".").arg(workPath));
            return 1;
        }
        // One instant serves both the key's checks and the signer, so the certificate is judged at
        // the same time the files are signed.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        key = openCommandLineKey(*signing, now);
        if (!key.key) {
            printLine(stderr, QStringLiteral("pratelia: %1").arg(key.error));
            return 1;
        }
        signer.emplace(signing->format, *key.key, now);
    }
    const DossierExportResult result =
        exportDossierAt(forms, workPath, folder, options, signer ? &*signer : nullptr);
    if (!result.ok) {
        printLine(stderr, QStringLiteral("pratelia: %1").arg(result.error));
        return 1;
    }
    const QString done = signing ? QStringLiteral("Fascicolo firmato scritto in %1 (%2 file)")
                                 : QStringLiteral("Fascicolo scritto in %1 (%2 file)");
    printLine(stdout, done.arg(QDir::current().absoluteFilePath(folder),
                               QString::number(result.files.size())));
    return 0;
}
