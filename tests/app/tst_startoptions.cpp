#include "app/startoptions.h"
#include "support/tempappdir.h"

#include <QFile>
#include <QLockFile>
#include <QTest>

class TestStartOptions : public QObject {
    Q_OBJECT
private slots:
    void windowsOrCommandLine_data();
    void windowsOrCommandLine();
    void workdirChoice();
    void oneCopyPerWorkdir();
};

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
    held.lock->unlock();
    QFile stale(appDir.filePath(QStringLiteral("altra/pratelia.lock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("999999\nPratelia\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    QVERIFY(!openWorkdir(appDir.filePath(QStringLiteral("altra"))).alreadyOpen);
}

QTEST_GUILESS_MAIN(TestStartOptions)
#include "tst_startoptions.moc"
