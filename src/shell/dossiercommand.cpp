#include "shell/dossiercommand.h"

#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/work/dossierexport.h"
#include "forms/forms.h"
#include "shell/worksession.h"
#include "ui/dialogs.h"

#include <QFileInfo>

void exportDossierCommand(const WorkSession& session) {
    const QString title = QStringLiteral("Esporta fascicolo");
    const QString start = session.currentPath().isEmpty()
                              ? programValues().appDir
                              : QFileInfo(session.currentPath()).absolutePath();
    const QString folder = dialogs().existingFolder(title, start);
    if (folder.isEmpty())
        return;
    const ProgramValues& values = programValues();
    const DossierExportResult result =
        exportDossier(programForms(), session.currentWork(), folder,
                      {values.printMode, values.printOffsets, values.crossLineWidth});
    if (!result.ok) {
        warn(result.error);
        return;
    }
    dialogs().message(
        QStringLiteral("Fascicolo scritto nella cartella \"%1\": %2 file PDF, "
                       "pronti per la firma digitale.")
            .arg(QFileInfo(folder).absoluteFilePath(), QString::number(result.files.size())),
        title);
}
