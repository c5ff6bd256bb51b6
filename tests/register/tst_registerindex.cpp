/*
 * Tests RegisterIndex, an SQLite file that keeps register rows, against a plain scanRegister of
 * the same folder. Each index scan must return exactly the plain rows, while parsing only the
 * files that changed. Folders fills one temporary folder with two filed works and a broken file,
 * and puts the index path in another, still empty, folder. filesRead counts the files the latest
 * scan parsed: 3 on a first scan, 0 when nothing changed, 1 after one rewrite. The damaged-index
 * cases check that an unusable file is replaced by a working SQLite database, and that a folder in
 * its place only costs rereading.
 */
#include "core/register/registerindex.h"
#include "core/work/workfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The register's index saves reading unchanged works, and never costs a row.
class TestRegisterIndex : public QObject {
    Q_OBJECT
private slots:
    void unchangedWorksComeFromTheIndex();
    void aChangedOrRemovedWorkIsReadAgain();
    void aDamagedIndexIsMadeAnew_data();
    void aDamagedIndexIsMadeAnew();
};

namespace {

// A fixed day, so deadlines in the rows do not follow the real date; index and plain scans always
// get the same day.
const QDate Today(2026, 3, 5);

// One Filing event with its date and protocol, which is all that sets the two works apart.
PracticeRecord filedOn(QDate date, const QString& protocol) {
    PracticeEvent filing;
    filing.kind = EventKind::Filing;
    filing.date = date;
    filing.protocol = protocol;
    return withEvent({}, filing);
}

// A folder of two works and a broken file, and a working folder for the index.
struct Folders {
    QTemporaryDir works;
    QTemporaryDir appDir;
    QString first = QDir(works.path()).filePath(u"prima.pratelia"_s);
    QString second = QDir(works.path()).filePath(u"seconda.pratelia"_s);
    QString broken = QDir(works.path()).filePath(u"rotta.pratelia"_s);
    QString indexPath = QDir(appDir.path()).filePath(RegisterIndexName);

    Folders() {
        WorkFile work;
        work.practice = filedOn(QDate(2026, 2, 2), u"PG/1"_s);
        writeWorkFile(first, work);
        work.practice = filedOn(QDate(2026, 1, 12), u"PG/2"_s);
        writeWorkFile(second, work);
        write(broken, "rotto");
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The reference: rows read straight from the files, with default deadline settings and no
    // index.
    QList<RegisterRow> plainScan(QDate today = Today) const {
        return scanRegister({works.path()}, DeadlineSettings{}, today);
    }
};

} // namespace

void TestRegisterIndex::unchangedWorksComeFromTheIndex() {
    Folders f;
    {
        // Scoped so this index is closed before the file check and the reopening below; the second
        // instance can only use what the first left on disk.
        RegisterIndex index(f.indexPath);
        QCOMPARE(index.scan({f.works.path()}, DeadlineSettings{}, Today), f.plainScan());
        // An empty index, so all three files, the broken one included, are parsed.
        QCOMPARE(index.filesRead(), 3);
    }
    QVERIFY(QFileInfo(f.indexPath).isFile());

    // The next opening reads nothing...
    RegisterIndex index(f.indexPath);
    QCOMPARE(index.scan({f.works.path()}, DeadlineSettings{}, Today), f.plainScan());
    // Nothing changed since the first instance scanned, so every row, the broken file's too, comes
    // from the index.
    QCOMPARE(index.filesRead(), 0);
    // ...and the deadlines still move on with the days.
    const QDate later = Today.addDays(10);
    // Ten days on, the rows change with the day passed in, yet still nothing is reread.
    QCOMPARE(index.scan({f.works.path()}, DeadlineSettings{}, later), f.plainScan(later));
    QCOMPARE(index.filesRead(), 0);

    // What the index shows comes from the index: a file spoilt behind its
    // back, with its size and time kept, still shows the row it had.
    const QList<RegisterRow> before = index.scan({f.works.path()}, DeadlineSettings{}, Today);
    QFile file(f.first);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    const qint64 size = file.size();
    // As many 'x' bytes as the file had, so its size stays; the next line restores its
    // modification time.
    file.write(QByteArray(size, 'x'));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    // The old row still comes back: the index judges a file by size and time, not by its content.
    QCOMPARE(index.scan({f.works.path()}, DeadlineSettings{}, Today), before);
    QCOMPARE(index.filesRead(), 0);
}

void TestRegisterIndex::aChangedOrRemovedWorkIsReadAgain() {
    Folders f;
    RegisterIndex index(f.indexPath);
    index.scan({f.works.path()}, DeadlineSettings{}, Today);

    WorkFile work;
    work.practice = filedOn(QDate(2026, 3, 2), u"PG/2026/0077"_s);
    // No error text is expected from the rewrite.
    QCOMPARE(writeWorkFile(f.first, work), QString());
    QFile::remove(f.broken);
    const QList<RegisterRow> rows = index.scan({f.works.path()}, DeadlineSettings{}, Today);
    // Only the rewritten file is parsed: the second is unchanged and the broken one is gone.
    QCOMPARE(index.filesRead(), 1);
    QCOMPARE(rows, f.plainScan());
    QCOMPARE(rows.size(), 2);
    // The first row carries the new protocol, so the stored row was replaced, not kept.
    QCOMPARE(rows.at(0).protocol, u"PG/2026/0077"_s);

    // Gone from the folder, gone from the index.
    {
        // A connection of its own, whose handle leaves scope before removeDatabase below.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
        db.setDatabaseName(f.indexPath);
        QVERIFY(db.open());
        QSqlQuery count(u"SELECT COUNT(*) FROM works"_s, db);
        QVERIFY(count.next());
        // Two works left: the broken file's entry went when the file did.
        QCOMPARE(count.value(0).toInt(), 2);
    }
    QSqlDatabase::removeDatabase(u"check"_s);
}

void TestRegisterIndex::aDamagedIndexIsMadeAnew_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << u"garbage"_s;
    QTest::newRow("empty file") << u"empty"_s;
    QTest::newRow("another program's database") << u"foreign"_s;
    QTest::newRow("our table, another version") << u"version"_s;
    QTest::newRow("a folder in its place") << u"folder"_s;
}

void TestRegisterIndex::aDamagedIndexIsMadeAnew() {
    QFETCH(QString, kind);
    Folders f;
    // Each kind puts something unusable where the index should be: random bytes, an empty file, a
    // folder, or SQLite with the wrong table or version.
    if (kind == u"garbage")
        Folders::write(f.indexPath, QByteArray(5000, '\x7f'));
    else if (kind == u"empty")
        Folders::write(f.indexPath, {});
    else if (kind == u"folder")
        QVERIFY(QDir(f.appDir.path()).mkdir(RegisterIndexName));
    else {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"make"_s);
            db.setDatabaseName(f.indexPath);
            QVERIFY(db.open());
            QSqlQuery query(db);
            if (kind == u"foreign") {
                QVERIFY(query.exec(u"CREATE TABLE clienti (nome TEXT)"_s));
            } else {
                QVERIFY(query.exec(u"CREATE TABLE works (path TEXT)"_s));
                // A works table exists, but user_version marks it as another version.
                QVERIFY(query.exec(u"PRAGMA user_version = 99"_s));
            }
        }
        // After the handle's scope closes, so the file is released before RegisterIndex opens it.
        QSqlDatabase::removeDatabase(u"make"_s);
    }

    RegisterIndex index(f.indexPath);
    QCOMPARE(index.scan({f.works.path()}, DeadlineSettings{}, Today), f.plainScan());
    // A folder cannot be made a file: every work is simply read each time.
    if (kind == u"folder") {
        QCOMPARE(index.filesRead(), 3);
        return;
    }
    // Remade: the first scan parses all three files, the next one none.
    QCOMPARE(index.filesRead(), 3);
    QCOMPARE(index.scan({f.works.path()}, DeadlineSettings{}, Today), f.plainScan());
    QCOMPARE(index.filesRead(), 0);
    QFile made(f.indexPath);
    QVERIFY(made.open(QIODevice::ReadOnly));
    // Every SQLite 3 file starts with this header text.
    QVERIFY(made.read(16).startsWith("SQLite format 3"));
}

QTEST_MAIN(TestRegisterIndex)
#include "tst_registerindex.moc"
