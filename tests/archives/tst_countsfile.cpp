#include "core/archives/countsfile.h"

#include "support/tempappdir.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Fails the steps of one kind on the counts file.
IoFailureHook failing(IoStep failed) {
    return [failed](IoStep step, const QString&) { return step == failed; };
}

// Fails the first step of one kind only.
IoFailureHook failingOnce(IoStep failed) {
    return [failed, done = false](IoStep step, const QString&) mutable {
        if (done || step != failed)
            return false;
        done = true;
        return true;
    };
}

} // namespace

class TestCountsFile : public QObject {
    Q_OBJECT
private slots:
    void fileBytesOfTheCounts();
    void parsingAnyLength_data();
    void parsingAnyLength();
    void missingFileIsCreatedEmpty();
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
    const QByteArray full = hex("0300AAAA0700BBBB0C00CCCC");
    // Every length from empty to one byte short: records past the end count 0,
    // a count cut in half is damage.
    const int expected[12][4] = {
        {0, 0, 0, 0}, {0, 0, 0, 1}, {3, 0, 0, 0}, {3, 0, 0, 0}, {3, 0, 0, 0},  {3, 0, 0, 1},
        {3, 7, 0, 0}, {3, 7, 0, 0}, {3, 7, 0, 0}, {3, 7, 0, 1}, {3, 7, 12, 0}, {3, 7, 12, 0},
    };
    for (int length = 0; length < 12; ++length) {
        const int* e = expected[length];
        QTest::addRow("%d bytes", length)
            << full.left(length) << e[0] << e[1] << e[2] << bool(e[3]);
    }
    QTest::newRow("whole, padding ignored") << full << 3 << 7 << 12 << false;
    QTest::newRow("longer than three records") << full + "junk" << 3 << 7 << 12 << false;
    QTest::newRow("largest count")
        << hex("FF7F0000FF7F0000FF7F0000") << 32767 << 32767 << 32767 << false;
    QTest::newRow("negative firms count") << hex("05000000FFFF00000100") << 5 << 0 << 1 << true;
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
    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    QCOMPARE(loaded.counts, ArchiveCounts{});
    QCOMPARE(loaded.error, ArchiveError::None);
    QVERIFY(dir.exists(u"impost"_qs));
    QCOMPARE(dir.read(u"impost"_qs), QByteArray());
}

void TestCountsFile::soundFileIsLeftAlone_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ArchiveCounts>("counts");
    QTest::newRow("3, 0, 12") << hex("03000000000000000C000000") << ArchiveCounts{3, 0, 12};
    QTest::newRow("empty") << QByteArray() << ArchiveCounts{};
    QTest::newRow("technicians only") << hex("0900") << ArchiveCounts{9, 0, 0};
    QTest::newRow("padding not zero") << hex("0100FFFF0200FFFF0300FFFF") << ArchiveCounts{1, 2, 3};
}

void TestCountsFile::soundFileIsLeftAlone() {
    QFETCH(QByteArray, bytes);
    QFETCH(ArchiveCounts, counts);
    TempAppDir dir;
    dir.write(u"impost"_qs, bytes);
    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    QCOMPARE(loaded.counts, counts);
    QCOMPARE(loaded.error, ArchiveError::None);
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
    const LoadedCounts loaded = loadArchiveCounts(dir.path());
    QCOMPARE(loaded.counts, counts);
    QCOMPARE(loaded.error, ArchiveError::None);
    QCOMPARE(dir.read(u"impost"_qs), countsFileBytes(counts));
    // Once put right it loads the same without another rewrite.
    QCOMPARE(loadArchiveCounts(dir.path()).counts, counts);
}

void TestCountsFile::unreadableFileIsRewrittenWithZeros() {
    TempAppDir dir;
    dir.write(u"impost"_qs, hex("03000000000000000C000000"));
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
    QCOMPARE(dir.read(u"impost"_qs), hex("0300AAAA2C0100000C00CCCC"));
    QCOMPARE(writeCountRecord(dir.path(), ArchiveKind::Clients, 1, failing(IoStep::Write)).error(),
             ArchiveError::WriteFailed);
    QCOMPARE(dir.read(u"impost"_qs), hex("0300AAAA2C0100000C00CCCC"));
}

void TestCountsFile::writeCountCreatesTheFile() {
    TempAppDir dir;
    QVERIFY(writeCountRecord(dir.path(), ArchiveKind::Clients, 12).ok());
    QCOMPARE(dir.read(u"impost"_qs), hex("00000000000000000C000000"));
    QCOMPARE(loadArchiveCounts(dir.path()).counts, (ArchiveCounts{0, 0, 12}));
}

QTEST_GUILESS_MAIN(TestCountsFile)
#include "tst_countsfile.moc"
