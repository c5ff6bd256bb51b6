/*
 * Qt Test cases for PracticeMemory, which keeps records for three archive kinds (technicians,
 * firms, clients) in numbered slots starting at 1. Each test builds a fresh PracticeMemory, or
 * takes the one from programValues(), and drives it through storeRecordInSlot, setField, copySlot
 * and clearSlot. It then reads the result back with field and slotFilled. The expectations fix
 * these rules: stored values are trimmed but not shortened, a slot counts as filled only through
 * its key field, and copies between slots are independent. Calls on slots outside the table or on
 * unknown field names leave the memory equal to a default one.
 */
#include "core/practice/practicememory.h"

#include "core/program/programvalues.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a technician record by field name; only surname and town vary, so tests can tell two
// stored copies apart by them.
TechnicianRecord technician(const QString& surname, const QString& town) {
    TechnicianRecord record;
    record.setField(u"titolo", u"ing."_s);
    record.setField(u"cognome", surname);
    record.setField(u"nome", u"Mario"_s);
    record.setField(u"citta", town);
    return record;
}

} // namespace

class TestPracticeMemory : public QObject {
    Q_OBJECT
private slots:
    void emptyAtStart();
    void storeRecordTakesTrimmedFields_data();
    void storeRecordTakesTrimmedFields();
    void sameTechnicianInTwoRolesGivesIndependentCopies();
    void memorySlotThenRoleSlot();
    void slotFilledByItsKeyField_data();
    void slotFilledByItsKeyField();
    void valuesAreNotCutToTheRecordWidth();
    void clearSlotEmptiesEveryField();
    void slotsOutsideTheTableAreIgnored();
};

void TestPracticeMemory::emptyAtStart() {
    // The program-wide memory from programValues() is checked, so it must start with every slot of
    // every table empty.
    const PracticeMemory memory = programValues().practiceMemory;
    for (const ArchiveKind table : AllArchiveKinds) {
        // Slots run from 1 to slotCount inclusive, and field numbers run from 1 to the layout's
        // fieldCount, so neither loop touches index 0.
        for (int slot = 1; slot <= PracticeMemory::slotCount(table); ++slot) {
            QVERIFY(!memory.slotFilled(table, slot));
            for (int number = 1; number <= recordLayout(table).fieldCount(); ++number)
                QCOMPARE(memory.field(table, slot, number), QString());
        }
    }
    // These per-table bounds (13 technicians, 3 firms, 8 clients) are the ones the out-of-range
    // test steps just past.
    QCOMPARE(PracticeMemory::slotCount(ArchiveKind::Technicians), 13);
    QCOMPARE(PracticeMemory::slotCount(ArchiveKind::Firms), 3);
    QCOMPARE(PracticeMemory::slotCount(ArchiveKind::Clients), 8);
}

void TestPracticeMemory::storeRecordTakesTrimmedFields_data() {
    QTest::addColumn<ArchiveKind>("table");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("keyField");
    // Each row pairs a table with a named slot and the field that decides whether that slot counts
    // as filled.
    QTest::newRow("technician geologist")
        << ArchiveKind::Technicians << TechnicianSlot::Geologist << u"cognome"_s;
    QTest::newRow("main constructor")
        << ArchiveKind::Firms << FirmSlot::MainConstructor << u"denominazione"_s;
    QTest::newRow("client 7") << ArchiveKind::Clients << ClientSlot::LastClient << u"cognome"_s;
}

void TestPracticeMemory::storeRecordTakesTrimmedFields() {
    QFETCH(ArchiveKind, table);
    QFETCH(int, slot);
    QFETCH(QString, keyField);
    ArchiveRecord record(table);
    for (int number = 1; number <= record.fieldCount(); ++number)
        record.setField(number, u"  valore %1 "_s.arg(number));
    PracticeMemory memory;
    memory.storeRecordInSlot(table, slot, record);
    for (int number = 1; number <= record.fieldCount(); ++number)
        QCOMPARE(memory.field(table, slot, number), u"valore %1"_s.arg(number));
    // Reading the key field by name must reach the same field that the layout numbers, so both
    // lookups agree on "valore N".
    const int keyNumber = recordLayout(table).fieldNumber(keyField);
    QCOMPARE(memory.field(table, slot, keyField), u"valore %1"_s.arg(keyNumber));
    QVERIFY(memory.slotFilled(table, slot));
    // A record of another archive is not taken.
    PracticeMemory other;
    // Picks a kind that never equals table: Clients when table is Firms, Firms otherwise.
    const ArchiveKind wrong =
        table == ArchiveKind::Firms ? ArchiveKind::Clients : ArchiveKind::Firms;
    // A record of the wrong kind built from raw bytes must be refused, leaving the slot unfilled.
    other.storeRecordInSlot(table, slot, ArchiveRecord::fromBytes(wrong, "xxxxxxxxx"));
    QVERIFY(!other.slotFilled(table, slot));
}

void TestPracticeMemory::sameTechnicianInTwoRolesGivesIndependentCopies() {
    PracticeMemory memory;
    const TechnicianRecord record = technician(u"Rossi"_s, u"Napoli"_s);
    memory.storeRecordInSlot(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner,
                             record);
    // copySlot must give the target its own copy, so the later town change in WorksDirector does
    // not reach ArchitecturalDesigner.
    memory.copySlot(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner,
                    TechnicianSlot::WorksDirector);
    memory.setField(ArchiveKind::Technicians, TechnicianSlot::WorksDirector, u"citta",
                    u"Salerno"_s);
    QCOMPARE(
        memory.field(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner, u"citta"),
        u"Napoli"_s);
    QCOMPARE(memory.field(ArchiveKind::Technicians, TechnicianSlot::WorksDirector, u"citta"),
             u"Salerno"_s);
    QCOMPARE(memory.field(ArchiveKind::Technicians, TechnicianSlot::WorksDirector, u"cognome"),
             u"Rossi"_s);
    // Copying leaves the source as it was.
    memory.clearSlot(ArchiveKind::Technicians, TechnicianSlot::WorksDirector);
    QVERIFY(memory.slotFilled(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner));
}

void TestPracticeMemory::memorySlotThenRoleSlot() {
    // The memory slot is written field by field as an archive window does.
    PracticeMemory memory;
    const auto table = ArchiveKind::Technicians;
    // Writes only surname and town into the memory slot, one setField call each, so a slot is
    // filled without storeRecordInSlot.
    const auto place = [&](const QString& surname, const QString& town) {
        memory.setField(table, TechnicianSlot::MemoryGeologist, u"cognome", surname);
        memory.setField(table, TechnicianSlot::MemoryGeologist, u"citta", town);
    };
    place(u"Bianchi"_s, u"Avellino"_s);
    // The copy happens between the two place calls, so the second call must leave Geologist
    // holding Bianchi and Avellino.
    memory.copySlot(table, TechnicianSlot::MemoryGeologist, TechnicianSlot::Geologist);
    place(u"Verdi"_s, u"Caserta"_s);
    QCOMPARE(memory.field(table, TechnicianSlot::Geologist, u"cognome"), u"Bianchi"_s);
    QCOMPARE(memory.field(table, TechnicianSlot::Geologist, u"citta"), u"Avellino"_s);
    QCOMPARE(memory.field(table, TechnicianSlot::MemoryGeologist, u"cognome"), u"Verdi"_s);

    // Placing someone with an empty surname empties the memory entry.
    place(QString(), u"Benevento"_s);
    // An empty surname alone makes the slot unfilled even though the town was just set, while the
    // earlier copy in Geologist stays filled.
    QVERIFY(!memory.slotFilled(table, TechnicianSlot::MemoryGeologist));
    QVERIFY(memory.slotFilled(table, TechnicianSlot::Geologist));
}

void TestPracticeMemory::slotFilledByItsKeyField_data() {
    QTest::addColumn<ArchiveKind>("table");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("filled");
    // Slots are given by plain number in some rows; setting a non-key field such as nome,
    // responsabile or cf alone must leave the slot unfilled.
    QTest::newRow("technician surname") << ArchiveKind::Technicians << 1 << u"cognome"_s << true;
    QTest::newRow("technician name only") << ArchiveKind::Technicians << 1 << u"nome"_s << false;
    QTest::newRow("firm name") << ArchiveKind::Firms << FirmSlot::MemoryFirm << u"denominazione"_s
                               << true;
    QTest::newRow("firm responsible only") << ArchiveKind::Firms << 2 << u"responsabile"_s << false;
    QTest::newRow("client surname")
        << ArchiveKind::Clients << ClientSlot::MemoryClient << u"cognome"_s << true;
    QTest::newRow("client tax code only") << ArchiveKind::Clients << 3 << u"cf"_s << false;
}

void TestPracticeMemory::slotFilledByItsKeyField() {
    QFETCH(ArchiveKind, table);
    QFETCH(int, slot);
    QFETCH(QString, field);
    QFETCH(bool, filled);
    PracticeMemory memory;
    memory.setField(table, slot, field, u"x"_s);
    QCOMPARE(memory.slotFilled(table, slot), filled);
    // Setting the key field back to an empty string must make the slot unfilled again, whatever
    // the row.
    memory.setField(table, slot, field, QString());
    QVERIFY(!memory.slotFilled(table, slot));
}

void TestPracticeMemory::valuesAreNotCutToTheRecordWidth() {
    PracticeMemory memory;
    // An 80-character surname must pass through setField and copySlot unchanged, so neither cuts
    // values to a fixed record width.
    const QString longName(80, u'a');
    memory.setField(ArchiveKind::Clients, ClientSlot::MemoryClient, u"cognome", longName);
    memory.copySlot(ArchiveKind::Clients, ClientSlot::MemoryClient, ClientSlot::FirstClient);
    QCOMPARE(memory.field(ArchiveKind::Clients, ClientSlot::FirstClient, u"cognome"), longName);
}

void TestPracticeMemory::clearSlotEmptiesEveryField() {
    PracticeMemory memory;
    memory.storeRecordInSlot(ArchiveKind::Technicians, TechnicianSlot::Tester,
                             technician(u"Neri"_s, u"Salerno"_s));
    memory.clearSlot(ArchiveKind::Technicians, TechnicianSlot::Tester);
    // Equality with a default PracticeMemory shows that clearSlot left no field of the stored
    // record behind.
    QCOMPARE(memory, PracticeMemory());
}

void TestPracticeMemory::slotsOutsideTheTableAreIgnored() {
    PracticeMemory memory;
    // Firms has slots 1 to 3, so 0 and 4 fall outside, nonesiste names no field, Clients slot 9
    // and Technicians slot 14 are one past their bounds; each call must change nothing.
    memory.setField(ArchiveKind::Firms, 0, u"denominazione", u"x"_s);
    memory.setField(ArchiveKind::Firms, 4, u"denominazione", u"x"_s);
    memory.setField(ArchiveKind::Firms, 1, u"nonesiste", u"x"_s);
    memory.copySlot(ArchiveKind::Clients, 9, 1);
    memory.clearSlot(ArchiveKind::Technicians, 14);
    QCOMPARE(memory, PracticeMemory());
    // Reads from an out-of-range slot return an empty string, and slotFilled returns false,
    // instead of failing.
    QCOMPARE(memory.field(ArchiveKind::Firms, 4, u"denominazione"), QString());
    QVERIFY(!memory.slotFilled(ArchiveKind::Clients, 0));
}

QTEST_GUILESS_MAIN(TestPracticeMemory)
#include "tst_practicememory.moc"
