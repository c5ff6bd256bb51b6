/*
 * Tests opening, saving and reopening work files through a program started as in normal use.
 * Fixture writes files in the work JSON shape: format tag, version 1, windows, and optionally
 * memory. The checks are that stored values come back exactly, that bad files change nothing, that
 * opening asks before closing the current work, that Save asks for a name or a new place when it
 * must, that the practice record travels with the file, and that a file changed by another copy is
 * not overwritten by plain Save. Dialog answers are queued before the action that asks, and each
 * dialog shown is recorded for checks.
 */
#include "shell/windowvalues.h"
#include "shell/worksession.h"

#include "core/program/windowcatalog.h"
#include "core/work/workfile.h"
#include "support/formnames.h"
#include "support/programfixture.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace W = WindowNames;

namespace {

// Bases are built in declaration order. WorkingFolder therefore exists before ProgramFixture is
// built and is destroyed after it.
struct Fixture : WorkingFolder, ProgramFixture {
    Fixture() { window.startUp(); }
    QString path(const QString& name) const { return appDir.filePath(name); }
    void writeWork(const QString& name, const QJsonObject& windows,
                   const QJsonObject& memory = {}) {
        // The memory key is written only when memory is given, so files without it are also
        // exercised.
        QJsonObject root{{"format", "pratelia-lavoro"}, {"version", 1}, {"windows", windows}};
        if (!memory.isEmpty())
            root.insert("memory", memory);
        appDir.write(name, QJsonDocument(root).toJson());
    }
};

} // namespace

class TestWorkSession : public QObject {
    Q_OBJECT
private slots:
    void everyStoredValueComesBack_data();
    void everyStoredValueComesBack();
    void memoryComesBackAsStored();
    void badFilesLeaveTheWorkAsItWas_data();
    void badFilesLeaveTheWorkAsItWas();
    void openAsksBeforeClosingTheWork();
    void saveWithoutNameAsksForOne();
    void saveToAFolderThatIsGoneAsksWhere();
    void thePracticeRecordStaysWithTheWork();
    void aFileAnotherCopyChangedIsNotOverwritten();
};

// The rows hold values that clicking could not produce: both exclusive boxes ticked, both options
// off, a long list with gaps and a title outside the list, and totals that do not add up. Each
// must come back as stored, not corrected or recomputed by the window.
void TestWorkSession::everyStoredValueComesBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QJsonObject>("values");
    QTest::newRow("common data, both exclusive boxes ticked")
        << W::CommonData
        << QJsonObject{{"cmbgenio", "Salerno"},
                       {"txtcomune", "Vietri sul Mare"},
                       {"txtoggetto", "Ampliamento"},
                       {"Check20", true},
                       {"Check21", true},
                       {"Check1", false},
                       {"txtgiorno", "31"},
                       {"txtmese", "12"},
                       {"txtanno", "1999"},
                       {"txtnprec4", "P-44"},
                       {"cmbinc1", "Geologo"},
                       {"Combo3", "Nessuno   In archivio   1900"}};
    QTest::newRow("Model D, values no click would give")
        << W::ModelD
        << QJsonObject{{"Text13", "N. 1234/2019"},
                       {"Text14", ""},
                       {"Option1", false},
                       {"Option2", false},
                       {"Check25", true},
                       {"Text1", "Verbale 7"},
                       {"Combo1", "Delegato non in elenco"}};
    QTest::newRow("Model A3") << W::ModelA3
                              << QJsonObject{{"txtPA", "Comune di Amalfi"},
                                             {"Check20", true},
                                             {"Check21", true},
                                             {"Option1", false},
                                             {"cmbElab", QJsonArray{"Pianta piano terra",
                                                                    "",
                                                                    "Sezione A-A",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "",
                                                                    "Titolo fuori elenco"}}};
    QTest::newRow("Model A5") << W::ModelA5
                              << QJsonObject{{"txtPA", "Provincia di Salerno"},
                                             {"cmbElab", QJsonArray{"Relazione geologica", "",
                                                                    "Tav. G2", "Altro"}},
                                             {"Option1", false},
                                             {"Option3", true}};
    QTest::newRow("Model A6") << W::ModelA6
                              << QJsonObject{{"txtdata", "1-2-2026"},
                                             {"Option1", false},
                                             {"Option2", true},
                                             {"txtnprec3", "P-3"}};
    QTest::newRow("Model A9, totals that do not add up")
        << W::ModelA9
        << QJsonObject{
               {"txtvolume1", " 1500"}, {"Option13", true},
               {"Option14", false},     {"txtcontr", QJsonArray{" 1", " 2", "", "", "", "", " 3"}},
               {"txttot1", " 999"},     {"txttot2", " 7"}};
}

// The window named by the row must be loaded with no message. Only the keys in the file are
// compared, since the window may add keys of its own.
void TestWorkSession::everyStoredValueComesBack() {
    QFETCH(QString, window);
    QFETCH(QJsonObject, values);
    Fixture f;
    f.writeWork(QStringLiteral("lavoro.pratelia"), QJsonObject{{window, values}});
    QVERIFY(f.session->openFile(f.path(QStringLiteral("lavoro.pratelia"))));
    QVERIFY(f.window.registry().isLoaded(window));
    QVERIFY(f.dialogs.messages().isEmpty());
    const QJsonObject saved = f.session->currentWork().windows.value(window);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QCOMPARE(saved.value(it.key()), it.value());

    // Saved and opened again, the whole object is unchanged.
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("copia.pratelia"))));
    // Opening over a loaded work asks for confirmation, so a yes is queued. After the save and
    // reopen, the whole object must equal what was read the first time, added keys included.
    f.dialogs.questionAnswers.enqueue(true);
    QVERIFY(f.session->openFile(f.path(QStringLiteral("copia.pratelia"))));
    QCOMPARE(f.session->currentWork().windows.value(window), saved);
}

// The stored texts include non-Latin letters and a symbol, so the encoding must survive the file.
void TestWorkSession::memoryComesBackAsStored() {
    Fixture f;
    programValues().practiceMemory.setField(ArchiveKind::Technicians, 5, u"cognome",
                                            QStringLiteral("Čapek ☺"));
    programValues().practiceMemory.setField(ArchiveKind::Clients, 8, u"pec",
                                            QStringLiteral("x@pec.it"));
    f.window.showWindow(W::CommonData);
    const PracticeMemory stored = programValues().practiceMemory;
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("m.pratelia"))));
    // Memory is emptied before reopening. The equality that follows can then only come from the
    // file.
    programValues().practiceMemory = PracticeMemory();
    f.dialogs.questionAnswers.enqueue(true);
    QVERIFY(f.session->openFile(f.path(QStringLiteral("m.pratelia"))));
    QCOMPARE(programValues().practiceMemory, stored);
}

// The three rows are text that is not JSON, a string where a box expects a boolean, and a version
// number above the one supported.
void TestWorkSession::badFilesLeaveTheWorkAsItWas_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("ciao");
    QTest::newRow("wrong type in a window")
        << QByteArray(R"({"format": "pratelia-lavoro", "version": 1,
                          "windows": {"frmAutComuni": {"Check1": "sì"}}})");
    QTest::newRow("newer version") << QByteArray(R"({"format": "pratelia-lavoro", "version": 9})");
}

// Confirmation is queued, yet no question may be asked. A bad file must therefore be refused
// before the user is asked to close the work. The same window object, the same values and the same
// memory show that nothing was reloaded or overwritten.
void TestWorkSession::badFilesLeaveTheWorkAsItWas() {
    QFETCH(QByteArray, bytes);
    Fixture f;
    f.window.showWindow(W::CommonData);
    programValues().practiceMemory.setField(ArchiveKind::Firms, 1, u"denominazione",
                                            QStringLiteral("Edil Sud"));
    const PracticeMemory memoryBefore = programValues().practiceMemory;
    const WorkFile before = f.session->currentWork();
    const ChildWindow* common = f.window.registry().window(W::CommonData);
    f.appDir.write(QStringLiteral("bad.pratelia"), bytes);
    f.dialogs.questionAnswers.enqueue(true);
    QVERIFY(!f.session->openFile(f.path(QStringLiteral("bad.pratelia"))));
    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY(f.dialogs.questions().isEmpty());
    QCOMPARE(f.window.registry().window(W::CommonData), common);
    QCOMPARE(f.session->currentWork().windows, before.windows);
    QCOMPARE(programValues().practiceMemory, memoryBefore);
}

void TestWorkSession::openAsksBeforeClosingTheWork() {
    Fixture f;
    f.writeWork(QStringLiteral("l.pratelia"), QJsonObject{{W::CommonData, QJsonObject{}}});
    f.window.showWindow(W::CommonData);
    const ChildWindow* common = f.window.registry().window(W::CommonData);
    // Declining leaves open() returning false, and the loaded window stays the same object.
    f.dialogs.questionAnswers.enqueue(false);
    QVERIFY(!f.session->openFile(f.path(QStringLiteral("l.pratelia"))));
    // Its own title: the user is opening a work, not starting a new one.
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("Conferma apertura lavoro"));
    QCOMPARE(f.window.registry().window(W::CommonData), common);
}

void TestWorkSession::saveWithoutNameAsksForOne() {
    Fixture f;
    f.window.showWindow(W::CommonData);
    // "nuovo" is given without an extension. The test expects the file to appear as
    // nuovo.pratelia.
    f.dialogs.fileAnswers.enqueue(f.path(QStringLiteral("nuovo")));
    f.window.entry(QStringLiteral("mnufsalva"))->trigger();
    QCOMPARE(f.dialogs.shown.last().kind, ScriptedDialogs::Kind::SaveFile);
    QVERIFY(f.appDir.exists(QStringLiteral("nuovo.pratelia")));
    // Saved once, "Salva lavoro" asks nothing more.
    f.dialogs.clear();
    // The path chosen by the first Save is remembered, so the second Save shows no dialog.
    f.window.entry(QStringLiteral("mnufsalva"))->trigger();
    QVERIFY(f.dialogs.shown.isEmpty());
}

void TestWorkSession::saveToAFolderThatIsGoneAsksWhere() {
    Fixture f;
    f.window.showWindow(W::CommonData);
    QVERIFY(QDir().mkdir(f.path(QStringLiteral("chiavetta"))));
    // The subfolder exists only to be deleted after the first save, which leaves the remembered
    // path pointing nowhere.
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("chiavetta/l.pratelia"))));
    // The stick is pulled out: "Salva lavoro" cannot blame a full disk.
    QVERIFY(QDir(f.path(QStringLiteral("chiavetta"))).removeRecursively());
    f.dialogs.clear();
    f.dialogs.fileAnswers.enqueue(f.path(QStringLiteral("l.pratelia")));
    // Save first shows a message naming the missing folder, then a save chooser. The queued answer
    // becomes the new current path.
    f.window.entry(QStringLiteral("mnufsalva"))->trigger();
    QCOMPARE(f.dialogs.messages(),
             QStringList{QStringLiteral("La cartella \"%1\" del lavoro non esiste più: indicare "
                                        "dove salvarlo.")
                             .arg(f.path(QStringLiteral("chiavetta")))});
    QCOMPARE(f.dialogs.shown.last().kind, ScriptedDialogs::Kind::SaveFile);
    // The chooser starts in a folder that exists, with the work's name.
    QCOMPARE(f.dialogs.shown.last().text, f.path(QStringLiteral("l.pratelia")));
    QVERIFY(f.appDir.exists(QStringLiteral("l.pratelia")));
    QCOMPARE(f.session->currentPath(), f.path(QStringLiteral("l.pratelia")));

    // Writing there directly says what is wrong.
    QCOMPARE(writeWorkFile(f.path(QStringLiteral("chiavetta/l.pratelia")), WorkFile{}),
             QStringLiteral("Impossibile salvare il lavoro: la cartella \"%1\" non esiste.")
                 .arg(f.path(QStringLiteral("chiavetta"))));
}

void TestWorkSession::thePracticeRecordStaysWithTheWork() {
    Fixture f;
    WorkFile filed;
    PracticeEvent filing;
    filing.kind = EventKind::Filing;
    filing.date = QDate(2026, 2, 10);
    filing.protocol = QStringLiteral("PG/2026/0012345");
    filing.office = QStringLiteral("Genio Civile di Napoli");
    // The file holds one filing event and is written without the session. Opening it must not
    // count as a change.
    filed.practice = withEvent({}, filing);
    QCOMPARE(writeWorkFile(f.path(QStringLiteral("depositata.pratelia")), filed), QString());

    QVERIFY(f.session->openFile(f.path(QStringLiteral("depositata.pratelia"))));
    QCOMPARE(f.session->practice(), filed.practice);
    QVERIFY(!f.session->isModified());
    // Saved elsewhere by the program, the record goes along.
    QVERIFY(f.session->saveTo(f.path(QStringLiteral("copia.pratelia"))));
    const WorkFileResult copy = readWorkFile(f.path(QStringLiteral("copia.pratelia")));
    QVERIFY(copy.work);
    QCOMPARE(copy.work->practice, filed.practice);

    // A change of the record is a change of the work; a new work has none.
    f.session->setPractice({});
    QVERIFY(f.session->isModified());
    f.session->startNewWork();
    QVERIFY(f.session->practice().isEmpty());
}

void TestWorkSession::aFileAnotherCopyChangedIsNotOverwritten() {
    Fixture f;
    f.window.showWindow(W::CommonData);
    const QString path = f.path(QStringLiteral("condiviso.pratelia"));
    // A second save to the same path succeeds because the file still holds what this session
    // wrote.
    QVERIFY(f.session->saveTo(path));
    // Saving again what this copy wrote is no problem.
    QVERIFY(f.session->saveTo(path));

    // Another copy, on another machine of the office, saves the same work.
    WorkFile theirs;
    theirs.practice = withEvent(
        {}, PracticeEvent{
                EventKind::Filing, QDate(2026, 3, 2), QStringLiteral("PG/1"), {}, {}, 0, {}, {}});
    // writeWorkFile here plays another program writing the same file, this time with a practice
    // record.
    QCOMPARE(writeWorkFile(path, theirs), QString());
    const QByteArray written = f.appDir.read(QStringLiteral("condiviso.pratelia"));
    f.dialogs.clear();
    // The session now refuses, shows ChangedByAnotherCopyMessage with the path, and leaves the
    // other writer's bytes untouched.
    QVERIFY(!f.session->saveTo(path));
    QCOMPARE(f.dialogs.messages(), QStringList{ChangedByAnotherCopyMessage.arg(path)});
    QVERIFY(
        f.dialogs.messages().constFirst().contains(QStringLiteral("modificato da un'altra copia")));
    QCOMPARE(f.appDir.read(QStringLiteral("condiviso.pratelia")), written);
    // "Salva" keeps refusing; "Salva con nome" onto it, confirmed, replaces it.
    f.window.entry(QStringLiteral("mnufsalva"))->trigger();
    QCOMPARE(f.appDir.read(QStringLiteral("condiviso.pratelia")), written);
    f.dialogs.fileAnswers.enqueue(path);
    f.window.entry(QStringLiteral("mnufsalnome"))->trigger();
    QVERIFY(f.appDir.read(QStringLiteral("condiviso.pratelia")) != written);
    QVERIFY(readWorkFile(path).work->practice.isEmpty());
    // A file removed meanwhile is simply written again.
    QVERIFY(QFile::remove(path));
    QVERIFY(f.session->saveTo(path));
}

QTEST_MAIN(TestWorkSession)
#include "tst_worksession.moc"
