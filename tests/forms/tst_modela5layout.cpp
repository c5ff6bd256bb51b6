/*
 * Qt Test cases for printModelA5, which draws the Model A5 page onto a sheet. Here a
 * RecordingSheet logs each step as a line starting with the page number, the kind and the place,
 * then a size or width and the text, so tests compare those lines. The helpers fill the geologist
 * slot of a PracticeMemory and a CommonData with sample values, and printed() runs one print and
 * returns its item lines. The cases cover the full page, job and page counting in normal and
 * print-all runs, and items that depend on the geologist, the administration, the drawing list,
 * norms, cadastral rows and the date. They also cover pre-printed offsets and the facsimile's
 * coverage of every item.
 */
#include "core/printing/facsimilebuilder.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/recordingsheet.h"
#include "forms/a5/modela5facsimile.h"
#include "forms/a5/modela5layout.h"
#include "forms/forms.h"

#include <QTest>

#include <map>

namespace {

// Short alias for the slot used as fillGeologist's default.
constexpr int Geologist = TechnicianSlot::Geologist;

// Writes a full technician record into the Technicians archive at the given slot. Passing another
// slot lets a test show that only the geologist slot feeds this page. The map drops duplicate keys
// and writes the fields in key order.
void fillGeologist(PracticeMemory& memory, int slot = Geologist) {
    const std::map<QString, QString> fields{
        {"titolo", "Dott."},
        {"cognome", "Esposito"},
        {"nome", "Carla"},
        {"nascita", "Napoli"},
        {"ngiorno", "07"},
        {"nmese", "11"},
        {"nanno", "1975"},
        {"cf", "SPSCRL75S47F839X"},
        {"citta", "Pozzuoli"},
        {"prov", "NA"},
        {"indirizzo", "via Napoli 12"},
        {"cap", "80078"},
        {"cittadom", "Napoli"},
        {"provdom", " "},
        {"indirizzodom", "via Toledo 3"},
        {"capdom", "80134"},
        {"tel", "081 5551234"},
        {"cell", "333 1234567"},
        {"fax", "081 5554321"},
        {"pec", "c.esposito@pec.it"},
        {"ordine", "Campania"},
        {"sez", "A"},
        {"sett", "1"},
        {"niscr", "1234"},
        {"tipodoc", "Carta d'identità"},
        {"ndoc", "AY1234567"},
        {"dataril", "01-02-2020"},
        {"dachi", "Comune di Pozzuoli"},
    };
    for (const auto& [name, value] : fields)
        memory.setField(ArchiveKind::Technicians, slot, name, value);
}

// Starts from atLoad with a fixed date so the printed date is always "5-3-2024". It fills the
// first land row and the first urban row, which yields the land and urban register crosses at
// 13,99 and 13,108.
CommonData filledCommonData() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.cmbgenio = QStringLiteral("Napoli");
    common.txtcomune = QStringLiteral("Pozzuoli");
    common.txtcap = QStringLiteral("80078");
    common.txtoggetto = QStringLiteral("Costruzione di un edificio per civile abitazione");
    common.txtvia = QStringLiteral("via Campi Flegrei 20");
    common.txtf1 = QStringLiteral("12");
    common.txtp1 = QStringLiteral("345, 346");
    common.txtf3 = QStringLiteral("7");
    common.txtp3 = QStringLiteral("88");
    common.txts1 = QStringLiteral("3, 4");
    return common;
}

// Each call prints onto a fresh RecordingSheet, so the returned items belong to that one print.
QStringList printed(const ModelA5State& model, const CommonData& common,
                    const PracticeMemory& memory) {
    RecordingSheet sheet;
    printModelA5(sheet, model, common, memory);
    return sheet.items();
}

// The lines of the items standing at these places, whatever they print.
bool hasItemAt(const QStringList& items, const QString& kindAndPlace) {
    // Matches the start of a page-1 line up to the place plus a trailing space. "T 30,273" thus
    // finds the date whatever its size and text, and the space stops "X 16,16" from matching "X
    // 16,168".
    for (const QString& item : items)
        if (item.startsWith(QStringLiteral("1 ") + kindAndPlace + QLatin1Char(' ')))
            return true;
    return false;
}

} // namespace

class TestModelA5Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void wholePage();
    void oneJobOfOnePage();
    void printAllRunLeavesTheJobOpen();
    void geologistAndEmployer_data();
    void geologistAndEmployer();
    void drawingList_data();
    void drawingList();
    void norms_data();
    void norms();
    void cadastralCrosses_data();
    void cadastralCrosses();
    void dateOnlyWhenAsked();
    void prePrintedShiftsEveryItemAndPaintsNoImage();
    void facsimileHasAPlaceForEveryItem();
};

// The drawing entries show the list's fixed places: a single space is still printed at 20,194, the
// empty third entry prints nothing, and the fourth keeps its own place at 115,194.
void TestModelA5Layout::wholePage() {
    PracticeMemory memory;
    fillGeologist(memory);
    ModelA5State model;
    model.cmbElab = {QStringLiteral("Relazione geologica"), QStringLiteral(" "), QString(),
                     QStringLiteral("Indagini sismiche")};
    RecordingSheet sheet;
    // Crosses record the width set here as "w12"; the other tests see the default "w2".
    sheet.setCrossLineWidth(12);
    printModelA5(sheet, model, filledCommonData(), memory);

    // Birth day, month and year are joined with dashes ("07-11-1975"), and the residence city is
    // followed by its province in parentheses. Title, surname and first name form one line at
    // 85,121.
    const QStringList expected{
        "1 image ModA51.jpg",
        "1 T 160,10 12b Napoli",
        "1 T 27,74 10 Pozzuoli",
        "1 T 168,74 10 80078",
        "1 T 31,79 10 Costruzione di un edificio per civile abitazione",
        "1 T 50,87 10 via Campi Flegrei 20",
        "1 T 50,96 10 12",
        "1 T 80,96 10 345, 346",
        "1 T 66,104 10 7",
        "1 T 95,104 10 88",
        "1 T 109,104 10 3, 4",
        "1 X 13,99 w12",
        "1 X 13,108 w12",
        "1 T 85,121 10 Dott. Esposito Carla",
        "1 T 27,125 10 Napoli",
        "1 T 112,125 10 07-11-1975",
        "1 T 145,125 10 SPSCRL75S47F839X",
        "1 T 35,129 10 Pozzuoli(NA)",
        "1 T 103,129 10 via Napoli 12",
        "1 T 178,129 10 80078",
        "1 T 40,133 10 Napoli",
        "1 T 103,133 10 via Toledo 3",
        "1 T 178,133 10 80134",
        "1 T 22,138 10 081 5551234",
        "1 T 62,138 10 333 1234567",
        "1 T 103,138 10 081 5554321",
        "1 T 145,138 10 c.esposito@pec.it",
        "1 T 100,158 10 Geologi",
        "1 X 16,168 w12",
        "1 T 95,165 10 Campania",
        "1 T 168,165 10 A",
        "1 T 180,165 10 1",
        "1 T 22,169 10 1234",
        "1 T 20,189.5 10 Relazione geologica",
        "1 T 20,194 10  ",
        "1 T 115,194 10 Indagini sismiche",
        "1 X 16,248 w12",
        "1 T 24,261 10 Carta d'identità",
        "1 T 70,261 10 AY1234567",
        // The date of issue has a short line before "da": slightly condensed.
        "1 T 138,261 9.5 01-02-2020",
        "1 T 159,261 10 Comune di Pozzuoli",
        "1 T 30,273 10 5-3-2024",
        "end",
    };
    // The comparison is exact and ordered, so any added, missing or reordered item fails it, down
    // to the final "end".
    QCOMPARE(sheet.lines(), expected);
}

// Even with empty inputs the print makes one page with its form image and ends and closes the job.
void TestModelA5Layout::oneJobOfOnePage() {
    RecordingSheet sheet;
    printModelA5(sheet, ModelA5State{}, CommonData{}, PracticeMemory{});
    QCOMPARE(sheet.pageCount(), 1);
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageImages(), QStringList{QStringLiteral("ModA51.jpg")});
    QVERIFY(!sheet.documentOpen());
}

// In a print-all run printModelA5 does not end the document, so a second model adds a page to the
// same job and the caller must call endDocument itself.
void TestModelA5Layout::printAllRunLeavesTheJobOpen() {
    RecordingSheet sheet;
    sheet.setPrintAllRun(true);
    printModelA5(sheet, ModelA5State{}, CommonData{}, PracticeMemory{});
    QVERIFY(sheet.documentOpen());
    QCOMPARE(sheet.documentsEnded(), 0);

    // The next model of the run starts on a new sheet of the same job.
    printModelA5(sheet, ModelA5State{}, CommonData{}, PracticeMemory{});
    sheet.endDocument();
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageCount(), 2);
    QCOMPARE(sheet.pageImages(), (QStringList{"ModA51.jpg", "ModA51.jpg"}));
}

void TestModelA5Layout::geologistAndEmployer_data() {
    QTest::addColumn<bool>("geologistChosen");
    QTest::addColumn<QString>("txtPA");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The places are grouped by block so that rows can require or forbid whole blocks: personal
    // details, professional order details and identity document.
    const QStringList personal{"T 85,121",  "T 27,125",  "T 112,125", "T 145,125", "T 35,129",
                               "T 103,129", "T 178,129", "T 40,133",  "T 103,133", "T 178,133",
                               "T 22,138",  "T 62,138",  "T 103,138", "T 145,138"};
    const QStringList order{"T 95,165", "T 168,165", "T 180,165", "T 22,169"};
    const QStringList document{"T 24,261", "T 70,261", "T 138,261", "T 159,261"};

    // Without a geologist only the heading and the cross at 16,168 remain. With an administration
    // the order block and that cross give way to the cross at 16,180 and the administration text
    // at 130,176. A txtPA of two blanks still counts as an administration.
    QTest::newRow("no geologist, no administration")
        << false << "" << QStringList{"X 16,168", "T 100,158"}
        << personal + order + document + QStringList{"X 16,180", "T 130,176"};
    QTest::newRow("geologist, no administration")
        << true << "" << personal + order + document + QStringList{"X 16,168", "T 100,158"}
        << QStringList{"X 16,180", "T 130,176"};
    QTest::newRow("geologist employed by a municipality")
        << true << "Comune di Bacoli"
        << personal + document + QStringList{"X 16,180", "T 130,176", "T 100,158"}
        << order + QStringList{"X 16,168"};
    QTest::newRow("administration without geologist")
        << false << "Comune di Bacoli" << QStringList{"X 16,180", "T 130,176", "T 100,158"}
        << personal + order + QStringList{"X 16,168"};
    QTest::newRow("an administration of blanks still counts")
        << true << "  " << QStringList{"X 16,180", "T 130,176"} << order + QStringList{"X 16,168"};
}

void TestModelA5Layout::geologistAndEmployer() {
    QFETCH(bool, geologistChosen);
    QFETCH(QString, txtPA);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    PracticeMemory memory;
    if (geologistChosen)
        fillGeologist(memory);
    else
        // Another technician's data must not reach this page.
        fillGeologist(memory, TechnicianSlot::StructuralDesigner);
    ModelA5State model;
    model.txtPA = txtPA;
    const QStringList items = printed(model, CommonData{}, memory);
    for (const QString& item : present)
        QVERIFY2(hasItemAt(items, item), qPrintable(item));
    for (const QString& item : absent)
        QVERIFY2(!hasItemAt(items, item), qPrintable(item));
    // A non-empty txtPA is printed verbatim at 130,176, blanks included.
    if (!txtPA.isEmpty())
        QVERIFY(items.contains(QStringLiteral("1 T 130,176 10 ") + txtPA));
    // The "Geologi" heading is printed in every row.
    QVERIFY(items.contains(QStringLiteral("1 T 100,158 10 Geologi")));
}

void TestModelA5Layout::drawingList_data() {
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << QStringList{"", "", "", ""} << QStringList{};
    QTest::newRow("only the fourth") << QStringList{"", "", "", "Carta geologica"}
                                     << QStringList{"1 T 115,194 10 Carta geologica"};
    QTest::newRow("only the third")
        << QStringList{"", "", "Sezioni", ""} << QStringList{"1 T 115,189.5 10 Sezioni"};
    QTest::newRow("all four") << QStringList{"Relazione geologica", "Indagini", "Carta geologica",
                                             "Sezioni"}
                              << QStringList{"1 T 20,189.5 10 Relazione geologica",
                                             "1 T 20,194 10 Indagini",
                                             "1 T 115,189.5 10 Carta geologica",
                                             "1 T 115,194 10 Sezioni"};
    QTest::newRow("blank entry prints a blank in its place")
        << QStringList{" ", "Indagini", "", ""}
        << QStringList{"1 T 20,189.5 10  ", "1 T 20,194 10 Indagini"};
}

// Keeps only the lines on the list's two rows, y 189.5 and 194. Each row supplies four entries,
// copied into the first four of cmbElab.
void TestModelA5Layout::drawingList() {
    QFETCH(QStringList, lists);
    QFETCH(QStringList, expected);
    ModelA5State model;
    std::copy(lists.cbegin(), lists.cend(), model.cmbElab.begin());
    QStringList drawings;
    for (const QString& item : printed(model, CommonData{}, PracticeMemory{}))
        if (item.contains(QStringLiteral(",189.5 ")) || item.contains(QStringLiteral(",194 ")))
            drawings << item;
    QCOMPARE(drawings, expected);
}

// Each choice must yield one cross on the norms row at y 248, at x 16, 81 or 126 respectively,
// with the default width.
void TestModelA5Layout::norms_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("cross");
    QTest::newRow("DM 14-1-2008") << 1 << "1 X 16,248 w2";
    QTest::newRow("DM 14-9-2005") << 2 << "1 X 81,248 w2";
    QTest::newRow("earlier rules") << 3 << "1 X 126,248 w2";
}

void TestModelA5Layout::norms() {
    QFETCH(int, chosen);
    QFETCH(QString, cross);
    ModelA5State model;
    model.Option1 = chosen == 1;
    model.Option2 = chosen == 2;
    // Exactly one option is set, so exactly one cross is expected.
    model.Option3 = chosen == 3;
    QStringList crosses;
    for (const QString& item : printed(model, CommonData{}, PracticeMemory{}))
        if (item.contains(QStringLiteral(",248 ")))
            crosses << item;
    QCOMPARE(crosses, QStringList{cross});
}

// Sheet numbers in the first two rows mark the land register (cross at 13,99); those in the last
// two mark the urban register (cross at 13,108).
void TestModelA5Layout::cadastralCrosses_data() {
    QTest::addColumn<QStringList>("sheets"); // txtf1 to txtf4
    QTest::addColumn<bool>("landRegister");
    QTest::addColumn<bool>("urbanRegister");
    QTest::newRow("none") << QStringList{"", "", "", ""} << false << false;
    QTest::newRow("first land row") << QStringList{"12", "", "", ""} << true << false;
    QTest::newRow("second land row") << QStringList{"", "12", "", ""} << true << false;
    QTest::newRow("first urban row") << QStringList{"", "", "7", ""} << false << true;
    QTest::newRow("second urban row") << QStringList{"", "", "", "7"} << false << true;
    QTest::newRow("both") << QStringList{"12", "", "", "7"} << true << true;
}

void TestModelA5Layout::cadastralCrosses() {
    QFETCH(QStringList, sheets);
    QFETCH(bool, landRegister);
    QFETCH(bool, urbanRegister);
    CommonData common;
    common.txtf1 = sheets[0];
    common.txtf2 = sheets[1];
    common.txtf3 = sheets[2];
    common.txtf4 = sheets[3];
    // Particles alone do not mark a register.
    common.txtp1 = common.txtp3 = QStringLiteral("100");
    const QStringList items = printed(ModelA5State{}, common, PracticeMemory{});
    QCOMPARE(items.contains(QStringLiteral("1 X 13,99 w2")), landRegister);
    QCOMPARE(items.contains(QStringLiteral("1 X 13,108 w2")), urbanRegister);
}

// CommonData::atLoad leaves the date enabled; clearing Check1 must remove the date item entirely.
void TestModelA5Layout::dateOnlyWhenAsked() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    QVERIFY(printed(ModelA5State{}, common, PracticeMemory{})
                .contains(QStringLiteral("1 T 30,273 10 5-3-2024")));
    common.Check1 = false;
    QVERIFY(
        !hasItemAt(printed(ModelA5State{}, common, PracticeMemory{}), QStringLiteral("T 30,273")));
}

// The same page is printed once on the form and once on paper through printPrePrinted. The paper
// copy gets no image, still one page and one ended document. Each text and cross must appear in
// the same order, moved by the shift its kind and original y call for, with text and font
// unchanged.
void TestModelA5Layout::prePrintedShiftsEveryItemAndPaintsNoImage() {
    PracticeMemory memory;
    fillGeologist(memory);
    const CommonData common = filledCommonData();
    ModelA5State model;
    model.cmbElab[0] = QStringLiteral("Relazione geologica");

    RecordingSheet withForm;
    printModelA5(withForm, model, common, memory);
    RecordingSheet paper;
    PrintOffsets offsets;
    // Every offset gets a distinct non-zero value, so confusing text with cross or one vertical
    // band with another changes the expected positions and fails the comparison.
    offsets.textX = 2;
    offsets.textYTop = 1;
    offsets.textYMiddle = -1;
    offsets.textYBottom = 3;
    offsets.crossX = -2;
    offsets.crossYTop = 4;
    offsets.crossYMiddle = 5;
    offsets.crossYBottom = 6;
    printPrePrinted(paper, offsets, printModelA5, model, common, memory);

    QVERIFY(paper.pageImages().isEmpty());
    QCOMPARE(paper.pageCount(), 1);
    QCOMPARE(paper.documentsEnded(), 1);
    const QList<RecordingSheet::Step> expected = withForm.steps();
    QList<RecordingSheet::Step> items;
    for (const RecordingSheet::Step& step : expected)
        if (step.kind == RecordingSheet::Kind::Text || step.kind == RecordingSheet::Kind::CrossMark)
            items << step;
    QList<RecordingSheet::Step> shifted;
    for (const RecordingSheet::Step& step : paper.steps())
        if (step.kind == RecordingSheet::Kind::Text || step.kind == RecordingSheet::Kind::CrossMark)
            shifted << step;
    QCOMPARE(shifted.size(), items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const RecordingSheet::Step& original = items.at(i);
        const bool text = original.kind == RecordingSheet::Kind::Text;
        // The shift is chosen from the original y, not the shifted one.
        const QPointF shift = text ? OffsetSheet::textShift(offsets, original.at.y())
                                   : OffsetSheet::crossShift(offsets, original.at.y());
        QCOMPARE(shifted.at(i).at, original.at + shift);
        QCOMPARE(shifted.at(i).text, original.text);
        QCOMPARE(shifted.at(i).font, original.font);
    }
}

// Every item of the layout must have a matching place on the facsimile. A cross needs a frame at
// its point and a non-empty caption at its point plus (5, -3.1). A heading needs a rule starting
// at its x and less than 6 below it. Any other item needs a field at its exact point at least 3
// long.
void TestModelA5Layout::facsimileHasAPlaceForEveryItem() {
    const Facsimile form = modelA5Facsimile();
    for (const auto& item : modelA5Items()) {
        const QString where = QStringLiteral("%1,%2").arg(item.at.x()).arg(item.at.y());
        if (item.kind == FormItem<ModelA5Sources>::Kind::Cross) {
            QVERIFY2(form.frames.contains(formBox(item.at)) &&
                         std::any_of(form.headings.cbegin(), form.headings.cend(),
                                     [&](const Facsimile::Heading& caption) {
                                         return caption.at == item.at + QPointF(5, -3.1) &&
                                                !caption.text.isEmpty();
                                     }),
                     qPrintable(where));
        } else if (item.kind == FormItem<ModelA5Sources>::Kind::Heading) {
            // The office's heading is written on a rule.
            QVERIFY2(std::any_of(form.rules.cbegin(), form.rules.cend(),
                                 [&](const QLineF& rule) {
                                     return rule.p1().x() == item.at.x() &&
                                            rule.p1().y() > item.at.y() &&
                                            rule.p1().y() < item.at.y() + 6;
                                 }),
                     qPrintable(where));
        } else {
            QVERIFY2(std::any_of(form.fields.cbegin(), form.fields.cend(),
                                 [&](const Facsimile::Field& field) {
                                     return field.at == item.at && field.length >= 3;
                                 }),
                     qPrintable(where));
        }
    }
    // The page image must also be found in the catalog that initTestCase fills through
    // programForms().
    QVERIFY(findFacsimile(ModelA5PageImage).has_value());
}

QTEST_MAIN(TestModelA5Layout)
#include "tst_modela5layout.moc"
