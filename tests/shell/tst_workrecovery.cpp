/*
 * Tests the recovery copy of unsaved work. A second run of this same binary does some work and is
 * killed. A fresh Program must then offer the copy, bring the work back exactly, and remove the
 * copy when it ends normally. Other cases check that refusing the offer drops the copy, that
 * keep() writes a copy only once the work has changes and records the saved path, that an
 * unreadable copy is set aside with a message, that the copy format round-trips, and that a work
 * path given at start-up opens directly. main() picks between the test suite and the child role.
 */
#include "core/program/windowcatalog.h"
#include "core/work/recoveryfile.h"
#include "support/formnames.h"
#include "support/programfixture.h"
#include "ui/formwindow.h"
#include "ui/windowregistry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace W = WindowNames;

namespace {

// The program over the working folder, started as main() starts it.
struct Program : ProgramFixture {
    // The answer is queued before startUp so that a recovery question raised while starting finds
    // it ready. With the default false, any copy offered is refused. An empty workPath means no
    // work file is handed to resumeWork.
    explicit Program(const QString& workPath = {}, bool answerRecovery = false) {
        dialogs.questionAnswers.enqueue(answerRecovery);
        window.startUp();
        resumeWork(window, workPath);
    }
    ChildWindow* child(const QString& name) const { return window.registry().window(name); }
    void type(const QString& control, const QString& text) const {
        // Keys go to the focused edit, the same path as a user's typing. The window therefore sees
        // a real change of the work, which is what later makes keep() write a copy.
        auto* edit = child(W::CommonData)->findChild<QLineEdit*>(control);
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
};

// Half a morning's work: common data typed, a memory slot filled, Model D
// with values, one window opened and closed again (which leaves the copy).
void doSomeWork(Program& program) {
    program.window.newWork();
    program.type(QStringLiteral("txtcomune"), QStringLiteral("Ercolano"));
    program.type(QStringLiteral("txtoggetto"), QStringLiteral("Ampliamento"));
    programValues().practiceMemory.setField(ArchiveKind::Firms, 2, 1, QStringLiteral("Edil Sud"));
    program.window.openModelWindow(W::ModelD);
    // setValues puts values straight into the Model D window, including a ticked box, rather than
    // clicking them.
    static_cast<FormWindow*>(program.child(W::ModelD))
        ->setValues(QJsonObject{{"Text13", "N. 1234/2019"}, {"Check25", true}});
    program.window.openModelWindow(W::ModelA3);
    program.window.closeActiveWindow();
}

// The child process of killedMidWorkComesBack: works in the folder it is
// given, writes what its work holds, says so and waits to be killed.
int runChild(const QString& folder) {
    // This must come before Program is built. The child then works in the parent's temporary
    // folder, which is where the parent later looks for the recovery file.
    programValues().appDir = folder;
    Program program;
    doSomeWork(program);
    QFile expected(QDir(folder).filePath(QStringLiteral("atteso.json")));
    if (!expected.open(QIODevice::WriteOnly))
        return 1;
    // These are the exact bytes of the work the child holds. The parent compares them with the
    // restored work after the kill.
    expected.write(workFileBytes(program.session->currentWork()));
    expected.close();
    // The parent waits for this line. The flush is needed because stdout to a pipe is buffered;
    // without it the parent would time out.
    std::puts("pronto");
    std::fflush(stdout);
    // The event loop keeps the program alive, timers included, until the parent kills it. This
    // call is not expected to return.
    return QApplication::exec();
}

} // namespace

class TestWorkRecovery : public QObject {
    Q_OBJECT
private slots:
    void killedMidWorkComesBack();
    void refusedCopyIsDropped();
    void copyFollowsTheChanges();
    void damagedCopyIsSetAside_data();
    void damagedCopyIsSetAside();
    void copyRoundTrip();
    void workGivenAtStartUp();
};

void TestWorkRecovery::killedMidWorkComesBack() {
    TempAppDir appDir;
    appDir.write(QStringLiteral("specroc"), "2\r\n");
    QProcess child;
    // The child's stderr goes straight to the test's stderr. Only stdout is left to read, so the
    // first line read is the ready signal.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), appDir.path()});
    QVERIFY(child.waitForStarted());
    // This waits up to 60 s for a line or for the child to exit. If the child dies first, readLine
    // gives an empty line and the comparison fails instead of hanging.
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 60000);
    QCOMPARE(child.readLine().trimmed(), QByteArray("pronto"));
    // kill() gives the child no chance to shut down, so the copy is left as a crash would leave
    // it.
    child.kill();
    QVERIFY(child.waitForFinished());
    QVERIFY(appDir.exists(RecoveryFileName));

    // True accepts the offer of the copy found at start-up.
    Program program({}, true);
    QCOMPARE(program.dialogs.questions().size(), 1);
    // The date and time are matched only by shape, since they depend on when the child ran.
    const QRegularExpression offer(
        QStringLiteral("^È stato trovato un lavoro non salvato del "
                       "\\d\\d/\\d\\d/\\d\\d\\d\\d \\d\\d:\\d\\d\\. Riaprirlo\\?$"));
    QVERIFY2(offer.match(program.dialogs.questions().first()).hasMatch(),
             qPrintable(program.dialogs.questions().first()));
    // Every value as the killed program held it, memory included.
    QCOMPARE(workFileBytes(program.session->currentWork()), appDir.read("atteso.json"));
    QCOMPARE(programValues().practiceMemory.field(ArchiveKind::Firms, 2, 1),
             QStringLiteral("Edil Sud"));
    // Brought back, not saved.
    QVERIFY(program.session->isModified());
    QVERIFY(program.window.windowTitle().startsWith(QStringLiteral("Nuovo lavoro[*]")));

    // Ended normally, the copy goes.
    program.dialogs.choiceAnswers.enqueue(Dialogs::Choice::No);
    QVERIFY(program.window.close());
    QVERIFY(!appDir.exists(RecoveryFileName));
}

void TestWorkRecovery::refusedCopyIsDropped() {
    TempAppDir appDir;
    appDir.write(QStringLiteral("specroc"), "2\r\n");
    {
        // This Program goes out of scope without close(), so the copy written during doSomeWork is
        // left behind.
        Program program;
        doSomeWork(program);
        QVERIFY(appDir.exists(RecoveryFileName));
        // Killed: the program never ends, the copy stays.
    }
    // False refuses the offer. The copy is then deleted, nothing is loaded, and the work is not
    // marked modified.
    Program program({}, false);
    QCOMPARE(program.dialogs.questions().size(), 1);
    QVERIFY(!appDir.exists(RecoveryFileName));
    QVERIFY(!program.window.registry().isLoaded(W::CommonData));
    QVERIFY(!program.session->isModified());
}

void TestWorkRecovery::copyFollowsTheChanges() {
    TempAppDir appDir;
    appDir.write(QStringLiteral("specroc"), "2\r\n");
    Program program;
    program.window.newWork();
    // A fresh work with no changes gives keep() nothing to write.
    program.recovery->keep();
    QVERIFY(!appDir.exists(RecoveryFileName));
    program.type(QStringLiteral("txtcomune"), QStringLiteral("Ercolano"));
    program.recovery->keep(); // as the minute's timer does
    QVERIFY(appDir.exists(RecoveryFileName));
    const std::optional<RecoveryCopy> copy = parseRecovery(appDir.read(RecoveryFileName));
    QVERIFY(copy);
    // The path is empty because this work has never been saved.
    QVERIFY(copy->workPath.isEmpty());
    QCOMPARE(copy->work.windows.value(W::CommonData).value("txtcomune").toString(),
             QStringLiteral("Ercolano"));

    // Saved: nothing left to recover.
    QVERIFY(program.session->saveTo(appDir.filePath(QStringLiteral("casa.pratelia"))));
    QVERIFY(!appDir.exists(RecoveryFileName));
    // After a save the copy is gone. A further edit plus keep() writes a new copy that now carries
    // the saved file's path.
    program.type(QStringLiteral("txtcomune"), QStringLiteral(" Centro"));
    program.recovery->keep();
    QCOMPARE(parseRecovery(appDir.read(RecoveryFileName))->workPath,
             appDir.filePath(QStringLiteral("casa.pratelia")));
}

// Three kinds of damage: JSON cut short, a document with the work-file format instead of the
// recovery format, and a well-formed copy holding a value the window cannot take.
void TestWorkRecovery::damagedCopyIsSetAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut short") << QByteArray(R"({"format":"pratelia-recupero","version":1,"pa)");
    QTest::newRow("not a copy") << QByteArray(R"({"format":"pratelia-lavoro","version":1})");
    QTest::newRow("values that fit no window")
        << QByteArray(R"({"format":"pratelia-recupero","version":1,"path":"",)"
                      R"("savedAt":"2026-03-05T10:00:00","work":{"format":"pratelia-lavoro",)"
                      R"("version":1,"windows":{"frmModDA":{"Text13":42}}}})");
}

// Each damaged copy gives exactly one message and no question. The file is renamed to
// recupero-danneggiato-*.pratelia with its bytes unchanged, the message names that file, and the
// program starts with nothing loaded.
void TestWorkRecovery::damagedCopyIsSetAside() {
    QFETCH(QByteArray, bytes);
    TempAppDir appDir;
    appDir.write(QStringLiteral("specroc"), "2\r\n");
    appDir.write(RecoveryFileName, bytes);
    Program program;
    QCOMPARE(program.dialogs.messages().size(), 1);
    QVERIFY(program.dialogs.messages().first().startsWith(
        QStringLiteral("Il lavoro non salvato trovato all'avvio è danneggiato")));
    QVERIFY(program.dialogs.questions().isEmpty());
    QVERIFY(!appDir.exists(RecoveryFileName));
    const QStringList aside =
        QDir(appDir.path()).entryList({QStringLiteral("recupero-danneggiato-*.pratelia")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(appDir.read(aside.first()), bytes);
    QVERIFY(program.dialogs.messages().first().contains(aside.first()));
    QVERIFY(!program.window.registry().isLoaded(W::CommonData));
}

// The copy is serialised and parsed in memory, with no file involved. Path, save time and window
// values must all survive.
void TestWorkRecovery::copyRoundTrip() {
    RecoveryCopy copy;
    copy.workPath = QStringLiteral("/home/tecnico/pratiche/casa.pratelia");
    copy.savedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 42));
    copy.work.windows.insert(W::CommonData, QJsonObject{{"txtcomune", "Ercolano"}});
    const std::optional<RecoveryCopy> back = parseRecovery(recoveryBytes(copy));
    QVERIFY(back);
    QCOMPARE(back->workPath, copy.workPath);
    QCOMPARE(back->savedAt, copy.savedAt);
    QCOMPARE(back->work.windows, copy.work.windows);
}

// A valid work path given at start-up opens with no dialog at all. The title uses the file's base
// name.
void TestWorkRecovery::workGivenAtStartUp() {
    TempAppDir appDir;
    appDir.write(QStringLiteral("specroc"), "2\r\n");
    appDir.write(QStringLiteral("casa.pratelia"),
                 R"({"format":"pratelia-lavoro","version":1,"windows":{"frmAutComuni":)"
                 R"({"txtcomune":"Ercolano"}}})");
    {
        Program program(appDir.filePath(QStringLiteral("casa.pratelia")));
        QVERIFY(program.dialogs.shown.isEmpty());
        QCOMPARE(program.session->currentPath(), appDir.filePath(QStringLiteral("casa.pratelia")));
        QCOMPARE(program.child(W::CommonData)->findChild<QLineEdit*>("txtcomune")->text(),
                 QStringLiteral("Ercolano"));
        QVERIFY(program.window.windowTitle().startsWith(QStringLiteral("casa[*] - Pratelia")));
    }
    // Not a work: the usual message, and the program opens empty.
    Program program(appDir.filePath(QStringLiteral("specroc")));
    QCOMPARE(program.dialogs.messages(), QStringList{DamagedWorkMessage});
    QVERIFY(!program.window.registry().isLoaded(W::CommonData));
    QVERIFY(program.session->currentPath().isEmpty());
}

// The same executable serves both roles. Exactly "--child <folder>" runs the child used by
// killedMidWorkComesBack; anything else runs the tests. QTEST_SET_MAIN_SOURCE_PATH is needed
// because this main replaces QTEST_MAIN.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]));
    TestWorkRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workrecovery.moc"
