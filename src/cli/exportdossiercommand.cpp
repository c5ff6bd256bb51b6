#include "cli/exportdossiercommand.h"

#include "cli/output.h"
#include "core/work/dossierexport.h"

#include <QDir>

int exportDossierCommand(const FormCatalog& forms, const QString& workPath, const QString& folder,
                         const PrintOptions& options) {
    const DossierExportResult result = exportDossierAt(forms, workPath, folder, options);
    if (!result.ok) {
        printLine(stderr, QStringLiteral("pratelia: %1").arg(result.error));
        return 1;
    }
    printLine(stdout, QStringLiteral("Fascicolo scritto in %1 (%2 file)")
                          .arg(QDir::current().absoluteFilePath(folder),
                               QString::number(result.files.size())));
    return 0;
}
