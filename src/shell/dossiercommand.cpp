/*
 * Runs the dossier export. The user picks a signer, or none, and then a folder; a chosen signer is
 * opened, with its PIN, before anything is written, using the current UTC time. exportDossier then
 * writes the files into the folder, calling back into a ProgressSigner for each file to sign when
 * a key was opened. The progress dialog lives on the stack for the whole export and is reset once
 * exportDossier returns. The outcome is shown either as a warning or as a message counting the
 * files written.
 */
#include "shell/dossiercommand.h"

#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/signing/filesigning.h"
#include "core/work/dossierexport.h"
#include "forms/forms.h"
#include "shell/signercommand.h"
#include "shell/worksession.h"
#include "ui/dialogs.h"
#include "ui/signing/signingprompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// Signs each file of the dossier with the key opened once, the progress
// shown file by file.
class ProgressSigner final : public DossierSigner {
public:
    // Holds references only, so the file signer and the dialog must outlive it.
    // exportDossierCommand declares both before it in the same scope, so they are destroyed after
    // it.
    ProgressSigner(DossierFileSigner& signer, QProgressDialog& progress)
        : m_signer(signer)
        , m_progress(progress) {}

    QString signedName(const QString& name) const override { return m_signer.signedName(name); }
    QString sign(const QString& path) override {
        m_progress.setLabelText(
            QStringLiteral("Firma di \"%1\"...").arg(QFileInfo(path).fileName()));
        // Each signed file moves the dialog's value on by one and its label to that file's name,
        // so the user sees which file the key is working on.
        m_progress.setValue(m_progress.value() + 1);
        return m_signer.sign(path);
    }

private:
    DossierFileSigner& m_signer;
    QProgressDialog& m_progress;
};

} // namespace

void exportDossierCommand(const WorkSession& session) {
    const QString title = QStringLiteral("Esporta fascicolo");
    const SignerChoice last = readSignerChoice();
    // No choice means the user cancelled: nothing is remembered and nothing is written.
    const std::optional<SignerChoice> choice = signingPrompts().chooseSigner(last);
    if (!choice)
        return;
    // The choice is stored only when it differs from the last one, so an unchanged pick causes no
    // write.
    if (*choice != last)
        writeSignerChoice(*choice);
    // The folder dialog starts in the folder of the current work's file, or in the program folder
    // for a work never saved.
    const QString start = session.currentPath().isEmpty()
                              ? programValues().appDir
                              : QFileInfo(session.currentPath()).absolutePath();
    const QString folder = dialogs().existingFolder(title, start);
    if (folder.isEmpty())
        return;

    // The signer is opened, its PIN asked, before anything is written.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    OpenedSigner opened;
    // A choice with no format leaves opened empty and the export unsigned. A format whose key
    // fails to open ends the command, with a warning only when there is an error text.
    if (choice->format) {
        opened = openChosenSigner(*choice, now);
        if (!opened.key) {
            if (!opened.error.isEmpty())
                warn(opened.error);
            return;
        }
    }
    std::optional<DossierFileSigner> fileSigner;
    QProgressDialog progress(QStringLiteral("Firma del fascicolo..."), QString(), 0, 0,
                             QApplication::activeWindow());
    progress.setWindowTitle(title);
    progress.setMinimumDuration(0);
    std::optional<ProgressSigner> signer;
    if (opened.key) {
        // The same timestamp used to open the signer goes to every file signature.
        fileSigner.emplace(*choice->format, *opened.key, now);
        signer.emplace(*fileSigner, progress);
    }
    const ProgramValues& values = programValues();
    // A null signer makes the export unsigned, which is also what picks the second wording of the
    // closing message.
    const DossierExportResult result =
        exportDossier(programForms(), session.currentWork(), folder,
                      {values.printMode, values.printOffsets, values.crossLineWidth},
                      signer ? &*signer : nullptr);
    // The dialog is closed before any warning or message, so it does not stay over them.
    progress.reset();
    if (!result.ok) {
        warn(result.error);
        return;
    }
    const QString written = QFileInfo(folder).absoluteFilePath();
    const QString count = QString::number(result.files.size());
    dialogs().message(
        signer ? QStringLiteral("Fascicolo firmato scritto nella cartella \"%1\": %2 file.")
                     .arg(written, count)
               : QStringLiteral("Fascicolo scritto nella cartella \"%1\": %2 file PDF, "
                                "pronti per la firma digitale.")
                     .arg(written, count),
        title);
}
