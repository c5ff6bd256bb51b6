// The person blocks of Model D on a recording sheet: which slotNumbers print, where
// each item of a block lands, and the cross marks of roles and addresses.

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/recordingsheet.h"
#include "forms/d/personblocks.h"

#include <QTest>

#include <initializer_list>
#include <utility>

namespace {

using Fields = std::initializer_list<std::pair<const char*, const char*>>;

// Writes each name/value pair into one slot of one archive through setField, in the order the list
// gives them; names are read as Latin-1 and values as UTF-8. A second call on the same slot adds
// fields to it, as the client tests do with their certified and e-mail addresses.
void fill(PracticeMemory& memory, ArchiveKind table, int slot, Fields fields) {
    for (const auto& [name, value] : fields)
        memory.setField(table, slot, QString::fromLatin1(name), QString::fromUtf8(value));
}

// A technician with every field the block prints.
void fillTechnician(PracticeMemory& memory, int slot, const char* surname) {
    // The domicile province is left empty, so the domicile city prints alone ("Caserta" at base+21
    // in technicianLines), while the residence prints with its province in brackets ("Napoli(NA)"
    // at base+17).
    fill(memory, ArchiveKind::Technicians, slot,
         {{"titolo", "Ing."},
          {"cognome", surname},
          {"nome", "Mario"},
          {"ordine", "Ingegneri"},
          {"sez", "A"},
          {"sett", "a"},
          {"provincia", "Napoli"},
          {"niscr", "12345"},
          {"nascita", "Salerno"},
          {"ngiorno", "05"},
          {"nmese", "03"},
          {"nanno", "1960"},
          {"cf", "RSSMRA60C05H703X"},
          {"citta", "Napoli"},
          {"prov", "NA"},
          {"indirizzo", "Via Toledo 10"},
          {"cap", "80134"},
          {"cittadom", "Caserta"},
          {"provdom", ""},
          {"indirizzodom", "Corso Trieste 5"},
          {"capdom", "81100"},
          {"tel", "081 555"},
          {"cell", "333 111"},
          {"fax", "081 556"},
          {"pec", "rossi@pec.it"}});
}

// The certified and e-mail addresses come from the caller so that firmsOnPage3 can check which
// crosses print; an empty string for both gives a block that ends at the fax.
void fillFirm(PracticeMemory& memory, int slot, const char* name, const char* pec,
              const char* email) {
    fill(memory, ArchiveKind::Firms, slot,
         {{"denominazione", name},
          {"provincia", "Napoli"},
          {"niscr", "998877"},
          {"citta", "Pozzuoli"},
          {"prov", "NA"},
          {"indirizzo", "Via Napoli 1"},
          {"cap", "80078"},
          {"responsabile", "Bianchi Luca"},
          {"nascita", "Napoli"},
          {"ngiorno", "1"},
          {"nmese", "2"},
          {"nanno", "1970"},
          {"cf", "BNCLCU70B01F839Y"},
          {"tel", "081 1"},
          {"cell", "333 2"},
          {"fax", "081 3"},
          {"pec", pec},
          {"email", email}});
}

// Carries no certified or e-mail address; tests that need them add them afterwards with fill() on
// the same slot.
void fillClient(PracticeMemory& memory, int slot, const char* surname) {
    fill(memory, ArchiveKind::Clients, slot,
         {{"cognome", surname},
          {"nome", "Anna"},
          {"nascita", "Avellino"},
          {"ngiorno", "7"},
          {"nmese", "8"},
          {"nanno", "1980"},
          {"citta", "Avellino"},
          {"prov", "AV"},
          {"indirizzo", "Via Roma 3"},
          {"cap", "83100"},
          {"cf", "VRDNNA80M47A509Z"},
          {"cittadom", "Avellino"},
          {"provdom", "AV"},
          {"indirizzodom", "Via Roma 3"},
          {"capdom", "83100"},
          {"tel", "0825 1"},
          {"cell", "340 2"},
          {"fax", "0825 3"}});
}

// The lines a recording sheet writes for texts and crosses on its first page.
QString t(double x, double y, const QString& text) {
    // The "10" is the font size BlockSheet sets; arg(double) prints whole numbers without a
    // fraction, so base 132 + 4 gives "1 T 96,136 10 ...".
    return QStringLiteral("1 T %1,%2 10 %3").arg(x).arg(y).arg(text);
}
QString x(double x, double y) {
    // The "w1" is the cross width BlockSheet sets with setLineWidth(1).
    return QStringLiteral("1 X %1,%2 w1").arg(x).arg(y);
}

// The technician of fillTechnician() printed at base B with the columns given.
QStringList technicianLines(const char* surname, double b, double nameX, double dateX,
                            double addressX) {
    // Title, surname and first name joined by single spaces make one text item on the block's
    // first row.
    const QString name = QStringLiteral("Ing. %1 Mario").arg(QString::fromLatin1(surname));
    // Items in the order the block prints them, on rows base+4, +9, +13, +17, +21 and +26; only
    // the name, date and address columns vary between pages. For base 132 the name lands at y 136
    // and the phones at y 158.
    return {
        t(nameX, b + 4, name),
        t(55, b + 9, QStringLiteral("Ingegneri")),
        t(88, b + 9, QStringLiteral("A")),
        t(104, b + 9, QStringLiteral("a")),
        t(121, b + 9, QStringLiteral("Napoli")),
        t(180, b + 9, QStringLiteral("12345")),
        t(27, b + 13, QStringLiteral("Salerno")),
        t(dateX, b + 13, QStringLiteral("05-03-1960")),
        t(145, b + 13, QStringLiteral("RSSMRA60C05H703X")),
        t(35, b + 17, QStringLiteral("Napoli(NA)")),
        t(addressX, b + 17, QStringLiteral("Via Toledo 10")),
        t(178, b + 17, QStringLiteral("80134")),
        t(40, b + 21, QStringLiteral("Caserta")),
        t(addressX, b + 21, QStringLiteral("Corso Trieste 5")),
        t(178, b + 21, QStringLiteral("81100")),
        t(22, b + 26, QStringLiteral("081 555")),
        t(62, b + 26, QStringLiteral("333 111")),
        t(103, b + 26, QStringLiteral("081 556")),
        t(135, b + 26, QStringLiteral("rossi@pec.it")),
    };
}

QStringList page2Technician(const char* surname, double b) {
    // Page 2 puts the name at 96, the date at 112 and both addresses at 103; page 3 uses 96, 114,
    // 105 and the geologist's block moves only the name, to 60.
    return technicianLines(surname, b, 96, 112, 103);
}

// A sheet in the state the layouts leave before the blocks: size 10 regular,
// cross width 1.
struct BlockSheet {
    // The sheet starts with font 10 and cross width 1, so the "10" and "w1" that t() and x() write
    // match what the blocks record without them setting either.
    RecordingSheet sheet;
    BlockSheet() {
        sheet.setFont(10);
        sheet.setLineWidth(1);
    }
    // Lets a BlockSheet be passed straight to the print functions, which take a Sheet&.
    operator Sheet&() { return sheet; }
    QStringList items() const { return sheet.items(); }
};

} // namespace

// Each test with a _data slot runs once per row that the _data slot adds.
class TestPersonBlocks : public QObject {
    Q_OBJECT
private slots:
    void techniciansOnPage2_data();
    void techniciansOnPage2();
    void secondOfAPairOnTheFurtherPage();
    void domicileProvince_data();
    void domicileProvince();
    void furtherTechniciansOnPage3();
    void firmsOnPage3_data();
    void firmsOnPage3();
    void firstClientOnPage2_data();
    void firstClientOnPage2();
    void clientsOnPage5_data();
    void clientsOnPage5();
};

void TestPersonBlocks::techniciansOnPage2_data() {
    // Blocks and bases on page 1: slots 1 and 2 share base 132 with the cross at y 140, slots 3
    // and 4 share base 161 with the cross at y 170, slot 5 has base 191, slots 6 and 7 have 220
    // and 249. The first role of a pair is crossed at x 10, the second at x 41.
    QTest::addColumn<QList<int>>("slotNumbers");
    QTest::addColumn<QStringList>("expected");

    // An empty memory prints no item at all, not even blank lines.
    QTest::newRow("nobody") << QList<int>{} << QStringList{};
    QTest::newRow("architectural designer")
        << QList<int>{1} << (QStringList{x(10, 140)} << page2Technician("Uno", 132));
    QTest::newRow("surveyor") << QList<int>{2}
                              << (QStringList{x(41, 140)} << page2Technician("Due", 132));
    // Two people in the roles of one block: the second is left to the page
    // of further technicians.
    QTest::newRow("designer and surveyor: the designer only")
        << QList<int>{1, 2} << (QStringList{x(10, 140)} << page2Technician("Uno", 132));
    QTest::newRow("structural designer and checker: the designer only")
        << QList<int>{3, 4} << (QStringList{x(10, 170)} << page2Technician("Tre", 161));
    QTest::newRow("checker alone: in the block")
        << QList<int>{4} << (QStringList{x(41, 170)} << page2Technician("Quattro", 161));
    // The geologist's block has no role cross and its name at x 60 instead of 96.
    QTest::newRow("geologist: own name column")
        << QList<int>{5} << technicianLines("Cinque", 191, 60, 112, 103);
    // Slots 6 and 7 each have a block of their own, 29 apart, and neither prints a cross.
    QTest::newRow("works director and tester, no cross")
        << QList<int>{6, 7} << (page2Technician("Sei", 220) << page2Technician("Sette", 249));
    QTest::newRow("further technicians are not on page 2") << QList<int>{8, 9} << QStringList{};
}

void TestPersonBlocks::techniciansOnPage2() {
    QFETCH(QList<int>, slotNumbers);
    QFETCH(QStringList, expected);
    // Indexed by slot number, so index 0 is never read; the data rows keep every slot between 1
    // and 9.
    static const char* names[] = {"",       "Uno", "Due",   "Tre",  "Quattro",
                                  "Cinque", "Sei", "Sette", "Otto", "Nove"};
    PracticeMemory memory;
    for (int slot : slotNumbers)
        fillTechnician(memory, slot, names[slot]);
    BlockSheet sheet;
    printTechniciansPage2(sheet, memory);
    QCOMPARE(sheet.items(), expected);
}

// The memory and the sheet carry over from the first half to the second; the first print records
// nothing, so the second comparison sees only the second print's items.
void TestPersonBlocks::secondOfAPairOnTheFurtherPage() {
    PracticeMemory memory;
    BlockSheet sheet;
    // With one role of each pair held, nobody goes to the further page.
    fillTechnician(memory, TechnicianSlot::ArchitecturalSurveyor, "Due");
    fillTechnician(memory, TechnicianSlot::StructuralDesigner, "Tre");
    QCOMPARE(techniciansOnFurtherPage(memory), QList<int>());
    printTechniciansFurtherPage(sheet, memory);
    QCOMPARE(sheet.items(), QStringList());

    // Both roles of both pairs: the surveyor and the checker, each with the
    // cross of their role, in blocks of their own.
    fillTechnician(memory, TechnicianSlot::ArchitecturalDesigner, "Uno");
    fillTechnician(memory, TechnicianSlot::StructuralChecker, "Quattro");
    // Slots 2 and 4 are the second role of each pair; on this page both crosses sit at x 10, not
    // at their page-2 column 41, and their blocks take bases 50 and 90, each cross 8 below its
    // base.
    QCOMPARE(techniciansOnFurtherPage(memory), (QList<int>{2, 4}));
    printTechniciansFurtherPage(sheet, memory);
    QCOMPARE(sheet.items(), QStringList{x(10, 58)} << page2Technician("Due", 50) << x(10, 98)
                                                   << page2Technician("Quattro", 90));
}

void TestPersonBlocks::domicileProvince_data() {
    QTest::addColumn<QString>("provdom");
    QTest::addColumn<QString>("expected");
    // A null and an all-blank province print alike: the city without brackets.
    QTest::newRow("none") << QString() << QStringLiteral("Caserta");
    QTest::newRow("blanks") << QStringLiteral("  ") << QStringLiteral("Caserta");
    QTest::newRow("NA") << QStringLiteral("NA") << QStringLiteral("Caserta(NA)");
}

void TestPersonBlocks::domicileProvince() {
    QFETCH(QString, provdom);
    QFETCH(QString, expected);
    PracticeMemory memory;
    fillTechnician(memory, TechnicianSlot::WorksDirector, "Sei");
    // Overwrites the empty province that fillTechnician stored in the works director's slot.
    memory.setField(ArchiveKind::Technicians, TechnicianSlot::WorksDirector, u"provdom", provdom);
    BlockSheet sheet;
    printTechniciansPage2(sheet, memory);
    // Slot 6 has base 220, so the domicile line is at 220 + 21 = 241, column 40; on failure the
    // message lists every recorded item.
    QVERIFY2(sheet.items().contains(t(40, 241, expected)), qPrintable(sheet.items().join('\n')));
}

void TestPersonBlocks::furtherTechniciansOnPage3() {
    PracticeMemory memory;
    // Slot 1 is also filled to show that page 3 prints only slots 8 and 9.
    fillTechnician(memory, TechnicianSlot::OtherTechnician1, "Otto");
    fillTechnician(memory, TechnicianSlot::OtherTechnician2, "Nove");
    fillTechnician(memory, TechnicianSlot::ArchitecturalDesigner, "Uno");
    CommonData common;
    common.cmbinc1 = QStringLiteral("Progettista strutturale");
    common.cmbinc2 = QStringLiteral("Collaudatore");

    BlockSheet sheet;
    printTechniciansPage3(sheet, common, memory);
    // Each further technician is preceded by its assignment text at x 25, y base+4: 44 + 4 = 48
    // and 72 + 4 = 76.
    const QStringList expected = QStringList{t(25, 48, common.cmbinc1)}
                                 << technicianLines("Otto", 44, 96, 114, 105)
                                 << t(25, 76, common.cmbinc2)
                                 << technicianLines("Nove", 72, 96, 114, 105);
    QCOMPARE(sheet.items(), expected);

    // An empty slot 8 prints neither its assignment nor its block.
    memory.clearSlot(ArchiveKind::Technicians, TechnicianSlot::OtherTechnician1);
    // A fresh sheet, so the first print's items do not mix with the second.
    BlockSheet second;
    printTechniciansPage3(second, common, memory);
    QCOMPARE(second.items().first(), t(25, 76, common.cmbinc2));
    // 20 items are the assignment line plus the 19 items of technicianLines for slot 9, which
    // keeps its own base 72 and does not move up into slot 8's place.
    QCOMPARE(second.items().size(), 20);
}

void TestPersonBlocks::firmsOnPage3_data() {
    // Firm 1's block has base 8 (name at 70,12) and firm 2's base 112 (name at 20,116).
    QTest::addColumn<QList<int>>("slotNumbers");
    QTest::addColumn<QString>("pec");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QStringList>("tail"); // items after fax, for the last firm printed
    QTest::addColumn<QStringList>("names");

    const QString pec = QStringLiteral("ditta@pec.it");
    const QString email = QStringLiteral("info@ditta.it");
    QTest::newRow("main constructor, no addresses")
        << QList<int>{1} << QString() << QString() << QStringList{}
        << QStringList{t(70, 12, QStringLiteral("Edil Uno"))};
    QTest::newRow("second firm only, name at x 20")
        << QList<int>{2} << QString() << QString() << QStringList{}
        << QStringList{t(20, 116, QStringLiteral("Edil Due"))};
    QTest::newRow("both firms") << QList<int>{1, 2} << QString() << QString() << QStringList{}
                                << QStringList{t(70, 12, QStringLiteral("Edil Uno")),
                                               t(20, 116, QStringLiteral("Edil Due"))};
    // The certified address is crossed at (121, base+30) and written at (151, base+26); the e-mail
    // is crossed at (136, base+30) and written at (151, base+30). For base 8 that gives crosses at
    // y 38 and the certified text at y 34.
    QTest::newRow("certified address only")
        << QList<int>{1} << pec << QString() << QStringList{x(121, 38), t(151, 34, pec)}
        << QStringList{t(70, 12, QStringLiteral("Edil Uno"))};
    QTest::newRow("e-mail only") << QList<int>{1} << QString() << email
                                 << QStringList{x(136, 38), t(151, 38, email)}
                                 << QStringList{t(70, 12, QStringLiteral("Edil Uno"))};
    QTest::newRow("both addresses, the e-mail a line below the certified one")
        << QList<int>{2} << pec << email
        << QStringList{x(121, 142), t(151, 138, pec), x(136, 142), t(151, 142, email)}
        << QStringList{t(20, 116, QStringLiteral("Edil Due"))};
}

void TestPersonBlocks::firmsOnPage3() {
    QFETCH(QList<int>, slotNumbers);
    QFETCH(QString, pec);
    QFETCH(QString, email);
    QFETCH(QStringList, tail);
    QFETCH(QStringList, names);
    PracticeMemory memory;
    for (int slot : slotNumbers)
        fillFirm(memory, slot, slot == 1 ? "Edil Uno" : "Edil Due", pec.toUtf8().constData(),
                 email.toUtf8().constData());
    BlockSheet sheet;
    printFirmsPage3(sheet, memory);
    const QStringList items = sheet.items();

    QStringList printedNames;
    // Only the name lines hold " Edil ": the leading space is the one after the font size in the
    // text item.
    for (const QString& line : items)
        if (line.contains(QStringLiteral(" Edil ")))
            printedNames << line;
    QCOMPARE(printedNames, names);

    // The whole block of the last firm printed.
    const double b = slotNumbers.last() == 1 ? 8 : 112;
    const QStringList block =
        QStringList{
            names.last(),
            t(50, b + 9, QStringLiteral("Napoli")),
            t(135, b + 9, QStringLiteral("998877")),
            t(40, b + 13, QStringLiteral("Pozzuoli(NA)")),
            t(103, b + 13, QStringLiteral("Via Napoli 1")),
            t(178, b + 13, QStringLiteral("80078")),
            t(65, b + 17, QStringLiteral("Bianchi Luca")),
            t(22, b + 21, QStringLiteral("Napoli")),
            t(110, b + 21, QStringLiteral("1-2-1970")),
            t(140, b + 21, QStringLiteral("BNCLCU70B01F839Y")),
            t(22, b + 26, QStringLiteral("081 1")),
            t(62, b + 26, QStringLiteral("333 2")),
            t(96, b + 26, QStringLiteral("081 3")),
        }
        << tail;
    QCOMPARE(items.mid(items.size() - block.size()), block);
}

void TestPersonBlocks::firstClientOnPage2_data() {
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("expected");
    // An empty slot still prints a single blank as its name at (60,54) and nothing else.
    QTest::newRow("empty slot: a blank, and no date that does not exist")
        << false << QStringList{t(60, 54, QStringLiteral(" "))};
    QTest::newRow("filled slot") << true
                                 << QStringList{t(60, 54, QStringLiteral("Verdi Anna")),
                                                t(23, 59, QStringLiteral("Avellino")),
                                                t(89, 59, QStringLiteral("7-8-1980")),
                                                t(128, 59, QStringLiteral("Avellino(AV)")),
                                                t(35, 63, QStringLiteral("Via Roma 3")),
                                                t(130, 63, QStringLiteral("83100")),
                                                t(153, 63, QStringLiteral("VRDNNA80M47A509Z")),
                                                t(33, 68, QStringLiteral("Avellino(AV)")),
                                                t(101, 68, QStringLiteral("Via Roma 3")),
                                                t(175, 68, QStringLiteral("83100")),
                                                t(16, 72, QStringLiteral("0825 1")),
                                                t(55, 72, QStringLiteral("340 2")),
                                                t(90, 72, QStringLiteral("0825 3")),
                                                x(120, 76),
                                                t(151, 72, QStringLiteral("verdi@pec.it")),
                                                x(135, 76),
                                                t(151, 76, QStringLiteral("anna@mail.it"))};
}

void TestPersonBlocks::firstClientOnPage2() {
    QFETCH(bool, filled);
    QFETCH(QStringList, expected);
    PracticeMemory memory;
    if (filled) {
        fillClient(memory, 1, "Verdi");
        fill(memory, ArchiveKind::Clients, 1, {{"pec", "verdi@pec.it"}, {"email", "anna@mail.it"}});
    }
    // Another client never shows on page 2.
    fillClient(memory, 2, "Neri");
    BlockSheet sheet;
    printFirstClientPage2(sheet, memory);
    QCOMPARE(sheet.items(), expected);
}

void TestPersonBlocks::clientsOnPage5_data() {
    QTest::addColumn<QList<int>>("clientSlots");
    // Name lines sit at base+4 for bases 65, 89, 115, 141, 167, 192 and 218; the steps are not all
    // equal (24, then 26, 26, 26, 25, 26). Blocks follow the position in clientSlots, not the slot
    // number: in "slots 1 and 3" slot 3 takes the second base.
    QTest::addColumn<QStringList>("names"); // one per block, at the bases in order
    QTest::newRow("none") << QList<int>{} << QStringList{};
    QTest::newRow("slots 1 to 3, the second empty")
        << QList<int>{1, 2, 3}
        << QStringList{t(60, 69, "Primo Anna"), t(60, 93, " "), t(60, 119, "Terzo Anna")};
    QTest::newRow("slots 1 and 3")
        << QList<int>{1, 3} << QStringList{t(60, 69, "Primo Anna"), t(60, 93, "Terzo Anna")};
    QTest::newRow("all seven") << QList<int>{1, 2, 3, 4, 5, 6, 7}
                               << QStringList{t(60, 69, "Primo Anna"),  t(60, 93, " "),
                                              t(60, 119, "Terzo Anna"), t(60, 145, " "),
                                              t(60, 171, " "),          t(60, 196, " "),
                                              t(60, 222, " ")};
}

void TestPersonBlocks::clientsOnPage5() {
    QFETCH(QList<int>, clientSlots);
    QFETCH(QStringList, names);
    PracticeMemory memory;
    fillClient(memory, 1, "Primo");
    // Only slots 1 and 3 are filled, so any other slot listed prints an empty block.
    fillClient(memory, 3, "Terzo"); // slot 2 stays empty
    fill(memory, ArchiveKind::Clients, 3, {{"pec", "terzo@pec.it"}, {"email", "terzo@mail.it"}});
    BlockSheet sheet;
    printClientsPage5(sheet, memory, clientSlots);
    const QStringList items = sheet.items();

    QStringList printedNames;
    for (const QString& line : items)
        if (line.startsWith(QStringLiteral("1 T 60,")))
            printedNames << line;
    QCOMPARE(printedNames, names);
    // The detailed checks below hold only for the row that puts slot 3 in third place.
    if (clientSlots != QList<int>{1, 2, 3})
        return;

    // Client 2 is not filled: its block still prints a blank, and no date.
    QVERIFY(items.contains(t(60, 93, QStringLiteral(" "))));
    // The date joins day, month and year with hyphens; an empty block with a date would write "--"
    // at base+8 (89 + 8 = 97).
    QVERIFY(!items.contains(t(90, 97, QStringLiteral("--"))));
    // Client 3's block at base 115, with the page-5 columns.
    const QStringList third{
        t(60, 119, QStringLiteral("Terzo Anna")),
        t(23, 123, QStringLiteral("Avellino")),
        t(90, 123, QStringLiteral("7-8-1980")),
        t(128, 123, QStringLiteral("Avellino(AV)")),
        t(36, 128, QStringLiteral("Via Roma 3")),
        t(125, 128, QStringLiteral("83100")),
        t(150, 128, QStringLiteral("VRDNNA80M47A509Z")),
        t(35, 132, QStringLiteral("Avellino(AV)")),
        t(103, 132, QStringLiteral("Via Roma 3")),
        t(178, 132, QStringLiteral("83100")),
        t(18, 136, QStringLiteral("0825 1")),
        t(56, 136, QStringLiteral("340 2")),
        t(92, 136, QStringLiteral("0825 3")),
        x(122, 141),
        t(151, 136, QStringLiteral("terzo@pec.it")),
        x(137, 141),
        t(151, 140, QStringLiteral("terzo@mail.it")),
    };
    // Finds where client 3's block starts and checks that its items follow each other there in
    // this exact order.
    const qsizetype start = items.indexOf(third.first());
    QVERIFY(start >= 0);
    QCOMPARE(items.mid(start, third.size()), third);
}

QTEST_GUILESS_MAIN(TestPersonBlocks)
#include "tst_personblocks.moc"
