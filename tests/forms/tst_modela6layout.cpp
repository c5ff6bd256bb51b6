/*
 * Qt Test cases check printModelA6 against a RecordingSheet, which records page images, page
 * breaks, text items and cross marks both as strings and as steps. Inputs are built here: site
 * values from CommonData::atLoad with location fields set, a PracticeMemory holding a works
 * director, and ModelA6State values. Most tests print and look for exact item strings whose first
 * token is the page number. Later tests compare pre-printed output, shifted by PrintOffsets, with
 * the form output, and match the registered facsimile pages against modelA6Items. initTestCase
 * must run programForms() first so that findFacsimile finds the pages.
 */
#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/recordingsheet.h"
#include "forms/a6/modela6facsimile.h"
#include "forms/a6/modela6layout.h"
#include "forms/forms.h"

#include <QTest>

namespace {

// Fills the WorksDirector slot of the Technicians archive with a complete record; directorItems
// lists what these values print as.
void placeDirector(PracticeMemory& memory) {
    const QList<std::pair<const char*, const char*>> fields{
        {"titolo", "ing."},
        {"cognome", "Ferrara"},
        {"nome", "Ciro"},
        {"indirizzo", "Via Toledo 256"},
        {"citta", "Napoli"},
        {"prov", "NA"},
        {"cap", "80132"},
        {"cf", "FRRCRI75D15F839W"},
        {"indirizzodom", "Via Chiaia 5"},
        {"cittadom", "Napoli"},
        {"provdom", "NA"},
        {"capdom", "80121"},
        {"tel", "081 7"},
        {"cell", "339 1"},
        {"fax", "081 8"},
        {"pec", "c@pec.it"},
        {"ordine", "ingegneri"},
        {"sez", "A"},
        {"sett", "b"},
        {"provincia", "Napoli"},
        {"niscr", "20456"},
        {"nascita", "Napoli"},
        {"ngiorno", "15"},
        {"nmese", "04"},
        {"nanno", "1975"},
        {"tipodoc", "patente"},
        {"ndoc", "NA555"},
        {"dataril", "20/06/2021"},
        {"dachi", "Motorizzazione"},
    };
    // Field names convert from Latin-1 and values from UTF-8, so accented values would survive.
    for (const auto& [field, value] : fields)
        memory.setField(ArchiveKind::Technicians, TechnicianSlot::WorksDirector,
                        QString::fromLatin1(field), QString::fromUtf8(value));
}

// Starts from the values a window has at load for a fixed day, so dated items are reproducible,
// then sets the location fields printed on page 1.
CommonData siteData() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.cmbgenio = QStringLiteral("Avellino");
    common.txtcomune = QStringLiteral("Ariano Irpino");
    common.txtcap = QStringLiteral("83031");
    common.txtoggetto = QStringLiteral("Nuova costruzione");
    common.txtvia = QStringLiteral("Contrada Cardito");
    common.txtf2 = QStringLiteral("7");
    common.txtp2 = QStringLiteral("55");
    return common;
}

// Keeps items starting with the page number and a space; the space stops page 1 from matching
// items of page 12.
QStringList itemsOfPage(const RecordingSheet& sheet, int page) {
    QStringList result;
    for (const QString& item : sheet.items())
        if (item.startsWith(QString::number(page) % QLatin1Char(' ')))
            result << item;
    return result;
}

// The items of the director's block, as printed for placeDirector().
const QStringList& directorItems() {
    // Built once and returned by reference; the last entry is the director's name repeated on page
    // 2.
    static const QStringList items{
        "1 T 85,121 10 ing. Ferrara Ciro",
        "1 T 27,125 10 Napoli",
        "1 T 112,125 10 15-04-1975",
        "1 T 145,125 10 FRRCRI75D15F839W",
        "1 T 35,129 10 Napoli(NA)",
        "1 T 103,129 10 Via Toledo 256",
        "1 T 178,129 10 80132",
        "1 T 40,133 10 Napoli(NA)",
        "1 T 103,133 10 Via Chiaia 5",
        "1 T 178,133 10 80121",
        "1 T 22,138 10 081 7",
        "1 T 62,138 10 339 1",
        "1 T 103,138 10 081 8",
        "1 T 145,138 10 c@pec.it",
        "1 T 62,144 10 ingegneri",
        "1 T 125,144 10 Napoli",
        "1 T 35,149 10 A",
        "1 T 70,149 10 b",
        "1 T 125,149 10 20456",
        "2 T 47,27 10 ing. Ferrara Ciro",
    };
    return items;
}

} // namespace

class TestModelA6Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void twoPagesOneJob();
    void withAndWithoutDirector_data();
    void withAndWithoutDirector();
    void clientWhoGaveTheAssignment();
    void stateOfTheWorks_data();
    void stateOfTheWorks();
    void takingOverDirector_data();
    void takingOverDirector();
    void dateOnlyWhenAsked();
    void printAllRunLeavesTheJobOpen();
    void prePrintedShiftsEveryItem();
    void facsimilePagesFollowTheTables();
};

// Two pages, one ended document, each page with its image; cross width 4 makes crosses record as
// "w4".
void TestModelA6Layout::twoPagesOneJob() {
    RecordingSheet sheet;
    sheet.setCrossLineWidth(4);
    ModelA6State model;
    model.txtdata = QStringLiteral("01/03/2024");
    printModelA6(sheet, model, siteData(), PracticeMemory{});
    QCOMPARE(sheet.pageCount(), 2);
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageImages(), (QStringList{"ModA61.jpg", "ModA62.jpg"}));
    // lines() also records image, page and end markers, so the first is page 1's image and the
    // last is "end".
    const QStringList lines = sheet.lines();
    QCOMPARE(lines.first(), QStringLiteral("1 image ModA61.jpg"));
    QVERIFY(lines.contains(QStringLiteral("2 page")));
    QCOMPARE(lines.last(), QStringLiteral("end"));

    const QStringList first = itemsOfPage(sheet, 1);
    QCOMPARE(first.first(), QStringLiteral("1 T 160,10 12b Avellino"));
    for (const char* item :
         {"1 T 27,74 10 Ariano Irpino", "1 T 168,74 10 83031", "1 T 31,79 10 Nuova costruzione",
          "1 T 50,87 10 Contrada Cardito", "1 T 50,100 10 7", "1 T 80,100 10 55", "1 X 13,99 w4",
          "1 T 40,176 10 01/03/2024"})
        QVERIFY2(first.contains(QString::fromUtf8(item)), item);
    // A default state draws the cross at 13,99 but not the one at 13,108.
    QVERIFY(!first.contains(QStringLiteral("1 X 13,108 w4")));
}

void TestModelA6Layout::withAndWithoutDirector_data() {
    QTest::addColumn<bool>("director");
    QTest::newRow("works director chosen") << true;
    QTest::newRow("no works director") << false;
}

// Director items appear exactly when a director is set.
void TestModelA6Layout::withAndWithoutDirector() {
    QFETCH(bool, director);
    PracticeMemory memory;
    if (director)
        placeDirector(memory);
    // The other technicians are not the works director.
    memory.setField(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner, u"cognome",
                    QStringLiteral("Rossi"));
    RecordingSheet sheet;
    printModelA6(sheet, ModelA6State{}, siteData(), memory);
    const QStringList items = sheet.items();
    for (const QString& item : directorItems())
        QCOMPARE(items.contains(item), director);
    // The ArchitecturalDesigner's surname never prints, since only the WorksDirector slot feeds
    // the block.
    QVERIFY(!items.join('\n').contains(QStringLiteral("Rossi")));
    // The identity document prints in any case, empty without a director.
    for (const char* item : {"2 T 24,117 10 patente", "2 T 70,117 10 NA555",
                             "2 T 130,117 10 20/06/2021", "2 T 159,117 10 Motorizzazione"})
        QCOMPARE(items.contains(QString::fromUtf8(item)), director);
    if (!director) {
        // Nothing at all in the director's places: no blanks, no dashes.
        for (const char* place : {" 85,121 ", " 112,125 ", " 35,129 ", " 47,27 "})
            QVERIFY2(!items.join('\n').contains(QString::fromLatin1(place)), place);
    }
    QCOMPARE(sheet.pageCount(), 2);
}

// The first client's surname and name print joined by a space at 75,155; without a client nothing
// is placed there.
void TestModelA6Layout::clientWhoGaveTheAssignment() {
    PracticeMemory memory;
    memory.setField(ArchiveKind::Clients, ClientSlot::FirstClient, u"cognome",
                    QStringLiteral("Cuomo"));
    memory.setField(ArchiveKind::Clients, ClientSlot::FirstClient, u"nome",
                    QStringLiteral("Salvatore"));
    RecordingSheet sheet;
    printModelA6(sheet, ModelA6State{}, siteData(), memory);
    QVERIFY(sheet.items().contains(QStringLiteral("1 T 75,155 10 Cuomo Salvatore")));

    RecordingSheet none;
    printModelA6(none, ModelA6State{}, siteData(), PracticeMemory{});
    QVERIFY(!none.items().join('\n').contains(QStringLiteral(" 75,155 ")));
}

// The data slot sets Option1/Option2 from started and Option3/Option4 from remaining, so each row
// picks one of each pair and expects exactly two crosses, in print order.
void TestModelA6Layout::stateOfTheWorks_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("remaining");
    QTest::addColumn<QStringList>("crosses");
    QTest::newRow("fresh window") << false << false
                                  << QStringList{"1 X 76,202 w2", "1 X 16,220 w2"};
    QTest::newRow("started, what remains")
        << true << true << QStringList{"1 X 16,202 w2", "1 X 16,227 w2"};
    QTest::newRow("started, as designed")
        << true << false << QStringList{"1 X 16,202 w2", "1 X 16,220 w2"};
}

void TestModelA6Layout::stateOfTheWorks() {
    QFETCH(bool, started);
    QFETCH(bool, remaining);
    QFETCH(QStringList, crosses);
    ModelA6State model;
    model.Option1 = started;
    model.Option2 = !started;
    model.Option3 = !remaining;
    model.Option4 = remaining;
    RecordingSheet sheet;
    printModelA6(sheet, model, CommonData{}, PracticeMemory{});
    // Keeping only " X " items and comparing the whole list checks which crosses print and their
    // order.
    QStringList drawn;
    for (const QString& item : sheet.items())
        if (item.contains(QStringLiteral(" X ")))
            drawn << item;
    QCOMPARE(drawn, crosses);
}

// Rows cover the number fields that decide takesOverFromEarlierDirector; a single space counts as
// filled, since only emptiness is tested.
void TestModelA6Layout::takingOverDirector_data() {
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<bool>("takingOver");
    QTest::newRow("none") << QStringList{"", "", "", "", ""} << false;
    QTest::newRow("first authorisation") << QStringList{"GC/1", "", "", "", ""} << true;
    QTest::newRow("a variant only") << QStringList{"", "", "", "", "GC/9"} << true;
    QTest::newRow("all five") << QStringList{"GC/1", "GC/2", "GC/3", "GC/4", "GC/5"} << true;
    QTest::newRow("a blank counts as filled") << QStringList{"", " ", "", "", ""} << true;
}

void TestModelA6Layout::takingOverDirector() {
    QFETCH(QStringList, numbers);
    QFETCH(bool, takingOver);
    ModelA6State model;
    model.txtnorigine = numbers.at(0);
    model.txtnprec1 = numbers.at(1);
    model.txtnprec2 = numbers.at(2);
    model.txtnprec3 = numbers.at(3);
    model.txtnprec4 = numbers.at(4);
    QCOMPARE(takesOverFromEarlierDirector(model), takingOver);
    RecordingSheet sheet;
    printModelA6(sheet, model, CommonData{}, PracticeMemory{});
    const QStringList page = itemsOfPage(sheet, 2);
    // The page-2 cross at 16,50 follows takesOverFromEarlierDirector.
    QCOMPARE(page.contains(QStringLiteral("2 X 16,50 w2")), takingOver);
    // Each number prints at its own place only when non-empty, e.g. "GC/9" in the fifth field
    // gives "2 T 145,67 10 GC/9".
    const QStringList places{"90,55", "90,61", "145,61", "90,67", "145,67"};
    for (int i = 0; i < 5; ++i) {
        const QString item = QStringLiteral("2 T %1 10 %2").arg(places[i], numbers[i]);
        QCOMPARE(page.contains(item), !numbers[i].isEmpty());
    }
}

// The load values print the date on page 2; clearing Check1 removes it, checked by searching every
// item for the year.
void TestModelA6Layout::dateOnlyWhenAsked() {
    CommonData common = siteData();
    RecordingSheet dated;
    printModelA6(dated, ModelA6State{}, common, PracticeMemory{});
    QVERIFY(itemsOfPage(dated, 2).contains(QStringLiteral("2 T 30,140 10 5-3-2024")));
    common.Check1 = false;
    RecordingSheet undated;
    printModelA6(undated, ModelA6State{}, common, PracticeMemory{});
    QVERIFY(!undated.items().join('\n').contains(QStringLiteral("2024")));
}

// In a print-all run the document stays open; a second print continues it with pages 3 and 4, page
// 3 starting on the first image, and endDocument closes it once.
void TestModelA6Layout::printAllRunLeavesTheJobOpen() {
    RecordingSheet sheet;
    sheet.setPrintAllRun(true);
    printModelA6(sheet, ModelA6State{}, siteData(), PracticeMemory{});
    QVERIFY(sheet.documentOpen());
    QCOMPARE(sheet.documentsEnded(), 0);
    QCOMPARE(sheet.pageCount(), 2);
    // A second copy in the same run starts on a fresh sheet.
    printModelA6(sheet, ModelA6State{}, siteData(), PracticeMemory{});
    QCOMPARE(sheet.pageCount(), 4);
    QVERIFY(sheet.lines().contains(QStringLiteral("3 image ModA61.jpg")));
    sheet.endDocument();
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageCount(), 4);
}

// Builds the expected pre-printed steps from the form output: text steps move by textShift and
// crosses by crossShift at their y, and page images are dropped.
void TestModelA6Layout::prePrintedShiftsEveryItem() {
    PracticeMemory memory;
    placeDirector(memory);
    ModelA6State model;
    model.txtnorigine = QStringLiteral("GC/1");
    const CommonData common = siteData();
    PrintOffsets offsets;
    offsets.textX = -1;
    offsets.textYTop = 2;
    offsets.textYMiddle = -2;
    offsets.textYBottom = 1;
    offsets.crossX = 3;
    offsets.crossYTop = -1;
    offsets.crossYMiddle = 1;
    offsets.crossYBottom = 2;

    RecordingSheet withForm;
    printModelA6(withForm, model, common, memory);
    RecordingSheet paper;
    printPrePrinted(paper, offsets, printModelA6, model, common, memory);
    QVERIFY(paper.pageImages().isEmpty());
    QCOMPARE(paper.pageCount(), 2);
    QCOMPARE(paper.documentsEnded(), 1);
    QList<RecordingSheet::Step> shifted;
    // step is a copy, so shifting it leaves withForm's record untouched.
    for (RecordingSheet::Step step : withForm.steps()) {
        if (step.kind == RecordingSheet::Kind::Text)
            step.at += OffsetSheet::textShift(offsets, step.at.y());
        else if (step.kind == RecordingSheet::Kind::CrossMark)
            step.at += OffsetSheet::crossShift(offsets, step.at.y());
        else if (step.kind == RecordingSheet::Kind::PageImage)
            continue;
        shifted << step;
    }
    QCOMPARE(paper.steps(), shifted);
    // Worked shift: text at 90,55 with textX -1 and textYTop 2 lands at 89,57; the cross at 16,50
    // with crossX 3 and crossYTop -1 lands at 19,49.
    QVERIFY(paper.items().contains(QStringLiteral("2 T 89,57 10 GC/1")));
    QVERIFY(paper.items().contains(QStringLiteral("2 X 19,49 w2")));
}

// For each page, the registered facsimile has as many frames as modelA6Facsimile builds. Each
// cross lies on a frame and has a label, each heading sits just above a rule starting at its x,
// and each other item starts a field at least 3 long.
void TestModelA6Layout::facsimilePagesFollowTheTables() {
    for (const int page : {1, 2}) {
        const QString name = page == 1 ? ModelA6Page1Image : ModelA6Page2Image;
        const std::optional<Facsimile> registered = findFacsimile(name);
        QVERIFY2(registered, qPrintable(name));
        const Facsimile form = modelA6Facsimile(page);
        QCOMPARE(registered->frames.size(), form.frames.size());
        QVERIFY(!form.titleLines.isEmpty());
        QList<QPointF> fields;
        for (const Facsimile::Field& field : form.fields)
            if (field.length >= 3)
                fields << field.at;
        for (const auto& item : modelA6Items(page)) {
            if (item.kind == FormItem<ModelA6Sources>::Kind::Cross) {
                QVERIFY(form.frames.contains(formBox(item.at)));
                QVERIFY(!item.formLabel.isEmpty());
            } else if (item.kind == FormItem<ModelA6Sources>::Kind::Heading) {
                // The office's heading is written on a rule.
                QVERIFY(
                    std::any_of(form.rules.cbegin(), form.rules.cend(), [&](const QLineF& rule) {
                        // The rule must start at the heading's x and lie strictly between 0 and 6
                        // below its y.
                        return rule.p1().x() == item.at.x() && rule.p1().y() > item.at.y() &&
                               rule.p1().y() < item.at.y() + 6;
                    }));
            } else {
                QVERIFY(fields.contains(item.at));
            }
        }
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestModelA6Layout)
#include "tst_modela6layout.moc"
