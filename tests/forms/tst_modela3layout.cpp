/*
 * Tests the printing of model A3. modelA3Declarants works out who declares from the technician
 * slots 1, 2, 8 and 9 and the roles chosen in cmbinc1 and cmbinc2. printModelA3 then writes one
 * two-page statement per declarant into one job. The tests check item positions on both pages, the
 * two-column list of drawings, the date, a print-all run that leaves the job open for model A6,
 * the pre-printed mode that shifts every item by PrintOffsets, and that each blank-form facsimile
 * matches the item tables. initTestCase registers the forms first, because the facsimile lookups
 * need them.
 */
#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/recordingsheet.h"
#include "forms/a3/modela3facsimile.h"
#include "forms/a3/modela3layout.h"
#include "forms/a6/modela6layout.h"
#include "forms/forms.h"

#include <QTest>

// Lets QFETCH carry a list of declarants as a data column.
Q_DECLARE_METATYPE(QList<ModelA3Declarant>)

namespace {

// The two architectural roles. Only these, picked in cmbinc1 for slot 8 or cmbinc2 for slot 9,
// turn the further technicians into declarants.
const QString Designer = QStringLiteral("Progettista architettonico");
const QString Surveyor = QStringLiteral("Rilevatore architettonico");

// Puts a technician into a slot: title, surname, first name, birth year.
void placeTechnician(PracticeMemory& memory, int slot, const QString& title, const QString& surname,
                     const QString& name, const QString& year) {
    const auto set = [&](const char* field, const QString& value) {
        memory.setField(ArchiveKind::Technicians, slot, QString::fromLatin1(field), value);
    };
    set("titolo", title);
    set("cognome", surname);
    set("nome", name);
    set("nanno", year);
}

// A complete technician, so that every item of the declarant's block prints.
void placeFullTechnician(PracticeMemory& memory, int slot) {
    // The home province is a single blank, so the home city prints as "Portici" without the "(NA)"
    // that the office city gets, as declarantBlock expects.
    const QList<std::pair<const char*, const char*>> fields{
        {"titolo", "arch."},
        {"cognome", "Esposito"},
        {"nome", "Gennaro"},
        {"indirizzo", "Via Roma 14"},
        {"citta", "Napoli"},
        {"prov", "NA"},
        {"cap", "80134"},
        {"cf", "SPSGNR70A01F839X"},
        {"indirizzodom", "Via Toledo 2"},
        {"cittadom", "Portici"},
        {"provdom", " "},
        {"capdom", "80055"},
        {"tel", "081 1"},
        {"cell", "333 2"},
        {"fax", "081 3"},
        {"pec", "g@pec.it"},
        {"ordine", "architetti"},
        {"sez", "A"},
        {"sett", "a"},
        {"provincia", "Napoli"},
        {"niscr", "12345"},
        {"nascita", "Ercolano"},
        {"ngiorno", "01"},
        {"nmese", "02"},
        {"nanno", "1970"},
        {"tipodoc", "carta d'identità"},
        {"ndoc", "AX1"},
        {"dataril", "12/05/2019"},
        {"dachi", "Comune di Napoli"},
    };
    for (const auto& [field, value] : fields)
        memory.setField(ArchiveKind::Technicians, slot, QString::fromLatin1(field),
                        QString::fromUtf8(value));
}

// Site data for the Bacoli works under the Napoli office. The load date of 5 March 2024 prints on
// the second page as 5-3-2024, with no leading zeros.
CommonData siteData() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.cmbgenio = QStringLiteral("Napoli");
    common.txtcomune = QStringLiteral("Bacoli");
    common.txtcap = QStringLiteral("80070");
    common.txtoggetto = QStringLiteral("Sopraelevazione");
    common.txtvia = QStringLiteral("Via Lungolago 3");
    common.txtf1 = QStringLiteral("4");
    common.txtp1 = QStringLiteral("120");
    common.txtf3 = QStringLiteral("4");
    common.txtp3 = QStringLiteral("120");
    common.txts1 = QStringLiteral("2");
    return common;
}

// Same page filter as in the A2 test, built here with QStringBuilder's % operator.
QStringList itemsOfPage(const RecordingSheet& sheet, int page) {
    QStringList result;
    for (const QString& item : sheet.items())
        if (item.startsWith(QString::number(page) % QLatin1Char(' ')))
            result << item;
    return result;
}

} // namespace

class TestModelA3Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void declarants_data();
    void declarants();
    void oneStatementPerTechnician_data();
    void oneStatementPerTechnician();
    void firstPageItems_data();
    void firstPageItems();
    void declarantBlock();
    void drawingsInTwoColumns();
    void secondPageItems_data();
    void secondPageItems();
    void printAllRunLeavesTheJobOpen();
    void prePrintedShiftsEveryItem();
    void facsimilePagesFollowTheTables();
};

// Reading the rows, each expected declarant is its slot and whether it declares as designer and as
// surveyor. For example, Rossi in slots 1 and 2 with the same title, name and year collapses into
// {1, true, true}. With nobody at all, one default declarant still gives a blank statement.
void TestModelA3Layout::declarants_data() {
    QTest::addColumn<QStringList>("people"); // surname of slots 1, 2, 8, 9 ("" empty)
    QTest::addColumn<QString>("cmbinc1");
    QTest::addColumn<QString>("cmbinc2");
    QTest::addColumn<QList<ModelA3Declarant>>("expected");
    using D = ModelA3Declarant;
    QTest::newRow("nobody: one blank statement")
        << QStringList{"", "", "", ""} << QString() << QString() << QList<D>{D{}};
    QTest::newRow("designer only")
        << QStringList{"Rossi", "", "", ""} << QString() << QString() << QList<D>{{1, true, false}};
    QTest::newRow("surveyor only") << QStringList{"", "Bianchi", "", ""} << QString() << QString()
                                   << QList<D>{{2, false, true}};
    QTest::newRow("designer and surveyor")
        << QStringList{"Rossi", "Bianchi", "", ""} << QString() << QString()
        << QList<D>{{1, true, false}, {2, false, true}};
    QTest::newRow("one person in both roles") << QStringList{"Rossi", "Rossi", "", ""} << QString()
                                              << QString() << QList<D>{{1, true, true}};
    // Slot 8 takes the role from cmbinc1 and slot 9 from cmbinc2, so Surveyor and Designer here
    // give {8, false, true} and {9, true, false}.
    QTest::newRow("further technicians in architectural roles")
        << QStringList{"Rossi", "", "Verdi", "Neri"} << Surveyor << Designer
        << QList<D>{{1, true, false}, {8, false, true}, {9, true, false}};
    QTest::newRow("further technicians in other roles")
        << QStringList{"Rossi", "", "Verdi", "Neri"} << QStringLiteral("Geologo")
        << QStringLiteral(" ") << QList<D>{{1, true, false}};
    // A role picked for an empty slot adds no declarant.
    QTest::newRow("architectural role without a technician")
        << QStringList{"Rossi", "", "", ""} << Designer << Surveyor << QList<D>{{1, true, false}};
    // The slot 9 designer is the same person as slot 1, so the role joins slot 1's entry instead
    // of adding a third declarant.
    QTest::newRow("further technician who is the designer")
        << QStringList{"Rossi", "Bianchi", "", "Rossi"} << QString() << Surveyor
        << QList<D>{{1, true, true}, {2, false, true}};
    QTest::newRow("only a further technician")
        << QStringList{"", "", "Verdi", ""} << Designer << QString() << QList<D>{{8, true, false}};
}

void TestModelA3Layout::declarants() {
    QFETCH(QStringList, people);
    QFETCH(QString, cmbinc1);
    QFETCH(QString, cmbinc2);
    QFETCH(QList<ModelA3Declarant>, expected);
    PracticeMemory memory;
    // Maps the four columns of people onto the slots they fill. Every technician gets the same
    // title, first name and year, so only the surname tells them apart.
    const int slotNumbers[] = {1, 2, 8, 9};
    for (int i = 0; i < 4; ++i)
        if (!people.at(i).isEmpty())
            placeTechnician(memory, slotNumbers[i], QStringLiteral("arch."), people.at(i),
                            QStringLiteral("Mario"), QStringLiteral("1960"));
    CommonData common;
    common.cmbinc1 = cmbinc1;
    common.cmbinc2 = cmbinc2;
    QCOMPARE(modelA3Declarants(common, memory), expected);
}

void TestModelA3Layout::oneStatementPerTechnician_data() {
    QTest::addColumn<int>("technicians");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// The third technician in slot 8 becomes a declarant only because cmbinc1 gives him the Surveyor
// role. The wider cross line makes the crosses record as w3.
void TestModelA3Layout::oneStatementPerTechnician() {
    QFETCH(int, technicians);
    PracticeMemory memory;
    CommonData common = siteData();
    const QStringList surnames{"Rossi", "Bianchi", "Verdi"};
    placeTechnician(memory, 1, "arch.", surnames[0], "Mario", "1960");
    if (technicians >= 2)
        placeTechnician(memory, 2, "geom.", surnames[1], "Anna", "1971");
    if (technicians >= 3) {
        placeTechnician(memory, 8, "ing.", surnames[2], "Luca", "1980");
        common.cmbinc1 = Surveyor;
    }

    RecordingSheet sheet;
    sheet.setCrossLineWidth(3);
    printModelA3(sheet, ModelA3State{}, common, memory);

    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageCount(), 2 * technicians);
    QStringList images;
    for (int n = 0; n < technicians; ++n)
        images << ModelA3Page1Image << ModelA3Page2Image;
    QCOMPARE(sheet.pageImages(), images);
    const QStringList lines = sheet.lines();
    // The job opens on the first page image and ends exactly once, even when it holds several
    // statements.
    QCOMPARE(lines.first(), QStringLiteral("1 image ModA31.jpg"));
    QCOMPARE(lines.last(), QStringLiteral("end"));
    QCOMPARE(lines.count(QStringLiteral("end")), 1);

    // Each statement names its own declarant on both of its sheets, and
    // carries the office, the site and the date.
    const QStringList titles{"arch.", "geom.", "ing."};
    const QStringList names{"Mario", "Anna", "Luca"};
    // Statement n fills pages 2n+1 and 2n+2. For n = 1 the geom. Bianchi Anna name sits at 85,121
    // on page 3 and at 47,27 on page 4.
    for (int n = 0; n < technicians; ++n) {
        const QString name = titles[n] % ' ' % surnames[n] % ' ' % names[n];
        const QStringList first = itemsOfPage(sheet, 2 * n + 1);
        const QStringList second = itemsOfPage(sheet, 2 * n + 2);
        QVERIFY(first.contains(QStringLiteral("%1 T 85,121 10 %2").arg(2 * n + 1).arg(name)));
        QVERIFY(second.contains(QStringLiteral("%1 T 47,27 10 %2").arg(2 * n + 2).arg(name)));
        QVERIFY(first.contains(QStringLiteral("%1 T 160,10 12b Napoli").arg(2 * n + 1)));
        QVERIFY(first.contains(QStringLiteral("%1 T 27,74 10 Bacoli").arg(2 * n + 1)));
        QVERIFY(second.contains(QStringLiteral("%1 T 30,205 10 5-3-2024").arg(2 * n + 2)));
        for (const QString& other : surnames)
            if (other != surnames[n])
                QVERIFY(!first.join('\n').contains(other));
    }
    // Every statement but the first starts on a new sheet of the same job.
    QCOMPARE(lines.count(QStringLiteral("%1 image ModA31.jpg").arg(2 * technicians - 1)), 1);
    // Slot 1 is the designer, so its cross at 34,148 is drawn with the width set above.
    QVERIFY(lines.contains(QStringLiteral("1 X 34,148 w3")));
}

// Each row lists crosses and texts that must appear on the first page and ones that must not. The
// fresh window's row gives the crosses the default options print.
void TestModelA3Layout::firstPageItems_data() {
    QTest::addColumn<ModelA3State>("model");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const ModelA3State fresh;
    QTest::newRow("fresh window") << fresh
                                  << QStringList{"1 X 16,199 w2", "1 X 16,163 w2", "1 X 13,99 w2",
                                                 "1 X 13,108 w2"}
                                  << QStringList{"1 X 76,199 w2", "1 X 136,199 w2", "1 X 16,178 w2",
                                                 "1 X 16,226 w2", "1 X 96,226 w2",  "1 X 16,247 w2",
                                                 "1 X 96,247 w2"};

    // With Option3 and a public administration named, that name and the cross at 16,178 replace
    // the professional order line and the 16,163 cross.
    ModelA3State employed;
    employed.txtPA = QStringLiteral("Comune di Bacoli");
    employed.Option1 = false;
    employed.Option3 = true;
    QTest::newRow("public employee, assigned by the tester")
        << employed
        << QStringList{"1 X 16,178 w2", "1 T 80,174.5 10 Comune di Bacoli", "1 X 136,199 w2"}
        << QStringList{"1 X 16,163 w2", "1 T 86,159.5 10 architetti", "1 X 16,199 w2"};

    ModelA3State cases;
    cases.Option1 = false;
    cases.Option2 = true;
    cases.Check21 = true;
    cases.Check22 = true;
    QTest::newRow("regional office, new floor, no extension")
        << cases << QStringList{"1 X 76,199 w2", "1 X 96,226 w2", "1 X 16,247 w2"}
        << QStringList{"1 X 16,199 w2", "1 X 16,226 w2", "1 X 96,247 w2"};

    ModelA3State others;
    others.Check20 = true;
    others.Check23 = true;
    QTest::newRow("no new floors, top floor extended")
        << others << QStringList{"1 X 16,226 w2", "1 X 96,247 w2"}
        << QStringList{"1 X 96,226 w2", "1 X 16,247 w2"};
}

// A full technician in slot 1 makes every declarant item printable, so the rows can check each
// option's effect on its own.
void TestModelA3Layout::firstPageItems() {
    QFETCH(ModelA3State, model);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    PracticeMemory memory;
    placeFullTechnician(memory, 1);
    RecordingSheet sheet;
    printModelA3(sheet, model, siteData(), memory);
    const QStringList page = itemsOfPage(sheet, 1);
    for (const QString& item : present)
        QVERIFY2(page.contains(item), qPrintable(item));
    for (const QString& item : absent)
        QVERIFY2(!page.contains(item), qPrintable(item));
    // The office heading comes first, in its own font.
    QCOMPARE(page.first(), QStringLiteral("1 T 160,10 12b Napoli"));
    for (const QString& item : page.mid(1))
        QVERIFY2(!item.contains(QStringLiteral(" 12b ")), qPrintable(item));
}

// Slot 2 alone is the surveyor only, so its block prints with the surveyor cross at 94,148 and
// without the designer cross.
void TestModelA3Layout::declarantBlock() {
    PracticeMemory memory;
    placeFullTechnician(memory, 2);
    RecordingSheet sheet;
    printModelA3(sheet, ModelA3State{}, siteData(), memory);
    const QStringList page = itemsOfPage(sheet, 1);
    for (const char* item : {"1 T 85,121 10 arch. Esposito Gennaro",
                             "1 T 27,125 10 Ercolano",
                             "1 T 112,125 10 01-02-1970",
                             "1 T 145,125 10 SPSGNR70A01F839X",
                             "1 T 35,129 10 Napoli(NA)",
                             "1 T 103,129 10 Via Roma 14",
                             "1 T 178,129 10 80134",
                             "1 T 40,133 10 Portici",
                             "1 T 103,133 10 Via Toledo 2",
                             "1 T 178,133 10 80055",
                             "1 T 22,138 10 081 1",
                             "1 T 62,138 10 333 2",
                             "1 T 103,138 10 081 3",
                             "1 T 145,138 10 g@pec.it",
                             "1 X 94,148 w2",
                             "1 T 86,159.5 10 architetti",
                             "1 T 136,159.5 10 Napoli",
                             "1 T 35,165 10 A",
                             "1 T 70,165 10 a",
                             "1 T 125,165 10 12345"})
        QVERIFY2(page.contains(QString::fromUtf8(item)), item);
    // Slot 2 is the surveyor alone.
    QVERIFY(!page.contains(QStringLiteral("1 X 34,148 w2")));
    const QStringList second = itemsOfPage(sheet, 2);
    for (const char* item : {"2 T 24,183 10 carta d'identità", "2 T 70,183 10 AX1",
                             "2 T 130,183 10 12/05/2019", "2 T 159,183 10 Comune di Napoli"})
        QVERIFY2(second.contains(QString::fromUtf8(item)), item);

    // Without a declarant nothing of the block prints, not even the blanks
    // of the composed name or the dashes of the birth date.
    RecordingSheet blank;
    printModelA3(blank, ModelA3State{}, siteData(), PracticeMemory{});
    const QString all = blank.items().join('\n');
    // Coordinates of the name, birth date, city, second-page name and both role crosses, none of
    // which may appear when no technician is stored.
    for (const char* place : {" 85,121 ", " 112,125 ", " 35,129 ", " 47,27 ", " 34,148", " 94,148"})
        QVERIFY2(!all.contains(QString::fromLatin1(place)), place);
    // A single blank statement is still printed.
    QCOMPARE(blank.pageCount(), 2);
}

// Drawings run down two columns of 15 lines, 5 apart. Index 14 lands at 62 + 14 × 5 = 132, and
// index 16 is the second line of the right column, at 115,67.
void TestModelA3Layout::drawingsInTwoColumns() {
    QCOMPARE(modelA3DrawingPlace(0), QPointF(22, 62));
    QCOMPARE(modelA3DrawingPlace(14), QPointF(22, 132));
    QCOMPARE(modelA3DrawingPlace(15), QPointF(115, 62));
    QCOMPARE(modelA3DrawingPlace(29), QPointF(115, 132));

    ModelA3State model;
    model.cmbElab[0] = QStringLiteral("Relazione tecnica");
    model.cmbElab[1] = QStringLiteral(" ");
    model.cmbElab[16] = QStringLiteral("Piante");
    model.cmbElab[29] = QStringLiteral("Sezioni");
    RecordingSheet sheet;
    printModelA3(sheet, model, CommonData{}, PracticeMemory{});
    const QStringList page = itemsOfPage(sheet, 2);
    QVERIFY(page.contains(QStringLiteral("2 T 22,62 10 Relazione tecnica")));
    // A single space is printed as is, while an empty entry prints nothing and leaves its line
    // free.
    QVERIFY(page.contains(QStringLiteral("2 T 22,67 10  "))); // the blank entry prints a blank
    QVERIFY(page.contains(QStringLiteral("2 T 115,67 10 Piante")));
    QVERIFY(page.contains(QStringLiteral("2 T 115,132 10 Sezioni")));
    // Empty boxes print nothing, the drawings keep their places.
    int drawingTexts = 0;
    // QString::arg on the doubles gives 22 and 62 without decimals, which matches the recorded
    // item text.
    for (const QString& item : page)
        for (int i = 0; i < ModelA3DrawingCount; ++i) {
            const QPointF at = modelA3DrawingPlace(i);
            if (item.startsWith(QStringLiteral("2 T %1,%2 ").arg(at.x()).arg(at.y())))
                ++drawingTexts;
        }
    QCOMPARE(drawingTexts, 4);
}

// Crosses Check1 of the window (same drawings) with Check1 of the common data (print the date).
void TestModelA3Layout::secondPageItems_data() {
    QTest::addColumn<bool>("sameDrawings");
    QTest::addColumn<bool>("dateTicked");
    QTest::newRow("both ticked") << true << true;
    QTest::newRow("drawings differ") << false << true;
    QTest::newRow("no date") << true << false;
}

void TestModelA3Layout::secondPageItems() {
    QFETCH(bool, sameDrawings);
    QFETCH(bool, dateTicked);
    ModelA3State model;
    model.Check1 = sameDrawings;
    CommonData common = siteData();
    // Day and month print as typed, even 31-02, with the year taken from the load date.
    common.Check1 = dateTicked;
    common.txtgiorno = QStringLiteral("31");
    common.txtmese = QStringLiteral("02");
    RecordingSheet sheet;
    printModelA3(sheet, model, common, PracticeMemory{});
    const QStringList page = itemsOfPage(sheet, 2);
    QCOMPARE(page.contains(QStringLiteral("2 X 16,50 w2")), sameDrawings);
    QCOMPARE(page.contains(QStringLiteral("2 T 30,205 10 31-02-2024")), dateTicked);
    // The date belongs to the second page only.
    QVERIFY(!itemsOfPage(sheet, 1).join('\n').contains(QStringLiteral("2024")));
}

// In a print-all run the model leaves its job open, so the next model adds its pages to the same
// document.
void TestModelA3Layout::printAllRunLeavesTheJobOpen() {
    PracticeMemory memory;
    placeTechnician(memory, 1, "arch.", "Rossi", "Mario", "1960");
    placeTechnician(memory, 2, "geom.", "Bianchi", "Anna", "1971");
    RecordingSheet sheet;
    sheet.setPrintAllRun(true);
    printModelA3(sheet, ModelA3State{}, siteData(), memory);
    QVERIFY(sheet.documentOpen());
    QCOMPARE(sheet.documentsEnded(), 0);
    QCOMPARE(sheet.pageCount(), 4);

    // The next model of the run starts on a new sheet of the same job.
    printModelA6(sheet, ModelA6State{}, siteData(), memory);
    // Model A6 begins on page 5 with its own first image, and closing the document does not add an
    // empty page.
    QCOMPARE(sheet.pageCount(), 6);
    QCOMPARE(sheet.pageImages(), (QStringList{"ModA31.jpg", "ModA32.jpg", "ModA31.jpg",
                                              "ModA32.jpg", "ModA61.jpg", "ModA62.jpg"}));
    QVERIFY(sheet.lines().contains(QStringLiteral("5 image ModA61.jpg")));
    sheet.endDocument();
    QCOMPARE(sheet.documentsEnded(), 1);
    // No blank sheet at the end of the run.
    QCOMPARE(sheet.pageCount(), 6);
}

// Every text and cross is shifted by the offset of the vertical third it falls in, and the page
// images are dropped. For example, drawing 30 at 115,132 falls in the middle third and moves by
// textX 2 and textYMiddle 3 to 117,135.
void TestModelA3Layout::prePrintedShiftsEveryItem() {
    PracticeMemory memory;
    placeFullTechnician(memory, 1);
    placeTechnician(memory, 2, "geom.", "Bianchi", "Anna", "1971");
    ModelA3State model;
    model.cmbElab[29] = QStringLiteral("Sezioni");
    const CommonData common = siteData();
    PrintOffsets offsets;
    offsets.textX = 2;
    offsets.textYTop = -1;
    offsets.textYMiddle = 3;
    offsets.textYBottom = 5;
    offsets.crossX = -2;
    offsets.crossYTop = 1;
    offsets.crossYMiddle = 2;
    offsets.crossYBottom = 4;

    RecordingSheet withForm;
    printModelA3(withForm, model, common, memory);
    RecordingSheet paper;
    printPrePrinted(paper, offsets, printModelA3, model, common, memory);

    QVERIFY(paper.pageImages().isEmpty());
    QCOMPARE(paper.pageCount(), withForm.pageCount());
    QCOMPARE(paper.documentsEnded(), 1);
    const QList<RecordingSheet::Step> expected = withForm.steps();
    QList<RecordingSheet::Step> shifted;
    // Builds the expected pre-printed steps from the with-form steps using the same shift
    // functions, skipping the image steps.
    for (RecordingSheet::Step step : expected) {
        if (step.kind == RecordingSheet::Kind::Text)
            step.at += OffsetSheet::textShift(offsets, step.at.y());
        else if (step.kind == RecordingSheet::Kind::CrossMark)
            step.at += OffsetSheet::crossShift(offsets, step.at.y());
        else if (step.kind == RecordingSheet::Kind::PageImage)
            continue;
        shifted << step;
    }
    QCOMPARE(paper.steps(), shifted);
    // Drawing 30 stands in the middle third of the second sheet of each statement.
    QVERIFY(paper.items().contains(QStringLiteral("2 T 117,135 10 Sezioni")));
    QVERIFY(paper.items().contains(QStringLiteral("4 T 117,135 10 Sezioni")));
}

// Each page's registered facsimile must have as many frames as the one built from
// modelA3Facsimile, and every item must have its place on it. A cross needs a frame box and a
// label, the heading needs a rule starting at its x within 6 below it, and any other item needs a
// field of length 3 or more at its anchor.
void TestModelA3Layout::facsimilePagesFollowTheTables() {
    for (const int page : {1, 2}) {
        const QString name = page == 1 ? ModelA3Page1Image : ModelA3Page2Image;
        const std::optional<Facsimile> registered = findFacsimile(name);
        QVERIFY2(registered, qPrintable(name));
        const Facsimile form = modelA3Facsimile(page);
        QCOMPARE(registered->frames.size(), form.frames.size());
        QVERIFY(!form.titleLines.isEmpty());
        // A box at every cross anchor, a line at every text item.
        QList<QPointF> fields;
        for (const Facsimile::Field& field : form.fields)
            if (field.length >= 3)
                fields << field.at;
        for (const auto& item : modelA3Items(page)) {
            if (item.kind == FormItem<ModelA3Sources>::Kind::Cross) {
                QVERIFY(form.frames.contains(formBox(item.at)));
                QVERIFY(!item.formLabel.isEmpty());
            } else if (item.kind == FormItem<ModelA3Sources>::Kind::Heading) {
                // The office's heading is written on a rule.
                QVERIFY(
                    std::any_of(form.rules.cbegin(), form.rules.cend(), [&](const QLineF& rule) {
                        return rule.p1().x() == item.at.x() && rule.p1().y() > item.at.y() &&
                               rule.p1().y() < item.at.y() + 6;
                    }));
            } else {
                QVERIFY(fields.contains(item.at));
            }
        }
    }
    // Every drawing has its numbered line.
    const Facsimile second = modelA3Facsimile(2);
    // Drawing i needs a field at its place labelled with its one-based number, such as "1." for
    // index 0.
    for (int i = 0; i < ModelA3DrawingCount; ++i) {
        const auto field =
            std::find_if(second.fields.cbegin(), second.fields.cend(),
                         [&](const Facsimile::Field& f) { return f.at == modelA3DrawingPlace(i); });
        QVERIFY(field != second.fields.cend());
        QCOMPARE(field->label, QStringLiteral("%1.").arg(i + 1));
    }
}

QTEST_MAIN(TestModelA3Layout)
#include "tst_modela3layout.moc"
