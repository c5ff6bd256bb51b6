/*
 * Tests the work file format: how FormFields turns a form's state into JSON and back, how
 * parseWorkFile and workFileBytes carry the archive memory, window states and filing list, and how
 * writeWorkFile replaces a file on disk. Most tests build a WorkFile or raw JSON bytes, pass them
 * through workFileBytes and parseWorkFile, and compare what comes back. withRoot adds the format
 * and version header, so a test can give only the members it cares about and still get a version 1
 * work. Bad input must give a null work and one of a few fixed messages.
 */
#include "core/archives/records.h"
#include "core/program/formfields.h"
#include "core/work/workfile.h"

#include "support/tempappdir.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Form state for the FormFields tests: one text, one check, a three-entry text array and two
// options in group 1. The defaulted equality lets a test compare whole states. Option1 starts
// true, and the option-group rows below depend on that.
struct Sample {
    QString txtnome;
    bool Check1 = true;
    std::array<QString, 3> cmbElab;
    bool Option1 = true;
    bool Option2 = false;
    friend bool operator==(const Sample&, const Sample&) = default;
};

// Built once as a function-local static; each builder call ties a JSON key to a member. Both
// options pass group 1, and the refusal rows show that a state left with both of them true is
// refused.
const FormFields<Sample>& sampleFields() {
    static const FormFields<Sample> fields = FormFields<Sample>()
                                                 .text("txtnome", &Sample::txtnome)
                                                 .check("Check1", &Sample::Check1)
                                                 .texts("cmbElab", &Sample::cmbElab)
                                                 .option("Option1", &Sample::Option1, 1)
                                                 .option("Option2", &Sample::Option2, 1);
    return fields;
}

// The argument must be object members without braces or a trailing comma. For example,
// withRoot(R"("memory": [])") gives {"format": "pratelia-lavoro", "version": 1, "memory": []}.
QByteArray withRoot(const char* json) {
    return QByteArray(R"({"format": "pratelia-lavoro", "version": 1, )") + json + "}";
}

} // namespace

class TestWorkFile : public QObject {
    Q_OBJECT
private slots:
    void stateFieldsRoundTrip();
    void stateFieldsRefuseWrongTypes_data();
    void stateFieldsRefuseWrongTypes();
    void memoryRoundTripKeepsAnyText();
    void archiveTextReachesTheWorkAndBack_data();
    void archiveTextReachesTheWorkAndBack();
    void controlsInAnEarlierMemoryReadAsBlanks();
    void aFullBoxIsTypedText();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void unknownKeysAreIgnored();
    void theFormsFiledRoundTrip();
    void numberedRowsReadAsTheirForms_data();
    void numberedRowsReadAsTheirForms();
    void writeIsAtomic();
};

// The empty middle entry of cmbElab must still be written, so the array keeps all three positions.
// apply returns an empty string on success.
void TestWorkFile::stateFieldsRoundTrip() {
    const Sample stored{QStringLiteral("Bianchi"),
                        false,
                        {QStringLiteral("Relazione"), QString(), QStringLiteral("Tav. 2")},
                        false,
                        false};
    const QJsonObject object = sampleFields().toValues(stored);
    QCOMPARE(object.value("cmbElab").toArray().size(), 3);
    Sample read;
    QCOMPARE(sampleFields().apply(object, read), QString());
    QCOMPARE(read, stored);
    // Keys absent keep the value the state already has.
    Sample partial;
    partial.txtnome = QStringLiteral("prima");
    // Only Check1 is given: it goes from its default true to false, while txtnome keeps "prima".
    QCOMPARE(sampleFields().apply(QJsonObject{{"Check1", false}}, partial), QString());
    QCOMPARE(partial.txtnome, QStringLiteral("prima"));
    QCOMPARE(partial.Check1, false);
}

// Each row gives the key that apply must report as the first one it refuses.
void TestWorkFile::stateFieldsRefuseWrongTypes_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("badKey");
    QTest::newRow("number for text") << QByteArray(R"({"txtnome": 5})") << "txtnome";
    QTest::newRow("text for flag") << QByteArray(R"({"Check1": "si"})") << "Check1";
    QTest::newRow("short array") << QByteArray(R"({"cmbElab": ["a"]})") << "cmbElab";
    QTest::newRow("mixed array") << QByteArray(R"({"cmbElab": ["a", 1, "c"]})") << "cmbElab";
    QTest::newRow("text for option") << QByteArray(R"({"Option2": "si"})") << "Option2";
    // With both options true in one object, the reported key is Option2.
    QTest::newRow("two options of a group")
        << QByteArray(R"({"Option1": true, "Option2": true})") << "Option2";
    // Option1 is already true in a fresh Sample, so setting Option2 alone leaves two options of
    // the group set.
    QTest::newRow("second option over the first")
        << QByteArray(R"({"Option2": true})") << "Option2";
    // NUL, ESC and DEL are refused in typed text, while tabs and line breaks are accepted (see
    // memoryRoundTripKeepsAnyText).
    QTest::newRow("NUL in a text") << QByteArray(R"({"txtnome": "a\u0000b"})") << "txtnome";
    QTest::newRow("escape in a row")
        << QByteArray(R"({"cmbElab": ["a", "\u001b[2J", "c"]})") << "cmbElab";
    QTest::newRow("DEL in a text") << QByteArray(R"({"txtnome": "a\u007f"})") << "txtnome";
    // No box holds more: such a value would only make the print crawl.
    QTest::newRow("longer than any box")
        << QByteArray(R"({"txtnome": ")") + QByteArray(MaxTypedTextLength + 1, 'x') + "\"}"
        << "txtnome";
    // The length limit holds for each entry of a text array, not only for single texts.
    QTest::newRow("row longer than any box")
        << QByteArray(R"({"cmbElab": ["a", ")") + QByteArray(MaxTypedTextLength + 1, 'x') +
               "\", \"c\"]}"
        << "cmbElab";
}

void TestWorkFile::stateFieldsRefuseWrongTypes() {
    QFETCH(QByteArray, json);
    QFETCH(QString, badKey);
    Sample state;
    // A document that fails to parse would give an empty object, and apply would report no key, so
    // these rows rely on the JSON being valid.
    QCOMPARE(sampleFields().apply(QJsonDocument::fromJson(json).object(), state), badKey);
}

void TestWorkFile::memoryRoundTripKeepsAnyText() {
    WorkFile work;
    // Text the archives could not hold survives a work file.
    work.memory.setField(ArchiveKind::Technicians, 5, u"cognome", QStringLiteral("Łukasiewicz ✓"));
    work.memory.setField(ArchiveKind::Clients, 8, u"email", QStringLiteral("a@b.it"));
    work.memory.setField(ArchiveKind::Firms, 3, u"denominazione", QStringLiteral("Edil €"));
    // A window state is stored as a JSON object under the window's name and must come back
    // unchanged.
    work.windows.insert(QStringLiteral("frmModDA"), QJsonObject{{"Text1", "x"}});
    const WorkFileResult read = parseWorkFile(workFileBytes(work));
    QVERIFY2(read.work, qPrintable(read.error));
    QCOMPARE(read.work->memory, work.memory);
    // Lines and tabs are typed text.
    QVERIFY(isTypedText(u"via Roma\t1\r\nNapoli"));
    QCOMPARE(read.work->windows, work.windows);
}

void TestWorkFile::archiveTextReachesTheWorkAndBack_data() {
    QTest::addColumn<QByteArray>("tel");
    // The explicit length of 11 keeps the four trailing NULs, which the C-string constructor would
    // stop at.
    QTest::newRow("NUL padding") << QByteArray("0811234\0\0\0\0", 11);
    QTest::newRow("escape and DEL") << QByteArray("\x1B[2J\x7F");
    QTest::newRow("line breaks") << QByteArray("081\r\n123");
    // The literal is split so that the hex escape ends at \x81 and does not also take in the digit
    // 1.
    QTest::newRow("undefined code page byte") << QByteArray("081\x81"
                                                            "1");
    QTest::newRow("plain") << QByteArray("0811234567");
}

void TestWorkFile::archiveTextReachesTheWorkAndBack() {
    // Whatever another program left in an archive, a work the person is
    // copied into is a work the program opens again.
    QFETCH(QByteArray, tel);
    // Starts from the bytes of a blank technician record and overwrites the tel field at its
    // offset in the layout, as a raw archive would hold it.
    QByteArray bytes = TechnicianRecord().toBytes();
    const RecordFieldPlace& place =
        recordLayout(ArchiveKind::Technicians)
            .field(recordLayout(ArchiveKind::Technicians).fieldNumber(u"tel"));
    bytes.replace(place.offset, tel.size(), tel);
    // Field 2 is expected to be cognome, since the test reads "Rossi" back under that name.
    bytes.replace(recordLayout(ArchiveKind::Technicians).field(2).offset, 5, "Rossi");
    WorkFile work;
    work.memory.storeRecordInSlot(ArchiveKind::Technicians, 1,
                                  ArchiveRecord::fromBytes(ArchiveKind::Technicians, bytes));
    const WorkFileResult read = parseWorkFile(workFileBytes(work));
    QVERIFY2(read.work, qPrintable(read.error));
    QCOMPARE(read.work->memory, work.memory);
    // Whatever bytes the archive held, the field read back from the work must pass isTypedText.
    QVERIFY(isTypedText(read.work->memory.field(ArchiveKind::Technicians, 1, u"tel")));
    QCOMPARE(read.work->memory.field(ArchiveKind::Technicians, 1, u"cognome"), u"Rossi"_s);
}

void TestWorkFile::controlsInAnEarlierMemoryReadAsBlanks() {
    // Earlier versions copied an archive's control characters into the work
    // and then refused to open it: such a work opens, with the blanks the
    // archive now gives.
    const WorkFileResult read = parseWorkFile(
        withRoot(R"("memory": {"clients": [{"cognome": "Ros\u0000si", "tel": "081\u001b\u007f"}],)"
                 R"( "firms": [{"denominazione": "Edil\u0085Sud"}]})"));
    QVERIFY2(read.work, qPrintable(read.error));
    QCOMPARE(read.work->memory.field(ArchiveKind::Clients, 1, u"cognome"), u"Ros si"_s);
    QCOMPARE(read.work->memory.field(ArchiveKind::Clients, 1, u"tel"), u"081  "_s);
    QCOMPARE(read.work->memory.field(ArchiveKind::Firms, 1, u"denominazione"), u"Edil Sud"_s);
}

// A text of exactly MaxTypedTextLength non-ASCII letters is accepted, while one more character is
// refused by the row above.
void TestWorkFile::aFullBoxIsTypedText() {
    Sample full;
    full.txtnome = QString(MaxTypedTextLength, u'à');
    Sample read;
    QCOMPARE(sampleFields().apply(sampleFields().toValues(full), read), QString());
    QCOMPARE(read, full);
}

// Every failure gives the generic message except two cases: a newer version and an oversized file.
void TestWorkFile::badFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString notAWork =
        QStringLiteral("Il file scelto non è un lavoro di Pratelia oppure è danneggiato.");
    QTest::newRow("not JSON") << QByteArray("\x89PNG garbage") << notAWork;
    QTest::newRow("empty") << QByteArray() << notAWork;
    QTest::newRow("array") << QByteArray("[1, 2]") << notAWork;
    QTest::newRow("other format") << QByteArray(R"({"format": "altro", "version": 1})") << notAWork;
    QTest::newRow("no version") << QByteArray(R"({"format": "pratelia-lavoro"})") << notAWork;
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "pratelia-lavoro", "version": 2})")
        << QStringLiteral("Il lavoro è stato salvato da una versione più recente di Pratelia e "
                          "non può essere aperto.");
    // The version must be exactly the number 1. Each of these is refused with the generic message,
    // and only 2 gives the newer-version message.
    for (const char* version : {"0", "-1", "0.999999", "1.5", "\"1\"", "1.", "1e400", "null"})
        QTest::addRow("version %s", version)
            << QByteArray(R"({"format": "pratelia-lavoro", "version": )") + version + "}"
            << notAWork;
    QTest::newRow("memory not object") << withRoot(R"("memory": [])") << notAWork;
    // A 32768-character field inside memory makes the whole file refused, not just the one field.
    QTest::newRow("memory field longer than any box")
        << withRoot(QByteArray(R"("memory": {"clients": [{"cognome": ")" + QByteArray(32768, 'x') +
                               R"("}]})")
                        .constData())
        << notAWork;
    // Four firm slots are more than the memory holds, and the file is refused.
    QTest::newRow("too many slots")
        << withRoot(R"("memory": {"firms": [{}, {}, {}, {}]})") << notAWork;
    QTest::newRow("field not text")
        << withRoot(R"("memory": {"clients": [{"cognome": 3}]})") << notAWork;
    QTest::newRow("window not object") << withRoot(R"("windows": {"frmModDA": 1})") << notAWork;
    // The forms a work files: read in part, a save would file others.
    for (const char* filing :
         {"{}", "\"1,2\"", "[\"1\"]", "[0]", "[100]", "[1.5]", "[2, 2]", "[5, 1]", "[null]",
          "[true]", "[\"D\", \"D\"]", "[\"\"]", "[\"A4 2\"]", "[\".D\"]"})
        QTest::addRow("filing %s", filing)
            << withRoot(QByteArray(QByteArray(R"("filing": )") + filing).constData()) << notAWork;
    // MaxWorkFileSize + 1 bytes gives its own size message, even though the content is only
    // spaces.
    QTest::newRow("enormous") << QByteArray(MaxWorkFileSize + 1, ' ')
                              << QStringLiteral("Il file scelto è troppo grande per essere un "
                                                "lavoro di Pratelia.");
}

void TestWorkFile::badFilesAreRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const WorkFileResult read = parseWorkFile(bytes);
    // On failure no work is returned, only the message.
    QVERIFY(!read.work);
    QCOMPARE(read.error, message);
}

// Unknown root keys, unknown record fields and unknown windows are passed over. The first element
// of a memory array is read as slot 1.
void TestWorkFile::unknownKeysAreIgnored() {
    const WorkFileResult read = parseWorkFile(withRoot(
        R"("extra": 1, "memory": {"technicians": [{"cognome": "Verdi", "colore": "blu"}]},
           "windows": {"frmNuova": {"a": 1}})"));
    QVERIFY2(read.work, qPrintable(read.error));
    QCOMPARE(read.work->memory.field(ArchiveKind::Technicians, 1, u"cognome"),
             QStringLiteral("Verdi"));
}

void TestWorkFile::theFormsFiledRoundTrip() {
    WorkFile work;
    // A default WorkFile has no filing: the key is left out of the output and reads back as an
    // empty optional.
    QVERIFY(!parseWorkFile(workFileBytes(work)).work->filing);
    QVERIFY(!workFileBytes(work).contains("filing"));
    // An empty list is not the same as no filing: it comes back as a present but empty optional.
    for (const QStringList& keys : {QStringList{}, QStringList{"D", "A1.1", "A5", "B9B10"}}) {
        work.filing = keys;
        const WorkFileResult read = parseWorkFile(workFileBytes(work));
        QVERIFY2(read.work, qPrintable(read.error));
        QCOMPARE(read.work->filing, std::optional<QStringList>(keys));
    }
    // Stored by name, so that a new row in print-all changes no saved work.
    work.filing = QStringList{"D", "A4.2"};
    QVERIFY(workFileBytes(work).contains(R"("A4.2")"));
}

// The old numbered rows map in order onto form keys; for example, 14 gives "Istanza" and 16 gives
// "B9B10".
void TestWorkFile::numberedRowsReadAsTheirForms_data() {
    QTest::addColumn<QByteArray>("filing");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("every row") << QByteArray(
                                      "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]")
                               << QStringList{"D",    "A1.1",    "A1.2", "A1.3", "A2", "A3",
                                              "A4.1", "A4.2",    "A5",   "A6",   "A7", "A8",
                                              "A9",   "Istanza", "A10",  "B9B10"};
    QTest::newRow("the sample's") << QByteArray("[1, 2, 5, 6, 7, 9, 10, 13, 16]")
                                  << QStringList{"D",  "A1.1", "A2", "A3",   "A4.1",
                                                 "A5", "A6",   "A9", "B9B10"};
    QTest::newRow("none") << QByteArray("[]") << QStringList{};
    // Row 40 is past the known rows and is dropped, leaving only "D".
    QTest::newRow("past the rows there were") << QByteArray("[1, 40]") << QStringList{"D"};
}

void TestWorkFile::numberedRowsReadAsTheirForms() {
    QFETCH(QByteArray, filing);
    QFETCH(QStringList, keys);
    const WorkFileResult read =
        parseWorkFile(withRoot(QByteArray(R"("filing": )" + filing).constData()));
    QVERIFY2(read.work, qPrintable(read.error));
    QCOMPARE(read.work->filing, std::optional<QStringList>(keys));
    // Written again, the work names them by key.
    const QByteArray again = workFileBytes(*read.work);
    QCOMPARE(parseWorkFile(again).work->filing, std::optional<QStringList>(keys));
    // Each key must appear as a quoted string, so the numbers are not written back.
    for (const QString& key : keys)
        QVERIFY(again.contains(QByteArray('"' + key.toLatin1() + '"')));
}

void TestWorkFile::writeIsAtomic() {
    TempAppDir dir;
    const QString path = dir.filePath(QStringLiteral("lavoro.pratelia"));
    WorkFile work;
    work.memory.setField(ArchiveKind::Clients, 1, u"cognome", QStringLiteral("Esposito"));
    QCOMPARE(writeWorkFile(path, work), QString());
    const QByteArray before = dir.read(QStringLiteral("lavoro.pratelia"));
    QVERIFY(readWorkFile(path).work);

    // A disk that fills up halfway through the new file, for any user root
    // included: no file of this process may grow past half the old size.
    work.memory.setField(ArchiveKind::Clients, 1, u"cognome", QStringLiteral("Russo"));
    // The file size limit is set to half of the first file's size. SIGXFSZ is ignored so that
    // going past the limit makes the write fail with an error instead of ending the process.
    rlimit previous{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = rlim_t(before.size() / 2);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString fullDisk = writeWorkFile(path, work);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!fullDisk.isEmpty());
    QCOMPARE(dir.read(QStringLiteral("lavoro.pratelia")), before);
    // No temporary file, hidden or not, may be left next to the work after the failed write.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("lavoro.pratelia")});

    // A folder that cannot be written: the old file stays whole (root may
    // write anywhere, so this half holds for other users only).
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString error = writeWorkFile(path, work);
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The content is compared only when the write failed, because as root it succeeds.
    if (!error.isEmpty())
        QCOMPARE(dir.read(QStringLiteral("lavoro.pratelia")), before);
    // With room again the new file replaces the old one whole.
    QCOMPARE(writeWorkFile(path, work), QString());
    // Reading the file back shows the new surname, so the replacement was complete.
    QCOMPARE(readWorkFile(path).work->memory, work.memory);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestWorkFile)
#include "tst_workfile.moc"
