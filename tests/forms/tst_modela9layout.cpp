/*
 * Checks what printModelA9 writes on a RecordingSheet. It covers the two pages and their images,
 * what an untouched state prints, the site data, the signer chosen by Option15 to Option18, the
 * category chosen by Option1 to Option4, and the volumes, codes and amounts on page 2 with the
 * doubling. It also covers the attached calculation, the date, pre-printed paper with offsets, and
 * whether each facsimile page holds a place for every layout item. Most tests print through
 * printed(), which starts with a fresh sheet and common data without a date. They then search the
 * item strings, whole or by a place prefix through itemsAt().
 */
#include "core/printing/facsimilebuilder.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/recordingsheet.h"
#include "forms/a9/modela9facsimile.h"
#include "forms/a9/modela9layout.h"
#include "forms/forms.h"
#include "forms/shared/fee.h"

#include <QTest>

namespace {

// Fills thirteen technician fields. The birth day, month and year print joined as "1-2-1970", and
// the city and province as "Avellino(AV)".
void fillTechnician(PracticeMemory& memory, int slot, const QString& surname) {
    const QList<std::pair<const char*, QString>> fields{
        {"titolo", QStringLiteral("Ing.")},      {"cognome", surname},
        {"nome", QStringLiteral("Paolo")},       {"nascita", QStringLiteral("Avellino")},
        {"ngiorno", QStringLiteral("1")},        {"nmese", QStringLiteral("2")},
        {"nanno", QStringLiteral("1970")},       {"cf", QStringLiteral("RSSPLA70B01A509X")},
        {"citta", QStringLiteral("Avellino")},   {"prov", QStringLiteral("AV")},
        {"ordine", QStringLiteral("Ingegneri")}, {"provincia", QStringLiteral("Avellino")},
        {"niscr", QStringLiteral("987")},
    };
    for (const auto& [name, value] : fields)
        memory.setField(ArchiveKind::Technicians, slot, QString::fromLatin1(name), value);
}

// Common data that print no date, so that a test sees only what it looks for.
CommonData withoutDate() {
    CommonData common;
    common.Check1 = false;
    return common;
}

// Prints into a new RecordingSheet and returns only its items. Callers pass common data and a
// memory only when they test those.
QStringList printed(const ModelA9State& model, const CommonData& common = withoutDate(),
                    const PracticeMemory& memory = PracticeMemory{}) {
    RecordingSheet sheet;
    printModelA9(sheet, model, common, memory);
    return sheet.items();
}

// The items of one page standing at one place, whatever they print.
QStringList itemsAt(const QStringList& items, const QString& pageKindAndPlace) {
    QStringList found;
    // The added space ends the prefix at the place field. "2 X 16,142" then matches "2 X 16,142
    // w2" but not an item placed at 16,1420.
    for (const QString& item : items)
        if (item.startsWith(pageKindAndPlace + QLatin1Char(' ')))
            found << item;
    return found;
}

} // namespace

class TestModelA9Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void twoPagesOverTheirImages();
    void freshWindowPrintsItsDefaults();
    void printAllRunLeavesTheJobOpen();
    void siteFromTheCommonData();
    void whoSigns_data();
    void whoSigns();
    void category_data();
    void category();
    void codesVolumesClassesAndAmounts();
    void doubling_data();
    void doubling();
    void attachedCalculation();
    void dateOnlyWhenAsked();
    void prePrintedShiftsEveryItemAndPaintsNoImage();
    void facsimileHasAPlaceForEveryItem();
};

// The sheet's cross line width is set to 9, so every cross line must end in " w9". The first lines
// are the page-1 image and then the office heading from cmbgenio. "2 page" starts the second page
// and "end" closes the document.
void TestModelA9Layout::twoPagesOverTheirImages() {
    CommonData common;
    common.cmbgenio = QStringLiteral("Salerno");
    RecordingSheet sheet;
    sheet.setCrossLineWidth(9);
    printModelA9(sheet, ModelA9State{}, common, PracticeMemory{});
    QCOMPARE(sheet.pageCount(), 2);
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageImages(), (QStringList{"ModA91.jpg", "ModA92.jpg"}));
    const QStringList lines = sheet.lines();
    QCOMPARE(lines.first(), QStringLiteral("1 image ModA91.jpg"));
    QCOMPARE(lines.at(1), QStringLiteral("1 T 160,10 12b Salerno"));
    QVERIFY(lines.contains(QStringLiteral("2 page")));
    QVERIFY(lines.contains(QStringLiteral("2 image ModA92.jpg")));
    QCOMPARE(lines.last(), QStringLiteral("end"));
    for (const QString& line : lines)
        if (line.contains(QStringLiteral(" X ")))
            QVERIFY2(line.endsWith(QStringLiteral(" w9")), qPrintable(line));
}

void TestModelA9Layout::freshWindowPrintsItsDefaults() {
    // A window never opened prints what its load gives: the category by
    // volume, not doubled, the structural designer, the calculation attached.
    QCOMPARE(printed(ModelA9State{}),
             (QStringList{"1 X 96,144 w2", "1 X 16,168 w2", "2 X 16,149 w2", "2 X 16,168 w2"}));
}

// In a print-all run the sheet leaves the document open after each print, so the next print adds
// its two pages to the same document. Only the explicit endDocument() closes it, giving one
// document of four pages.
void TestModelA9Layout::printAllRunLeavesTheJobOpen() {
    RecordingSheet sheet;
    sheet.setPrintAllRun(true);
    printModelA9(sheet, ModelA9State{}, CommonData{}, PracticeMemory{});
    QVERIFY(sheet.documentOpen());
    QCOMPARE(sheet.documentsEnded(), 0);
    printModelA9(sheet, ModelA9State{}, CommonData{}, PracticeMemory{});
    sheet.endDocument();
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageCount(), 4);
}

// Each common-data value must print at its own place. The crosses at 13,78 and 13,87 are expected
// together with the values on those two rows.
void TestModelA9Layout::siteFromTheCommonData() {
    CommonData common;
    common.txtcomune = QStringLiteral("Ariano Irpino");
    common.txtcap = QStringLiteral("83031");
    common.txtoggetto = QStringLiteral("Ampliamento");
    common.txtvia = QStringLiteral("via Roma 1");
    common.txtf2 = QStringLiteral("4");
    common.txtp2 = QStringLiteral("55");
    common.txtf4 = QStringLiteral("9");
    common.txtp4 = QStringLiteral("10");
    common.txts2 = QStringLiteral("2");
    const QStringList items = printed(ModelA9State{}, common);
    for (const char* expected :
         {"1 T 27,58 10 Ariano Irpino", "1 T 168,58 10 83031", "1 T 31,63 10 Ampliamento",
          "1 T 50,68 10 via Roma 1", "1 T 50,79 10 4", "1 T 80,79 10 55", "1 X 13,78 w2",
          "1 T 66,88 10 9", "1 T 95,88 10 10", "1 T 109,88 10 2", "1 X 13,87 w2"})
        QVERIFY2(items.contains(QString::fromUtf8(expected)), expected);
}

// Columns: the option chosen, the technician slot its signer comes from, and the one role cross
// expected. The slots do not follow the option order: Option16 reads slot 3 and Option17 reads
// slot 2.
void TestModelA9Layout::whoSigns_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("cross");
    QTest::newRow("architectural designer") << 15 << 1 << "1 X 16,144 w2";
    QTest::newRow("structural designer") << 16 << 3 << "1 X 96,144 w2";
    QTest::newRow("architectural surveyor") << 17 << 2 << "1 X 16,151 w2";
    QTest::newRow("structural checker") << 18 << 4 << "1 X 96,151 w2";
}

// Exactly one of Option15 to Option18 is set. modelA9SignerSlot must map it to the expected slot.
void TestModelA9Layout::whoSigns() {
    QFETCH(int, option);
    QFETCH(int, slot);
    QFETCH(QString, cross);
    ModelA9State model;
    model.Option15 = option == 15;
    model.Option16 = option == 16;
    model.Option17 = option == 17;
    model.Option18 = option == 18;
    QCOMPARE(modelA9SignerSlot(model), slot);

    // Every role slot holds someone: only the chosen one signs.
    PracticeMemory memory;
    // Slots 1 to 9 each get a distinct surname, so a wrong slot would print a wrong name. For slot
    // 3 the expected name is "Ing. Tecnico3 Paolo", on page 1 at 85,104 and on page 2 at 125,196.
    for (int s = 1; s <= 9; ++s)
        fillTechnician(memory, s, QStringLiteral("Tecnico%1").arg(s));
    const QString name = QStringLiteral("Ing. Tecnico%1 Paolo").arg(slot);
    QStringList items = printed(model, withoutDate(), memory);
    QVERIFY(items.contains(QStringLiteral("1 T 85,104 10 ") + name));
    QVERIFY(items.contains(QStringLiteral("2 T 125,196 10 ") + name));
    QVERIFY(items.contains(QStringLiteral("1 T 112,109 10 1-2-1970")));
    QVERIFY(items.contains(QStringLiteral("1 T 35,114 10 Avellino(AV)")));
    QVERIFY(items.contains(QStringLiteral("1 T 62,130 10 Ingegneri")));
    QVERIFY(items.contains(QStringLiteral("1 T 170,130 10 987")));
    // Of the four role places, exactly one carries a cross, whatever its line width.
    QCOMPARE(itemsAt(items, QStringLiteral("1 X 16,144")).size() +
                 itemsAt(items, QStringLiteral("1 X 96,144")).size() +
                 itemsAt(items, QStringLiteral("1 X 16,151")).size() +
                 itemsAt(items, QStringLiteral("1 X 96,151")).size(),
             1);
    QVERIFY(items.contains(cross));

    // The chosen technician's slot empty: no one's data, the role still marked.
    memory.clearSlot(ArchiveKind::Technicians, slot);
    items = printed(model, withoutDate(), memory);
    for (const QString& item : items)
        QVERIFY2(!item.contains(QStringLiteral("Tecnico")) &&
                     !item.contains(QStringLiteral("1970")),
                 qPrintable(item));
    QVERIFY(items.contains(cross));
}

void TestModelA9Layout::category_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("cross");
    QTest::newRow("by volume") << 1 << "1 X 16,168 w2";
    QTest::newRow("not by volume") << 2 << "1 X 96,168 w2";
    QTest::newRow("variants") << 3 << "1 X 16,175 w2";
    QTest::newRow("other") << 4 << "1 X 96,175 w2";
}

// Gathers the crosses at y 168 on page 1 and any at y 175. The page filter at 168 is needed
// because page 2 prints its own cross at 16,168 for the attached calculation. Exactly the chosen
// category's cross may remain.
void TestModelA9Layout::category() {
    QFETCH(int, option);
    QFETCH(QString, cross);
    ModelA9State model;
    model.Option1 = option == 1;
    model.Option2 = option == 2;
    model.Option3 = option == 3;
    model.Option4 = option == 4;
    const QStringList items = printed(model);
    QStringList categories;
    for (const QString& item : items)
        if (item.contains(QStringLiteral(",168 w")) && item.startsWith(QStringLiteral("1 ")))
            categories << item;
        else if (item.contains(QStringLiteral(",175 w")))
            categories << item;
    QCOMPARE(categories, QStringList{cross});
}

// Two volumes, ticked codes and one typed amount. The page-2 items must come out in exactly this
// order. Volume A 1250 prints with amount 1000, and volume B 80 with 100. Both totals are
// 1000+100+100+500+150.5+100 = 1950.5, printed with a leading space, and the second total is not
// doubled. Code D is not ticked and prints nothing.
void TestModelA9Layout::codesVolumesClassesAndAmounts() {
    ModelA9State model;
    changeVolume(model, VolumeCode::A, QStringLiteral("1250"));
    changeVolume(model, VolumeCode::B, QStringLiteral("80"));
    tickCode(model, TickedCode::C, true);
    tickCode(model, TickedCode::E, true);
    changeAmount(model, 5, QStringLiteral("150.5"));
    tickCode(model, TickedCode::G, true);
    QStringList page2;
    for (const QString& item : printed(model))
        if (item.startsWith(QStringLiteral("2 ")))
            page2 << item;
    QCOMPARE(page2, (QStringList{
                        "2 T 60,38 10 1250",
                        "2 T 165,38 10 1000",
                        "2 X 101,47 w2",
                        "2 T 60,66 10 80",
                        "2 T 165,66 10 100",
                        "2 X 16,75 w2",
                        "2 X 16,87 w2",
                        "2 T 165,83.5 10 100",
                        "2 X 16,103 w2",
                        "2 T 165,99.5 10 500",
                        "2 X 16,111 w2", // code F has an amount
                        "2 T 165,107.5 10 150.5",
                        "2 X 16,119 w2",
                        "2 T 165,115.5 10 100",
                        "2 T 165,131 10  1950.5",
                        "2 X 16,149 w2",
                        "2 T 165,155 10  1950.5",
                        "2 X 16,168 w2",
                    }));
}

// Columns: whether doubling is chosen, its cross, and the due total. The total is 400 either way,
// and the due amount is 800 only when doubled.
void TestModelA9Layout::doubling_data() {
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<QString>("cross");
    QTest::addColumn<QString>("due");
    QTest::newRow("doubled") << true << "2 X 16,142 w2"
                             << "2 T 165,155 10  800";
    QTest::newRow("not doubled") << false << "2 X 16,149 w2"
                                 << "2 T 165,155 10  400";
}

// Volume A 300 gives an amount of 300, and code C adds 100, so the total at 165,131 is 400.
void TestModelA9Layout::doubling() {
    QFETCH(bool, doubled);
    QFETCH(QString, cross);
    QFETCH(QString, due);
    ModelA9State model;
    changeVolume(model, VolumeCode::A, QStringLiteral("300"));
    tickCode(model, TickedCode::C, true);
    chooseDoubling(model, doubled);
    const QStringList items = printed(model);
    QVERIFY(items.contains(QStringLiteral("2 T 165,131 10  400")));
    QVERIFY(items.contains(due));
    QCOMPARE(itemsAt(items, QStringLiteral("2 X 16,142")).size() +
                 itemsAt(items, QStringLiteral("2 X 16,149")).size(),
             1);
    QVERIFY(items.contains(cross));
}

// Check5 is set in a default state and prints the cross at 2 X 16,168; clearing it removes the
// cross.
void TestModelA9Layout::attachedCalculation() {
    ModelA9State model;
    QVERIFY(printed(model).contains(QStringLiteral("2 X 16,168 w2")));
    model.Check5 = false;
    QVERIFY(!printed(model).contains(QStringLiteral("2 X 16,168 w2")));
}

// The date printed at 30,190 on page 2 comes from the common data's load date. It prints only
// while Check1 is set.
void TestModelA9Layout::dateOnlyWhenAsked() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    QVERIFY(printed(ModelA9State{}, common).contains(QStringLiteral("2 T 30,190 10 5-3-2024")));
    common.Check1 = false;
    QVERIFY(itemsAt(printed(ModelA9State{}, common), QStringLiteral("2 T 30,190")).isEmpty());
}

// The same state is printed twice: once with the form and once on pre-printed paper through
// printPrePrinted with offsets. On paper no image is painted, but the two pages and the single
// document remain.
void TestModelA9Layout::prePrintedShiftsEveryItemAndPaintsNoImage() {
    ModelA9State model;
    changeVolume(model, VolumeCode::A, QStringLiteral("300"));
    tickCode(model, TickedCode::D, true);
    PracticeMemory memory;
    fillTechnician(memory, TechnicianSlot::StructuralDesigner, QStringLiteral("Verdi"));
    const CommonData common = CommonData::atLoad(QDate(2024, 3, 5));

    RecordingSheet withForm;
    printModelA9(withForm, model, common, memory);
    // Text offsets are positive and cross offsets negative, and every band has its own value. A
    // shift taken from the wrong band or the wrong kind therefore shows up as a mismatch.
    PrintOffsets offsets;
    offsets.textX = 1;
    offsets.textYTop = 2;
    offsets.textYMiddle = 3;
    offsets.textYBottom = 4;
    offsets.crossX = -1;
    offsets.crossYTop = -2;
    offsets.crossYMiddle = -3;
    offsets.crossYBottom = -4;
    RecordingSheet paper;
    printPrePrinted(paper, offsets, printModelA9, model, common, memory);

    QVERIFY(paper.pageImages().isEmpty());
    QCOMPARE(paper.pageCount(), 2);
    QCOMPARE(paper.documentsEnded(), 1);
    // Keeps only text and cross steps, dropping the image and page steps, so the two sheets can be
    // compared index by index.
    const auto itemsOf = [](const RecordingSheet& sheet) {
        QList<RecordingSheet::Step> items;
        for (const RecordingSheet::Step& step : sheet.steps())
            if (step.kind == RecordingSheet::Kind::Text ||
                step.kind == RecordingSheet::Kind::CrossMark)
                items << step;
        return items;
    };
    const QList<RecordingSheet::Step> original = itemsOf(withForm);
    const QList<RecordingSheet::Step> shifted = itemsOf(paper);
    QCOMPARE(shifted.size(), original.size());
    // Each shift is computed from the original item's kind and y, and added to its position. Page
    // and text must stay the same, and the item order must be kept.
    for (qsizetype i = 0; i < original.size(); ++i) {
        const RecordingSheet::Step& o = original.at(i);
        const QPointF shift = o.kind == RecordingSheet::Kind::Text
                                  ? OffsetSheet::textShift(offsets, o.at.y())
                                  : OffsetSheet::crossShift(offsets, o.at.y());
        QCOMPARE(shifted.at(i).at, o.at + shift);
        QCOMPARE(shifted.at(i).page, o.page);
        QCOMPARE(shifted.at(i).text, o.text);
    }
}

// For every layout item on both pages, the facsimile must have something at its place. A cross
// needs a frame from formBox and a non-empty caption at (5, -3.1) from the cross. A heading needs
// a rule that starts at the same x and lies strictly within 6 units below. Any other item needs a
// field at the same point at least 3 long.
void TestModelA9Layout::facsimileHasAPlaceForEveryItem() {
    for (int page = 1; page <= 2; ++page) {
        const Facsimile form = modelA9Facsimile(page);
        for (const auto& item : modelA9Items(page)) {
            const QString where =
                QStringLiteral("page %1 at %2,%3").arg(page).arg(item.at.x()).arg(item.at.y());
            if (item.kind == FormItem<ModelA9Sources>::Kind::Cross)
                QVERIFY2(form.frames.contains(formBox(item.at)) &&
                             std::any_of(form.headings.cbegin(), form.headings.cend(),
                                         [&](const Facsimile::Heading& caption) {
                                             return caption.at == item.at + QPointF(5, -3.1) &&
                                                    !caption.text.isEmpty();
                                         }),
                         qPrintable(where));
            else if (item.kind == FormItem<ModelA9Sources>::Kind::Heading)
                // The office's heading is written on a rule.
                QVERIFY2(std::any_of(form.rules.cbegin(), form.rules.cend(),
                                     [&](const QLineF& rule) {
                                         return rule.p1().x() == item.at.x() &&
                                                rule.p1().y() > item.at.y() &&
                                                rule.p1().y() < item.at.y() + 6;
                                     }),
                         qPrintable(where));
            else
                QVERIFY2(std::any_of(form.fields.cbegin(), form.fields.cend(),
                                     [&](const Facsimile::Field& field) {
                                         return field.at == item.at && field.length >= 3;
                                     }),
                         qPrintable(where));
        }
        // ModelA9PageImages is indexed from 0, so page 1 reads entry 0. Each page image must have
        // a registered facsimile.
        QVERIFY(findFacsimile(ModelA9PageImages.at(page - 1)).has_value());
    }
}

QTEST_MAIN(TestModelA9Layout)
#include "tst_modela9layout.moc"
