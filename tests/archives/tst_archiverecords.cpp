/*
 * Checks how records of the three archive kinds map to and from fixed-width bytes. Each field has
 * a fixed offset and width within a record of fixed length, and is stored in Windows-1252,
 * left-aligned and padded with blanks. Text is cut at the field width, blanks at the ends are
 * trimmed, and characters the code page lacks become "?". Control characters, whether typed or
 * found in files written by other programs, read back as blanks, and the record notes it. Short or
 * over-long byte runs decode without error, and fields can be reached by name or by 1-based
 * number.
 */
#include "core/archives/listentry.h"
#include "core/archives/records.h"
#include "core/archives/windows1252.h"

#include <QTest>

class TestArchiveRecords : public QObject {
    Q_OBJECT
private slots:
    void layoutsMatchTheFiles_data();
    void layoutsMatchTheFiles();
    void technicianFieldsLieAtTheirOffsets();
    void valueIsCutAtTheFieldWidth_data();
    void valueIsCutAtTheFieldWidth();
    void blanksAroundAValueAreTrimmed();
    void textOutsideTheCodePage_data();
    void textOutsideTheCodePage();
    void everyByteReadsBackUnchanged();
    void controlBytesOfOtherProgramsReadAsBlanks_data();
    void controlBytesOfOtherProgramsReadAsBlanks();
    void shortOrOddBytesReadWithoutFault();
    void fieldsByNameAndNumber();
    void typedRecordsKeepTheirKind();
};

// Because the last field's number equals the field count, numbering starts at 1.
void TestArchiveRecords::layoutsMatchTheFiles_data() {
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("lastField");
    QTest::newRow("technicians") << ArchiveKind::Technicians << 490 << 30 << "dachi";
    QTest::newRow("firms") << ArchiveKind::Firms << 417 << 22 << "dachi";
    QTest::newRow("clients") << ArchiveKind::Clients << 393 << 20 << "nanno";
}

void TestArchiveRecords::layoutsMatchTheFiles() {
    QFETCH(ArchiveKind, kind);
    QFETCH(int, length);
    QFETCH(int, fields);
    QFETCH(QString, lastField);
    const RecordLayout& layout = recordLayout(kind);
    QCOMPARE(layout.kind, kind);
    QCOMPARE(layout.length, length);
    QCOMPARE(layout.fieldCount(), fields);
    QCOMPARE(layout.fieldNumber(lastField), fields);
    // An unknown name gives 0, which is not a valid field number.
    QCOMPARE(layout.fieldNumber(u"nonesiste"), 0);
    // A record with no values set is stored as a full record of blanks.
    QCOMPARE(ArchiveRecord(kind).toBytes(), QByteArray(length, ' '));
}

void TestArchiveRecords::technicianFieldsLieAtTheirOffsets() {
    // Every field holds a value of its own width, so that a field shifted by
    // even one byte would show at the neighbouring offsets.
    struct Expected {
        const char* name;
        int offset;
        int width;
    };
    // Each offset is the previous offset plus the previous width (titolo at 0 and 5 wide puts
    // cognome at 5), and the last field ends at 470 + 20 = 490, the record length.
    const Expected fields[] = {
        {"titolo", 0, 5},          {"cognome", 5, 29},    {"nome", 34, 29},
        {"indirizzo", 63, 40},     {"citta", 103, 35},    {"prov", 138, 2},
        {"cap", 140, 5},           {"cf", 145, 16},       {"iva", 161, 12},
        {"indirizzodom", 173, 40}, {"cittadom", 213, 35}, {"provdom", 248, 2},
        {"capdom", 250, 5},        {"tel", 255, 11},      {"cell", 266, 10},
        {"fax", 276, 11},          {"pec", 287, 40},      {"ordine", 327, 10},
        {"sez", 337, 5},           {"sett", 342, 5},      {"provincia", 347, 35},
        {"niscr", 382, 5},         {"nascita", 387, 35},  {"ngiorno", 422, 2},
        {"nmese", 424, 2},         {"nanno", 426, 4},     {"tipodoc", 430, 20},
        {"ndoc", 450, 10},         {"dataril", 460, 10},  {"dachi", 470, 20},
    };
    TechnicianRecord record;
    QByteArray expected;
    for (int i = 0; i < 30; ++i) {
        // Field i is filled with letter 'A' + i, so neighbouring fields always differ.
        const QByteArray value(fields[i].width, char('A' + i % 26));
        record.setField(QString::fromLatin1(fields[i].name), QString::fromLatin1(value));
        // Checks before each append that the fields are packed with no gaps between them.
        QCOMPARE(expected.size(), fields[i].offset);
        expected += value;
    }
    const QByteArray bytes = record.toBytes();
    QCOMPARE(bytes.size(), 490);
    QCOMPARE(bytes, expected);
    // Decoding the bytes gives back a record equal to the one that was encoded.
    QCOMPARE(TechnicianRecord::fromBytes(bytes), record);

    // A short value sits at the start of its field, padded with blanks.
    TechnicianRecord rossi;
    rossi.setField(u"cognome", QStringLiteral("Rossi"));
    rossi.setField(u"nanno", QStringLiteral("1960"));
    const QByteArray stored = rossi.toBytes();
    QCOMPARE(stored.mid(5, 29), QByteArray("Rossi") + QByteArray(24, ' '));
    QCOMPARE(stored.mid(426, 4), QByteArray("1960"));
    // Only the 5 letters of "Rossi" and the 4 digits of "1960" are not blanks, which leaves 481
    // blanks.
    QCOMPARE(stored.count(' '), 490 - 9);
}

// The citta field is 35 wide, so any longer value keeps its first 35 characters.
void TestArchiveRecords::valueIsCutAtTheFieldWidth_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");
    QTest::newRow("35 characters fit") << 35 << 35;
    QTest::newRow("36 characters lose the last") << 36 << 35;
    QTest::newRow("far too long") << 500 << 35;
}

void TestArchiveRecords::valueIsCutAtTheFieldWidth() {
    QFETCH(int, length);
    QFETCH(int, kept);
    QString town;
    for (int i = 0; i < length; ++i)
        town += QChar(u'a' + i % 26);
    // Shows that the width is counted in code-page bytes: a UTF-8 count would make the value one
    // byte longer than it is.
    town[0] = u'À'; // one byte in Windows-1252, two in UTF-8
    TechnicianRecord record;
    record.setField(u"citta", town);
    const QByteArray bytes = record.toBytes();
    QCOMPARE(bytes.size(), 490);
    // Offset 103 is where citta begins.
    QCOMPARE(bytes.at(103), '\xC0');
    // Offset 138 is where prov begins, just past citta's 35 bytes, so an overlong value must not
    // spill into it.
    QCOMPARE(bytes.at(138), ' '); // the province field is untouched
    QCOMPARE(TechnicianRecord::fromBytes(bytes).field(u"citta"), town.left(kept));
}

// Trimming is applied when a value is stored, and again when a field is read.
void TestArchiveRecords::blanksAroundAValueAreTrimmed() {
    TechnicianRecord record;
    record.setField(u"cognome", QStringLiteral("  Verdi "));
    const QByteArray bytes = record.toBytes();
    QCOMPARE(bytes.mid(5, 29), QByteArray("Verdi") + QByteArray(24, ' '));
    QCOMPARE(TechnicianRecord::fromBytes(bytes).field(u"cognome"), QStringLiteral("Verdi"));
    // Blanks inside a value are data.
    QCOMPARE(decodeField("  De  Luca   "), QStringLiteral("De  Luca"));
    // A field of blanks only reads as an empty string, not as blanks.
    QCOMPARE(decodeField(QByteArray(29, ' ')), QString());
}

void TestArchiveRecords::textOutsideTheCodePage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("accents and euro")
        << QStringLiteral("Città € È") << QByteArray("Citt\xE0 \x80 \xC8")
        << QStringLiteral("Città € È");
    QTest::newRow("typographic quotes") << QStringLiteral("“D’Amico”")
                                        << QByteArray("\x93"
                                                      "D\x92"
                                                      "Amico\x94")
                                        << QStringLiteral("“D’Amico”");
    // Each character with no place in the code page becomes a single "?".
    QTest::newRow("Greek and Cyrillic")
        << QStringLiteral("αЖb") << QByteArray("??b") << QStringLiteral("??b");
    // A character outside the basic plane takes two UTF-16 units but becomes a single "?".
    QTest::newRow("one sign outside the basic plane")
        << QStringLiteral("a\U0001F600b") << QByteArray("a?b") << QStringLiteral("a?b");
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD800)) + u'x' << QByteArray("?x") << QStringLiteral("?x");
    // A one-line box holds no control character: one that reaches a record
    // is stored as a blank, so that nothing the archive gives is refused
    // later by the work file.
    QTest::newRow("control characters become blanks")
        << QStringLiteral("a\tb\nc") + QChar(0) + QChar(0x1B) + u'd' << QByteArray("a b c  d")
        << QStringLiteral("a b c  d");
    QTest::newRow("blanked controls at the ends are trimmed")
        << QStringLiteral("\tx\r\n") << QByteArray("x") << QStringLiteral("x");
}

// encodeField always fills the given width, here 40, padding the stored bytes with blanks.
void TestArchiveRecords::textOutsideTheCodePage() {
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    const QByteArray field = encodeField(text, 40);
    QCOMPARE(field, stored + QByteArray(40 - stored.size(), ' '));
    QCOMPARE(decodeField(field), readBack);
}

// Every one of the 256 byte values must survive the trip to text and back; byte 0x80 is the euro
// sign.
void TestArchiveRecords::everyByteReadsBackUnchanged() {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = fromWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(toWindows1252(text), all);
}

void TestArchiveRecords::controlBytesOfOtherProgramsReadAsBlanks_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    // Trailing NULs become blanks, and those blanks are then trimmed.
    QTest::newRow("NUL padding") << QByteArray("0811234\0\0\0\0", 11) << QStringLiteral("0811234");
    QTest::newRow("escape inside") << QByteArray("Ros\x1Bsi") << QStringLiteral("Ros si");
    // A DEL at the start becomes a leading blank and is trimmed.
    QTest::newRow("DEL") << QByteArray("\x7FNapoli") << QStringLiteral("Napoli");
    // The five bytes Windows-1252 leaves undefined decode to C1 controls.
    QTest::newRow("undefined code page bytes") << QByteArray("A\x81"
                                                             "B\x8D"
                                                             "C\x8F"
                                                             "D\x90"
                                                             "E\x9D")
                                               << QStringLiteral("A B C D E");
    // Controls only give an empty value, yet holdsControlCharacters still reports them.
    QTest::newRow("only controls") << QByteArray("\0\t\n", 3) << QString();
}

void TestArchiveRecords::controlBytesOfOtherProgramsReadAsBlanks() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    QCOMPARE(decodeField(stored), readBack);
    QVERIFY(holdsControlCharacters(stored));

    // The record says so, for the window that shows it, and compares equal to
    // the same values typed.
    QByteArray bytes = TechnicianRecord().toBytes();
    // Field 14, counted from 1, is tel, at offset 255 and 11 wide.
    const RecordFieldPlace& tel = recordLayout(ArchiveKind::Technicians).field(14);
    QCOMPARE(QLatin1StringView(tel.name), QLatin1StringView("tel"));
    // Overwrites only as many bytes as the row holds, so the rest of tel stays blank.
    bytes.replace(tel.offset, stored.size(), stored);
    const TechnicianRecord record = TechnicianRecord::fromBytes(bytes);
    QVERIFY(record.controlsBlanked());
    QCOMPARE(record.field(u"tel"), readBack);
    TechnicianRecord typed;
    typed.setField(u"tel", readBack);
    // A record read with blanked controls compares equal to one typed with the same values.
    QCOMPARE(record, typed);
    QVERIFY(!TechnicianRecord::fromBytes(typed.toBytes()).controlsBlanked());
}

// The 44 bytes cover titolo (bytes 0-4), cognome (5-33) and the first 10 bytes of nome (34-43),
// whose blanks and then "Lu" give "Lu"; fields past the end read as empty.
void TestArchiveRecords::shortOrOddBytesReadWithoutFault() {
    const QByteArray part = QByteArray("ing. Bianchi") + QByteArray(30, ' ') + "Lu";
    const ArchiveRecord record = ArchiveRecord::fromBytes(ArchiveKind::Technicians, part);
    QCOMPARE(record.field(u"titolo"), QStringLiteral("ing."));
    QCOMPARE(record.field(u"cognome"), QStringLiteral("Bianchi"));
    QCOMPARE(record.field(u"nome"), QStringLiteral("Lu"));
    QCOMPARE(record.field(u"dachi"), QString());
    // Empty bytes give a blank record of the requested kind.
    QCOMPARE(ArchiveRecord::fromBytes(ArchiveKind::Firms, {}), ArchiveRecord(ArchiveKind::Firms));
    // Bytes past the record are not part of it.
    const QByteArray longer = ClientRecord().toBytes() + "XYZ";
    QCOMPARE(ClientRecord::fromBytes(longer), ClientRecord());
}

// Field 13 of a firm is responsabile, stored at offset 269 and 29 wide.
void TestArchiveRecords::fieldsByNameAndNumber() {
    FirmRecord firm;
    firm.setField(u"denominazione", QStringLiteral("Edil Sud s.r.l."));
    firm.setField(13, QStringLiteral("Esposito Gennaro"));
    // An unknown name, number 0 and number 23 are all out of range for a firm's 22 fields, so
    // these calls change nothing.
    firm.setField(u"nonesiste", QStringLiteral("ignorato"));
    firm.setField(0, QStringLiteral("ignorato"));
    firm.setField(23, QStringLiteral("ignorato"));
    QCOMPARE(firm.field(1), QStringLiteral("Edil Sud s.r.l."));
    QCOMPARE(firm.field(u"responsabile"), QStringLiteral("Esposito Gennaro"));
    QCOMPARE(firm.field(u"nonesiste"), QString());
    QCOMPARE(firm.field(99), QString());
    QCOMPARE(firm.fieldCount(), 22);
    QCOMPARE(firm.toBytes().mid(269, 29), QByteArray("Esposito Gennaro").leftJustified(29));
    // A firm's list entry is its denominazione alone.
    QCOMPARE(listEntryOf(firm), QStringLiteral("Edil Sud s.r.l."));
}

// Converting a record of the wrong kind gives a blank client, not a client carrying the other
// record's values.
void TestArchiveRecords::typedRecordsKeepTheirKind() {
    ArchiveRecord any(ArchiveKind::Clients);
    any.setField(u"cognome", QStringLiteral("Russo"));
    QCOMPARE(ClientRecord(any).field(u"cognome"), QStringLiteral("Russo"));
    // A record of another archive does not pass as a client.
    QCOMPARE(ClientRecord(TechnicianRecord()).kind(), ArchiveKind::Clients);
    QCOMPARE(ClientRecord(TechnicianRecord()), ClientRecord());
    QCOMPARE(TechnicianRecord().fieldCount(), 30);
}

QTEST_GUILESS_MAIN(TestArchiveRecords)
#include "tst_archiverecords.moc"
