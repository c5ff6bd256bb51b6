/*
 * Exercises ArchiveStore, which keeps the technicians, firms and clients archives as files of
 * fixed-length records beside a shared counts file. Each test builds an Archives fixture over a
 * fresh temporary folder; its store reads and updates the fixture's counts object in place. The
 * tests then check the bytes on disk, the counts in memory and in the counts file, and what
 * append, read, list, find and delete return. Later tests damage the folder, cut records short,
 * replace an archive with a pipe, or run two stores and a lock holder over one folder, checking
 * that counts are put right and that no writer overwrites another.
 */
#include "core/archives/archivestore.h"

#include "support/tempappdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a record holding only its identifying fields. A firm gets just its denominazione;
// technicians and clients get surname, name and birth year. One call therefore serves every kind,
// and the trailing arguments are ignored for firms.
ArchiveRecord person(ArchiveKind kind, const QString& surname, const QString& name = {},
                     const QString& year = {}) {
    ArchiveRecord record(kind);
    if (kind == ArchiveKind::Firms) {
        record.setField(u"denominazione", surname);
        return record;
    }
    record.setField(u"cognome", surname);
    record.setField(u"nome", name);
    record.setField(u"nanno", year);
    return record;
}

// Turns an expected counts-file content, written as hex digits, into bytes so it can be compared
// directly with what the store wrote.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// A working folder with its counts and a store over them.
struct Archives {
    TempAppDir dir;
    ArchiveCounts counts;
    // Member order matters: the store is initialised from dir.path() and from counts, so both must
    // be constructed first. The tests read counts and even overwrite it by hand, and they see
    // every change the store makes to it.
    ArchiveStore store{dir.path(), counts};

    // Reads the raw bytes of one archive file, or of the counts file, straight from the folder, so
    // the checks do not depend on the store's own reading code.
    QByteArray file(ArchiveKind kind) const { return dir.read(archiveFileName(kind)); }
    QByteArray countsFile() const { return dir.read(u"impost"_s); }

    // Appends the records named by the letters of `names` (surname = letter).
    void fill(ArchiveKind kind, const QString& names) {
        // Each letter becomes a record with that letter as surname, name N and year 1960. A failed
        // append records a test failure and stops the filling there.
        for (const QChar letter : names)
            QVERIFY(store.appendRecord(person(kind, letter, u"N"_s, u"1960"_s)).ok());
    }
    // Lists the archive through loadListEntries and keeps the first character of each entry, which
    // is the one-letter surname given by fill. A failed load yields an empty string, which never
    // equals any expected value below, so the failure still shows as a mismatch.
    QString surnames(ArchiveKind kind) {
        QString letters;
        const ArchiveResult<QStringList> entries = store.loadListEntries(kind);
        if (entries.ok()) {
            for (const QString& entry : *entries)
                letters += entry.left(1);
        }
        return letters;
    }
};

} // namespace

// Each _data slot feeds rows through QFETCH to the test slot of the same name.
class TestArchiveStore : public QObject {
    Q_OBJECT
private slots:
    void appendToAnEmptyArchiveCreatesIt_data();
    void appendToAnEmptyArchiveCreatesIt();
    void countsFileOfASet();
    void storedRecordsLieInFileOrder();
    void listEntriesOfAnEmptyArchiveOpenNoFile();
    void readRecordWithinTheCount();
    void deleteClosesUpTheFile_data();
    void deleteClosesUpTheFile();
    void deletingTheOnlyRecordRemovesTheFile();
    void duplicatesAlwaysReachTheFirst();
    void entryWithEmptyNameFindsItsRecord();
    void surnameWithThreeBlanksIsNotFoundByItsEntry();
    void firmsAreFoundByTheirName();
    void placeholderLinesFindNothing();
    void deleteAllRecords();
    void fullArchiveRefusesAnInsertion();
    void archiveShorterThanItsCount_data();
    void archiveShorterThanItsCount();
    void randomBytesInAnArchiveAreReadSafely();
    void twoCopiesNeverWriteOverEachOther();
    void aWriterWaitsWhileAnotherHoldsTheArchives();
    void leftoverScratchFilesAreCleared();
    void anArchiveThatIsNoFileIsNeverOpened();
};

// One row per kind. The later the kind in the counts file, the longer the expected file after a
// single append: the kinds before it appear as zero counts and nothing follows it.
void TestArchiveStore::appendToAnEmptyArchiveCreatesIt_data() {
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<QByteArray>("countsFile");
    QTest::newRow("technicians") << ArchiveKind::Technicians << hex("01000000");
    QTest::newRow("firms") << ArchiveKind::Firms << hex("0000000001000000");
    QTest::newRow("clients") << ArchiveKind::Clients << hex("000000000000000001000000");
}

// Appending to a kind with no file creates the file holding exactly the record's bytes and returns
// record number 1. It also raises both the in-memory count and the count in the counts file.
void TestArchiveStore::appendToAnEmptyArchiveCreatesIt() {
    QFETCH(ArchiveKind, kind);
    QFETCH(QByteArray, countsFile);
    Archives archives;
    QVERIFY(!archives.dir.exists(archiveFileName(kind)));
    const ArchiveRecord record = person(kind, u"Esposito"_s, u"Ciro"_s, u"1958"_s);
    const ArchiveResult<int> appended = archives.store.appendRecord(record);
    QVERIFY(appended.ok());
    QCOMPARE(*appended, 1);
    QCOMPARE(archives.counts.count(kind), 1);
    QCOMPARE(archives.file(kind), record.toBytes());
    QCOMPARE(archives.countsFile(), countsFile);
}

// After three technicians and twelve clients, the counts file carries all three counts, with zero
// firms. loadArchiveCounts over the same folder yields the same numbers, so what is written is
// what a later start reads.
void TestArchiveStore::countsFileOfASet() {
    Archives archives;
    archives.fill(ArchiveKind::Technicians, u"ABC"_s);
    archives.fill(ArchiveKind::Clients, u"ABCDEFGHIJKL"_s);
    QCOMPARE(archives.counts, (ArchiveCounts{3, 0, 12}));
    QCOMPARE(archives.countsFile(), hex("03000000000000000C000000"));
    QCOMPARE(loadArchiveCounts(archives.dir.path()).counts, (ArchiveCounts{3, 0, 12}));
}

// Fills every technician field with accented text longer than any field, then checks the fixed
// layout. Records are 490 bytes each, one byte per character, every field is cut to its width, and
// the list entry is built from the cut values.
void TestArchiveStore::storedRecordsLieInFileOrder() {
    Archives archives;
    TechnicianRecord full;
    for (int number = 1; number <= full.fieldCount(); ++number)
        full.setField(number, u"campo %1 àèé € "_s.arg(number) + QString(40, u'x'));
    archives.fill(ArchiveKind::Technicians, u"A"_s);
    QCOMPARE(archives.store.appendRecord(full).value(), 2);
    const QByteArray bytes = archives.file(ArchiveKind::Technicians);
    // Two technician records of 490 bytes each lie back to back, with no header or separator
    // between them.
    QCOMPARE(bytes.size(), 2 * 490);
    QCOMPARE(bytes.mid(490), full.toBytes());
    // 14 characters of text, then the x's up to the width of 29.
    QCOMPARE(bytes.mid(490 + 5, 29),
             QByteArray("campo 2 \xE0\xE8\xE9 \x80 ") + QByteArray(15, 'x'));
    // Field 2 begins at offset 5 of the second record and is 29 bytes wide. The four bytes at
    // offset 426 must read camp, the start of another field's text cut short.
    QCOMPARE(bytes.mid(490 + 426, 4), QByteArray("camp"));
    // Reading record 2 back turns the same bytes into text again. Accents and the euro sign come
    // back intact, and the surname comes back as cut to 29 characters.
    const ArchiveResult<ArchiveRecord> read =
        archives.store.readRecord(ArchiveKind::Technicians, 2);
    QVERIFY(read.ok());
    const QString xs(15, u'x');
    QCOMPARE(read->field(u"cognome"), u"campo 2 àèé € "_s + xs);
    // The list entry joins surname, name and year with three blanks each. The year part keeps only
    // four characters, camp.
    QCOMPARE(archives.store.loadListEntries(ArchiveKind::Technicians).value(),
             (QStringList{u"A   N   1960"_s,
                          u"campo 2 àèé € "_s + xs + u"   campo 3 àèé € "_s + xs + u"   camp"_s}));
}

// With a firms count of 0, the store answers from the count alone. A firm record already lying in
// the file is neither listed nor found, and the hook sees no Open step at all.
void TestArchiveStore::listEntriesOfAnEmptyArchiveOpenNoFile() {
    Archives archives;
    // Records past the count are never read, even when a file holds them.
    archives.dir.write(u"archditte"_s, person(ArchiveKind::Firms, u"Vecchia"_s).toBytes());
    QStringList opened;
    // The hook is called before each I/O step with the step and the file path. Returning false
    // lets every step go ahead, so here it only records which paths get opened.
    archives.store.setFailureHook([&](IoStep step, const QString& path) {
        if (step == IoStep::Open)
            opened << path;
        return false;
    });
    const ArchiveResult<QStringList> entries = archives.store.loadListEntries(ArchiveKind::Firms);
    QVERIFY(entries.ok());
    QVERIFY(entries->isEmpty());
    QVERIFY(opened.isEmpty());
    QCOMPARE(archives.store.findRecordByEntry(ArchiveKind::Firms, u"Vecchia"_s).value(),
             std::nullopt);
}

// Record numbers run from 1 to the count. Both 0 and count + 1, here 4, give NoSuchRecord, as does
// any number in a kind whose count is 0.
void TestArchiveStore::readRecordWithinTheCount() {
    Archives archives;
    archives.fill(ArchiveKind::Clients, u"XYZ"_s);
    QCOMPARE(archives.store.readRecord(ArchiveKind::Clients, 3)->field(u"cognome"), u"Z"_s);
    QCOMPARE(archives.store.readRecord(ArchiveKind::Clients, 0).error(),
             ArchiveError::NoSuchRecord);
    QCOMPARE(archives.store.readRecord(ArchiveKind::Clients, 4).error(),
             ArchiveError::NoSuchRecord);
    QCOMPARE(archives.store.readRecord(ArchiveKind::Firms, 1).error(), ArchiveError::NoSuchRecord);
}

// Deletes the second, the first and the last of four records, covering the middle, the start and
// the end of the file.
void TestArchiveStore::deleteClosesUpTheFile_data() {
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("left");
    QTest::newRow("technician 2 of 4") << ArchiveKind::Technicians << 2 << u"ACD"_s;
    QTest::newRow("first firm") << ArchiveKind::Firms << 1 << u"BCD"_s;
    QTest::newRow("last client") << ArchiveKind::Clients << 4 << u"ABC"_s;
}

void TestArchiveStore::deleteClosesUpTheFile() {
    QFETCH(ArchiveKind, kind);
    QFETCH(int, number);
    QFETCH(QString, left);
    Archives archives;
    archives.fill(kind, u"ABCD"_s);
    const QByteArray before = archives.file(kind);
    const int length = recordLayout(kind).length;
    QVERIFY(archives.store.deleteRecord(kind, number).ok());
    QCOMPARE(archives.counts.count(kind), 3);
    QCOMPARE(archives.surnames(kind), left);
    // The file must equal the old bytes with one record's length cut out at (number - 1) * length.
    // For technician 2 this keeps bytes 0 to 489 and everything from byte 980 on, so 1470 bytes
    // remain.
    QCOMPARE(archives.file(kind), before.left((number - 1) * length) + before.mid(number * length));
    // The counts file is rewritten as well, and the canc scratch file used while rewriting must be
    // gone afterwards.
    QCOMPARE(parseCountsFile(archives.countsFile()).counts.count(kind), 3);
    QVERIFY(!archives.dir.exists(u"canc"_s));
    // With three records left, 4 is now out of range, and 0 is never a record number.
    QCOMPARE(archives.store.deleteRecord(kind, 4).error(), ArchiveError::NoSuchRecord);
    QCOMPARE(archives.store.deleteRecord(kind, 0).error(), ArchiveError::NoSuchRecord);
}

// Removing the only record deletes the archive file itself instead of leaving it empty. It writes
// a zero count and also clears a canc file left over from before.
void TestArchiveStore::deletingTheOnlyRecordRemovesTheFile() {
    Archives archives;
    archives.fill(ArchiveKind::Technicians, u"A"_s);
    archives.dir.write(u"canc"_s, "left over from before");
    QVERIFY(archives.store.deleteRecord(ArchiveKind::Technicians, 1).ok());
    QCOMPARE(archives.counts.technicians, 0);
    QCOMPARE(archives.countsFile(), hex("00000000"));
    QVERIFY(!archives.dir.exists(u"archtecnici"_s));
    QVERIFY(!archives.dir.exists(u"canc"_s));
    // With no file and a count of zero, listing returns an empty list rather than an error.
    QCOMPARE(archives.store.loadListEntries(ArchiveKind::Technicians).value(), QStringList());
}

// Records 2 and 5 share surname, name and year and differ only in citta. Both lookups return the
// lower number, 2.
void TestArchiveStore::duplicatesAlwaysReachTheFirst() {
    Archives archives;
    const auto kind = ArchiveKind::Technicians;
    for (int i = 1; i <= 6; ++i) {
        ArchiveRecord record = (i == 2 || i == 5)
                                   ? person(kind, u"Rossi"_s, u"Mario"_s, u"1960"_s)
                                   : person(kind, u"Altro %1"_s.arg(i), u"X"_s, u"1970"_s);
        record.setField(u"citta", u"copia %1"_s.arg(i));
        QVERIFY(archives.store.appendRecord(record).ok());
    }
    const QString entry = u"Rossi   Mario   1960"_s;
    QCOMPARE(archives.store.findRecordByEntry(kind, entry).value(), 2);
    QCOMPARE(archives.store.findRecordByKeys(kind, PersonKeys{u"Rossi"_s, u"Mario"_s, u"1960"_s})
                 .value(),
             2);
    QVERIFY(archives.store.deleteRecord(kind, 2).ok());
    // Deleting record 2 shifts every later record down by one. The second duplicate, stored fifth,
    // is now record 4, as its citta copia 5 confirms.
    QCOMPARE(archives.store.findRecordByEntry(kind, entry).value(), 4);
    QCOMPARE(archives.store.readRecord(kind, 4)->field(u"citta"), u"copia 5"_s);
}

// An empty name still leaves both three-blank gaps, giving six blanks between surname and year.
// That entry still finds record 3.
void TestArchiveStore::entryWithEmptyNameFindsItsRecord() {
    Archives archives;
    const auto kind = ArchiveKind::Clients;
    archives.fill(kind, u"AB"_s);
    QVERIFY(archives.store.appendRecord(person(kind, u"Neri"_s, QString(), u"1950"_s)).ok());
    const QString entry = archives.store.loadListEntries(kind)->last();
    QCOMPARE(entry, u"Neri      1950"_s);
    QCOMPARE(archives.store.findRecordByEntry(kind, entry).value(), 3);
}

// An entry whose surname itself holds three blanks is not found by findRecordByEntry.
// findRecordByKeys, given the parts separately, still reaches record 1.
void TestArchiveStore::surnameWithThreeBlanksIsNotFoundByItsEntry() {
    Archives archives;
    const auto kind = ArchiveKind::Technicians;
    const PersonKeys keys{u"Della   Valle"_s, u"Pia"_s, u"1980"_s};
    QVERIFY(
        archives.store.appendRecord(person(kind, keys.surname, keys.name, keys.birthYear)).ok());
    const QString entry = archives.store.loadListEntries(kind)->first();
    QCOMPARE(entry, u"Della   Valle   Pia   1980"_s);
    QCOMPARE(archives.store.findRecordByEntry(kind, entry).value(), std::nullopt);
    QCOMPARE(archives.store.findRecordByKeys(kind, keys).value(), 1);
}

// A firm entry is the name alone, even with inner blanks. findRecordByKeys with a plain name
// ignores surrounding blanks but not letter case, and it returns the first of the two Alfa firms.
void TestArchiveStore::firmsAreFoundByTheirName() {
    Archives archives;
    const auto kind = ArchiveKind::Firms;
    for (const QString& name : {u"Alfa"_s, u"Beta   Costruzioni"_s, u"Alfa"_s})
        QVERIFY(archives.store.appendRecord(person(kind, name)).ok());
    QCOMPARE(archives.store.loadListEntries(kind).value(),
             (QStringList{u"Alfa"_s, u"Beta   Costruzioni"_s, u"Alfa"_s}));
    QCOMPARE(archives.store.findRecordByEntry(kind, u"Beta   Costruzioni"_s).value(), 2);
    QCOMPARE(archives.store.findRecordByKeys(kind, u" Alfa "_s).value(), 1);
    QCOMPARE(archives.store.findRecordByKeys(kind, u"alfa"_s).value(), std::nullopt);
    // Person keys never find a firm, nor a firm name a person.
    QCOMPARE(archives.store.findRecordByKeys(kind, PersonKeys{u"Alfa"_s, {}, {}}).value(),
             std::nullopt);
    QCOMPARE(archives.store.findRecordByKeys(ArchiveKind::Technicians, u"Alfa"_s).value(),
             std::nullopt);
}

// The placeholder lines a window shows for an empty list never match a record, whether the archive
// holds records or not. Firms are tried with no firm stored.
void TestArchiveStore::placeholderLinesFindNothing() {
    Archives archives;
    archives.fill(ArchiveKind::Technicians, u"AB"_s);
    archives.fill(ArchiveKind::Clients, u"AB"_s);
    for (const auto& [kind, line] :
         {std::pair{ArchiveKind::Technicians, u"Nessun tecnico in elenco."_s},
          std::pair{ArchiveKind::Clients, u"Nessun committente in elenco."_s},
          std::pair{ArchiveKind::Firms, u"Nessuna ditta in elenco."_s}}) {
        const ArchiveResult<std::optional<int>> found =
            archives.store.findRecordByEntry(kind, line);
        QVERIFY(found.ok());
        QCOMPARE(found.value(), std::nullopt);
    }
}

// Clearing the technicians removes their file and zeroes their count. The clients keep their two
// records and their count in the file.
void TestArchiveStore::deleteAllRecords() {
    Archives archives;
    archives.fill(ArchiveKind::Technicians, u"ABC"_s);
    archives.fill(ArchiveKind::Clients, u"AB"_s);
    QVERIFY(archives.store.deleteAllRecords(ArchiveKind::Technicians).ok());
    QCOMPARE(archives.counts, (ArchiveCounts{0, 0, 2}));
    QVERIFY(!archives.dir.exists(u"archtecnici"_s));
    QCOMPARE(archives.countsFile(), hex("000000000000000002000000"));
    QCOMPARE(archives.surnames(ArchiveKind::Clients), u"AB"_s);
    // Without a file there is nothing to delete, and the count is still 0.
    archives.counts.technicians = 5;
    // The count of 5 was set by hand with no technicians file behind it. The call without a kind
    // must still bring it to 0, both in memory and in the counts file.
    QVERIFY(archives.store.deleteAllRecords().ok());
    QCOMPARE(archives.counts.technicians, 0);
    QCOMPARE(archives.countsFile().left(4), hex("00000000"));
}

// Builds an archive one short of MaxArchiveRecords out of blank bytes instead of appending that
// many records. It saves the count with writeCount, then appends the last record allowed.
void TestArchiveStore::fullArchiveRefusesAnInsertion() {
    Archives archives;
    const auto kind = ArchiveKind::Clients;
    const int length = recordLayout(kind).length;
    // A full archive of blank records, written at once.
    archives.dir.write(archiveFileName(kind),
                       QByteArray(qsizetype(MaxArchiveRecords - 1) * length, ' '));
    archives.counts.clients = MaxArchiveRecords - 1;
    QVERIFY(archives.store.writeCount(kind).ok());

    const ArchiveRecord last = person(kind, u"Ultimo"_s, u"U"_s, u"2000"_s);
    // The record that fills the archive gets number MaxArchiveRecords, the highest number the
    // store hands out.
    QCOMPARE(archives.store.appendRecord(last).value(), MaxArchiveRecords);
    const QByteArray countsBefore = archives.countsFile();
    QCOMPARE(countsBefore, hex("0000000000000000FF7F0000"));
    const qint64 sizeBefore = QFileInfo(archives.store.filePath(kind)).size();
    QCOMPARE(sizeBefore, qint64(MaxArchiveRecords) * length);

    // One more append is refused with ArchiveFull, and its message names the limit. The count, the
    // counts file and the file size stay exactly as before, and the last record is still found.
    const ArchiveResult<int> refused = archives.store.appendRecord(person(kind, u"Oltre"_s));
    QCOMPARE(refused.error(), ArchiveError::ArchiveFull);
    QVERIFY(refused.message().contains(u"32767"_s));
    QCOMPARE(archives.counts.clients, MaxArchiveRecords);
    QCOMPARE(archives.countsFile(), countsBefore);
    QCOMPARE(QFileInfo(archives.store.filePath(kind)).size(), sizeBefore);
    QCOMPARE(archives.store.findRecordByEntry(kind, u"Ultimo   U   2000"_s).value(),
             MaxArchiveRecords);
}

// Each row damages a three-record technicians archive in its own way. The cases are: a 100-byte
// fragment of a fourth record under a count of 5; no extra bytes under a count of 4; 489 bytes,
// one short of a 490-byte record; or no file at all under a count of 7. The last column is the
// number of whole records that remain.
void TestArchiveStore::archiveShorterThanItsCount_data() {
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<QByteArray>("extraBytes"); // after three whole records
    QTest::addColumn<bool>("noFile");
    QTest::addColumn<int>("records");
    QTest::newRow("cut inside record 4") << 5 << QByteArray(100, 'x') << false << 3;
    QTest::newRow("cut after record 3") << 4 << QByteArray() << false << 3;
    QTest::newRow("one byte short") << 4 << QByteArray(489, ' ') << false << 3;
    QTest::newRow("file missing") << 7 << QByteArray() << true << 0;
}

// Runs each store operation on its own freshly damaged folder. None may reach past the whole
// records present, and each must bring the in-memory count and the counts file down to that
// number.
void TestArchiveStore::archiveShorterThanItsCount() {
    QFETCH(int, storedCount);
    QFETCH(QByteArray, extraBytes);
    QFETCH(bool, noFile);
    QFETCH(int, records);
    const auto kind = ArchiveKind::Technicians;

    // Each operation on its own freshly damaged folder: none reads past the
    // records present, and each puts the count right.
    const auto damaged = [&](Archives& archives) {
        archives.fill(kind, u"ABC"_s);
        if (noFile)
            QFile::remove(archives.store.filePath(kind));
        else
            archives.dir.write(archiveFileName(kind), archives.file(kind) + extraBytes);
        // Replaces the counts file with one holding only the stored technicians count, which is
        // larger than the records present.
        archives.dir.write(u"impost"_s, countRecordBytes(qint16(storedCount)));
        // As a run holds them that loaded the counts before the damage (a new
        // run would rebuild them from the file at once).
        archives.counts = parseCountsFile(archives.countsFile()).counts;
        QCOMPARE(archives.counts.technicians, storedCount);
    };
    // The surnames expected after the damage: ABC when all three records survive, an empty string
    // when the file is missing.
    const QString wholeRecords = u"ABC"_s.left(records);
    const auto putRight = [&](Archives& archives) {
        QCOMPARE(archives.counts.technicians, records);
        QCOMPARE(archives.countsFile(), countRecordBytes(qint16(records)));
    };
    {
        Archives archives;
        damaged(archives);
        const ArchiveResult<QStringList> entries = archives.store.loadListEntries(kind);
        QVERIFY(entries.ok());
        QCOMPARE(entries->size(), records);
        putRight(archives);
    }
    {
        Archives archives;
        damaged(archives);
        QCOMPARE(archives.store.readRecord(kind, 4).error(), ArchiveError::NoSuchRecord);
        putRight(archives);
    }
    {
        Archives archives;
        damaged(archives);
        QCOMPARE(archives.store.findRecordByEntry(kind, u"Z   N   1960"_s).value(), std::nullopt);
        putRight(archives);
    }
    {
        Archives archives;
        damaged(archives);
        // The append lands at records + 1, right after the whole records. The listing then shows
        // no trace of the partial bytes; with the file missing, the new record becomes number 1.
        QCOMPARE(archives.store.appendRecord(person(kind, u"D"_s, u"N"_s, u"1960"_s)).value(),
                 records + 1);
        QCOMPARE(archives.surnames(kind), wholeRecords + u"D"_s);
    }
    {
        Archives archives;
        damaged(archives);
        QCOMPARE(archives.store.deleteRecord(kind, 4).error(), ArchiveError::NoSuchRecord);
        putRight(archives);
        // Deleting record 1 of a cut file also drops the trailing fragment, leaving exactly two
        // whole records, 980 bytes.
        if (records > 0) {
            QVERIFY(archives.store.deleteRecord(kind, 1).ok());
            QCOMPARE(archives.surnames(kind), u"BC"_s);
            QCOMPARE(archives.file(kind).size(), 2 * 490);
        }
    }
}

// Fills a clients file with pseudo-random bytes under a count of 6; the length holds five whole
// client records and part of a sixth. Listing must succeed and cut the count to 5. Every record
// must then read back and survive a round trip through its own bytes.
void TestArchiveStore::randomBytesInAnArchiveAreReadSafely() {
    Archives archives;
    QByteArray noise;
    // A fixed seed makes the noise the same on every run, so any failure can be reproduced.
    quint32 state = 12345;
    for (int i = 0; i < 393 * 5 + 17; ++i) {
        state = state * 1103515245u + 12345u;
        noise.append(char(state >> 16));
    }
    archives.dir.write(u"archcomm"_s, noise);
    archives.counts.clients = 6;
    const ArchiveResult<QStringList> entries = archives.store.loadListEntries(ArchiveKind::Clients);
    QVERIFY(entries.ok());
    QCOMPARE(entries->size(), 5);
    QCOMPARE(archives.counts.clients, 5);
    for (int number = 1; number <= 5; ++number) {
        const ArchiveResult<ArchiveRecord> record =
            archives.store.readRecord(ArchiveKind::Clients, number);
        QVERIFY(record.ok());
        // The entry built from a record read on its own equals the entry listed at the same
        // position, so listing and reading decode the bytes alike.
        QCOMPARE(listEntryOf(*record), entries->at(number - 1));
        // What was read is stored again unchanged, apart from the trimmed blanks.
        QCOMPARE(ArchiveRecord::fromBytes(ArchiveKind::Clients, record->toBytes()), *record);
    }
    // Looking up an entry made from noise must complete without error. Which record it matches is
    // not checked.
    QCOMPARE(archives.store.findRecordByEntry(ArchiveKind::Clients, entries->at(2)).ok(), true);
}

// Two copies of the program over one folder: each store has its own counts in
// memory, read at its start.
void TestArchiveStore::twoCopiesNeverWriteOverEachOther() {
    // The second store gets its own counts object loaded from disk, as a second program started
    // after the first had stored A and B would.
    const auto kind = ArchiveKind::Technicians;
    Archives first;
    first.fill(kind, u"AB"_s);
    ArchiveCounts secondCounts = loadArchiveCounts(first.dir.path()).counts;
    ArchiveStore second(first.dir.path(), secondCounts);

    QVERIFY(first.store.appendRecord(person(kind, u"C"_s, u"N"_s, u"1960"_s)).ok());
    // The second copy still believes in two records.
    QCOMPARE(second.appendRecord(person(kind, u"D"_s, u"N"_s, u"1960"_s)).value(), 4);
    // What a copy started now finds.
    const auto onDisk = [&] {
        // Reloads the first fixture's counts from disk before listing, as a freshly started copy
        // would. The check therefore sees the files rather than either store's memory.
        first.counts = loadArchiveCounts(first.dir.path()).counts;
        return first.surnames(kind);
    };
    // D lands after C instead of over it. The append placed the record by what the files held, not
    // by the second store's stale count of two.
    QCOMPARE(onDisk(), u"ABCD"_s);
    QCOMPARE(parseCountsFile(first.countsFile()).counts.count(kind), 4);

    // A deletion by keys finds what another copy added since.
    QVERIFY(second.appendRecord(person(kind, u"X"_s, u"N"_s, u"1960"_s)).ok());
    // The first store never saw X appended, yet deleting by keys finds and removes it. Repeating
    // the deletion then finds nothing.
    QVERIFY(first.store.deleteRecordByKeys(kind, PersonKeys{u"X"_s, u"N"_s, u"1960"_s}).ok());
    QCOMPARE(first.store.deleteRecordByKeys(kind, PersonKeys{u"X"_s, u"N"_s, u"1960"_s}).error(),
             ArchiveError::NoSuchRecord);
    QCOMPARE(onDisk(), u"ABCD"_s);

    // A deletion by one copy moves the other's next insertion down with it.
    QVERIFY(second.deleteRecord(kind, 1).ok());
    // After the second store deletes A, three records remain, so E becomes number 4 even though
    // the first store's count still says four. Likewise, after a whole-archive deletion, F becomes
    // number 1 and the file holds a single record.
    QCOMPARE(first.store.appendRecord(person(kind, u"E"_s, u"N"_s, u"1960"_s)).value(), 4);
    QCOMPARE(onDisk(), u"BCDE"_s);
    QVERIFY(second.deleteAllRecords(kind).ok());
    QCOMPARE(first.store.appendRecord(person(kind, u"F"_s, u"N"_s, u"1960"_s)).value(), 1);
    QCOMPARE(onDisk(), u"F"_s);
    QCOMPARE(first.file(kind).size(), recordLayout(kind).length);
}

// Holds the folder lock in other while a thread's store tries to append. The append must wait
// rather than fail, and it completes as record 2 once the lock is released.
void TestArchiveStore::aWriterWaitsWhileAnotherHoldsTheArchives() {
    const auto kind = ArchiveKind::Clients;
    Archives archives;
    archives.fill(kind, u"A"_s);
    // Kept in a std::optional so the lock can be released at a chosen moment through reset(), not
    // at the end of the scope.
    std::optional<ArchiveLock> other(std::in_place, archives.dir.path());
    QVERIFY(other->held());
    // A second holder gives up after its patience.
    QVERIFY(!ArchiveLock(archives.dir.path(), std::chrono::milliseconds(50)).held());

    // Atomic because the thread writes it while the main thread reads it. A value of 0 means the
    // append has not returned yet.
    std::atomic<int> appended = 0;
    // A separate copy of the counts for the thread's store, so the two threads never touch the
    // same counts object.
    ArchiveCounts counts = archives.counts;
    std::thread writer([&] {
        ArchiveStore store(archives.dir.path(), counts);
        appended = store.appendRecord(person(kind, u"B"_s, u"N"_s, u"1960"_s)).value();
    });
    // For three hundred milliseconds the blocked writer must neither return nor grow the file past
    // its single record.
    QTest::qWait(300);
    QCOMPARE(appended.load(), 0);
    QCOMPARE(archives.file(kind).size(), recordLayout(kind).length);
    other.reset();
    writer.join();
    QCOMPARE(appended.load(), 2);
    // Reloaded from disk because the thread's store updated its own copy of the counts, not the
    // fixture's.
    archives.counts = loadArchiveCounts(archives.dir.path()).counts;
    QCOMPARE(archives.surnames(kind), u"AB"_s);
}

// After a deletion, the files named canc and canc.a1b2c3 are gone. cancelleria and canc.txt stay,
// even though they share the prefix.
void TestArchiveStore::leftoverScratchFilesAreCleared() {
    const auto kind = ArchiveKind::Firms;
    Archives archives;
    archives.fill(kind, u"ABC"_s);
    for (const QString& name : {u"canc"_s, u"canc.a1b2c3"_s, u"cancelleria"_s, u"canc.txt"_s})
        archives.dir.write(name, "x");
    QVERIFY(archives.store.deleteRecord(kind, 2).ok());
    QCOMPARE(archives.surnames(kind), u"AC"_s);
    QDir folder(archives.dir.path());
    QCOMPARE(folder.entryList({u"canc*"_s}, QDir::Files),
             (QStringList{u"canc.txt"_s, u"cancelleria"_s}));
}

// Replaces each archive file, holding two records by count, with a named pipe. Every operation
// must then fail instead of blocking, nothing may replace the pipe with a regular file, and
// wholeRecordsOf must report 0 for it.
void TestArchiveStore::anArchiveThatIsNoFileIsNeverOpened() {
    // A pipe would make the first read wait for ever for a writer.
    for (const ArchiveKind kind : AllArchiveKinds) {
        Archives archives;
        archives.fill(kind, u"AB"_s);
        const QString path = archives.store.filePath(kind);
        QVERIFY(QFile::remove(path));
        // mkfifo comes from POSIX, so this test needs a Unix-like system.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QCOMPARE(archives.store.loadListEntries(kind).error(), ArchiveError::ReadFailed);
        QCOMPARE(archives.store.readRecord(kind, 1).error(), ArchiveError::ReadFailed);
        QVERIFY(!archives.store.appendRecord(person(kind, u"C"_s)).ok());
        QVERIFY(!archives.store.deleteRecord(kind, 1).ok());
        QVERIFY(!QFileInfo(path).isFile());
        // Its count is not taken from a file that is none.
        QCOMPARE(wholeRecordsOf(archives.dir.path(), kind), 0);
    }
}

// Only files are touched here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestArchiveStore)
#include "tst_archivestore.moc"
