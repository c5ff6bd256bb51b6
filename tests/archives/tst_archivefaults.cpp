#include "core/archives/archivestore.h"

#include "support/tempappdir.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// Every input or output step of the operations that change an archive is made
// to fail in turn: the archive, its count in memory and the counts file must
// stay as they were, or (once the new archive is in place) be wholly the new
// ones, and in either case readable afterwards.

namespace {

constexpr auto Kind = ArchiveKind::Technicians;

ArchiveRecord technician(const QString& surname) {
    ArchiveRecord record(Kind);
    record.setField(u"cognome", surname);
    record.setField(u"nome", u"Nome"_s);
    record.setField(u"nanno", u"1965"_s);
    return record;
}

struct Archives {
    TempAppDir dir;
    ArchiveCounts counts;
    ArchiveStore store{dir.path(), counts};
};

// What a fresh run of the program finds in the folder.
struct OnDisk {
    QByteArray archive;
    QByteArray countsFile;
    QStringList entries;
    qint16 count = 0;
};

OnDisk onDisk(const Archives& archives) {
    OnDisk disk;
    disk.archive = archives.dir.read(archiveFileName(Kind));
    disk.countsFile = archives.dir.read(u"impost"_s);
    ArchiveCounts counts = loadArchiveCounts(archives.dir.path()).counts;
    ArchiveStore fresh(archives.dir.path(), counts);
    const ArchiveResult<QStringList> entries = fresh.loadListEntries(Kind);
    if (entries.ok())
        disk.entries = *entries;
    disk.count = counts.count(Kind);
    return disk;
}

QStringList entriesOf(const QString& surnames) {
    QStringList entries;
    for (const QChar letter : surnames)
        entries << QString(letter) + u"   Nome   1965"_s;
    return entries;
}

const char* stepName(IoStep step) {
    static const char* const names[] = {"create", "open",  "read",    "write", "sync",
                                        "resize", "close", "replace", "remove"};
    return names[int(step)];
}

enum class Persistence { Once, FromThenOn };

// Runs `operation` on a freshly set up folder once per input or output step,
// with that step (and, FromThenOn, every later one) failing.
void runWithEachStepFailing(const QString& setupSurnames,
                            const std::function<ArchiveError(ArchiveStore&)>& operation,
                            const QString& surnamesAfter, Persistence persistence) {
    const QStringList before = entriesOf(setupSurnames);
    const QStringList after = entriesOf(surnamesAfter);
    int failedRuns = 0;
    for (int failAt = 1;; ++failAt) {
        Archives archives;
        for (const QChar letter : setupSurnames)
            QVERIFY(archives.store.appendRecord(technician(letter)).ok());
        // The other archives' counts must survive too.
        archives.dir.write(archiveFileName(ArchiveKind::Clients),
                           QByteArray(7 * recordLayout(ArchiveKind::Clients).length, ' '));
        archives.counts.clients = 7;
        QVERIFY(archives.store.writeCount(ArchiveKind::Clients).ok());
        const OnDisk old = onDisk(archives);
        const ArchiveCounts oldCounts = archives.counts;

        int step = 0;
        QString failedStep;
        archives.store.setFailureHook([&](IoStep io, const QString& path) {
            ++step;
            const bool fail =
                step == failAt || (persistence == Persistence::FromThenOn && step > failAt);
            if (fail && failedStep.isEmpty())
                failedStep =
                    u"step %1 (%2 %3)"_s.arg(step).arg(QLatin1StringView(stepName(io)), path);
            return fail;
        });
        const ArchiveError error = operation(archives.store);
        archives.store.setFailureHook({});
        const OnDisk now = onDisk(archives);
        const QByteArray where = failedStep.toUtf8();

        if (failedStep.isEmpty()) {
            // Every step has had its turn: the last run goes through untouched.
            QCOMPARE(error, ArchiveError::None);
            QCOMPARE(now.entries, after);
            QCOMPARE(int(archives.counts.count(Kind)), int(after.size()));
            QVERIFY(failedRuns >= 4);
            return;
        }
        ++failedRuns;
        QCOMPARE(archives.counts.clients, oldCounts.clients);
        QCOMPARE(now.countsFile.mid(8, 2), old.countsFile.mid(8, 2));

        if (persistence == Persistence::Once && error != ArchiveError::None &&
            error != ArchiveError::CountNotWritten) {
            // Refused before anything was committed: all as it was.
            QVERIFY2(archives.counts == oldCounts, where.constData());
            QVERIFY2(now.countsFile == old.countsFile, where.constData());
            QVERIFY2(now.archive.left(old.archive.size()) == old.archive, where.constData());
            QVERIFY2(now.entries == before, where.constData());
            QVERIFY2(!archives.dir.exists(u"canc"_s), where.constData());
            continue;
        }
        if (error == ArchiveError::None || error == ArchiveError::CountNotWritten) {
            // Committed: the new archive is whole and the count in memory is its
            // count; a counts file left behind is put right by the next use.
            QVERIFY2(now.entries == after, where.constData());
            QVERIFY2(now.count == after.size(), where.constData());
            QVERIFY2(archives.counts.count(Kind) == after.size(), where.constData());
            continue;
        }
        // A lasting failure (a full disk): the archive is the old or the new
        // one, complete, and the count in memory never exceeds its records.
        QVERIFY2(now.entries == before || now.entries == after, where.constData());
        QVERIFY2(archives.counts.count(Kind) <= now.entries.size(), where.constData());
    }
}

} // namespace

class TestArchiveFaults : public QObject {
    Q_OBJECT
private slots:
    void eachStepFails_data();
    void eachStepFails();
    void commitIsAtomicWhenTheRenameFails();
};

void TestArchiveFaults::eachStepFails_data() {
    QTest::addColumn<QString>("surnames");
    QTest::addColumn<int>("operation"); // 0 append, else delete this record; -1 delete all
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("persistence");
    for (const auto persistence : {Persistence::Once, Persistence::FromThenOn}) {
        const char* mode = persistence == Persistence::Once ? "once" : "from then on";
        QTest::addRow("append, %s", mode) << u"ABC"_s << 0 << u"ABCZ"_s << int(persistence);
        QTest::addRow("append to empty, %s", mode) << QString() << 0 << u"Z"_s << int(persistence);
        QTest::addRow("delete 2 of 4, %s", mode) << u"ABCD"_s << 2 << u"ACD"_s << int(persistence);
        QTest::addRow("delete last, %s", mode) << u"ABCD"_s << 4 << u"ABC"_s << int(persistence);
        QTest::addRow("delete the only, %s", mode) << u"A"_s << 1 << QString() << int(persistence);
        QTest::addRow("delete all, %s", mode) << u"ABC"_s << -1 << QString() << int(persistence);
    }
}

void TestArchiveFaults::eachStepFails() {
    QFETCH(QString, surnames);
    QFETCH(int, operation);
    QFETCH(QString, after);
    QFETCH(int, persistence);
    const auto run = [operation](ArchiveStore& store) {
        if (operation == 0)
            return store.appendRecord(technician(u"Z"_s)).error();
        if (operation < 0)
            return store.deleteAllRecords(Kind).error();
        return store.deleteRecord(Kind, operation).error();
    };
    runWithEachStepFailing(surnames, run, after, Persistence(persistence));
}

void TestArchiveFaults::commitIsAtomicWhenTheRenameFails() {
    // The archive is never removed ahead of its replacement: with the rename
    // refused, the full old archive is still in place.
    Archives archives;
    for (const QChar letter : u"ABCD"_s)
        QVERIFY(archives.store.appendRecord(technician(letter)).ok());
    const QByteArray before = archives.dir.read(u"archtecnici"_s);
    archives.store.setFailureHook(
        [](IoStep step, const QString&) { return step == IoStep::Replace; });
    const ArchiveStatus status = archives.store.deleteRecord(Kind, 2);
    QCOMPARE(status.error(), ArchiveError::WriteFailed);
    QVERIFY(status.message().contains(u"non è stato modificato"_s));
    QCOMPARE(archives.dir.read(u"archtecnici"_s), before);
    QCOMPARE(archives.counts.technicians, 4);
    QVERIFY(!archives.dir.exists(u"canc"_s));
}

QTEST_GUILESS_MAIN(TestArchiveFaults)
#include "tst_archivefaults.moc"
