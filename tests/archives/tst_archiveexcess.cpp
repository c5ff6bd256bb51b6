/*
 * Checks that records lying past an archive's count, and any cut-short record at its end, are
 * moved into a dated file of their own before anything can destroy them. At start,
 * loadArchiveCounts cuts the archive down to its count and reports one ArchiveExcess per affected
 * archive, with its whole records, its partial bytes and the kept file's name, and
 * archiveExcessMessage turns that report into the user's text. ArchiveStore does the same before
 * an insertion or deletion, and refuses the change when the kept file cannot be created.
 * excessFileName picks a name no existing file uses. FixedToday pins the date that goes into that
 * name.
 */
#include "core/archives/archiveexcess.h"
#include "core/archives/archivestore.h"
#include "core/archives/countsfile.h"
#include "core/program/clock.h"

#include "support/tempappdir.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Records an archive holds past its count were hidden from the user, and the
// next insertion or deletion destroyed them. They are moved to a file of their
// own first, and the user is told where.

namespace {

// Pinned date for every test that runs under FixedToday, so that the kept file's name can be known
// in advance.
const QDate Today(2026, 12, 14);
// The name expected for a technicians archive's excess on Today.
const QString KeptName = u"archtecnici-eccedenti-2026-12-14"_s;

// Builds records T<first> to T<last> in order, each with a fixed birth year; it is empty when
// first is greater than last.
QByteArray technicians(int first, int last) {
    QByteArray bytes;
    for (int n = first; n <= last; ++n) {
        TechnicianRecord record;
        record.setField(u"cognome", u"T%1"_s.arg(n));
        record.setField(u"nanno", u"1970"_s);
        bytes += record.toBytes();
    }
    return bytes;
}

int recordLength() {
    return recordLayout(ArchiveKind::Technicians).length;
}

// Reads whole records only, so bytes left over from a cut-short record are left out of the list.
QStringList surnames(const QByteArray& bytes) {
    QStringList names;
    for (qsizetype at = 0; at + recordLength() <= bytes.size(); at += recordLength())
        names << TechnicianRecord::fromBytes(bytes.sliced(at, recordLength())).field(u"cognome");
    return names;
}

} // namespace

class TestArchiveExcess : public QObject {
    Q_OBJECT
private slots:
    void atStartTheExcessIsKeptAside_data();
    void atStartTheExcessIsKeptAside();
    void aChangeNeverDestroysHiddenRecords_data();
    void aChangeNeverDestroysHiddenRecords();
    void whatCannotBeKeptIsNotTouched();
    void anExistingKeptFileIsNeverReplaced();
};

// In each row, "count" is what the load must settle on, and "keptPartial" is the readable start of
// the cut record. In "archive cut short", 10 records less 200 bytes give a count of 9, no whole
// records kept and 490 - 200 = 290 partial bytes. In "both", 3 are counted, 6 are kept whole (T4
// to T9) and the same 290 bytes of T10 are kept as well.
void TestArchiveExcess::atStartTheExcessIsKeptAside_data() {
    QTest::addColumn<int>("records");  // whole records in the file
    QTest::addColumn<int>("cutBytes"); // bytes missing from the last of them
    QTest::addColumn<QByteArray>("impost");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("keptRecords");
    QTest::addColumn<int>("keptPartial");
    const int length = recordLength();
    QTest::newRow("count lower than the archive")
        << 10 << 0 << QByteArray::fromHex("03000000") << 3 << 7 << 0;
    QTest::newRow("archive cut short")
        << 10 << 200 << QByteArray::fromHex("0A000000") << 9 << 0 << length - 200;
    QTest::newRow("both") << 10 << 200 << QByteArray::fromHex("03000000") << 3 << 6 << length - 200;
    // With no counts file the count comes from the whole records alone: 4 records less 1 byte
    // gives 3 whole ones and 489 partial bytes.
    QTest::newRow("no counts file, a record cut short")
        << 4 << 1 << QByteArray() << 3 << 0 << length - 1;
    QTest::newRow("sound") << 10 << 0 << QByteArray::fromHex("0A000000") << 10 << 0 << 0;
}

void TestArchiveExcess::atStartTheExcessIsKeptAside() {
    QFETCH(int, records);
    QFETCH(int, cutBytes);
    QFETCH(QByteArray, impost);
    QFETCH(int, count);
    QFETCH(int, keptRecords);
    QFETCH(int, keptPartial);
    // Keeps the date in the kept file's name equal to Today for the whole test.
    const FixedToday day(Today);
    TempAppDir dir;
    QByteArray archive = technicians(1, records);
    archive.chop(cutBytes);
    dir.write(u"archtecnici"_s, archive);
    // An empty value means no counts file at all.
    if (!impost.isEmpty())
        dir.write(u"impost"_s, impost);

    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    QCOMPARE(loaded.counts.technicians, count);
    // The archive must be cut down to exactly count records, with no partial bytes left at its
    // end.
    QCOMPARE(dir.read(u"archtecnici"_s), archive.first(qsizetype(count) * recordLength()));
    // The "sound" row: nothing past the count, so no report and no file.
    if (keptRecords == 0 && keptPartial == 0) {
        QVERIFY(loaded.excess.isEmpty());
        QVERIFY(!dir.exists(KeptName));
        return;
    }
    QCOMPARE(loaded.excess.size(), 1);
    const ArchiveExcess& excess = loaded.excess.first();
    QCOMPARE(excess.kind, ArchiveKind::Technicians);
    QCOMPARE(excess.records, keptRecords);
    QCOMPARE(excess.partialBytes, keptPartial);
    QCOMPARE(excess.keptIn, KeptName);
    // Every byte past the count, the readable start of a cut record included.
    const QByteArray kept = dir.read(KeptName);
    QCOMPARE(kept, archive.sliced(qsizetype(count) * recordLength()));
    // The partial bytes still decode far enough to show the last record's surname, which the user
    // can use to tell which record was cut.
    if (keptPartial > 0)
        QCOMPARE(TechnicianRecord::fromBytes(kept.right(keptPartial)).field(u"cognome"),
                 u"T%1"_s.arg(records));

    const QString message = archiveExcessMessage(excess);
    QVERIFY(message.contains(u"\"archtecnici\""_s));
    QVERIFY(message.contains(u"\"%1\""_s.arg(KeptName)));
    // The plural wording is checked only when more than one whole record was kept.
    if (keptRecords > 1)
        QVERIFY(message.contains(u"%1 nominativi"_s.arg(keptRecords)));
    if (keptPartial > 0)
        QVERIFY(message.contains(u"(%1 byte)"_s.arg(keptPartial)));

    // Put right once: the next start finds nothing more.
    QVERIFY(loadArchiveCounts(dir.path()).excess.isEmpty());
}

void TestArchiveExcess::aChangeNeverDestroysHiddenRecords_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("insertion") << u"append"_s << QStringList{u"T1"_s, u"T2"_s, u"T3"_s, u"Nuovo"_s};
    QTest::newRow("deletion") << u"delete"_s << QStringList{u"T1"_s, u"T3"_s};
    QTest::newRow("emptying") << u"empty"_s << QStringList{};
}

void TestArchiveExcess::aChangeNeverDestroysHiddenRecords() {
    QFETCH(QString, change);
    QFETCH(QStringList, left);
    const FixedToday day(Today);
    TempAppDir dir;
    // The counts file was lowered behind the program's back while it ran.
    dir.write(u"archtecnici"_s, technicians(1, 10));
    dir.write(u"impost"_s, QByteArray::fromHex("03000000"));
    // The count in memory is 3 while the file holds 10 records, so T4 to T10 are hidden.
    ArchiveCounts counts{3, 0, 0};
    ArchiveStore store(dir.path(), counts);
    if (change == u"append") {
        TechnicianRecord fresh;
        fresh.setField(u"cognome", u"Nuovo"_s);
        // The new record becomes number 4, right after the three counted ones, and it takes the
        // place where T4 lay only after T4 to T10 have been kept aside.
        QCOMPARE(store.appendRecord(fresh).value(), 4);
    } else if (change == u"delete") {
        // Record numbers start at 1, so 2 removes T2.
        QVERIFY(store.deleteRecord(ArchiveKind::Technicians, 2).ok());
    } else {
        QVERIFY(store.deleteAllRecords(ArchiveKind::Technicians).ok());
    }
    QCOMPARE(surnames(dir.read(u"archtecnici"_s)), left);
    // All seven hidden records reach the kept file, whichever change was made.
    QCOMPARE(surnames(dir.read(KeptName)),
             (QStringList{u"T4"_s, u"T5"_s, u"T6"_s, u"T7"_s, u"T8"_s, u"T9"_s, u"T10"_s}));
}

void TestArchiveExcess::whatCannotBeKeptIsNotTouched() {
    const FixedToday day(Today);
    TempAppDir dir;
    const QByteArray archive = technicians(1, 5);
    dir.write(u"archtecnici"_s, archive);
    dir.write(u"impost"_s, QByteArray::fromHex("02000000"));
    // Makes only the creation of the kept file fail, so that every other step still succeeds.
    const IoFailureHook noKeptFile = [](IoStep step, const QString& path) {
        return step == IoStep::Create && path.contains(u"eccedenti"_s);
    };

    const LoadedCounts loaded = loadArchiveCounts(dir.path(), noKeptFile);
    QCOMPARE(loaded.excess.size(), 1);
    // The excess is reported but kept() is false, and the message says the changes will not be
    // carried out.
    QVERIFY(!loaded.excess.first().kept());
    QVERIFY(archiveExcessMessage(loaded.excess.first()).contains(u"non vengono eseguite"_s));

    ArchiveCounts counts = loaded.counts;
    ArchiveStore store(dir.path(), counts);
    store.setFailureHook(noKeptFile);
    QCOMPARE(store.appendRecord(TechnicianRecord()).error(), ArchiveError::WriteFailed);
    QCOMPARE(store.deleteRecord(ArchiveKind::Technicians, 1).error(), ArchiveError::WriteFailed);
    // Neither refused change may touch the archive, since that would destroy the records that
    // could not be kept.
    QCOMPARE(dir.read(u"archtecnici"_s), archive);
    // A refused creation must not leave a partial kept file behind.
    QCOMPARE(QDir(dir.path()).entryList({u"*eccedenti*"_s}), QStringList());
}

void TestArchiveExcess::anExistingKeptFileIsNeverReplaced() {
    TempAppDir dir;
    // Both the plain name and the "-2" name are taken, so the next free suffix is "-3"; no
    // FixedToday is needed, because the date is passed in.
    dir.write(KeptName, "earlier");
    dir.write(KeptName + u"-2"_s, "earlier");
    QCOMPARE(excessFileName(dir.path(), ArchiveKind::Technicians, Today), KeptName + u"-3"_s);
    // The name begins with the archive's own file name, so the clients archive gets a separate
    // name that is not yet taken.
    QCOMPARE(excessFileName(dir.path(), ArchiveKind::Clients, Today),
             u"archcomm-eccedenti-2026-12-14"_s);

    dir.write(u"archtecnici"_s, technicians(1, 2));
    // With a count of 1 and two records, T2 goes to the "-3" file and the earlier file keeps its
    // content.
    const std::optional<ArchiveExcess> excess =
        keepArchiveExcess(dir.path(), ArchiveKind::Technicians, 1, Today);
    QVERIFY(excess && excess->kept());
    QCOMPARE(excess->keptIn, KeptName + u"-3"_s);
    QCOMPARE(dir.read(KeptName), QByteArray("earlier"));
}

QTEST_GUILESS_MAIN(TestArchiveExcess)
#include "tst_archiveexcess.moc"
