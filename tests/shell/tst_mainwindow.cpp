#include "core/archives/countsfile.h"
#include "core/program/windowcatalog.h"
#include "forms/forms.h"
#include "shell/mainwindow.h"
#include "shell/toolbar.h"
#include "support/formnames.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "support/testchildwindow.h"
#include "ui/printing/recordingprintoutput.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace WindowNames;

namespace {

// The message expected when the settings file is missing from a folder that is not new.
const QString MissingFile =
    QStringLiteral("È stato riscontrato un errore: manca il file \"specroc\" nella cartella di "
                   "lavoro. Sono stati ripristinati i valori predefiniti di stampa.");
// The message expected when the settings file is there but empty.
const QString UnreadableFile =
    QStringLiteral("È stato riscontrato un errore: il file \"specroc\" nella cartella di lavoro "
                   "è vuoto o non si può leggere. Valgono i valori predefiniti di stampa.");

// A started main window over a fresh working folder, with stand-in windows for
// the common data window, Model D, Model A5 and two archive windows.
struct Fixture {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    MainWindow window;

    // Null writes no settings file, so start-up meets a new folder; otherwise the given bytes are
    // written before start-up reads them.
    explicit Fixture(const QByteArray* specroc = nullptr) {
        if (specroc)
            appDir.write(QStringLiteral("specroc"), *specroc);
        for (const QString& name :
             {WindowNames::CommonData, ModelD, ModelA5, PrintAll, Technicians, Firms})
            window.registry().setFactory(name, [name] { return new TestChildWindow(name); });
        window.show();
        window.startUp();
    }
    QAction* entry(const QString& name) const { return window.entry(name); }
    QStringList tickedEntries() const {
        QStringList ticked;
        // Walks the program's window entries in their own order, so the expected lists follow that
        // order.
        for (const WindowEntry& e : programForms().windowEntries())
            if (entry(e.entryName)->isChecked())
                ticked << e.entryName;
        return ticked;
    }
    QStringList visibleEntries() const {
        QStringList visible;
        for (const WindowEntry& e : programForms().windowEntries())
            if (entry(e.entryName)->isVisible())
                visible << e.entryName;
        return visible;
    }
    TestChildWindow* child(const QString& name) const {
        return static_cast<TestChildWindow*>(window.registry().window(name));
    }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void menusCarryTheirNamesAndCaptions_data();
    void menusCarryTheirNamesAndCaptions();
    void startUpReadsCrossLineWidth_data();
    void startUpReadsCrossLineWidth();
    void startUpInEmptyFolder();
    void startUpInFolderThatLostItsSettings_data();
    void startUpInFolderThatLostItsSettings();
    void startUpInUnwritableFolder();
    void startUpLoadsArchiveCounts();
    void startUpTellsOnceThatCountsWereRebuilt();
    void modelCommandLoadsCommonDataHidden();
    void windowMenuBringsWindowToFront();
    void windowThatComesBackIsMaximised();
    void closingCommonDataUnloadsTheWorkWindows();
    void closeCommand_data();
    void closeCommand();
    void closingLastWindowReturnsToInformation();
    void newWorkWithoutQuestionAfterStartUp();
    void newWorkAsksAndReopensFresh_data();
    void newWorkAsksAndReopensFresh();
    void viewMenuTogglesBars();
    void printModePairFollowsChoice();
    void aboutBoxIsModelessAndSingle();
    void exitUnloadsEveryWindow();
    void printSettingsFromTheMenu();
    void printCommandsFollowTheActiveWindow();
};

void TestMainWindow::menusCarryTheirNamesAndCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("file") << "mnuf"
                          << "&File";
    QTest::newRow("new") << "mnufnuovo"
                         << "Nuovo lavoro";
    QTest::newRow("close") << "mnufchiudi"
                           << "Chiudi";
    QTest::newRow("printer") << "mnuimpst"
                             << "Imposta stampante";
    QTest::newRow("print") << "mnufstampa"
                           << "Stampa";
    QTest::newRow("exit") << "mnufesci"
                          << "Esci";
    QTest::newRow("edit") << "mnum"
                          << "&Modifica";
    QTest::newRow("offsets") << "mnumdirez"
                             << "Spostamento stampa";
    QTest::newRow("middle cross") << "mnumscrocvert3"
                                  << "crocette in verticale pag. centrale";
    QTest::newRow("width") << "mnumspecroc"
                           << "Spessore crocette";
    QTest::newRow("titles") << "mnumtavole"
                            << "Archivio Tavole grafiche";
    QTest::newRow("view") << "mnuvisualizza"
                          << "&Visualizza";
    QTest::newRow("models") << "mnuop"
                            << "Modelli per Autorizzazione";
    QTest::newRow("common") << "mnuautcomuni"
                            << "Dati comuni a più modelli";
    // The caption keeps its trailing space.
    QTest::newRow("A1 trailing blank") << "mnuoptutti"
                                       << "Mod. A1 - Dichiarazione committenti ";
    QTest::newRow("A9") << "mnuopcontributo"
                        << "Mod. A9 - Asseverazione calcolo contributo";
    QTest::newRow("minor") << "mnumin"
                           << "Modelli per lavori minori";
    QTest::newRow("geo") << "mnugeob10"
                         << "Mod. B9 e B10 - Dichiarazione Committente e Progettista";
    QTest::newRow("window") << "mnufinestra"
                            << "&Finestra";
    QTest::newRow("nothing open") << "mnuf0"
                                  << "Nessuna finestra aperta";
    QTest::newRow("common entry") << "mnuf1"
                                  << "Autorizzazione - Informazioni comuni";
    QTest::newRow("titles entry") << "mnuf53"
                                  << "Archivio Tavole";
    QTest::newRow("help") << "mnucosa"
                          << "?";
    QTest::newRow("about") << "mnuinf"
                           << "Informazioni";
}

void TestMainWindow::menusCarryTheirNamesAndCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Fixture f;
    QAction* action = f.entry(name);
    // Names the entry when the lookup finds none.
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), caption);
}

void TestMainWindow::startUpReadsCrossLineWidth_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("message");
    QTest::newRow("15") << QByteArray("15\r\n") << 15 << false;
    // Zero is replaced by the default 2.
    QTest::newRow("zero becomes 2") << QByteArray("0\r\n") << 2 << false;
    QTest::newRow("first value before comma") << QByteArray("7,3\r\n") << 7 << false;
    QTest::newRow("text") << QByteArray("spesso\r\n") << 2 << false;
    // A value too large for the number is read as 1000.
    QTest::newRow("huge, read as the largest stored width")
        << QByteArray("99999999999999999999\r\n") << 1000 << false;
    // Only the empty file brings the message; the other contents are read without one.
    QTest::newRow("empty") << QByteArray() << 2 << true;
}

void TestMainWindow::startUpReadsCrossLineWidth() {
    QFETCH(QByteArray, content);
    QFETCH(int, width);
    QFETCH(bool, message);
    Fixture f(&content);
    QCOMPARE(programValues().crossLineWidth, width);
    QCOMPARE(f.dialogs.messages().contains(UnreadableFile), message);
    // What could not be read is left for the user to see to.
    QCOMPARE(f.appDir.read(QStringLiteral("specroc")), content);
    // Only in the unreadable case the status line names the file, with native separators, and the
    // command that rewrites it.
    if (message)
        QCOMPARE(f.window.statusLine()->text(),
                 QStringLiteral("Il file %1 non si può leggere: il comando Modifica > Spessore "
                                "crocette lo riscrive.")
                     .arg(QDir::toNativeSeparators(f.appDir.filePath(QStringLiteral("specroc")))));
}

void TestMainWindow::startUpInEmptyFolder() {
    Fixture f;
    // A new folder is no error: it gets the default print settings quietly.
    QVERIFY(f.dialogs.shown.isEmpty());
    QCOMPARE(f.appDir.read(QStringLiteral("specroc")), QByteArray("2\r\n"));
    QCOMPARE(programValues().printMode, 2);
    QCOMPARE(programValues().crossLineWidth, 2);
    // mnumstampamod ticks for print mode 2, mnumprest for mode 1.
    QVERIFY(f.entry("mnumstampamod")->isChecked());
    QVERIFY(!f.entry("mnumprest")->isChecked());
    // Only the information window's entry is shown.
    QCOMPARE(f.visibleEntries(), QStringList{"mnuf0"});
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf0"});
    QCOMPARE(f.window.registry().activeWindowName(), Information);
    QCOMPARE(programValues().activeWindowKind, 0);
    // The workspace adds the caption of the maximised child, as MDI programs do.
    QVERIFY(f.window.windowTitle().startsWith(QStringLiteral("Nuovo lavoro[*] - Pratelia")));
    QVERIFY(f.window.statusLine()->text().isEmpty());
}

void TestMainWindow::startUpInFolderThatLostItsSettings_data() {
    QTest::addColumn<QString>("archive");
    QTest::newRow("counts") << "impost";
    QTest::newRow("technicians") << "archtecnici";
    QTest::newRow("firms") << "archditte";
    QTest::newRow("clients") << "archcomm";
}

void TestMainWindow::startUpInFolderThatLostItsSettings() {
    QFETCH(QString, archive);
    TempAppDir appDir;
    // An empty archive file makes the folder not new, so the missing settings file is reported.
    appDir.write(archive, QByteArray());
    // Two starts over the same folder, each with its own dialogs and window; the first writes the
    // default settings, so the second says nothing of them.
    for (const bool first : {true, false}) {
        ScriptedDialogs dialogs;
        MainWindow window;
        window.startUp();
        QCOMPARE(programValues().crossLineWidth, 2);
        QCOMPARE(programValues().printMode, 2);
        QCOMPARE(appDir.read(QStringLiteral("specroc")), QByteArray("2\r\n"));
        // Said once, naming the file; the defaults written make it so.
        QCOMPARE(dialogs.messages().filter(QStringLiteral("specroc")),
                 first ? QStringList{MissingFile} : QStringList{});
        if (first)
            QCOMPARE(dialogs.shown.first().title, QStringLiteral("ATTENZIONE"));
    }
}

void TestMainWindow::startUpInUnwritableFolder() {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    // The working folder is set to a path that does not exist.
    programValues().appDir = appDir.filePath(QStringLiteral("missing/folder"));
    MainWindow window;
    window.startUp();
    QCOMPARE(window.registry().activeWindowName(), Information);
    // The archives cannot be read: the user is told rather than shown empty lists silently.
    QVERIFY(dialogs.messages().size() == 2);
}

void TestMainWindow::startUpLoadsArchiveCounts() {
    {
        // An empty folder starts with every count at zero.
        Fixture f;
        QCOMPARE(programValues().archiveCounts.count(ArchiveKind::Technicians), 0);
        QCOMPARE(programValues().archiveCounts.count(ArchiveKind::Clients), 0);
    }
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    appDir.write(QStringLiteral("specroc"), "2\r\n");
    // A counts file and two archives written before start-up; the counts read come from them and
    // nothing is reported.
    appDir.write(QStringLiteral("impost"), QByteArray::fromHex("0300000000000000"
                                                               "0c000000"));
    appDir.write(archiveFileName(ArchiveKind::Technicians), QByteArray(3 * 490, ' '));
    appDir.write(archiveFileName(ArchiveKind::Clients), QByteArray(12 * 393, ' '));
    MainWindow window;
    window.startUp();
    QCOMPARE(programValues().archiveCounts.count(ArchiveKind::Technicians), 3);
    QCOMPARE(programValues().archiveCounts.count(ArchiveKind::Firms), 0);
    QCOMPARE(programValues().archiveCounts.count(ArchiveKind::Clients), 12);
    QVERIFY(dialogs.shown.isEmpty());
}

void TestMainWindow::startUpTellsOnceThatCountsWereRebuilt() {
    TempAppDir appDir;
    appDir.write(QStringLiteral("specroc"), "2\r\n");
    // No counts file, only archives: start-up rebuilds the counts and says so once.
    appDir.write(archiveFileName(ArchiveKind::Technicians), QByteArray(3 * 490, ' '));
    appDir.write(archiveFileName(ArchiveKind::Firms), QByteArray(417, ' '));
    for (const bool first : {true, false}) {
        ScriptedDialogs dialogs;
        MainWindow window;
        window.startUp();
        // Counts in the order technicians, firms, clients, as the message names them.
        QCOMPARE(programValues().archiveCounts, (ArchiveCounts{3, 1, 0}));
        if (!first) {
            // The second start over the same folder shows nothing.
            QVERIFY(dialogs.shown.isEmpty());
            continue;
        }
        QCOMPARE(dialogs.messages().size(), 1);
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("ATTENZIONE"));
        QVERIFY(dialogs.messages().first().contains(
            QStringLiteral("ricostruiti dagli archivi (tecnici: 3, imprese: 1, committenti: 0)")));
    }
}

void TestMainWindow::modelCommandLoadsCommonDataHidden() {
    Fixture f;
    // Model D's command also loads the common data window, without showing it, and brings Model D
    // forward.
    f.entry("mnuop1cat")->trigger();
    QVERIFY(f.window.registry().isLoaded(WindowNames::CommonData));
    QVERIFY(!f.child(WindowNames::CommonData)->isVisible());
    QCOMPARE(f.visibleEntries(), (QStringList{"mnuf0", "mnuf1", "mnuf2"}));
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf2"});
    QCOMPARE(f.window.registry().activeWindowName(), ModelD);
    // A model whose window does not exist yet does nothing.
    f.entry("mnuoptutti")->trigger();
    QCOMPARE(f.window.registry().activeWindowName(), ModelD);
}

void TestMainWindow::windowMenuBringsWindowToFront() {
    Fixture f;
    f.entry("mnuop1cat")->trigger();
    // mnumaz opens the technicians' archive, whose Window entry is mnuf50.
    f.entry("mnumaz")->trigger();
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf50"});
    f.entry("mnuf2")->trigger();
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf2"});
    // Model D's sub-window is the workspace's active one.
    QCOMPARE(f.window.workspace()->activeSubWindow()->widget(), f.child(ModelD));
    // Choosing the entry of the window already in front keeps it ticked.
    f.entry("mnuf2")->trigger();
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf2"});
    // The information window's entry only reflects its state.
    f.entry("mnuf0")->trigger();
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf2"});
    // Bringing Model D forward deactivated the technicians once; triggering mnuf0 added no further
    // deactivation.
    QCOMPARE(f.child(Technicians)->deactivations, 1);
}

void TestMainWindow::windowThatComesBackIsMaximised() {
    Fixture f;
    f.entry("mnumaz")->trigger();
    // mnumcat opens the firms on top of the technicians.
    f.entry("mnumcat")->trigger();
    // Closing the firms brings the technicians back, then the information window.
    for (const QString& back : {Technicians, Information}) {
        f.entry("mnufchiudi")->trigger();
        QMdiSubWindow* front = f.window.workspace()->activeSubWindow();
        QVERIFY(front);
        // The window come back is, in turn, the technicians and then the information window.
        QCOMPARE(front->widget()->objectName(), back);
        QVERIFY(front->isMaximized());
        // Maximised to fill the workspace viewport exactly.
        QCOMPARE(front->size(), f.window.workspace()->viewport()->size());
    }
}

void TestMainWindow::closingCommonDataUnloadsTheWorkWindows() {
    Fixture f;
    f.entry("mnuop1cat")->trigger();
    f.entry("mnuopgeologo")->trigger();
    f.entry("mnumaz")->trigger();
    // The unload counters are taken before the close and read through afterwards, once the windows
    // are unloaded.
    const auto modelUnloads = f.child(ModelD)->unloads;
    const auto a5Unloads = f.child(ModelA5)->unloads;
    // Common data brought forward so the close command applies to it.
    f.entry("mnuf1")->trigger();
    f.dialogs.questionAnswers.enqueue(true);
    f.entry("mnufchiudi")->trigger();
    QCOMPARE(f.dialogs.questions(),
             QStringList{"Sei sicuro di voler continuare e chiudere anche la finestra dei dati "
                         "comuni?"});
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("Conferma di chiusura"));
    // Model D and Model A5 each unloaded once along with the common data.
    QCOMPARE(*modelUnloads, 1);
    QCOMPARE(*a5Unloads, 1);
    // Only the information window and the technicians remain.
    QCOMPARE(f.visibleEntries(), (QStringList{"mnuf0", "mnuf50"}));
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf50"});
}

void TestMainWindow::closeCommand_data() {
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("visibleAfter");
    // The entries open before the close.
    const QStringList all{"mnuf0", "mnuf1", "mnuf2", "mnuf50"};
    // Closing an archive leaves the model windows.
    QTest::newRow("archive only") << Technicians << false << QStringList{"mnuf0", "mnuf1", "mnuf2"};
    QTest::newRow("model only") << ModelD << false << QStringList{"mnuf0", "mnuf1", "mnuf50"};
    // No to the question keeps everything open.
    QTest::newRow("common data, No") << WindowNames::CommonData << false << all;
    QTest::newRow("common data, Yes")
        << WindowNames::CommonData << true << QStringList{"mnuf0", "mnuf50"};
}

void TestMainWindow::closeCommand() {
    QFETCH(QString, active);
    QFETCH(bool, answer);
    QFETCH(QStringList, visibleAfter);
    Fixture f;
    f.entry("mnumaz")->trigger();
    f.entry("mnuop1cat")->trigger();
    f.window.showWindow(active);
    f.dialogs.questionAnswers.enqueue(answer);
    f.entry("mnufchiudi")->trigger();
    QCOMPARE(f.visibleEntries(), visibleAfter);
    // Whatever was closed, exactly one entry is ticked.
    QCOMPARE(f.tickedEntries().size(), 1);
}

void TestMainWindow::closingLastWindowReturnsToInformation() {
    Fixture f;
    // Close with only the information window present does nothing.
    f.entry("mnufchiudi")->trigger();
    QCOMPARE(f.window.registry().activeWindowName(), Information);
    QVERIFY(f.dialogs.questions().isEmpty());

    f.entry("mnuautcomuni")->trigger();
    // 1 while common data is active, 0 for the information window.
    QCOMPARE(programValues().activeWindowKind, 1);
    f.entry("mnumcat")->trigger();
    // Closing the firms needs no question; common data comes forward.
    f.entry("mnufchiudi")->trigger();
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf1"});
    // Closing common data asks; Yes returns to the information window.
    f.dialogs.questionAnswers.enqueue(true);
    f.entry("mnufchiudi")->trigger();
    QCOMPARE(f.tickedEntries(), QStringList{"mnuf0"});
    QCOMPARE(programValues().activeWindowKind, 0);
}

void TestMainWindow::newWorkWithoutQuestionAfterStartUp() {
    Fixture f;
    // Right after start-up there is no work to lose, so nothing is asked.
    f.entry("mnufnuovo")->trigger();
    QVERIFY(f.dialogs.questions().isEmpty());
    QCOMPARE(f.window.registry().activeWindowName(), WindowNames::CommonData);
    QCOMPARE(programValues().activeWindowKind, 1);
}

void TestMainWindow::newWorkAsksAndReopensFresh_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestMainWindow::newWorkAsksAndReopensFresh() {
    QFETCH(bool, answer);
    Fixture f;
    f.entry("mnuop1cat")->trigger();
    // Print-all opened too; its entry mnuf12 stays visible when the answer is No.
    f.entry("mnuopstampatutti")->trigger();
    f.entry("mnumaz")->trigger();
    f.entry("mnuf1")->trigger();
    const TestChildWindow* before = f.child(WindowNames::CommonData);
    const auto unloads = before->unloads;
    f.dialogs.questionAnswers.enqueue(answer);
    f.entry("mnufnuovo")->trigger();
    QCOMPARE(
        f.dialogs.questions(),
        QStringList{"L'operazione chiuderà tutte le finestre. Sei sicuro di voler continuare?"});
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("Conferma di nuovo lavoro"));
    if (answer) {
        // Yes unloads the old common data window and shows a new one; the models and print-all go,
        // the technicians stay.
        QCOMPARE(*unloads, 1);
        QCOMPARE(f.visibleEntries(), (QStringList{"mnuf0", "mnuf1", "mnuf50"}));
        QCOMPARE(f.tickedEntries(), QStringList{"mnuf1"});
        QVERIFY(f.child(WindowNames::CommonData)->isVisible());
    } else {
        QCOMPARE(*unloads, 0);
        // No keeps the very same window object.
        QCOMPARE(f.child(WindowNames::CommonData), before);
        QCOMPARE(f.visibleEntries(), (QStringList{"mnuf0", "mnuf1", "mnuf2", "mnuf12", "mnuf50"}));
    }
}

void TestMainWindow::viewMenuTogglesBars() {
    Fixture f;
    // Both bars start visible and ticked.
    QVERIFY(f.entry("mnubarrast")->isChecked());
    QVERIFY(f.entry("mnubarrastr")->isChecked());
    f.entry("mnubarrast")->trigger();
    QVERIFY(!f.window.statusBar()->isVisible());
    f.entry("mnubarrast")->trigger();
    QVERIFY(f.window.statusBar()->isVisible());
    f.entry("mnubarrastr")->trigger();
    QVERIFY(!f.window.toolbarStrip()->isVisible());
    QVERIFY(!f.entry("mnubarrastr")->isChecked());
    f.entry("mnubarrastr")->trigger();
    QVERIFY(f.window.toolbarStrip()->isVisible());
}

void TestMainWindow::printModePairFollowsChoice() {
    Fixture f;
    f.entry("mnumprest")->trigger();
    QCOMPARE(programValues().printMode, 1);
    QVERIFY(f.entry("mnumprest")->isChecked());
    QVERIFY(!f.entry("mnumstampamod")->isChecked());
    // Choosing the ticked entry again keeps it ticked.
    f.entry("mnumprest")->trigger();
    QVERIFY(f.entry("mnumprest")->isChecked());
    f.entry("mnumstampamod")->trigger();
    QCOMPARE(programValues().printMode, 2);
    QVERIFY(!f.entry("mnumprest")->isChecked());
    QVERIFY(f.entry("mnumstampamod")->isChecked());
}

void TestMainWindow::aboutBoxIsModelessAndSingle() {
    Fixture f;
    f.entry("mnuinf")->trigger();
    // Found by object name as a child of the main window.
    auto* about = f.window.findChild<QDialog*>(QStringLiteral("frmpcc"));
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), QStringLiteral("Informazioni"));
    f.entry("mnuinf")->trigger();
    // A second trigger reuses the open box.
    QCOMPARE(f.window.findChildren<QDialog*>(QStringLiteral("frmpcc")).size(), 1);
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(ok && ok->isDefault());
    // Return presses the default OK button, which hides the box.
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(!about->isVisible());
}

void TestMainWindow::exitUnloadsEveryWindow() {
    Fixture f;
    f.entry("mnuop1cat")->trigger();
    f.entry("mnumaz")->trigger();
    const auto modelUnloads = f.child(ModelD)->unloads;
    const auto archiveUnloads = f.child(Technicians)->unloads;
    // Exit unloads each open window once and asks nothing.
    f.entry("mnufesci")->trigger();
    QCOMPARE(*modelUnloads, 1);
    QCOMPARE(*archiveUnloads, 1);
    QVERIFY(!f.window.isVisible());
    QVERIFY(f.dialogs.questions().isEmpty());
}

void TestMainWindow::printSettingsFromTheMenu() {
    Fixture f;
    // Clears what start-up left, so the queues and shown entries below belong to this test only.
    f.dialogs.clear();
    f.dialogs.inputAnswers.enqueue(QStringLiteral("15"));
    f.entry("mnumspecroc")->trigger();
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("SPESSORE LINEE CROCETTE"));
    // The default offered is the current width with a leading space.
    QCOMPARE(f.dialogs.shown.last().defaultAnswer, QStringLiteral(" 2"));
    QCOMPARE(programValues().crossLineWidth, 15);
    QCOMPARE(f.appDir.read(QStringLiteral("specroc")), QByteArray("15\r\n"));
    // Cancel leaves width and file as they were.
    f.entry("mnumspecroc")->trigger();
    // No input was queued, so the second trigger cancelled and nothing changed.
    QCOMPARE(programValues().crossLineWidth, 15);
    QCOMPARE(f.appDir.read(QStringLiteral("specroc")), QByteArray("15\r\n"));

    f.dialogs.inputAnswers.enqueue(QStringLiteral("-3.5"));
    f.entry("mnumscrocvert3")->trigger();
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("SCOSTAMENTO Y DELLE CROCETTE"));
    // -3.5 becomes -4 and, below, 12.7 becomes 12: both rounded down.
    QCOMPARE(programValues().printOffsets.crossYMiddle, -4);
    f.dialogs.inputAnswers.enqueue(QStringLiteral("12.7"));
    f.entry("mnumtestoorizz")->trigger();
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("SCOSTAMENTO X DEI TESTI"));
    QCOMPARE(programValues().printOffsets.textX, 12);
    // Print mode 1, so that it is stored too.
    f.entry("mnumprest")->trigger();

    // The next start finds the printer as it was calibrated.
    const QByteArray stored = f.appDir.read(QStringLiteral("specroc"));
    // One value per CR LF line: width 15, then mode 1, then the offsets, with -4 and 12 in their
    // places.
    QCOMPARE(stored, QByteArray("15\r\n1\r\n0\r\n0\r\n-4\r\n0\r\n12\r\n0\r\n0\r\n0\r\n"));
    // A second fixture over the stored bytes, as the next start would read them.
    Fixture next(&stored);
    QCOMPARE(programValues().printMode, 1);
    QVERIFY(next.entry("mnumprest")->isChecked());
    QVERIFY(!next.entry("mnumstampamod")->isChecked());
    QCOMPARE(programValues().printOffsets.crossYMiddle, -4);
    QCOMPARE(programValues().printOffsets.textX, 12);
    QCOMPARE(programValues().crossLineWidth, 15);
}

void TestMainWindow::printCommandsFollowTheActiveWindow() {
    Fixture f;
    // Counts the setup and print requests, read below by kind.
    RecordingPrintOutput output;
    // The information window active: the dialog, then nothing printed.
    f.entry("mnufstampa")->trigger();
    QCOMPARE(output.count(RecordingPrintOutput::Kind::Setup), 1);
    QCOMPARE(output.count(RecordingPrintOutput::Kind::Print), 0);
    // The common data window active: the message, no dialog.
    f.entry("mnuautcomuni")->trigger();
    f.dialogs.clear();
    // With common data active the print command shows a message and opens no printer setup.
    f.entry("mnufstampa")->trigger();
    QCOMPARE(f.dialogs.messages(),
             QStringList{"Non c'è nulla da stampare dalla pagina delle informazioni comuni."});
    QCOMPARE(output.count(RecordingPrintOutput::Kind::Setup), 1);
    // The toolbar's print request gives the same message a second time.
    emit f.window.toolbarPrintRequested();
    QCOMPARE(f.dialogs.messages().size(), 2);
    QCOMPARE(output.count(RecordingPrintOutput::Kind::Print), 0);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
