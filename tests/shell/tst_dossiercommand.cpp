/*
 * Runs the dossier export from the File menu over the sample program, with the folder chooser
 * answered by the scripted dialogs. exportTo queues the folder before triggering the entry, since
 * the chooser takes its answer from that queue; with nothing queued the chooser is cancelled. Each
 * test then checks the dialogs shown, the message and the entries of the working folder.
 */
#include "app/programwindows.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "core/work/dossierexport.h"
#include "shell/mainwindow.h"
#include "shell/worksession.h"
#include "support/pdfprobe.h"
#include "support/programfixture.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTest>

// File > "Esporta fascicolo..." as the user meets it: the folder chooser,
// the work as the windows hold it, the message that says what was written.
class TestDossierCommand : public QObject {
    Q_OBJECT
private slots:
    void writesTheWorkAsTheWindowsHoldIt();
    void cancellingTheChooserWritesNothing();
    void aFolderThatCannotTakeTheDossierIsNamed();
};

namespace {

struct Fixture : SampleProgram {
    // The working folder's entries, hidden ones too.
    QStringList entries() const {
        return QDir(appDir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void exportTo(const QString& folder) {
        dialogs.fileAnswers.enqueue(folder);
        window.entry(QStringLiteral("mnufesportafascicolo"))->trigger();
    }
};

} // namespace

void TestDossierCommand::writesTheWorkAsTheWindowsHoldIt() {
    Fixture f;
    // An edit not yet saved goes into the dossier.
    auto* comune = f.window.registry()
                       .window(WindowNames::CommonData)
                       ->findChild<QLineEdit*>(QStringLiteral("txtcomune"));
    QVERIFY(comune);
    // Typed into the window but not saved; the PDF's title later names Amalfi.
    comune->setText(QStringLiteral("Amalfi"));
    const QString folder = f.appDir.filePath(QStringLiteral("fascicolo"));
    f.exportTo(folder);

    // The chooser starts where the work is.
    QCOMPARE(f.dialogs.shown.constFirst().kind, ScriptedDialogs::Kind::Folder);
    QCOMPARE(f.dialogs.shown.constFirst().title, QStringLiteral("Esporta fascicolo"));
    // The chooser opens at the folder of the sample work.
    QCOMPARE(f.dialogs.shown.constFirst().text, QStringLiteral(PRATELIA_SOURCE_DIR "/examples"));
    QCOMPARE(f.dialogs.messages(),
             QStringList{QStringLiteral("Fascicolo scritto nella cartella \"%1\": 11 file PDF, "
                                        "pronti per la firma digitale.")
                             .arg(folder)});
    const QString modelD =
        QDir(folder).filePath(QStringLiteral("01 Modello D - Amato Lucia, Amato Carlo.pdf"));
    QVERIFY(QFile::exists(modelD));
    // The metadata check needs the pdfinfo tool; without it the test is skipped here.
    if (pdfprobe::tool(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QVERIFY(pdfprobe::run(QStringLiteral("pdfinfo"), {modelD})
                .contains(QStringLiteral("Modello D - Comune di Amalfi")));
}

void TestDossierCommand::cancellingTheChooserWritesNothing() {
    Fixture f;
    const QStringList before = f.entries();
    // Nothing queued: the chooser is cancelled.
    f.window.entry(QStringLiteral("mnufesportafascicolo"))->trigger();
    // Only the chooser was shown, with no message after it.
    QCOMPARE(f.dialogs.shown.size(), 1);
    QCOMPARE(f.entries(), before);
}

void TestDossierCommand::aFolderThatCannotTakeTheDossierIsNamed() {
    Fixture f;
    // A plain file where the dossier folder would go.
    f.appDir.write(QStringLiteral("fascicolo"), "un file");
    const QStringList before = f.entries();
    f.exportTo(f.appDir.filePath(QStringLiteral("fascicolo")));
    QCOMPARE(f.dialogs.shown.last().title, AttentionTitle);
    QVERIFY2(f.dialogs.messages().constLast().contains(QStringLiteral("non è una cartella")),
             qPrintable(f.dialogs.messages().constLast()));
    QCOMPARE(f.entries(), before);
}

QTEST_MAIN(TestDossierCommand)
#include "tst_dossiercommand.moc"
