/*
 * Tests, through the main window and its work session, when the open work counts as changed and
 * what follows from that. It covers which windows' values join the work and its filing, the
 * question asked before unsaved changes are left and each answer to it, the title and its modified
 * marker, the recent works list and how it is read at start-up, where file choosers start, and the
 * File shortcuts. Each test builds its own Fixture, or a bare MainWindow with the program windows
 * registered, and drives it by triggering menu entries, clicking and typing. ScriptedDialogs
 * answers from queues filled beforehand and records each dialog it shows, so answers must be
 * queued before the command that asks, in the order the questions of each kind come.
 */
#include "core/check/workcheck.h"
#include "core/practice/rolelists.h"
#include "core/program/windowcatalog.h"
#include "core/work/dossierexport.h"
#include "core/work/workfile.h"
#include "forms/forms.h"
#include "forms/printall/ui/printallwindow.h"
#include "support/formnames.h"
#include "support/programfixture.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>

namespace W = WindowNames;
using Choice = Dialogs::Choice;

namespace {

// The program over a fresh working folder, a new work open with its common
// data window.
struct Fixture : WorkingFolder, ProgramFixture {
    // Shows the window, starts it up and opens a new work, then clears the scripted dialogs so
    // that later checks on what was shown start from what the test itself provokes.
    Fixture() {
        window.show();
        window.startUp();
        window.newWork();
        dialogs.clear();
    }
    // Finds a line edit by object name inside the common data window; gives nullptr when that
    // window is not in the registry or has no such child.
    QLineEdit* field(const QString& name) const {
        ChildWindow* common = window.registry().window(W::CommonData);
        return common ? common->findChild<QLineEdit*>(name) : nullptr;
    }
    // Types as the user does, keys and all.
    void type(const QString& name, const QString& text) const {
        QLineEdit* edit = field(name);
        // A failing QVERIFY returns only from this helper: the failure is recorded, but the
        // calling test carries on past the call.
        QVERIFY(edit);
        edit->setFocus();
        // Entering a box selects its text: type after it.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, text);
    }
    QString comune() const { return field(QStringLiteral("txtcomune"))->text(); }
    // The sample practice, opened without the question about closing windows.
    bool openSample() const {
        // The two adjacent literals are joined at compile time, so the path is fixed by the
        // build's source folder.
        return session->openFile(QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia"),
                                 false);
    }
    // Every file a test writes goes inside the fixture's temporary working folder.
    QString path(const QString& name) const { return appDir.filePath(name); }
    // The entry is looked up by its object name and must exist; triggering it runs the command
    // just as a menu click would.
    void trigger(const QString& entry) const { window.entry(entry)->trigger(); }
};

} // namespace

// Qt Test case: each private slot is a test, and a slot ending in _data supplies the rows that
// QTest runs the slot of the same name once for, read with QFETCH.
class TestWorkChanges : public QObject {
    Q_OBJECT
private slots:
    void openingWindowsChangesNothing();
    void closingAWindowKeepsWhatItHeld_data();
    void closingAWindowKeepsWhatItHeld();
    void lookedAtFormsJoinNeitherTheWorkNorItsFiling();
    void aFiledFormLookedAtIsTheWorks_data();
    void aFiledFormLookedAtIsTheWorks();
    void aNewWorkNamesNobody_data();
    void aNewWorkNamesNobody();
    void theTicksOfPrintAllAreTheWorks();
    void leavingChangesAsksFirst_data();
    void leavingChangesAsksFirst();
    void answersToTheQuestion_data();
    void answersToTheQuestion();
    void savingOrTypingBackClearsTheChange();
    void memorySlotsAreChangesToo();
    void titleFollowsTheWork();
    void theAsteriskOutlivesWindowChanges_data();
    void theAsteriskOutlivesWindowChanges();
    void recentWorksInTheFileMenu();
    void theRecentListIsReadOnlyAsFarAsItNeeds_data();
    void theRecentListIsReadOnlyAsFarAsItNeeds();
    void fileChoosersStartWhereTheLastWorkWas();
    void shortcutsOnTheFileEntries_data();
    void shortcutsOnTheFileEntries();
};

// Opening two forms and closing one must leave both the session and the window's modified flag
// off, so closing the main window succeeds without showing any dialog.
void TestWorkChanges::openingWindowsChangesNothing() {
    Fixture f;
    f.window.openModelWindow(W::ModelD);
    f.window.openModelWindow(W::ModelA3);
    f.window.closeActiveWindow();
    QVERIFY(!f.session->isModified());
    QVERIFY(!f.window.isWindowModified());
    // Nothing to lose: Esci asks nothing and the program ends.
    QVERIFY(f.window.close());
    QVERIFY(f.dialogs.shown.isEmpty());
}

// Forms opened only to be looked at must stay out of the work, its saved file, its dossier and its
// Print All ticks; typing into one of them is what makes it part of the work.
void TestWorkChanges::lookedAtFormsJoinNeitherTheWorkNorItsFiling() {
    Fixture f;
    QVERIFY(f.openSample());
    const WorkFile opened = f.session->currentWork();
    // The sample holds B9/B10 of its own; these it does not.
    const QStringList lookedAt{W::ModelA7, W::ModelA8, W::MinorWorksRequest, W::ModelA10};
    for (const QString& window : lookedAt)
        f.window.openModelWindow(window);
    for (const QString& window : lookedAt) {
        QVERIFY(f.window.registry().isLoaded(window));
        QVERIFY(!f.session->holdsWork(window));
    }
    QVERIFY(!f.session->isModified());
    // Comparing the written bytes, not just the window list, catches any field or window that
    // opening might have added.
    QCOMPARE(workFileBytes(f.session->currentWork()), workFileBytes(opened));

    // The dossier is the sample's, with nothing looked at in it.
    const DossierExportResult result = exportDossier(programForms(), f.session->currentWork(),
                                                     f.path(QStringLiteral("fascicolo")), {});
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.files.size(), 11);
    f.window.openModelWindow(W::PrintAll);
    auto* printAll = static_cast<PrintAllWindow*>(f.window.registry().window(W::PrintAll));
    // Row 11 is the A7 row, which the later tests click to file A7; the rows looked at stay
    // unticked while the sample's own ticks remain.
    for (const int row : {11, 12, 14, 15})
        QVERIFY(!printAll->tickedRows().contains(row));
    for (const int row : {1, 16})
        QVERIFY(printAll->tickedRows().contains(row));

    // Saved, the work keeps none of them; typed into, a window joins it.
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("lavoro.pratelia"))));
    const WorkFile saved = readWorkFile(f.path(QStringLiteral("lavoro.pratelia"))).work.value();
    for (const QString& window : lookedAt)
        QVERIFY(!saved.windows.contains(window));
    // setText is enough, with no key events: the text change itself is what makes the window join
    // the work, mark it modified and appear in the current work.
    f.window.registry()
        .window(W::ModelA8)
        ->findChild<QLineEdit*>()
        ->setText(QStringLiteral("1234"));
    QVERIFY(f.session->holdsWork(W::ModelA8));
    QVERIFY(f.session->isModified());
    QVERIFY(f.session->currentWork().windows.contains(W::ModelA8));
}

// Runs the test with A7 either still open or unloaded at the time of saving.
void TestWorkChanges::aFiledFormLookedAtIsTheWorks_data() {
    QTest::addColumn<bool>("closedBeforeSaving");
    QTest::newRow("window open") << false;
    QTest::newRow("window closed") << true;
}

// Ticking a looked-at form in Print All makes it part of the work at once, and its values must
// survive a save and reopen even when its window was unloaded first.
void TestWorkChanges::aFiledFormLookedAtIsTheWorks() {
    QFETCH(bool, closedBeforeSaving);
    Fixture f;
    QVERIFY(f.openSample());
    // A7 is opened only to be looked at, then ticked for filing.
    f.window.openModelWindow(W::ModelA7);
    f.window.openModelWindow(W::PrintAll);
    auto* printAll = static_cast<PrintAllWindow*>(f.window.registry().window(W::PrintAll));
    printAll->rowBox(11)->click();
    QVERIFY(printAll->tickedRows().contains(11));
    QVERIFY(f.session->holdsWork(W::ModelA7));
    if (closedBeforeSaving)
        f.window.registry().unload(W::ModelA7);
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("lavoro.pratelia"))));

    // Opened again, the form the work files is part of it: nothing says its
    // window was never loaded, and it prints what it held.
    f.dialogs.questionAnswers.enqueue(true);
    f.window.newWork();
    QVERIFY(f.session->openFile(f.path(QStringLiteral("lavoro.pratelia")), false));
    QVERIFY(f.session->currentWork().windows.contains(W::ModelA7));
    // Only that exact problem text fails the test, so other findings about A7, such as the missing
    // tester, do not.
    const QList<Finding> findings = checkWorkFile(programForms(), f.session->currentWork());
    for (const Finding& finding : findings)
        QVERIFY2(finding.problem != QStringLiteral("non è caricata"),
                 qPrintable(findingLine(finding)));
}

// Runs the new work with either the common data window or the information window active, so the
// reset cannot depend on which one is in front.
void TestWorkChanges::aNewWorkNamesNobody_data() {
    QTest::addColumn<bool>("informationLast");
    QTest::newRow("common data active") << false;
    QTest::newRow("information window active") << true;
}

void TestWorkChanges::aNewWorkNamesNobody() {
    QFETCH(bool, informationLast);
    Fixture f;
    QVERIFY(f.openSample());
    // A filled client slot before the new work is what makes the later emptiness of the memory a
    // real reset.
    QVERIFY(programValues().practiceMemory.slotFilled(ArchiveKind::Clients, 1));
    if (informationLast)
        f.window.showWindow(W::Information);
    f.dialogs.questionAnswers.enqueue(true);
    f.window.newWork();
    // The sample is unmodified, so only the new work's own question is shown, with no save
    // question before it.
    QCOMPARE(f.dialogs.shown.size(), 1);

    // Neither the lists nor the memory keep the sample's people and firm.
    QCOMPARE(programValues().practiceMemory, PracticeMemory());
    ChildWindow* common = f.window.registry().window(W::CommonData);
    QVERIFY(common);
    // Every people list's combo box in common data must be blank; trimming means text made only of
    // spaces also counts as blank.
    for (const PeopleList& list : peopleLists()) {
        const auto* box = common->findChild<QComboBox*>(list.name);
        QVERIFY2(box, qPrintable(list.name));
        QVERIFY2(box->currentText().trimmed().isEmpty(), qPrintable(box->currentText()));
    }
    // The sample's ModelD form window does not stay loaded into the new work.
    QVERIFY(!f.window.registry().isLoaded(W::ModelD));

    // Saved, the new work stores nobody of the old one.
    f.type(QStringLiteral("txtcomune"), QStringLiteral("Nola"));
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("nuovo.pratelia"))));
    const WorkFile saved = readWorkFile(f.path(QStringLiteral("nuovo.pratelia"))).work.value();
    QCOMPARE(saved.memory, PracticeMemory());
    QCOMPARE(saved.windows.value(W::CommonData).value(QStringLiteral("txtcomune")).toString(),
             QStringLiteral("Nola"));
    // Only the window typed into is stored, so the saved keys are exactly the common data window.
    QCOMPARE(QStringList(saved.windows.keys()), QStringList{W::CommonData});
}

// The Print All ticks are a choice of the work: absent until the user clicks, then saved,
// reopened, shown again and used for the dossier.
void TestWorkChanges::theTicksOfPrintAllAreTheWorks() {
    Fixture f;
    QVERIFY(f.openSample());
    f.window.openModelWindow(W::PrintAll);
    auto* printAll = static_cast<PrintAllWindow*>(f.window.registry().window(W::PrintAll));
    // With no click yet, filing() is empty and the work unmodified, so the default ticks are not a
    // choice the work stores.
    const QList<int> byDefault = printAll->tickedRows();
    QVERIFY(!f.session->filing());
    QVERIFY(!f.session->isModified());

    // The user files A7 and leaves out A5, by clicking.
    printAll->rowBox(11)->click();
    printAll->rowBox(9)->click();
    // The expected filing is the defaults minus row 9 plus row 11, sorted, because filing() gives
    // the rows in ascending order; for example, defaults {1, 9, 16} would give {1, 11, 16}.
    QList<int> chosen = byDefault;
    chosen.removeAll(9);
    chosen << 11;
    std::sort(chosen.begin(), chosen.end());
    QCOMPARE(f.session->filing(), std::optional<QList<int>>(chosen));
    QVERIFY(f.session->isModified());
    // The check looks at what is filed: A7 without a tester.
    const QList<Finding> findings = checkWorkFile(programForms(), f.session->currentWork());
    QVERIFY(std::any_of(findings.cbegin(), findings.cend(), [](const Finding& finding) {
        return finding.subject.startsWith(QStringLiteral("Mod. A7")) &&
               finding.problem.contains(QStringLiteral("nessuno indicato"));
    }));

    // Saved and opened again, the work files what was ticked.
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("lavoro.pratelia"))));
    // The save just done leaves nothing unsaved, so only the new work's question is answered; the
    // new work then files nothing.
    f.dialogs.questionAnswers.enqueue(true);
    f.window.newWork();
    QVERIFY(!f.session->filing());
    QVERIFY(f.session->openFile(f.path(QStringLiteral("lavoro.pratelia")), false));
    QCOMPARE(f.session->filing(), std::optional<QList<int>>(chosen));
    f.window.openModelWindow(W::PrintAll);
    printAll = static_cast<PrintAllWindow*>(f.window.registry().window(W::PrintAll));
    // The reopened Print All window shows the same ticks as the stored filing, not its defaults.
    QCOMPARE(printAll->tickedRows(), chosen);
    const DossierExportResult result = exportDossier(programForms(), f.session->currentWork(),
                                                     f.path(QStringLiteral("fascicolo")), {});
    QVERIFY2(result.ok, qPrintable(result.error));
    // Dossier files are matched by a substring of their names: one must contain A7 and none A5.
    QVERIFY(std::any_of(result.files.cbegin(), result.files.cend(),
                        [](const QString& file) { return file.contains(QStringLiteral("A7")); }));
    QVERIFY(std::none_of(result.files.cbegin(), result.files.cend(),
                         [](const QString& file) { return file.contains(QStringLiteral("A5")); }));
}

// Three File entries given by object name, plus an empty command that stands for closing the main
// window itself.
void TestWorkChanges::leavingChangesAsksFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Esci") << "mnufesci";
    QTest::newRow("Nuovo lavoro") << "mnufnuovo";
    QTest::newRow("Apri lavoro") << "mnufapri";
    QTest::newRow("closing the main window") << "";
}

// Cancelling the save question must leave everything as it was, whatever command asked it.
void TestWorkChanges::leavingChangesAsksFirst() {
    QFETCH(QString, command);
    Fixture f;
    f.type(QStringLiteral("txtcomune"), QStringLiteral("Ercolano"));
    QVERIFY(f.session->isModified());
    f.dialogs.choiceAnswers.enqueue(Choice::Cancel);
    if (command.isEmpty())
        QVERIFY(!f.window.close());
    else
        f.trigger(command);

    // Asked before anything else, and Annulla stops the command there.
    QCOMPARE(f.dialogs.shown.size(), 1);
    QCOMPARE(f.dialogs.shown.first().kind, ScriptedDialogs::Kind::Choice);
    QCOMPARE(f.dialogs.shown.first().text,
             QStringLiteral("Il lavoro corrente contiene modifiche non salvate. Salvarle prima di "
                            "continuare?"));
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.comune(), QStringLiteral("Ercolano"));
    QVERIFY(f.session->isModified());
}

// Each row pairs an answer to the save question with whether the command then goes on and whether
// a file is written.
void TestWorkChanges::answersToTheQuestion_data() {
    QTest::addColumn<Choice>("answer");
    QTest::addColumn<QString>("saveAs"); // the Salva con nome answer; empty: cancelled
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Sì, saved under a name") << Choice::Yes << "pratica" << true << true;
    // With Sì but no name given, the save does not happen and the new work never starts.
    QTest::newRow("Sì, the name not given") << Choice::Yes << "" << false << false;
    QTest::newRow("No") << Choice::No << "" << true << false;
}

// Triggers Nuovo lavoro over a typed change and checks each answer's outcome on the dialogs, the
// field, the disk and the modified state.
void TestWorkChanges::answersToTheQuestion() {
    QFETCH(Choice, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    Fixture f;
    f.type(QStringLiteral("txtcomune"), QStringLiteral("Ercolano"));
    f.dialogs.choiceAnswers.enqueue(answer);
    if (!saveAs.isEmpty())
        f.dialogs.fileAnswers.enqueue(f.path(saveAs));
    f.dialogs.questionAnswers.enqueue(true); // the question of Nuovo lavoro itself
    f.trigger(QStringLiteral("mnufnuovo"));

    // The question of Nuovo lavoro comes only when the command goes on.
    QCOMPARE(f.dialogs.questions().size(), goesOn ? 1 : 0);
    // When the command goes on, the new work's field is empty; when it stops, the typed value is
    // still there.
    QCOMPARE(f.comune(), goesOn ? QString() : QStringLiteral("Ercolano"));
    // The answer was the bare name pratica, yet the file checked is pratica.pratelia: the save
    // adds the extension.
    QCOMPARE(f.appDir.exists(QStringLiteral("pratica.pratelia")), saved);
    if (saved)
        QVERIFY(f.appDir.read(QStringLiteral("pratica.pratelia")).contains("Ercolano"));
    // The work stays modified only when the command stopped before replacing it.
    QCOMPARE(f.session->isModified(), !goesOn);
}

// Three ways of closing ModelD: its own button, File > Chiudi, or closing through the common data
// window after its question.
void TestWorkChanges::closingAWindowKeepsWhatItHeld_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("its Esci button") << "Esci";
    QTest::newRow("File > Chiudi") << "Chiudi";
    QTest::newRow("with the common data") << "common data";
}

// A form closed after being typed into keeps its values in the work and reopens with them, while a
// form only looked at adds nothing.
void TestWorkChanges::closingAWindowKeepsWhatItHeld() {
    QFETCH(QString, how);
    Fixture f;
    // A3 is opened and closed untouched, so the later check can show that looking at a form adds
    // nothing.
    f.window.openModelWindow(W::ModelA3);
    f.window.closeActiveWindow();
    f.window.openModelWindow(W::ModelD);
    ChildWindow* modelD = f.window.registry().window(W::ModelD);
    QVERIFY(modelD);
    auto* drawings = modelD->findChild<QLineEdit*>(QStringLiteral("Text21"));
    QVERIFY(drawings);
    drawings->setText(QStringLiteral("56"));
    QVERIFY(f.session->isModified());

    if (how == QLatin1String("Esci")) {
        // Command2 is ModelD's own Esci button, found by its object name.
        auto* exit = modelD->findChild<QPushButton*>(QStringLiteral("Command2"));
        QVERIFY(exit);
        exit->click();
    } else if (how == QLatin1String("Chiudi")) {
        f.window.closeActiveWindow();
    } else {
        // Closing the common data window asks a question; answering yes is expected to take ModelD
        // away with it.
        f.dialogs.questionAnswers.enqueue(true);
        f.window.registry().show(W::CommonData);
        f.window.closeActiveWindow();
    }
    // QTRY_VERIFY processes events and retries until the window is gone, as closing may finish
    // only after events run.
    QTRY_VERIFY(!f.window.registry().isLoaded(W::ModelD));
    // Nothing was lost: still a change of the work, in what a save or the
    // recovery copy would write.
    QVERIFY(f.session->isModified());
    // The stored value is the JSON string 56, read from the current work rather than from any
    // window.
    QCOMPARE(f.session->currentWork().windows.value(W::ModelD).value(QStringLiteral("Text21")),
             QJsonValue(QStringLiteral("56")));
    // A window only looked at adds nothing.
    QVERIFY(!f.session->currentWork().windows.contains(W::ModelA3));

    // Reopening fills the field back from the work, and the work stays modified.
    f.window.openModelWindow(W::ModelD);
    modelD = f.window.registry().window(W::ModelD);
    QCOMPARE(modelD->findChild<QLineEdit*>(QStringLiteral("Text21"))->text(), QStringLiteral("56"));
    QVERIFY(f.session->isModified());

    // A new work starts without them.
    f.dialogs.choiceAnswers.enqueue(Choice::No);
    f.dialogs.questionAnswers.enqueue(true);
    f.window.newWork();
    QVERIFY(!f.session->currentWork().windows.contains(W::ModelD));
    QVERIFY(!f.session->isModified());
}

// The work counts as changed only while it differs from what was saved, so a save or typing the
// change back both clear the flag.
void TestWorkChanges::savingOrTypingBackClearsTheChange() {
    Fixture f;
    f.type(QStringLiteral("txtcomune"), QStringLiteral("Ercolano"));
    // The modified flag may update only after events run, hence the retrying check.
    QTRY_VERIFY(f.window.isWindowModified());
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("a.pratelia"))));
    QVERIFY(!f.session->isModified());
    QVERIFY(!f.window.isWindowModified());

    // One x typed and then deleted brings the field back to its saved value, which must clear the
    // flag on its own.
    f.type(QStringLiteral("txtcomune"), QStringLiteral("x"));
    QTRY_VERIFY(f.window.isWindowModified());
    QTest::keyClick(f.field(QStringLiteral("txtcomune")), Qt::Key_Backspace);
    QTRY_VERIFY(!f.window.isWindowModified());

    // A window of the stored work that is closed is no change: the work
    // keeps its values.
    f.window.openModelWindow(W::ModelD);
    f.window.registry()
        .window(W::ModelD)
        ->findChild<QLineEdit*>(QStringLiteral("Text21"))
        ->setText(QStringLiteral("12"));
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("a.pratelia"))));
    f.window.closeActiveWindow();
    QVERIFY(!f.session->isModified());
    QVERIFY(f.session->currentWork().windows.contains(W::ModelD));
    f.window.openModelWindow(W::ModelD);
    QVERIFY(!f.session->isModified());
}

// The practice memory counts for the modified state: changing it marks the work, and putting back
// the default memory clears the mark.
void TestWorkChanges::memorySlotsAreChangesToo() {
    Fixture f;
    programValues().practiceMemory.setField(ArchiveKind::Technicians, 3, 1,
                                            QStringLiteral("Rossi"));
    QVERIFY(f.session->isModified());
    programValues().practiceMemory = PracticeMemory();
    QVERIFY(!f.session->isModified());

    // The archive window's button places a technician in the work's memory:
    // the title says so at once, with no other window touched.
    f.trigger(QStringLiteral("mnumaz"));
    ChildWindow* archive = f.window.registry().window(W::Technicians);
    QVERIFY(archive);
    archive->findChild<QLineEdit*>(QStringLiteral("txtcognome"))->setText(QStringLiteral("Rossi"));
    // Text typed into the archive window alone is not a change of the work.
    QVERIFY(!f.window.isWindowModified());
    archive->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    QTRY_VERIFY(f.window.isWindowModified());
}

// The title shows the work's name followed by the Qt modified placeholder [*]; after a save it
// shows the file name without its extension, and a new work shows Nuovo lavoro again.
void TestWorkChanges::titleFollowsTheWork() {
    Fixture f;
    // The workspace adds the caption of its maximised child after the title.
    const auto title = [&f] { return f.window.windowTitle(); };
    QVERIFY2(title().startsWith(QStringLiteral("Nuovo lavoro[*] - Pratelia - [")),
             qPrintable(title()));
    QVERIFY(!f.window.isWindowModified());
    f.type(QStringLiteral("txtcomune"), QStringLiteral("Ercolano"));
    QTRY_VERIFY(f.window.isWindowModified());

    // Saving as Villa Rossi.pratelia changes the title to Villa Rossi, space included.
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("Villa Rossi.pratelia"))));
    QVERIFY2(title().startsWith(QStringLiteral("Villa Rossi[*] - Pratelia - [")),
             qPrintable(title()));
    QVERIFY(!f.window.isWindowModified());

    f.dialogs.questionAnswers.enqueue(true);
    f.window.newWork();
    QVERIFY(title().startsWith(QStringLiteral("Nuovo lavoro[*] - Pratelia")));
}

// Three changes of child windows that each reshape the menu bar and maximised captions.
void TestWorkChanges::theAsteriskOutlivesWindowChanges_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("another model window opened") << "open";
    QTest::newRow("the next child window activated") << "next";
    QTest::newRow("a child window closed") << "close";
}

// The asterisk shown by the window system must follow the work through changes of the child
// windows, and leave only when the typing is undone.
void TestWorkChanges::theAsteriskOutlivesWindowChanges() {
    QFETCH(QString, change);
    Fixture f;
    f.window.openModelWindow(W::ModelD);
    f.window.showWindow(W::CommonData);
    // What the window system shows, the placeholder replaced.
    const auto shownTitle = [&f] { return f.window.windowHandle()->title(); };
    f.type(QStringLiteral("txtcomune"), QStringLiteral("Ercolano"));
    QTRY_VERIFY(f.window.isWindowModified());
    QVERIFY2(shownTitle().startsWith(QStringLiteral("Nuovo lavoro* - Pratelia")),
             qPrintable(shownTitle()));

    // The maximised child's buttons leave the menu bar and come back with the
    // next one: the work is as changed as it was.
    if (change == QLatin1String("open"))
        f.window.openModelWindow(W::ModelA3);
    else if (change == QLatin1String("next"))
        f.window.workspace()->activateNextSubWindow();
    else {
        f.window.showWindow(W::ModelD);
        f.window.closeActiveWindow();
    }
    QVERIFY(f.session->isModified());
    QVERIFY(f.window.isWindowModified());
    QVERIFY2(shownTitle().startsWith(QStringLiteral("Nuovo lavoro* - Pratelia")),
             qPrintable(shownTitle()));

    // More typing keeps it, and typing the change away clears it.
    f.window.showWindow(W::CommonData);
    f.type(QStringLiteral("txtcomune"), QStringLiteral("x"));
    // A fixed wait, since a retrying check cannot show that the flag stays set: any pending update
    // has time to run before the check.
    QTest::qWait(300);
    QVERIFY(f.window.isWindowModified());
    // Nine backspaces remove Ercolano (8 letters) and x (1), leaving the field as empty as the new
    // work began, so the flag must clear.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(f.field(QStringLiteral("txtcomune")), Qt::Key_Backspace);
    QTRY_VERIFY(!f.window.isWindowModified());
    QVERIFY2(shownTitle().startsWith(QStringLiteral("Nuovo lavoro - Pratelia")),
             qPrintable(shownTitle()));
}

// The recent works list fills from saves, caps its length, opens a work from an entry and moves it
// to the top, and is read back by the next start from the recenti file.
void TestWorkChanges::recentWorksInTheFileMenu() {
    QStringList saved;
    {
        Fixture f;
        // Typing appends to the field, so work i holds the digits 1 to i; prepending each path
        // keeps the newest first, with lavoro7 at index 0.
        for (int i = 1; i <= 7; ++i) {
            f.type(QStringLiteral("txtcomune"), QString::number(i));
            saved.prepend(f.path(QStringLiteral("lavoro%1.pratelia").arg(i)));
            QVERIFY(f.session->saveTo(saved.first()));
        }
        QCOMPARE(f.session->recentWorks(), saved.mid(0, RecentWorkCount));
        // The first entry shows a keyboard mnemonic with its number and only the file name, not
        // its folder.
        QCOMPARE(f.window.entry(QStringLiteral("mnufrecente1"))->text(),
                 QStringLiteral("&1 lavoro7.pratelia"));
        // Entry six exists and entry seven does not, so the menu shows no more than six works.
        QVERIFY(f.window.entry(QStringLiteral("mnufrecente6")));
        QVERIFY(!f.window.entry(QStringLiteral("mnufrecente7")));

        // An entry opens its work, after the usual questions.
        f.type(QStringLiteral("txtcomune"), QStringLiteral("!"));
        f.dialogs.choiceAnswers.enqueue(Choice::No);
        f.dialogs.questionAnswers.enqueue(true);
        // Entry 3 is saved.at(2), lavoro5.pratelia, whose field holds 12345.
        f.trigger(QStringLiteral("mnufrecente3"));
        QCOMPARE(f.comune(), QStringLiteral("12345"));
        QCOMPARE(f.session->currentPath(), saved.at(2));
        QCOMPARE(f.session->recentWorks().first(), saved.at(2));
        // The working folder of the next run is another: copy the list over.
        const QByteArray list = f.appDir.read(QStringLiteral("recenti"));
        TempAppDir next;
        next.write(QStringLiteral("recenti"), list);
        ScriptedDialogs dialogs;
        MainWindow window;
        registerProgramWindows(window);
        QCOMPARE(window.findChild<WorkSession*>()->recentWorks().first(), saved.at(2));
        QVERIFY(window.entry(QStringLiteral("mnufrecente6")));
    }
    // withRecentWork moves an existing path to the front without duplicating it: {a, b, c} with b
    // gives {b, a, c}.
    QCOMPARE(withRecentWork({"a", "b", "c"}, "b"), (QStringList{"b", "a", "c"}));
}

// Start-up files the list reader must cope with, each with the list expected from it.
void TestWorkChanges::theRecentListIsReadOnlyAsFarAsItNeeds_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("recent");
    // A 20 MiB run of x with no line end, longer than any path.
    const QByteArray huge(20 * 1024 * 1024, 'x');
    QTest::newRow("three works, then a line longer than any path")
        << QByteArray("/a.pratelia\n/b.pratelia\n/c.pratelia\n") + huge
        << QStringList{"/a.pratelia", "/b.pratelia", "/c.pratelia"};
    // An overlong line coming first leaves the list empty, even though a valid path follows it.
    QTest::newRow("a line longer than any path first") << huge + "\n/a.pratelia\n" << QStringList{};
    // Each 28-byte block holds an empty line and a repeated /2; over 100000 blocks, the list must
    // skip the empty line, drop the duplicate and stop at six entries.
    QTest::newRow("many works, then more than any list keeps")
        << QByteArray("/1\n/2\n\n/2\n/3\n/4\n/5\n/6\n/7\n").repeated(100000)
        << QStringList{"/1", "/2", "/3", "/4", "/5", "/6"};
    // This row gets a named pipe at the list's path instead of a file.
    QTest::newRow("a pipe") << QByteArray("pipe") << QStringList{};
}

// Builds only a MainWindow over a working folder holding the given recenti contents and compares
// the list it reads at start-up.
void TestWorkChanges::theRecentListIsReadOnlyAsFarAsItNeeds() {
    QFETCH(QByteArray, list);
    QFETCH(QStringList, recent);
    TempAppDir appDir;
    const QString path = appDir.filePath(QStringLiteral("recenti"));
    // A pipe would be waited on for ever when the program starts.
    if (list == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        appDir.write(QStringLiteral("recenti"), list);
    ScriptedDialogs dialogs;
    MainWindow window;
    registerProgramWindows(window);
    QCOMPARE(window.findChild<WorkSession*>()->recentWorks(), recent);
}

// A file chooser starts in the working folder until a work is saved, then in that work's folder;
// Salva con nome there proposes lavoro.pratelia.
void TestWorkChanges::fileChoosersStartWhereTheLastWorkWas() {
    Fixture f;
    const QString folder = f.path(QStringLiteral("pratiche"));
    QVERIFY(QDir().mkpath(folder));
    // Before any work: the working folder.
    f.trigger(QStringLiteral("mnufapri"));
    // The scripted file dialog records the chooser's starting place as its text.
    QCOMPARE(f.dialogs.shown.last().text, f.appDir.path());
    QVERIFY(f.session->saveTo(QDir(folder).filePath(QStringLiteral("casa.pratelia"))));
    f.trigger(QStringLiteral("mnufapri"));
    QCOMPARE(f.dialogs.shown.last().text, folder);
    f.dialogs.questionAnswers.enqueue(true);
    // After a new work, the folder of the last saved work is still remembered for the next
    // chooser.
    f.window.newWork();
    f.trigger(QStringLiteral("mnufsalnome"));
    QCOMPARE(f.dialogs.shown.last().text, QDir(folder).filePath(QStringLiteral("lavoro.pratelia")));
}

// Six File entries and the key sequence each must carry.
void TestWorkChanges::shortcutsOnTheFileEntries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Nuovo lavoro") << "mnufnuovo"
                                  << "Ctrl+N";
    QTest::newRow("Apri lavoro") << "mnufapri"
                                 << "Ctrl+O";
    QTest::newRow("Salva lavoro") << "mnufsalva"
                                  << "Ctrl+S";
    QTest::newRow("Salva con nome") << "mnufsalnome"
                                    << "Ctrl+Shift+S";
    QTest::newRow("Stampa") << "mnufstampa"
                            << "Ctrl+P";
    QTest::newRow("Esci") << "mnufesci"
                          << "Ctrl+Q";
}

// QKeySequence parses the portable text form, so the comparison does not depend on platform key
// names.
void TestWorkChanges::shortcutsOnTheFileEntries() {
    QFETCH(QString, entry);
    QFETCH(QString, keys);
    Fixture f;
    QCOMPARE(f.window.entry(entry)->shortcut(), QKeySequence(keys));
}

// QTEST_MAIN provides main, creating the application object and running every test; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWorkChanges)
#include "tst_workchanges.moc"
