/*
 * Tests that the guarded readers open only regular files, following symbolic links, and never read
 * past a byte limit. readRegularFile reports whether it opened the file, the bytes it read and
 * whether those are the whole file; openRegularFile applies the same check to a QFile. The last
 * test shows that the work-file and recovery-file readers turn a named pipe away without blocking.
 */
#include "core/program/regularfile.h"
#include "core/work/recoveryfile.h"
#include "core/work/workfile.h"
#include "support/tempappdir.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

class TestRegularFile : public QObject {
    Q_OBJECT
private slots:
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void noMoreThanTheLimitIsRead_data();
    void noMoreThanTheLimitIsRead();
    void readersOfWorksDoNotWaitOnAPipe();
};

void TestRegularFile::onlyARegularFileIsRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opened");
    QTest::newRow("file") << "file" << true;
    QTest::newRow("link to a file") << "link" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("pipe") << "pipe" << false;
    QTest::newRow("link to a pipe") << "pipelink" << false;
    QTest::newRow("device") << "device" << false;
}

void TestRegularFile::onlyARegularFileIsRead() {
    QFETCH(QString, kind);
    QFETCH(bool, opened);
    TempAppDir dir;
    const QString path = dir.filePath(QStringLiteral("dati"));
    const QString pipe = dir.filePath(QStringLiteral("tubo"));
    // Every row first makes the real file and the pipe, as targets for the link and rename cases;
    // the kind then decides what sits at the path.
    dir.write(QStringLiteral("vero"), "contenuto");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (kind == QLatin1String("file"))
        dir.write(QStringLiteral("dati"), "contenuto");
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("vero")), path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("pipe"))
        QVERIFY(QFile::rename(pipe, path));
    else if (kind == QLatin1String("pipelink"))
        QVERIFY(QFile::link(pipe, path));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    // A pipe would block here for ever, /dev/zero never end.
    const RegularFileBytes read = readRegularFile(path, 1 << 20);
    QCOMPARE(read.opened, opened);
    QCOMPARE(read.bytes, opened ? QByteArray("contenuto") : QByteArray());
    QFile file;
    // openRegularFile must leave the QFile closed whenever it refuses the path.
    QCOMPARE(openRegularFile(file, path), opened);
    QCOMPARE(file.isOpen(), opened);
    if (opened)
        QCOMPARE(file.readAll(), QByteArray("contenuto"));
}

void TestRegularFile::noMoreThanTheLimitIsRead_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("complete");
    QTest::newRow("empty") << 0 << 10 << true;
    QTest::newRow("shorter") << 9 << 10 << true;
    // complete stays true while the file fits within the limit. At 11 bytes with a limit of 10,
    // the first 10 bytes come back and complete is false.
    QTest::newRow("exactly the limit") << 10 << 10 << true;
    QTest::newRow("one byte more") << 11 << 10 << false;
    QTest::newRow("far more") << 100000 << 10 << false;
}

void TestRegularFile::noMoreThanTheLimitIsRead() {
    QFETCH(int, size);
    QFETCH(int, limit);
    QFETCH(bool, complete);
    TempAppDir dir;
    const QByteArray bytes(size, 'x');
    dir.write(QStringLiteral("dati"), bytes);
    const RegularFileBytes read = readRegularFile(dir.filePath(QStringLiteral("dati")), limit);
    QVERIFY(read.opened);
    QCOMPARE(read.complete, complete);
    QCOMPARE(read.bytes, bytes.first(qMin(size, limit)));
}

void TestRegularFile::readersOfWorksDoNotWaitOnAPipe() {
    TempAppDir dir;
    const QString pipe = dir.filePath(QStringLiteral("lavoro.pratelia"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const WorkFileResult work = readWorkFile(pipe);
    // A pipe in place of a work file gives no work and a read error text.
    QVERIFY(!work.work);
    QCOMPARE(work.error, QStringLiteral("Impossibile leggere il file del lavoro."));
    // A recovery copy in a pipe's place is there, and damaged.
    const RecoveryRead copy = readRecoveryFile(pipe);
    QVERIFY(copy.found);
    QVERIFY(!copy.copy);
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
