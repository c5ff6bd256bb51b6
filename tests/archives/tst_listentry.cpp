/*
 * Tests how an archive record becomes a list line and how such a line is split back into keys to
 * find the record again. A person's entry joins trimmed surname, name and birth year with runs of
 * three blanks, while a firm's entry is its trimmed name alone. splitListEntry reverses the join
 * and gives no keys for a line without two three-blank runs. recordMatches and valuesMatch compare
 * values after trimming blanks, with letter case kept.
 */
#include "core/archives/listentry.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a record of the given kind holding the three fields a person's entry is made from.
ArchiveRecord person(ArchiveKind kind, const QString& surname, const QString& name,
                     const QString& year) {
    ArchiveRecord record(kind);
    record.setField(u"cognome", surname);
    record.setField(u"nome", name);
    record.setField(u"nanno", year);
    return record;
}

} // namespace

class TestListEntry : public QObject {
    Q_OBJECT
private slots:
    void entryOfARecord_data();
    void entryOfARecord();
    void splitGivesTheKeysBack_data();
    void splitGivesTheKeysBack();
    void linesWithoutTwoRunsGiveNoKeys_data();
    void linesWithoutTwoRunsGiveNoKeys();
    void matchingTrimsAndKeepsCase();
};

void TestListEntry::entryOfARecord_data() {
    QTest::addColumn<ArchiveRecord>("record");
    QTest::addColumn<QString>("entry");
    QTest::newRow("technician") << person(ArchiveKind::Technicians, u"Rossi"_s, u"Mario"_s,
                                          u"1960"_s)
                                << u"Rossi   Mario   1960"_s;
    // Values are trimmed before joining.
    QTest::newRow("client, values trimmed")
        << person(ArchiveKind::Clients, u" Bruno "_s, u"  Anna"_s, u"1975 "_s)
        << u"Bruno   Anna   1975"_s;
    // An empty name leaves two separators side by side: six blanks.
    QTest::newRow("empty name") << person(ArchiveKind::Technicians, u"Neri"_s, QString(), u"1950"_s)
                                << u"Neri      1950"_s;
    // A record with no fields still gives both separators.
    QTest::newRow("empty record") << ArchiveRecord(ArchiveKind::Clients) << u"      "_s;
    ArchiveRecord firm(ArchiveKind::Firms);
    // A firm's entry is its trimmed name only; the surname set on it is ignored.
    firm.setField(u"denominazione", u"  Costruzioni Alfa  "_s);
    firm.setField(u"cognome", u"ignorato"_s);
    QTest::newRow("firm") << firm << u"Costruzioni Alfa"_s;
}

void TestListEntry::entryOfARecord() {
    QFETCH(ArchiveRecord, record);
    QFETCH(QString, entry);
    QCOMPARE(listEntryOf(record), entry);
}

void TestListEntry::splitGivesTheKeysBack_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<PersonKeys>("keys");
    QTest::newRow("plain") << u"Rossi   Mario   1960"_s
                           << PersonKeys{u"Rossi"_s, u"Mario"_s, u"1960"_s};
    // Six blanks give an empty middle key.
    QTest::newRow("empty name: six blanks")
        << u"Neri      1950"_s << PersonKeys{u"Neri"_s, QString(), u"1950"_s};
    QTest::newRow("empty surname")
        << u"   Anna   1975"_s << PersonKeys{QString(), u"Anna"_s, u"1975"_s};
    // Six blanks alone split into three empty keys.
    QTest::newRow("all empty") << u"      "_s << PersonKeys{};
    QTest::newRow("empty year") << u"Bruno   Anna   "_s
                                << PersonKeys{u"Bruno"_s, u"Anna"_s, QString()};
    // Runs of two blanks stay inside a part; only three blanks separate.
    QTest::newRow("two blanks inside the parts")
        << u"De  Luca   Gian  Maria   1970"_s
        << PersonKeys{u"De  Luca"_s, u"Gian  Maria"_s, u"1970"_s};
    // A surname with a run of three blanks is cut there, so the keys are wrong
    // and the entry finds no record.
    QTest::newRow("three blanks in the surname")
        << u"Della   Valle   Pia   1980"_s << PersonKeys{u"Della"_s, u"Valle"_s, u"Pia   1980"_s};
}

void TestListEntry::splitGivesTheKeysBack() {
    QFETCH(QString, entry);
    QFETCH(PersonKeys, keys);
    // Each key is compared on its own, so a failure names the key that differs.
    const std::optional<PersonKeys> split = splitListEntry(entry);
    QVERIFY(split.has_value());
    QCOMPARE(split->surname, keys.surname);
    QCOMPARE(split->name, keys.name);
    QCOMPARE(split->birthYear, keys.birthYear);
}

void TestListEntry::linesWithoutTwoRunsGiveNoKeys_data() {
    QTest::addColumn<QString>("line");
    // A line with no three-blank run at all gives no keys.
    QTest::newRow("placeholder") << u"Nessun tecnico in elenco."_s;
    QTest::newRow("one run") << u"Rossi   Mario"_s;
    QTest::newRow("empty") << QString();
    // Two-blank gaps are not separators, so this line has no keys.
    QTest::newRow("two blanks only") << u"Rossi  Mario  1960"_s;
}

void TestListEntry::linesWithoutTwoRunsGiveNoKeys() {
    QFETCH(QString, line);
    QVERIFY(!splitListEntry(line).has_value());
}

void TestListEntry::matchingTrimsAndKeepsCase() {
    const ArchiveRecord rossi = person(ArchiveKind::Technicians, u"Rossi"_s, u"Mario"_s, u"1960"_s);
    // Keys are trimmed before comparing, but letter case counts.
    QVERIFY(recordMatches(rossi, PersonKeys{u" Rossi  "_s, u"Mario"_s, u"1960"_s}));
    QVERIFY(!recordMatches(rossi, PersonKeys{u"ROSSI"_s, u"Mario"_s, u"1960"_s}));
    QVERIFY(!recordMatches(rossi, PersonKeys{u"Rossi"_s, u"Mario"_s, u"1961"_s}));
    // A lone string is a firm's name, so it matches no person record.
    QVERIFY(!recordMatches(rossi, u"Rossi"_s)); // a firm name never matches a person
    ArchiveRecord firm(ArchiveKind::Firms);
    firm.setField(u"denominazione", u"Alfa"_s);
    QVERIFY(recordMatches(firm, u"  Alfa "_s));
    QVERIFY(!recordMatches(firm, u"alfa"_s));
    // Only blanks are trimmed: a leading tab keeps the values different.
    QVERIFY(valuesMatch(u"  x  ", u"x"));
    QVERIFY(!valuesMatch(u"\tx", u"x"));
}

// No GUI application is created, so this test needs no display.
QTEST_GUILESS_MAIN(TestListEntry)
#include "tst_listentry.moc"
