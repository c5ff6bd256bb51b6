/*
 * Tests how the program starts: which command lines open the windowed program, and with what
 * working folder and work; how the working folder is chosen; and the lock that keeps one copy per
 * working folder. Each lock test runs in its own TempAppDir. It checks the flags openWorkdir
 * returns after planting a leftover at pratelia.lock, a lock from another host, or a lock held by
 * a separate flock process.
 */
#include "app/startoptions.h"
#include "support/tempappdir.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

class TestStartOptions : public QObject {
    Q_OBJECT
private slots:
    void windowsOrCommandLine_data();
    void windowsOrCommandLine();
    void workdirChoice();
    void oneCopyPerWorkdir();
    void whatNoLiveCopyLeftIsTakenOver_data();
    void whatNoLiveCopyLeftIsTakenOver();
    void anotherMachineIsAskedAbout();
    void aLiveProcessKeepsTheFolder();
};

// Each row gives the arguments, whether windowedStart returns a start at all, and, when it does,
// the expected workdir and work path. Anything that is not a windowed start, such as two works,
// export, help or a bad option, must give nothing.
void TestStartOptions::windowsOrCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("workdir");
    QTest::addColumn<QString>("workPath");
    QTest::newRow("nothing") << QStringList{} << true << ""
                             << "";
    QTest::newRow("a work") << QStringList{"casa.pratelia"} << true << ""
                            << "casa.pratelia";
    QTest::newRow("working folder") << QStringList{"--workdir", "/tmp/w"} << true << "/tmp/w"
                                    << "";
    QTest::newRow("working folder with =, and a work")
        << QStringList{"--workdir=/tmp/w", "casa.pratelia"} << true << "/tmp/w"
        << "casa.pratelia";
    QTest::newRow("two works") << QStringList{"a.pratelia", "b.pratelia"} << false << ""
                               << "";
    QTest::newRow("export") << QStringList{"--export-pdf", "x.pdf", "a.pratelia"} << false << ""
                            << "";
    QTest::newRow("help") << QStringList{"--help"} << false << ""
                          << "";
    QTest::newRow("unknown option") << QStringList{"--nonsense", "a.pratelia"} << false << ""
                                    << "";
    QTest::newRow("working folder missing") << QStringList{"--workdir"} << false << ""
                                            << "";
    QTest::newRow("empty working folder") << QStringList{"--workdir="} << false << ""
                                          << "";
}

void TestStartOptions::windowsOrCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, windows);
    QFETCH(QString, workdir);
    QFETCH(QString, workPath);
    const std::optional<WindowedStart> start = windowedStart(arguments);
    QCOMPARE(start.has_value(), windows);
    if (start) {
        QCOMPARE(start->workdir, workdir);
        QCOMPARE(start->workPath, workPath);
    }
}

void TestStartOptions::workdirChoice() {
    const QString data = QStringLiteral("/home/t/.local/share/Pratelia");
    // The order checked here: the first argument when it is set, then the second, then the third.
    QCOMPARE(chooseWorkdir({}, {}, data), data);
    QCOMPARE(chooseWorkdir({}, QStringLiteral("/env"), data), QStringLiteral("/env"));
    QCOMPARE(chooseWorkdir({QStringLiteral("/opt"), {}}, QStringLiteral("/env"), data),
             QStringLiteral("/opt"));
}

void TestStartOptions::oneCopyPerWorkdir() {
    TempAppDir appDir;
    const QString folder = appDir.filePath(QStringLiteral("nuova/cartella"));
    {
        const Workdir first = openWorkdir(folder);
        QVERIFY(!first.alreadyOpen);
        QVERIFY(first.writable);
        // The nested folder does not exist beforehand, yet it opens writable and becomes
        // programValues().appDir.
        QCOMPARE(programValues().appDir, folder);
        // A second copy finds the folder held by a running program.
        const Workdir second = openWorkdir(folder);
        QVERIFY(second.alreadyOpen);
        QCOMPARE(AlreadyOpenMessage,
                 QStringLiteral("Pratelia è già aperto su questa cartella di lavoro."));
    }
    // The folder is free again once the first copy ended.
    const Workdir again = openWorkdir(folder);
    QVERIFY(!again.alreadyOpen);
    QVERIFY(again.writable);

    // A lock left by a copy that was killed is taken over.
    const Workdir held = openWorkdir(appDir.filePath(QStringLiteral("altra")));
    QVERIFY(!held.alreadyOpen);
    // The held lock is released before the file is overwritten, so the next openWorkdir finds only
    // the planted file naming a process on this host.
    held.lock->release();
    QFile stale(appDir.filePath(QStringLiteral("altra/pratelia.lock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("999999\nPratelia\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    QVERIFY(!openWorkdir(appDir.filePath(QStringLiteral("altra"))).alreadyOpen);
}

// What a power cut, a killed copy or a careless hand may leave where the lock
// is kept.
enum class Leftover { Empty, Garbage, HalfLine, DeadProcess, EmptyFolder, Folder, Link, Pipe };
// Registered so that Leftover can be a QTest data column.
Q_DECLARE_METATYPE(Leftover)

void TestStartOptions::whatNoLiveCopyLeftIsTakenOver_data() {
    QTest::addColumn<Leftover>("leftover");
    QTest::newRow("empty file") << Leftover::Empty;
    QTest::newRow("garbage") << Leftover::Garbage;
    QTest::newRow("half a line") << Leftover::HalfLine;
    QTest::newRow("a process that ended") << Leftover::DeadProcess;
    QTest::newRow("an empty folder") << Leftover::EmptyFolder;
    QTest::newRow("a folder with a file") << Leftover::Folder;
    QTest::newRow("a link") << Leftover::Link;
    QTest::newRow("a pipe") << Leftover::Pipe;
}

void TestStartOptions::whatNoLiveCopyLeftIsTakenOver() {
    QFETCH(Leftover, leftover);
    TempAppDir appDir;
    const QString lockPath = appDir.filePath(QStringLiteral("pratelia.lock"));
    const auto write = [&lockPath](const QByteArray& bytes) {
        QFile file(lockPath);
        // On failure, QVERIFY returns from the lambda, not from the test, though QTest still
        // records the failure.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    switch (leftover) {
    case Leftover::Empty:
        write({});
        break;
    case Leftover::Garbage:
        write(QByteArrayLiteral("\x00\xff\x13 nonsense\n\n\n\n"));
        break;
    case Leftover::HalfLine:
        write("48");
        break;
    case Leftover::DeadProcess:
        write("999999\npratelia\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        break;
    case Leftover::EmptyFolder:
        // A folder, a link to a missing target and a named pipe each stand where a regular file is
        // expected; after openWorkdir the path must be a regular file in every case.
        QVERIFY(QDir().mkdir(lockPath));
        break;
    case Leftover::Folder:
        QVERIFY(QDir().mkdir(lockPath));
        QVERIFY(QFile(lockPath + QStringLiteral("/nota")).open(QIODevice::WriteOnly));
        break;
    case Leftover::Link:
        QVERIFY(QFile::link(appDir.filePath(QStringLiteral("altrove")), lockPath));
        break;
    case Leftover::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0644), 0);
        break;
    }

    const Workdir workdir = openWorkdir(appDir.path());
    QVERIFY(!workdir.alreadyOpen);
    QVERIFY(workdir.writable);
    // An empty otherMachine means no question about another host is raised for any of these
    // leftovers.
    QVERIFY(workdir.otherMachine.isEmpty());
    QVERIFY(QFileInfo(lockPath).isFile());
    // A second copy is still kept out.
    QVERIFY(openWorkdir(appDir.path()).alreadyOpen);
    if (leftover == Leftover::Folder) {
        // What the folder held is kept aside, not thrown away.
        const QStringList aside =
            QDir(appDir.path()).entryList({QStringLiteral("pratelia.lock-*")}, QDir::Dirs);
        // Exactly one folder matching pratelia.lock-* must appear, and it must hold the planted
        // nota file.
        QCOMPARE(aside.size(), 1);
        QVERIFY(QFileInfo::exists(appDir.filePath(aside.constFirst() + QStringLiteral("/nota"))));
    }
}

void TestStartOptions::anotherMachineIsAskedAbout() {
    TempAppDir appDir;
    const QString lockPath = appDir.filePath(QStringLiteral("pratelia.lock"));
    // The third line names a host other than this one, and that is what makes openWorkdir report
    // otherMachine.
    const QByteArray foreign = "4242\npratelia\nufficio-tecnico-2\n";
    {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(foreign);
    }
    {
        // The user says no: the other machine's lock stays as it was.
        const Workdir workdir = openWorkdir(appDir.path());
        QVERIFY(!workdir.alreadyOpen);
        QCOMPARE(workdir.otherMachine, QStringLiteral("ufficio-tecnico-2"));
    }
    QFile kept(lockPath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), foreign);
    kept.close();

    // The user says yes: the lock is this process's from then on.
    const Workdir workdir = openWorkdir(appDir.path());
    // takeOver stands for the answer yes. Afterwards the file ends with this machine's host name
    // line, and a further open is refused.
    QVERIFY(workdir.lock->takeOver());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray owner = '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    QVERIFY(kept.readAll().endsWith(owner));
    QVERIFY(openWorkdir(appDir.path()).alreadyOpen);
}

void TestStartOptions::aLiveProcessKeepsTheFolder() {
    // Another process, not this one's second open file, holds the lock.
    if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
        QSKIP("flock(1) is not installed");
    TempAppDir appDir;
    const QString lockPath = appDir.filePath(QStringLiteral("pratelia.lock"));
    QProcess holder;
    // -o: the lock is flock's own, so that killing flock frees it.
    holder.start(QStringLiteral("flock"),
                 {QStringLiteral("-o"), lockPath, QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("echo $$; exec sleep 20")});
    // Waits up to 10 seconds for that id; by then flock already holds the lock, since it takes the
    // lock before running its command.
    QVERIFY(holder.waitForReadyRead(10000));
    const pid_t sleeper = holder.readAllStandardOutput().trimmed().toInt();
    QVERIFY(openWorkdir(appDir.path()).alreadyOpen);
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    // Killing flock does not end its child, so sleep is killed by its id as well, but only when a
    // positive id was read.
    if (sleeper > 0)
        ::kill(sleeper, SIGKILL);
    // Killed, it leaves its file behind, and nothing else.
    QVERIFY(QFileInfo(lockPath).isFile());
    // With the holder gone, the file left behind does not stop the folder from opening.
    QVERIFY(!openWorkdir(appDir.path()).alreadyOpen);
}

QTEST_GUILESS_MAIN(TestStartOptions)
#include "tst_startoptions.moc"
