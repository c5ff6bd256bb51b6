/*
 * Tests how the archive counts are stored in and recovered from the "impost" file: its byte
 * layout, parsing of any length, and loading that checks each count against the size of its
 * archive file. Each test builds a TempAppDir, writes counts bytes and sparse archive files, then
 * calls loadArchiveCounts or writeCountRecord and compares the returned counts, rebuilt flag and
 * error with the bytes left on disk. IoFailureHook lambdas passed to those calls make chosen I/O
 * steps fail, so read, create, open and write failures are exercised without real faults. One test
 * also drives ArchiveStore to check that appends after a rebuild continue from the rebuilt count.
 */
#include "core/archives/archivestore.h"
#include "core/archives/countsfile.h"

#include "support/tempappdir.h"

#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Turns a hex literal into bytes; fromHex skips the spaces between pairs, so "03 00" and "0300"
// give the same bytes.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Fails the steps of one kind on the counts file.
IoFailureHook failing(IoStep failed) {
    // A hook returning true makes that step fail; the path argument is ignored, so every step of
    // this kind fails whatever path it is given.
    return [failed](IoStep step, const QString&) { return step == failed; };
}

// Fails the first step of one kind only.
IoFailureHook failingOnce(IoStep failed) {
    // done is a mutable capture, so this hook reports one failure and then lets every later step
    // of the same kind through.
    return [failed, done = false](IoStep step, const QString&) mutable {
        if (done || step != failed)
            return false;
        done = true;
        return true;
    };
}

// Archive files of whole blank records, as many as `records` gives for each
// archive; a count of 0 writes no file. A file may be sparse: only its size
// matters to the counts.
void writeArchives(const TempAppDir& dir, const ArchiveCounts& records, int extraBytes = 0) {
    for (const ArchiveKind kind : AllArchiveKinds) {
        if (records.count(kind) == 0)
            continue;
        QFile file(dir.filePath(archiveFileName(kind)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The size is the record count times that kind's record length plus extraBytes; for
        // example 2 records with extraBytes 100 leave a partial trailing record that a rebuild
        // must not count.
        QVERIFY(file.resize(qint64(records.count(kind)) * recordLayout(kind).length + extraBytes));
    }
}

} // namespace

// QtTest cases, one per slot; each slot ending in _data fills the rows that the slot of the same
// name runs once per row.
class TestCountsFile : public QObject {
    Q_OBJECT
private slots:
    void fileBytesOfTheCounts();
    void parsingAnyLength_data();
    void parsingAnyLength();
    void missingFileIsCreatedEmpty();
    void countsAreRebuiltFromTheArchives_data();
    void countsAreRebuiltFromTheArchives();
    void aRebuiltCountIsNeverOverwrittenByTheNextInsertion();
    void aFileOfCountsThatIsNoFile();
    void soundFileIsLeftAlone_data();
    void soundFileIsLeftAlone();
    void damagedFileIsRewritten_data();
    void damagedFileIsRewritten();
    void unreadableFileIsRewrittenWithZeros();
    void fileThatCanBeNeitherReadNorWritten();
    void writeCountTouchesOnlyItsRecord();
    void writeCountCreatesTheFile();
};

void TestCountsFile::fileBytesOfTheCounts() {
    const ArchiveCounts counts{3, 0, 12};
    // Each count takes four bytes: a 16-bit little-endian value and then two zero bytes, so 12
    // becomes 0C 00 00 00 and 256 becomes 00 01 00 00.
    QCOMPARE(countsFileBytes(counts), hex("03 00 00 00 00 00 00 00 0C 00 00 00"));
    QCOMPARE(countRecordBytes(32767), hex("FF7F0000"));
    QCOMPARE(countRecordBytes(256), hex("00010000"));
    QCOMPARE(parseCountsFile(countsFileBytes(counts)).counts, counts);
}

void TestCountsFile::parsingAnyLength_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("technicians");
    QTest::addColumn<int>("firms");
    QTest::addColumn<int>("clients");
    QTest::addColumn<bool>("damaged");
    // The padding bytes AA, BB and CC are nonzero, so the rows show that only the first two bytes
    // of each record are read.
    const QByteArray full = hex("0300AAAA0700BBBB0C00CCCC");
    // Every length from empty to one byte short: records past the end count 0,
    // a count cut in half is damage.
    const int expected[12][4] = {
        {0, 0, 0, 0}, {0, 0, 0, 1}, {3, 0, 0, 0}, {3, 0, 0, 0}, {3, 0, 0, 0},  {3, 0, 0, 1},
        {3, 7, 0, 0}, {3, 7, 0, 0}, {3, 7, 0, 0}, {3, 7, 0, 1}, {3, 7, 12, 0}, {3, 7, 12, 0},
    };
    // The row for length n uses the first n bytes; for example 5 bytes hold the technicians record
    // and one byte of the firms count, giving 3, 0, 0 with damage, while 6 bytes give 3, 7, 0 and
    // are sound.
    for (int length = 0; length < 12; ++length) {
        const int* e = expected[length];
        QTest::addRow("%d bytes", length)
            << full.left(length) << e[0] << e[1] << e[2] << bool(e[3]);
    }
    QTest::newRow("whole, padding ignored") << full << 3 << 7 << 12 << false;
    QTest::newRow("longer than three records") << full + "junk" << 3 << 7 << 12 << false;
    QTest::newRow("largest count")
        << hex("FF7F0000FF7F0000FF7F0000") << 32767 << 32767 << 32767 << false;
    // FFFF read as a signed 16-bit value is negative, so firms becomes 0 and the file is damaged,
    // while technicians and clients still parse.
    QTest::newRow("negative firms count") << hex("05000000FFFF00000100") << 5 << 0 << 1 << true;
    // 0x8000 lies above the signed 16-bit maximum of 32767, so the count is read as 0 and marks
    // damage.
    QTest::newRow("32768 technicians") << hex("00800000") << 0 << 0 << 0 << true;
}

void TestCountsFile::parsingAnyLength() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, technicians);
    QFETCH(int, firms);
    QFETCH(int, clients);
    QFETCH(bool, damaged);
    const CountsFileContent content = parseCountsFile(bytes);
    QCOMPARE(content.counts.technicians, technicians);
    QCOMPARE(content.counts.firms, firms);
    QCOMPARE(content.counts.clients, clients);
    QCOMPARE(content.damaged, damaged);
}

void TestCountsFile::missingFileIsCreatedEmpty() {
    TempAppDir dir;
    // With no counts file and no archives, the counts are zero, no error is reported and an empty
    // file is left behind.
    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    QCOMPARE(loaded.counts, ArchiveCounts{});
    QCOMPARE(loaded.error, ArchiveError::None);
    QVERIFY(dir.exists(u"impost"_qs));
    QCOMPARE(dir.read(u"impost"_qs), QByteArray());
}

void TestCountsFile::countsAreRebuiltFromTheArchives_data() {
    QTest::addColumn<bool>("countsFileExists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ArchiveCounts>("records");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<ArchiveCounts>("counts");
    QTest::addColumn<bool>("rebuilt");
    // The columns are: whether to write the counts file, its bytes, records per archive, extra
    // trailing bytes per archive, the expected counts, and whether a rebuild is expected.
    QTest::newRow("missing") << false << QByteArray() << ArchiveCounts{3, 0, 2} << 0
                             << ArchiveCounts{3, 0, 2} << true;
    QTest::newRow("empty, archives present")
        << true << QByteArray() << ArchiveCounts{3, 1, 0} << 0 << ArchiveCounts{3, 1, 0} << true;
    QTest::newRow("technicians FFFF")
        << true << hex("FFFF00000100000000000000") << ArchiveCounts{3, 1, 0} << 0
        << ArchiveCounts{3, 1, 0} << true;
    // A technicians count of 9 exceeds the 3 records on disk, so every count is taken from the
    // archive sizes.
    QTest::newRow("larger than the archive")
        << true << hex("09000000010000000C000000") << ArchiveCounts{3, 1, 12} << 0
        << ArchiveCounts{3, 1, 12} << true;
    QTest::newRow("short, a record cut") << true << hex("0300000001") << ArchiveCounts{3, 4, 0} << 0
                                         << ArchiveCounts{3, 4, 0} << true;
    QTest::newRow("whole records only")
        << false << QByteArray() << ArchiveCounts{2, 0, 1} << 100 << ArchiveCounts{2, 0, 1} << true;
    // 32767 records plus 5000 stray bytes: the rebuilt count stops at 32767, the largest a count
    // can hold.
    QTest::newRow("no more than a count holds")
        << false << QByteArray() << ArchiveCounts{32767, 0, 0} << 5000 << ArchiveCounts{32767, 0, 0}
        << true;
    // Records past the count are what a failed insertion left: not counted.
    QTest::newRow("smaller than the archive is sound")
        << true << hex("02000000000000000C000000") << ArchiveCounts{3, 0, 12} << 0
        << ArchiveCounts{2, 0, 12} << false;
    // With no file and no archives the file is created, but no rebuild is reported.
    QTest::newRow("new empty folder")
        << false << QByteArray() << ArchiveCounts{} << 0 << ArchiveCounts{} << false;
}

void TestCountsFile::countsAreRebuiltFromTheArchives() {
    QFETCH(bool, countsFileExists);
    QFETCH(QByteArray, bytes);
    QFETCH(ArchiveCounts, records);
    QFETCH(int, extraBytes);
    QFETCH(ArchiveCounts, counts);
    QFETCH(bool, rebuilt);
    TempAppDir dir;
    if (countsFileExists)
        dir.write(u"impost"_s, bytes);
    writeArchives(dir, records, extraBytes);
    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    QCOMPARE(loaded.counts, counts);
    QCOMPARE(loaded.rebuilt, rebuilt);
    QCOMPARE(loaded.error, ArchiveError::None);
    // A rebuild writes the full 12-byte form of the new counts; otherwise the file keeps its bytes
    // exactly as written.
    if (rebuilt)
        QCOMPARE(dir.read(u"impost"_s), countsFileBytes(counts));
    else
        QCOMPARE(dir.read(u"impost"_s), bytes);
    // Put right once: the next start finds nothing to say.
    const LoadedCounts again = loadArchiveCounts(dir.path());
    QCOMPARE(again.counts, counts);
    QVERIFY(!again.rebuilt);
    if (rebuilt) {
        // The message must embed the three counts in exactly this text.
        const QString message = countsRebuiltMessage(counts);
        QVERIFY(message.contains(u"(tecnici: %1, imprese: %2, committenti: %3)"_s.arg(
            QString::number(counts.technicians), QString::number(counts.firms),
            QString::number(counts.clients))));
    }
}

void TestCountsFile::aRebuiltCountIsNeverOverwrittenByTheNextInsertion() {
    for (const QByteArray& bytes : {QByteArray(), hex("FFFF")}) {
        TempAppDir dir;
        if (!bytes.isEmpty())
            dir.write(u"impost"_s, bytes);
        {
            ArchiveCounts counts;
            // The inner scope ends the first store before the counts file is removed or replaced.
            ArchiveStore store(dir.path(), counts);
            for (const QString& surname : {u"T1"_s, u"T2"_s, u"T3"_s}) {
                TechnicianRecord record;
                record.setField(u"cognome", surname);
                QVERIFY(store.appendRecord(record).ok());
            }
        }
        // The counts are lost here, either removed or replaced by a damaged count, so the next
        // load has to rebuild them from the archive size.
        if (bytes.isEmpty())
            QFile::remove(dir.filePath(u"impost"_s));
        else
            dir.write(u"impost"_s, bytes);

        ArchiveCounts counts = loadArchiveCounts(dir.path()).counts;
        QCOMPARE(counts.technicians, 3);
        ArchiveStore store(dir.path(), counts);
        TechnicianRecord fresh;
        fresh.setField(u"cognome", u"Nuovo"_s);
        // The append after the rebuild gets number 4 rather than overwriting the third record; the
        // listed surnames confirm all four records in order.
        QCOMPARE(store.appendRecord(fresh).value(), 4);
        const QStringList entries = store.loadListEntries(ArchiveKind::Technicians).value();
        QStringList surnames;
        for (const QString& entry : entries)
            surnames << entry.section(u"   "_s, 0, 0);
        QCOMPARE(surnames, (QStringList{u"T1"_s, u"T2"_s, u"T3"_s, u"Nuovo"_s}));
    }
}

void TestCountsFile::aFileOfCountsThatIsNoFile() {
    // A pipe in the counts file's place would make the program wait forever
    // for a writer; it is a counts file that cannot be read or written.
    TempAppDir dir;
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"impost"_s)).constData(), 0600) == 0);
    writeArchives(dir, ArchiveCounts{2, 0, 0});
    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    // The counts still come from the archive sizes though the counts file is unusable, and the
    // pipe stays in place rather than being replaced by a regular file.
    QCOMPARE(loaded.counts, (ArchiveCounts{2, 0, 0}));
    QCOMPARE(loaded.error, ArchiveError::CountsUnavailable);
    QVERIFY(!QFileInfo(dir.filePath(u"impost"_s)).isFile());
    QCOMPARE(writeCountRecord(dir.path(), ArchiveKind::Technicians, 3).error(),
             ArchiveError::WriteFailed);
}

void TestCountsFile::soundFileIsLeftAlone_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ArchiveCounts>("counts");
    QTest::newRow("3, 0, 12") << hex("03000000000000000C000000") << ArchiveCounts{3, 0, 12};
    QTest::newRow("empty") << QByteArray() << ArchiveCounts{};
    // Two bytes hold a whole technicians count; the missing records count 0 without being damage.
    QTest::newRow("technicians only") << hex("0900") << ArchiveCounts{9, 0, 0};
    // Nonzero padding is neither damage nor a reason to rewrite.
    QTest::newRow("padding not zero") << hex("0100FFFF0200FFFF0300FFFF") << ArchiveCounts{1, 2, 3};
}

void TestCountsFile::soundFileIsLeftAlone() {
    QFETCH(QByteArray, bytes);
    QFETCH(ArchiveCounts, counts);
    TempAppDir dir;
    dir.write(u"impost"_qs, bytes);
    writeArchives(dir, counts);
    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    QCOMPARE(loaded.counts, counts);
    QCOMPARE(loaded.error, ArchiveError::None);
    QVERIFY(!loaded.rebuilt);
    QCOMPARE(dir.read(u"impost"_qs), bytes);
}

void TestCountsFile::damagedFileIsRewritten_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ArchiveCounts>("counts");
    QTest::newRow("one byte") << hex("05") << ArchiveCounts{};
    QTest::newRow("firms count cut short") << hex("0400000007") << ArchiveCounts{4, 0, 0};
    QTest::newRow("clients count cut short") << hex("040000000700000001") << ArchiveCounts{4, 7, 0};
    QTest::newRow("negative technicians")
        << hex("FFFF00000200000003000000") << ArchiveCounts{0, 2, 3};
    QTest::newRow("above 32767 as unsigned")
        << hex("01000000008000000300") << ArchiveCounts{1, 0, 3};
}

void TestCountsFile::damagedFileIsRewritten() {
    QFETCH(QByteArray, bytes);
    QFETCH(ArchiveCounts, counts);
    TempAppDir dir;
    dir.write(u"impost"_qs, bytes);
    // The archives hold what the sound counts say; a damaged count's archive
    // is empty, so it is rebuilt as 0.
    writeArchives(dir, counts);
    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    QCOMPARE(loaded.counts, counts);
    QCOMPARE(loaded.error, ArchiveError::None);
    // Each damaged row ends with the file rewritten as the 12-byte form of the recovered counts.
    QCOMPARE(dir.read(u"impost"_qs), countsFileBytes(counts));
    // Once put right it loads the same without another rewrite.
    QCOMPARE(loadArchiveCounts(dir.path()).counts, counts);
}

void TestCountsFile::unreadableFileIsRewrittenWithZeros() {
    TempAppDir dir;
    dir.write(u"impost"_qs, hex("03000000000000000C000000"));
    // With every read failing, the counts come back zero, the file is overwritten with three zero
    // records, and no error is reported.
    const LoadedCounts loaded = loadArchiveCounts(dir.path(), failing(IoStep::Read));
    QCOMPARE(loaded.counts, ArchiveCounts{});
    QCOMPARE(loaded.error, ArchiveError::None);
    QCOMPARE(dir.read(u"impost"_qs), QByteArray(12, '\0'));

    // A failure to create the file on first start is handled the same way.
    TempAppDir fresh;
    QCOMPARE(loadArchiveCounts(fresh.path(), failingOnce(IoStep::Create)).error,
             ArchiveError::None);
    QCOMPARE(fresh.read(u"impost"_qs), QByteArray(12, '\0'));
}

void TestCountsFile::fileThatCanBeNeitherReadNorWritten() {
    TempAppDir dir;
    dir.write(u"impost"_qs, hex("0300"));
    // Open and Write both fail, so the file can be neither read nor rewritten: the load reports
    // CountsUnavailable with zero counts, errorMessage has text for it, and the bytes stay
    // untouched.
    const auto nothingWorks = [](IoStep step, const QString&) {
        return step == IoStep::Open || step == IoStep::Write;
    };
    const LoadedCounts loaded = loadArchiveCounts(dir.path(), nothingWorks);
    QCOMPARE(loaded.counts, ArchiveCounts{});
    QCOMPARE(loaded.error, ArchiveError::CountsUnavailable);
    QVERIFY(!errorMessage(loaded.error).isEmpty());
    QCOMPARE(dir.read(u"impost"_qs), hex("0300"));
}

void TestCountsFile::writeCountTouchesOnlyItsRecord() {
    TempAppDir dir;
    dir.write(u"impost"_qs, hex("0300AAAA0700BBBB0C00CCCC"));
    QVERIFY(writeCountRecord(dir.path(), ArchiveKind::Firms, 300).ok());
    // Only the firms record changes: 300 is 0x012C, stored as 2C 01 followed by two zero padding
    // bytes in place of BBBB, while the other records keep their padding.
    QCOMPARE(dir.read(u"impost"_qs), hex("0300AAAA2C0100000C00CCCC"));
    // A failed write reports WriteFailed and leaves the file as it was.
    QCOMPARE(writeCountRecord(dir.path(), ArchiveKind::Clients, 1, failing(IoStep::Write)).error(),
             ArchiveError::WriteFailed);
    QCOMPARE(dir.read(u"impost"_qs), hex("0300AAAA2C0100000C00CCCC"));
}

void TestCountsFile::writeCountCreatesTheFile() {
    TempAppDir dir;
    QVERIFY(writeCountRecord(dir.path(), ArchiveKind::Clients, 12).ok());
    // The missing file is created with zero records ahead of the one written.
    QCOMPARE(dir.read(u"impost"_qs), hex("00000000000000000C000000"));
    writeArchives(dir, ArchiveCounts{0, 0, 12});
    // A clients count of 12 matches an archive of 12 records, so it loads unchanged.
    QCOMPARE(loadArchiveCounts(dir.path()).counts, (ArchiveCounts{0, 0, 12}));
}

// Generates a main that runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestCountsFile)
#include "tst_countsfile.moc"
