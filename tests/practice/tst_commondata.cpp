/*
 * Tests the practice's common data: the default and at-load values, the date texts, the client
 * count, the fixed lists, the ChoiceListModel that joins head, shared, extra and tail rows, the
 * table of people lists, and choosePerson, which turns a chosen entry into changes of
 * PracticeMemory. The storage tests build a Folder each, a temporary directory whose archives are
 * written through the fixture's writeArchive, with an ArchiveStore built on the same path and
 * counts. Each choice test then calls choosePerson with a list, an origin and a text, and checks
 * the memory slots, or the returned status when the record is gone or the read fails.
 */
#include "archivefixture.h"

#include "core/archives/archivestore.h"
#include "core/practice/choicelistmodel.h"
#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/practice/rolelists.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using Section = ChoiceListModel::Section;
// These declarations let the enums be QTest data columns and be read back with QFETCH and QTEST.
Q_DECLARE_METATYPE(EntryOrigin)
Q_DECLARE_METATYPE(ChoiceEffect)
Q_DECLARE_METATYPE(ArchiveKind)

namespace {

// A working folder with its own counts, store and practice memory.
struct Folder {
    // A fresh directory for each Folder, so no test sees another's archives.
    QTemporaryDir dir;
    ArchiveCounts counts;
    // Members are built in declaration order, so dir and counts must stay above store, which is
    // built from them.
    ArchiveStore store{dir.path(), counts};
    PracticeMemory memory;

    // Writes the archive file and the counts file into this folder and updates the same counts
    // object the store was built with.
    void write(ArchiveKind kind, const QList<ArchiveRecord>& records) {
        writeArchive(dir.path(), kind, records, counts);
    }
    // Reads one named field of a memory slot, so tests can write the field name as a plain
    // literal.
    QString field(ArchiveKind table, int slot, const char* name) const {
        return memory.field(table, slot, QString::fromLatin1(name));
    }
};

// Looks a people list up by name; Q_ASSERT stops only debug builds on an unknown name.
const PeopleList& list(const char* name) {
    const PeopleList* found = peopleList(QString::fromLatin1(name));
    Q_ASSERT(found);
    return *found;
}

} // namespace

// Each private slot is run by QtTest as a test; a slot ending in _data feeds rows to the slot of
// the same name, which runs once per row.
class TestCommonData : public QObject {
    Q_OBJECT
private slots:
    void loadValues();
    void loadShowsThePeopleOfTheSlots();
    void dateTextsHaveNoLeadingZeros_data();
    void dateTextsHaveNoLeadingZeros();
    void clientCountSkipsEmptyAndBlank_data();
    void clientCountSkipsEmptyAndBlank();
    void fixedEntries();

    void modelSectionsAndRows();
    void modelExtraEntry();
    void modelsShareTheirEntries();

    void peopleListTable_data();
    void peopleListTable();
    void memoryEntryOfferedPerSlot_data();
    void memoryEntryOfferedPerSlot();
    void choiceEffectByOrigin_data();
    void choiceEffectByOrigin();

    void blankChoiceClearsTheSlot();
    void memoryChoiceCopiesTheSlot();
    void archiveChoiceStoresFirstMatch_data();
    void archiveChoiceStoresFirstMatch();
    void vanishedRecordKeepsTheSlot();
    void firmNamedLikeTheMemoryEntry();
    void unreadableArchiveKeepsTheSlot();
};

// A default CommonData has Check1 set, the four other checks cleared and the lists and date empty;
// atLoad must differ from it only in the date texts.
void TestCommonData::loadValues() {
    const CommonData fresh;
    QVERIFY(fresh.Check1);
    QVERIFY(!fresh.Check20 && !fresh.Check21 && !fresh.Check22 && !fresh.Check23);
    QVERIFY(fresh.cmbgenio.isEmpty() && fresh.cmb1.isEmpty() && fresh.Combo7.isEmpty());
    QVERIFY(fresh.txtgiorno.isEmpty());

    // 5 March 2024 gives "5", "3" and "2024", with no leading zeros.
    const CommonData loaded = CommonData::atLoad(QDate(2024, 3, 5));
    QCOMPARE(loaded.txtgiorno, QStringLiteral("5"));
    QCOMPARE(loaded.txtmese, QStringLiteral("3"));
    QCOMPARE(loaded.txtanno, QStringLiteral("2024"));
    // Nothing but the date differs from the plain value.
    CommonData withoutDate = loaded;
    withoutDate.txtgiorno.clear();
    withoutDate.txtmese.clear();
    withoutDate.txtanno.clear();
    // Clearing the three date texts and comparing whole structs shows that atLoad sets nothing
    // else.
    QCOMPARE(withoutDate, fresh);
}

void TestCommonData::dateTextsHaveNoLeadingZeros_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << "5"
                                  << "3"
                                  << "2024";
    QTest::newRow("31 December 1999") << QDate(1999, 12, 31) << "31"
                                      << "12"
                                      << "1999";
    QTest::newRow("leap day") << QDate(2028, 2, 29) << "29"
                              << "2"
                              << "2028";
    // An invalid date gives three empty texts rather than any number.
    QTest::newRow("invalid") << QDate() << ""
                             << ""
                             << "";
}

void TestCommonData::dateTextsHaveNoLeadingZeros() {
    QFETCH(QDate, date);
    const DateTexts texts = dateTexts(date);
    QTEST(texts.day, "day");
    QTEST(texts.month, "month");
    QTEST(texts.year, "year");
}

void TestCommonData::clientCountSkipsEmptyAndBlank_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("count");
    // QStringList(7) holds seven empty strings, one for each client list.
    QTest::newRow("nothing chosen") << QStringList(7) << 0;
    QTest::newRow("blank entries") << QStringList(7, BlankEntry) << 0;
    QTest::newRow("first only") << QStringList{"Rossi   Mario   1960", "", "", "", "", "", ""} << 1;
    // Only "Rossi…", "Bianchi…" and "x" count, giving 3: the single blank is skipped and a filled
    // entry counts even after empty ones.
    QTest::newRow("gaps count too")
        << QStringList{"", "Rossi   Mario   1960", " ", "Bianchi   Anna   1970", "", "", "x"} << 3;
    QTest::newRow("all seven") << QStringList(7, "Verdi   Luca   1980") << 7;
}

void TestCommonData::clientCountSkipsEmptyAndBlank() {
    QFETCH(QStringList, texts);
    CommonData data;
    // Member pointers map index i to Combo(i+1), so clientListTexts must return the seven texts in
    // that order for the comparison to hold.
    QString CommonData::*const lists[] = {
        &CommonData::Combo1, &CommonData::Combo2, &CommonData::Combo3, &CommonData::Combo4,
        &CommonData::Combo5, &CommonData::Combo6, &CommonData::Combo7};
    for (int i = 0; i < 7; ++i)
        data.*lists[i] = texts.at(i);
    QCOMPARE(clientListTexts(data), texts);
    QTEST(clientCount(data), "count");
}

// The assignment entries begin with a single blank, which stands for no assignment.
void TestCommonData::fixedEntries() {
    QCOMPARE(civilEngineeringOffices(),
             (QStringList{"Avellino", "Benevento", "Caserta", "Napoli", "Salerno"}));
    QCOMPARE(assignmentListEntries(),
             (QStringList{" ", "Progettista architettonico", "Rilevatore architettonico",
                          "Progettista strutturale", "Verificatore strutturale", "Geologo",
                          "Direttore dei Lavori", "Collaudatore"}));
}

// With a head of one, two shared rows and a tail of one, rows 0 to 3 fall in Head, Shared, Shared
// and Tail, and rowOf inverts textAt for every row.
void TestCommonData::modelSectionsAndRows() {
    const auto shared = std::make_shared<const QStringList>(QStringList{"Rossi", "Bianchi"});
    const ChoiceListModel model({" "}, shared, {"Tecnico in memoria"});
    QCOMPARE(model.rowCount(), 4);
    const QList<Section> sections{Section::Head, Section::Shared, Section::Shared, Section::Tail};
    const QStringList texts{" ", "Rossi", "Bianchi", "Tecnico in memoria"};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(model.sectionOf(row), sections.at(row));
        QCOMPARE(model.textAt(row), texts.at(row));
        QCOMPARE(model.data(model.index(row)).toString(), texts.at(row));
        QCOMPARE(model.rowOf(texts.at(row)), row);
    }
    // An unknown text gives -1, and a row outside 0 to 3 gives a null string rather than failing.
    QCOMPARE(model.rowOf(QStringLiteral("Verdi")), -1);
    QCOMPARE(model.textAt(4), QString());
    QCOMPARE(model.textAt(-1), QString());

    // A list without shared entries.
    const ChoiceListModel offices(civilEngineeringOffices());
    QCOMPARE(offices.rowCount(), 5);
    QCOMPARE(offices.rowOf(QStringLiteral("Napoli")), 3);
}

void TestCommonData::modelExtraEntry() {
    // setExtra adds one Extra row after the shared rows; with one head and one shared row it lands
    // at row 2.
    ChoiceListModel model({" "}, std::make_shared<const QStringList>(QStringList{"Rossi"}));
    model.setExtra(QStringLiteral("Verdi"));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.sectionOf(2), Section::Extra);
    QCOMPARE(model.rowOf(QStringLiteral("Verdi")), 2);
    // A new extra entry replaces the old one.
    model.setExtra(QStringLiteral("Neri"));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.textAt(2), QStringLiteral("Neri"));
    QCOMPARE(model.rowOf(QStringLiteral("Verdi")), -1);
    // std::nullopt removes the extra row, leaving head and shared only.
    model.setExtra(std::nullopt);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.extra());
}

// A thousand shared entries show that models hold the list rather than copies of it.
void TestCommonData::modelsShareTheirEntries() {
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("Cognome%1   Nome   1960").arg(i);
    const auto shared = std::make_shared<const QStringList>(many);
    const ChoiceListModel first({" "}, shared);
    const ChoiceListModel second({" "}, shared, {"Tecnico in memoria"});
    // Three owners: the local pointer and one held by each model.
    QCOMPARE(shared.use_count(), 3);
    // First: 1 head row plus 1000 shared rows is 1001; second adds its tail for 1002, and its row
    // 1000 is the last shared entry because row 0 is the head.
    QCOMPARE(first.rowCount(), 1001);
    QCOMPARE(second.rowCount(), 1002);
    QCOMPARE(second.textAt(1000), many.last());
}

// Each people list has a label, an archive, a role slot in that archive and, for some, a memory
// entry text with its memory slot; an empty text with slot 0 means the list offers no memory
// entry.
void TestCommonData::peopleListTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<ArchiveKind>("archive");
    QTest::addColumn<int>("roleSlot");
    QTest::addColumn<QString>("memoryEntry");
    QTest::addColumn<int>("memorySlot");
    const auto T = ArchiveKind::Technicians;
    const auto F = ArchiveKind::Firms;
    const auto C = ArchiveKind::Clients;
    const QString tm = QStringLiteral("Tecnico in memoria");
    // cmb1 and cmb2 share technician memory slot 10, cmb3 and cmb4 share 11, cmb7 uses 12 and cmb5
    // uses 13.
    QTest::newRow("cmb1") << "cmb1"
                          << "Progettista architettonico" << T << 1 << tm << 10;
    QTest::newRow("cmb2") << "cmb2"
                          << "Rilevatore architettonico" << T << 2 << tm << 10;
    QTest::newRow("cmb3") << "cmb3"
                          << "Progettista strutturale" << T << 3 << tm << 11;
    QTest::newRow("cmb4") << "cmb4"
                          << "Verificatore strutturale" << T << 4 << tm << 11;
    QTest::newRow("cmb5") << "cmb5"
                          << "Geologo" << T << 5 << tm << 13;
    QTest::newRow("cmb6") << "cmb6"
                          << "Direttore dei Lavori" << T << 6 << "" << 0;
    QTest::newRow("cmb7") << "cmb7"
                          << "Collaudatore" << T << 7 << tm << 12;
    QTest::newRow("cmb8") << "cmb8"
                          << "Eventuale altro tecnico" << T << 8 << "" << 0;
    QTest::newRow("cmb9") << "cmb9"
                          << "Eventuale altro tecnico" << T << 9 << "" << 0;
    QTest::newRow("cmb10") << "cmb10"
                           << "Costruttore principale" << F << 1 << "Ditta in memoria" << 3;
    QTest::newRow("cmb11") << "cmb11"
                           << "Eventuale altra Ditta" << F << 2 << "Ditta in memoria" << 3;
    QTest::newRow("Combo1") << "Combo1"
                            << "Committente" << C << 1 << "Committente in memoria" << 8;
    // Combo2 to Combo7 are client role slots 2 to 7, and none of them offers a memory entry.
    for (int n = 2; n <= 7; ++n)
        QTest::addRow("Combo%d", n)
            << QStringLiteral("Combo%1").arg(n) << QStringLiteral("Committente n. %1").arg(n) << C
            << n << "" << 0;
}

// value is a pointer to a CommonData member; writing the name through it and checking cmb1 and
// Combo7 shows each entry targets the member of its own name only.
void TestCommonData::peopleListTable() {
    QFETCH(QString, name);
    const PeopleList* found = peopleList(name);
    QVERIFY(found);
    QTEST(found->label, "label");
    QTEST(found->archive, "archive");
    QTEST(found->roleSlot, "roleSlot");
    QTEST(found->memoryEntry, "memoryEntry");
    QTEST(found->memorySlot, "memorySlot");
    // Each list keeps its text in the CommonData member of its own name.
    CommonData data;
    data.*found->value = name;
    QCOMPARE(data.cmb1 == name, name == QStringLiteral("cmb1"));
    QCOMPARE(data.Combo7 == name, name == QStringLiteral("Combo7"));
}

// Each row names a memory slot and the lists, in peopleLists order, that offer its entry once the
// slot holds a key.
void TestCommonData::memoryEntryOfferedPerSlot_data() {
    QTest::addColumn<ArchiveKind>("table");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("offering");
    QTest::newRow("designer") << ArchiveKind::Technicians << 10 << QStringList{"cmb1", "cmb2"};
    QTest::newRow("structural") << ArchiveKind::Technicians << 11 << QStringList{"cmb3", "cmb4"};
    QTest::newRow("tester") << ArchiveKind::Technicians << 12 << QStringList{"cmb7"};
    QTest::newRow("geologist") << ArchiveKind::Technicians << 13 << QStringList{"cmb5"};
    QTest::newRow("firm") << ArchiveKind::Firms << 3 << QStringList{"cmb10", "cmb11"};
    QTest::newRow("client") << ArchiveKind::Clients << 8 << QStringList{"Combo1"};
    // A role slot is never offered as a memory entry.
    QTest::newRow("role slot") << ArchiveKind::Technicians << 1 << QStringList{};
}

void TestCommonData::memoryEntryOfferedPerSlot() {
    QFETCH(ArchiveKind, table);
    QFETCH(int, slot);
    QFETCH(QStringList, offering);
    // An empty memory offers no memory entry in any list.
    PracticeMemory memory;
    for (const PeopleList& list : peopleLists())
        QVERIFY(!offersMemoryEntry(list, memory));
    // Every field but the key filled: still not offered.
    for (int field = 1; field <= recordLayout(table).fieldCount(); ++field)
        memory.setField(table, slot, field, QStringLiteral("x"));
    memory.setField(table, slot, table == ArchiveKind::Firms ? u"denominazione" : u"cognome",
                    QString());
    for (const PeopleList& list : peopleLists())
        QVERIFY(!offersMemoryEntry(list, memory));

    // With the key filled, the entry is offered, and only by the lists tied to this slot.
    memory.setField(table, slot, table == ArchiveKind::Firms ? u"denominazione" : u"cognome",
                    QStringLiteral("Rossi"));
    QStringList offered;
    for (const PeopleList& list : peopleLists())
        if (offersMemoryEntry(list, memory))
            offered << list.name;
    // The comparison keeps order, so it also checks the order of peopleLists.
    QCOMPARE(offered, offering);
}

// Blank always clears, Memory always copies and Archive always stores, even when its text equals
// the memory entry.
void TestCommonData::choiceEffectByOrigin_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<EntryOrigin>("origin");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ChoiceEffect>("effect");
    const auto clear = ChoiceEffect::ClearSlot;
    const auto copy = ChoiceEffect::CopyMemorySlot;
    const auto store = ChoiceEffect::StoreArchiveRecord;
    QTest::newRow("blank") << "cmb1" << EntryOrigin::Blank << " " << clear;
    QTest::newRow("memory") << "cmb1" << EntryOrigin::Memory << "Tecnico in memoria" << copy;
    QTest::newRow("archive") << "cmb1" << EntryOrigin::Archive << "Rossi   Mario   1960" << store;
    QTest::newRow("archive firm named like memory")
        << "cmb10" << EntryOrigin::Archive << "Ditta in memoria" << store;
    // For Other the text decides: a single blank clears, the list's own memory text copies, and
    // any other text stores, including another list's memory text or a memory text on a list that
    // has none.
    QTest::newRow("restored blank") << "cmb6" << EntryOrigin::Other << " " << clear;
    QTest::newRow("restored memory text")
        << "cmb11" << EntryOrigin::Other << "Ditta in memoria" << copy;
    QTest::newRow("restored memory text, list without memory")
        << "Combo2" << EntryOrigin::Other << "Committente in memoria" << store;
    QTest::newRow("restored other list's memory text")
        << "cmb10" << EntryOrigin::Other << "Tecnico in memoria" << store;
    QTest::newRow("restored person")
        << "Combo1" << EntryOrigin::Other << "Rossi   Anna   1970" << store;
}

void TestCommonData::choiceEffectByOrigin() {
    QFETCH(QString, list);
    QFETCH(EntryOrigin, origin);
    QFETCH(QString, text);
    QTEST(choiceEffect(*peopleList(list), origin, text), "effect");
}

// The archive choice fills technician slot 5; the blank choice must then clear it so fully that
// the memory equals a default one.
void TestCommonData::blankChoiceClearsTheSlot() {
    Folder f;
    f.write(ArchiveKind::Technicians, {technician("Rossi", "Mario", "1960", "Napoli")});
    QVERIFY(choosePerson(list("cmb5"), EntryOrigin::Archive, "Rossi   Mario   1960", f.store,
                         f.memory));
    QCOMPARE(f.field(ArchiveKind::Technicians, 5, "citta"), QStringLiteral("Napoli"));
    QVERIFY(choosePerson(list("cmb5"), EntryOrigin::Blank, " ", f.store, f.memory));
    QCOMPARE(f.memory, PracticeMemory());
}

// Memory slot 10 is copied into role slots 1 and 2, the two lists that offer it.
void TestCommonData::memoryChoiceCopiesTheSlot() {
    Folder f;
    f.memory.storeRecordInSlot(ArchiveKind::Technicians, 10,
                               technician("Verdi", "Luca", "1975", "Salerno"));
    QVERIFY(
        choosePerson(list("cmb1"), EntryOrigin::Memory, "Tecnico in memoria", f.store, f.memory));
    QVERIFY(
        choosePerson(list("cmb2"), EntryOrigin::Memory, "Tecnico in memoria", f.store, f.memory));
    QCOMPARE(f.field(ArchiveKind::Technicians, 1, "cognome"), QStringLiteral("Verdi"));
    QCOMPARE(f.field(ArchiveKind::Technicians, 2, "citta"), QStringLiteral("Salerno"));
    // Independent copies: changing one leaves the other and the memory slot alone.
    f.memory.setField(ArchiveKind::Technicians, 1, u"citta", QStringLiteral("Avellino"));
    QCOMPARE(f.field(ArchiveKind::Technicians, 2, "citta"), QStringLiteral("Salerno"));
    QCOMPARE(f.field(ArchiveKind::Technicians, 10, "citta"), QStringLiteral("Salerno"));
    // Another person placed in memory later leaves the copies as they were.
    f.memory.storeRecordInSlot(ArchiveKind::Technicians, 10, technician("Neri", "Ada", "1990"));
    QCOMPARE(f.field(ArchiveKind::Technicians, 1, "cognome"), QStringLiteral("Verdi"));

    // The tester's memory slot and the clients' and firms' memory slots.
    f.memory.storeRecordInSlot(ArchiveKind::Technicians, 12, technician("Gialli", "Ugo", "1950"));
    QVERIFY(
        choosePerson(list("cmb7"), EntryOrigin::Memory, "Tecnico in memoria", f.store, f.memory));
    QCOMPARE(f.field(ArchiveKind::Technicians, 7, "cognome"), QStringLiteral("Gialli"));
    // Client memory slot 8 is copied into client role slot 1 through Combo1.
    f.memory.storeRecordInSlot(ArchiveKind::Clients, 8, client("Bruni", "Eva", "1985"));
    QVERIFY(choosePerson(list("Combo1"), EntryOrigin::Memory, "Committente in memoria", f.store,
                         f.memory));
    QCOMPARE(f.field(ArchiveKind::Clients, 1, "nome"), QStringLiteral("Eva"));
    // An empty memory slot copied empties the role slot.
    QVERIFY(
        choosePerson(list("cmb11"), EntryOrigin::Memory, "Ditta in memoria", f.store, f.memory));
    QVERIFY(!f.memory.slotFilled(ArchiveKind::Firms, 2));
}

// record is the 1-based position, within its archive's list, of the record the entry must store.
void TestCommonData::archiveChoiceStoresFirstMatch_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("record");
    QTest::newRow("technician") << "cmb3"
                                << "Bianchi   Anna   1970" << 3;
    // Records 2 and 5 share surname, name and year; the earlier one, with Napoli, is the one
    // stored.
    QTest::newRow("same keys: first in file order") << "cmb4"
                                                    << "Rossi   Mario   1960" << 2;
    // An empty name leaves two three-blank runs side by side, six blanks between surname and year.
    QTest::newRow("empty name") << "cmb8"
                                << "Esposito      1955" << 4;
    QTest::newRow("firm") << "cmb10"
                          << "Edil Sud s.r.l." << 2;
    QTest::newRow("client") << "Combo3"
                            << "Russo   Pia   2001" << 1;
}

void TestCommonData::archiveChoiceStoresFirstMatch() {
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(int, record);
    // Each archive kind is written to its own file, and the counts file is rewritten after each
    // one.
    const QMap<ArchiveKind, QList<ArchiveRecord>> archives{
        {ArchiveKind::Technicians,
         {technician("Verdi", "Luca", "1975"), technician("Rossi", "Mario", "1960", "Napoli"),
          technician("Bianchi", "Anna", "1970", "Caserta"),
          technician("Esposito", "", "1955", "Ischia"),
          technician("Rossi", "Mario", "1960", "Salerno")}},
        {ArchiveKind::Firms, {firm("Edil Nord"), firm("Edil Sud s.r.l.", "Avellino")}},
        {ArchiveKind::Clients, {client("Russo", "Pia", "2001", "Benevento")}},
    };
    Folder f;
    for (auto it = archives.cbegin(); it != archives.cend(); ++it)
        f.write(it.key(), it.value());
    const PeopleList& roleList = *peopleList(list);
    QVERIFY(choosePerson(roleList, EntryOrigin::Archive, entry, f.store, f.memory));
    // Only the list's own role slot was written, with the record's fields.
    PracticeMemory expected;
    // Building the expected memory with the same record, then comparing whole memories, also
    // proves no other slot changed.
    expected.storeRecordInSlot(roleList.archive, roleList.roleSlot,
                               archives.value(roleList.archive).at(record - 1));
    QCOMPARE(f.memory, expected);
}

// The first choice fills technician slot 6 with Rossi, so later failures can be seen to leave it
// alone.
void TestCommonData::vanishedRecordKeepsTheSlot() {
    Folder f;
    f.write(ArchiveKind::Technicians,
            {technician("Rossi", "Mario", "1960"), technician("Bianchi", "Anna", "1970")});
    QVERIFY(choosePerson(list("cmb6"), EntryOrigin::Archive, "Rossi   Mario   1960", f.store,
                         f.memory));
    // Deleting record 2 must take Bianchi out of the archive, as the NoSuchRecord that follows
    // shows.
    QVERIFY(f.store.deleteRecord(ArchiveKind::Technicians, 2));
    const ArchiveStatus missing = choosePerson(list("cmb6"), EntryOrigin::Archive,
                                               "Bianchi   Anna   1970", f.store, f.memory);
    QCOMPARE(missing.error(), ArchiveError::NoSuchRecord);
    QCOMPARE(f.field(ArchiveKind::Technicians, 6, "cognome"), QStringLiteral("Rossi"));
    // A line without the three-blank runs finds nothing either.
    QCOMPARE(choosePerson(list("cmb6"), EntryOrigin::Other, "Qualcuno", f.store, f.memory).error(),
             ArchiveError::NoSuchRecord);
    QCOMPARE(f.field(ArchiveKind::Technicians, 6, "cognome"), QStringLiteral("Rossi"));
}

// The archive holds a firm named exactly like the memory entry, while memory slot 3 holds a
// different firm.
void TestCommonData::firmNamedLikeTheMemoryEntry() {
    Folder f;
    f.write(ArchiveKind::Firms, {firm("Ditta in memoria", "Caserta")});
    f.memory.storeRecordInSlot(ArchiveKind::Firms, 3, firm("Costruzioni Rapide", "Napoli"));
    // The archive entry stores the archive's firm, the memory entry copies slot 3.
    QVERIFY(
        choosePerson(list("cmb10"), EntryOrigin::Archive, "Ditta in memoria", f.store, f.memory));
    QVERIFY(
        choosePerson(list("cmb11"), EntryOrigin::Memory, "Ditta in memoria", f.store, f.memory));
    // Role slot 1 got Caserta from the archive and role slot 2 got the memory firm, so the origin,
    // not the text, decided.
    QCOMPARE(f.field(ArchiveKind::Firms, 1, "citta"), QStringLiteral("Caserta"));
    QCOMPARE(f.field(ArchiveKind::Firms, 2, "denominazione"), QStringLiteral("Costruzioni Rapide"));
}

void TestCommonData::unreadableArchiveKeepsTheSlot() {
    Folder f;
    f.write(ArchiveKind::Clients, {client("Russo", "Pia", "2001")});
    f.memory.storeRecordInSlot(ArchiveKind::Clients, 4, client("Conte", "Rita", "1940"));
    // The hook is asked at each input/output step and makes every read fail.
    f.store.setFailureHook([](IoStep step, const QString&) { return step == IoStep::Read; });
    const ArchiveStatus failed =
        choosePerson(list("Combo4"), EntryOrigin::Archive, "Russo   Pia   2001", f.store, f.memory);
    // The failure comes back as ReadFailed with a message, and client slot 4 keeps Conte from
    // before.
    QCOMPARE(failed.error(), ArchiveError::ReadFailed);
    QVERIFY(!failed.message().isEmpty());
    QCOMPARE(f.field(ArchiveKind::Clients, 4, "cognome"), QStringLiteral("Conte"));
}

// At load each list shows the person in its role slot: technician slot 1 feeds cmb1, firm slot 2
// feeds cmb11 and client slot 3 feeds Combo3.
void TestCommonData::loadShowsThePeopleOfTheSlots() {
    PracticeMemory memory;
    memory.setField(ArchiveKind::Technicians, 1, u"cognome", QStringLiteral("Ferrara"));
    memory.setField(ArchiveKind::Technicians, 1, u"nome", QStringLiteral("Giulia"));
    memory.setField(ArchiveKind::Technicians, 1, u"nanno", QStringLiteral("1978"));
    memory.setField(ArchiveKind::Firms, 2, u"denominazione", QStringLiteral("Edil Sud"));
    memory.setField(ArchiveKind::Clients, 3, u"cognome", QStringLiteral("Amato"));
    // A name without surname leaves its list empty, as an empty slot does.
    memory.setField(ArchiveKind::Clients, 4, u"nome", QStringLiteral("Rosa"));
    const CommonData data = commonDataAtLoad(QDate(2026, 12, 14), memory);
    CommonData expected = CommonData::atLoad(QDate(2026, 12, 14));
    // A technician text is surname, three blanks, name, three blanks and year.
    expected.cmb1 = QStringLiteral("Ferrara   Giulia   1978");
    expected.cmb11 = QStringLiteral("Edil Sud");
    // With name and year empty the blank runs remain, giving "Amato" followed by six blanks.
    expected.Combo3 = QStringLiteral("Amato      ");
    QCOMPARE(data, expected);
    // An empty memory leaves every list empty, so the result equals the plain value at load.
    QCOMPARE(commonDataAtLoad(QDate(2026, 12, 14), PracticeMemory()),
             CommonData::atLoad(QDate(2026, 12, 14)));
}

// Runs the tests with a core application and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestCommonData)
#include "tst_commondata.moc"
