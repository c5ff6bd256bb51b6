// Model D on a recording sheet, page by page: which items print under which
// values, where, in which order and font; how the layout begins and ends
// alone, in a print-all run and onto pre-printed paper; and the blank-form
// facsimile that is drawn from the same tables.

#include "core/printing/facsimilebuilder.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/paintersheet.h"
#include "core/printing/recordingsheet.h"
#include "forms/d/modeldfacsimile.h"
#include "forms/d/modeldlayout.h"
#include "forms/d/modeldrules.h"
#include "support/modeldsample.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include <QRegularExpression>

#include <functional>

namespace {

// The values a layout reads, as one test row.
struct Input {
    ModelDState model;
    CommonData common;
    PracticeMemory memory;
};

// The date boxes of a common data window loaded on the 5th of March 2024.
const QDate LoadDay(2024, 3, 5);
// A fresh load prints the date as day, month and year joined by dashes without leading zeros.
// Pages 4 and 5 expect it while the date check of the common data is left ticked.
const QString LoadDate = QStringLiteral("5-3-2024");

// The model's defaults are derived from the common data, so the common data must be set first.
Input freshlyLoaded() {
    Input input;
    input.common = CommonData::atLoad(LoadDay);
    input.model = ModelDState::atLoad(input.common);
    return input;
}

// The change runs after the fresh load, so each test row differs from the defaults only by what
// its lambda sets.
Input changed(const std::function<void(Input&)>& change) {
    Input input = freshlyLoaded();
    change(input);
    return input;
}

struct Printed {
    RecordingSheet sheet;
    // The cross width is set before printing because every cross step records it. It defaults to
    // 2; fontsAndCrossWidth passes 7 and checks each cross.
    explicit Printed(const Input& input, int crossWidth = 2) {
        sheet.setCrossLineWidth(crossWidth);
        printModelD(sheet, input.model, input.common, input.memory);
    }
};

// The texts and crosses of one page of the first job: "X 10,113", "T 27,229 Pozzuoli".
QStringList pageItems(const RecordingSheet& sheet, int page) {
    // Only document 1 counts, and only crosses and texts; page images, page starts and fonts are
    // left out, so rows compare position and text in print order.
    QStringList items;
    for (const RecordingSheet::Step& step : sheet.steps()) {
        if (step.document != 1 || step.page != page)
            continue;
        if (step.kind == RecordingSheet::Kind::CrossMark)
            items << QStringLiteral("X %1,%2").arg(step.at.x()).arg(step.at.y());
        else if (step.kind == RecordingSheet::Kind::Text)
            items << QStringLiteral("T %1,%2 %3").arg(step.at.x()).arg(step.at.y()).arg(step.text);
    }
    return items;
}

QString tx(double x, double y, const QString& text) {
    return QStringLiteral("T %1,%2 %3").arg(x).arg(y).arg(text);
}

using modeldsample::fill;

// Only the surname is filled, and the expected page texts show it between two spaces, as in " Tre
// ".
void technician(Input& input, int slot, const char* surname) {
    fill(input.memory, ArchiveKind::Technicians, slot, {{"cognome", surname}});
}

void firm(Input& input, int slot) {
    fill(input.memory, ArchiveKind::Firms, slot, {{"denominazione", "Edil"}});
}

// Every annex unticked, so that page 4 shows only what a row is about.
Input withoutAnnexes(const std::function<void(Input&)>& change) {
    return changed([&](Input& input) {
        for (const ModelDFlag& check : modelDChecks())
            if (QByteArray(check.name).mid(5).toInt() >= 25)
                input.model.*check.value = false;
        change(input);
    });
}

} // namespace

// The metatype declaration lets Input be a QTest data column for the page rows.
Q_DECLARE_METATYPE(Input)

class TestModelDLayout : public QObject {
    Q_OBJECT
private slots:
    // Pages, sheets, fonts and the frame of the layout.
    void freshWindowPrintsItsDefaults_data();
    void freshWindowPrintsItsDefaults();
    void sheetsAndPageImages_data();
    void sheetsAndPageImages();
    void fontsAndCrossWidth();
    void printAllRunLeavesTheJobOpen();
    void lastPagesOpenTheirPageAndLeaveTheJob();
    void prePrintedPaperGetsTheSameItemsShifted();

    // Page by page.
    void page1_data();
    void page1();
    void page2_data();
    void page2();
    void page3_data();
    void page3();
    void page4_data();
    void page4();
    void page5_data();
    void page5();
    void secondOfASharedBlockPrintsOnAPageOfItsOwn_data();
    void secondOfASharedBlockPrintsOnAPageOfItsOwn();

    // The facsimile of the blank form.
    void facsimileHasABoxForEveryCrossAndALineForEveryText_data();
    void facsimileHasABoxForEveryCrossAndALineForEveryText();
    void dataDoNotCoverTheFormsTexts_data();
    void dataDoNotCoverTheFormsTexts();
};

// ---- Frame -------------------------------------------------------------------------

void TestModelDLayout::freshWindowPrintsItsDefaults_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("page 1: ordinary, new building, first notification, reinforced concrete")
        << 1 << QStringList{"X 10,113", "X 10,164", "X 10,188", "X 29,270"};
    QTest::newRow("page 2: class 2, the three No, private client, law 1086, empty client")
        << 2 << QStringList{"X 159,20", "X 177,25", "X 177,43",     "X 177,48",
                            "X 35,82",  "X 40,108", tx(60, 54, " ")};
    QTest::newRow("page 3: the ticked documents")
        << 3 << QStringList{"X 20,172",  "X 20,180",  "X 92,180", "X 24,201",  "X 114,201",
                            "X 24,208",  "X 114,208", "X 24,214", "X 114,214", "X 24,222",
                            "X 114,222", "X 24,230",  "X 114,242"};
    // No firm yet, so no builder's declaration is counted.
    QTest::newRow("page 4: the ticked annexes and the date")
        << 4 << QStringList{"X 15,22",  "X 104,30",           "X 15,39",
                            "X 104,39", "X 104,46",           "X 15,54",
                            "X 104,54", "X 104,63",           "X 15,73",
                            "X 15,83",  tx(35, 223, LoadDate)};
}

// A fresh window has no clients, so the layout stops after four pages.
void TestModelDLayout::freshWindowPrintsItsDefaults() {
    QFETCH(int, page);
    QFETCH(QStringList, expected);
    const Printed printed(freshlyLoaded());
    QCOMPARE(pageItems(printed.sheet, page), expected);
    QCOMPARE(printed.sheet.pageCount(), 4);
}

// Page 5 and its image ModD5.jpg are added only from two non-blank client entries on. Entries of a
// single blank do not count, so "Rossi" with two blanks still gives four pages.
void TestModelDLayout::sheetsAndPageImages_data() {
    QTest::addColumn<QStringList>("clients");
    QTest::addColumn<QStringList>("images");
    const QStringList four{"ModD1.jpg", "ModD2.jpg", "ModD3.jpg", "ModD4.jpg"};
    QTest::newRow("no client") << QStringList{} << four;
    QTest::newRow("one client") << QStringList{"Rossi   Anna   1970"} << four;
    QTest::newRow("blank entries do not count")
        << QStringList{"Rossi   Anna   1970", " ", " "} << four;
    QTest::newRow("two clients") << QStringList{"Rossi   Anna   1970", "Bianchi   Ugo   1950"}
                                 << (QStringList(four) << "ModD5.jpg");
}

void TestModelDLayout::sheetsAndPageImages() {
    QFETCH(QStringList, clients);
    QFETCH(QStringList, images);
    const Printed printed(changed([&](Input& input) {
        // Only three lists are wired, which is enough for the longest client row.
        QString* lists[] = {&input.common.Combo1, &input.common.Combo2, &input.common.Combo3};
        for (qsizetype i = 0; i < clients.size(); ++i)
            *lists[i] = clients.at(i);
    }));
    QCOMPARE(printed.sheet.pageImages(), images);
    QCOMPARE(printed.sheet.pageCount(), images.size());
    QCOMPARE(printed.sheet.documentsEnded(), 1);
    QVERIFY(!printed.sheet.documentOpen());
    // Each image is the first thing on its page.
    int page = 0;
    // page counts the images seen so far. Each image must open the next page, and every text or
    // cross must fall on the page of the last image.
    for (const RecordingSheet::Step& step : printed.sheet.steps()) {
        if (step.kind == RecordingSheet::Kind::PageImage) {
            QCOMPARE(step.page, ++page);
            QCOMPARE(step.text, images.at(page - 1));
        } else if (step.kind == RecordingSheet::Kind::Text ||
                   step.kind == RecordingSheet::Kind::CrossMark) {
            QCOMPARE(step.page, page);
        }
    }
}

void TestModelDLayout::fontsAndCrossWidth() {
    ModelDSample sample = realisticModelD();
    const Printed printed({sample.model, sample.common, sample.memory}, 7);
    int texts = 0;
    int crosses = 0;
    for (const RecordingSheet::Step& step : printed.sheet.steps()) {
        if (step.kind == RecordingSheet::Kind::CrossMark) {
            ++crosses;
            QCOMPARE(step.lineWidth, 7);
        }
        if (step.kind != RecordingSheet::Kind::Text)
            continue;
        // Only the first text is 12-point bold, the seat of the office per page1's row; every
        // later text must be 10-point regular.
        const SheetFont expected =
            texts++ == 0 ? SheetFont{12, true, false, false} : SheetFont{10, false, false, false};
        QVERIFY2(step.font == expected, qPrintable(lineOf(step)));
    }
    // Step 0 is not the page image: the first page's image is the second recorded step.
    QCOMPARE(printed.sheet.steps().at(1).text, QStringLiteral("ModD1.jpg"));
    // The sample is full enough to exceed these minimum counts, so the font and width checks cover
    // many items.
    QVERIFY(texts > 150);
    QVERIFY(crosses > 40);
}

// In a print-all run the layout neither ends the job nor closes it. A second model therefore
// continues it on pages 5 to 8, and only the explicit endDocument counts as one ended document.
void TestModelDLayout::printAllRunLeavesTheJobOpen() {
    const Input input = freshlyLoaded();
    RecordingSheet sheet;
    sheet.setPrintAllRun(true);
    printModelD(sheet, input.model, input.common, input.memory);
    QVERIFY(sheet.documentOpen());
    QCOMPARE(sheet.documentsEnded(), 0);
    QCOMPARE(sheet.pageCount(), 4);

    // The next model of the run starts on a fresh sheet of the same job.
    printModelD(sheet, input.model, input.common, input.memory);
    QCOMPARE(sheet.pageImages().at(4), QStringLiteral("ModD1.jpg"));
    const auto fifthImage = std::find_if(
        sheet.steps().cbegin(), sheet.steps().cend(), [](const RecordingSheet::Step& step) {
            return step.kind == RecordingSheet::Kind::PageImage && step.page == 5;
        });
    QVERIFY(fifthImage != sheet.steps().cend());
    QCOMPARE(fifthImage->document, 1);
    sheet.endDocument();
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageCount(), 8);
}

void TestModelDLayout::lastPagesOpenTheirPageAndLeaveTheJob() {
    const Input input = changed([](Input& in) {
        in.common.Combo1 = QStringLiteral("Rossi   Anna   1970");
        in.common.Combo2 = QStringLiteral("Bianchi   Ugo   1950");
    });
    RecordingSheet sheet;
    // A text already on the sheet plays an earlier page of the job, so lines()[0] is that text.
    sheet.textAt(10, 10, QStringLiteral("pagina 3"));
    printModelDLastPages(sheet, input.model, input.common, input.memory);
    const QStringList lines = sheet.lines();
    // The last pages open their own page (sheet page 2) before drawing ModD4. With two clients,
    // ModD5 follows on page 3, and the job stays open for the caller.
    QCOMPARE(lines.mid(1, 2), (QStringList{"2 page", "2 image ModD4.jpg"}));
    QVERIFY(lines.contains(QStringLiteral("3 image ModD5.jpg")));
    QVERIFY(sheet.documentOpen());
    QCOMPARE(sheet.documentsEnded(), 0);
}

void TestModelDLayout::prePrintedPaperGetsTheSameItemsShifted() {
    ModelDSample sample = realisticModelD();
    PrintOffsets offsets;
    // Each offset gets a different value, so a shift taken from the wrong axis or the wrong third
    // of the page changes some item.
    offsets.crossX = -1;
    offsets.crossYTop = 1;
    offsets.crossYMiddle = 2;
    offsets.crossYBottom = 3;
    offsets.textX = 4;
    offsets.textYTop = -1;
    offsets.textYMiddle = -2;
    offsets.textYBottom = -3;

    RecordingSheet withForm;
    printModelD(withForm, sample.model, sample.common, sample.memory);
    RecordingSheet paper;
    paper.setCrossLineWidth(5);
    printPrePrinted(paper, offsets, printModelD, sample.model, sample.common, sample.memory);

    QVERIFY(paper.pageImages().isEmpty());
    QCOMPARE(paper.pageCount(), withForm.pageCount());
    QCOMPARE(paper.documentsEnded(), 1);

    QList<RecordingSheet::Step> expected;
    // The expected items are the with-form steps, each moved by the shift for its own height and
    // crosses redrawn at width 5. Comparing with lineOf checks order, position and the other
    // recorded fields.
    for (RecordingSheet::Step step : withForm.steps()) {
        if (step.kind == RecordingSheet::Kind::CrossMark) {
            step.at += OffsetSheet::crossShift(offsets, step.at.y());
            step.lineWidth = 5;
        } else if (step.kind == RecordingSheet::Kind::Text) {
            step.at += OffsetSheet::textShift(offsets, step.at.y());
        } else {
            continue;
        }
        expected << step;
    }
    QList<RecordingSheet::Step> items;
    for (const RecordingSheet::Step& step : paper.steps())
        if (step.kind == RecordingSheet::Kind::CrossMark || step.kind == RecordingSheet::Kind::Text)
            items << step;
    QCOMPARE(items.size(), expected.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        QCOMPARE(lineOf(items.at(i)), lineOf(expected.at(i)));
    // "Ordinario" sits in the middle third, the seat of the office in the top one.
    const Input ordinary =
        changed([](Input& in) { in.common.cmbgenio = QStringLiteral("Napoli"); });
    RecordingSheet plain;
    printPrePrinted(plain, offsets, printModelD, ordinary.model, ordinary.common, ordinary.memory);
    // The seat "Napoli" in the top third moves from (158, 74) by textX 4 and textYTop -1 to (162,
    // 73). The "ordinary" cross in the middle third moves from (10, 113) by crossX -1 and
    // crossYMiddle 2 to (9, 115).
    QCOMPARE(pageItems(plain, 1).mid(0, 2), (QStringList{tx(162, 73, "Napoli"), "X 9,115"}));

    // In a print-all run the job stays open for the next model.
    RecordingSheet run;
    run.setPrintAllRun(true);
    printPrePrinted(run, offsets, printModelD, ordinary.model, ordinary.common, ordinary.memory);
    QVERIFY(run.documentOpen());
    QCOMPARE(run.documentsEnded(), 0);
}

// ---- Page 1 ------------------------------------------------------------------------

void TestModelDLayout::page1_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("expected");

    // These crosses follow the first-row choice on a fresh page 1. Rows that change only that
    // choice append them.
    const QStringList tail{"X 10,164", "X 10,188", "X 29,270"};
    // Each amnesty text gets a distinct value, t1 to t10, so a row shows exactly which texts its
    // measure prints.
    const auto amnestyTexts = [](Input& in) {
        QString* texts[] = {&in.model.Text1, &in.model.Text2, &in.model.Text3, &in.model.Text4,
                            &in.model.Text5, &in.model.Text6, &in.model.Text7, &in.model.Text8,
                            &in.model.Text9, &in.model.Text10};
        for (int i = 0; i < 10; ++i)
            *texts[i] = QStringLiteral("t%1").arg(i + 1);
    };

    QTest::newRow("the seat in 12 bold")
        << changed([](Input& in) { in.common.cmbgenio = QStringLiteral("Salerno"); })
        << (QStringList{tx(158, 74, "Salerno"), "X 10,113"} << tail);
    QTest::newRow("amnesty with works, report: only its own texts")
        << changed([&](Input& in) {
               amnestyTexts(in);
               clickModelDOption(in.model, 2);
               clickModelDOption(in.model, 8);
           })
        << (QStringList{"X 10,118", "X 56,118", "X 16,146", tx(95, 143, "t6"), tx(171, 143, "t7")}
            << tail);
    QTest::newRow("amnesty without works, self-report") << changed([&](Input& in) {
        amnestyTexts(in);
        clickModelDOption(in.model, 3);
        clickModelDOption(in.model, 5);
    }) << (QStringList{"X 10,118", "X 95,118", "X 16,129"} << tail);
    QTest::newRow("amnesty with testing, office's measure")
        << changed([&](Input& in) {
               amnestyTexts(in);
               clickModelDOption(in.model, 4);
               clickModelDOption(in.model, 6);
           })
        << (QStringList{"X 10,118", "X 137,118", "X 16,137", tx(135, 134, "t1"), tx(171, 134, "t2")}
            << tail);
    QTest::newRow("municipality's measure")
        << changed([&](Input& in) {
               amnestyTexts(in);
               clickModelDOption(in.model, 2);
               clickModelDOption(in.model, 7);
           })
        << (QStringList{"X 10,118", "X 56,118", "X 16,141", tx(87, 139, "t3"), tx(137, 139, "t4"),
                        tx(171, 139, "t5")}
            << tail);
    QTest::newRow("judgement") << changed([&](Input& in) {
        amnestyTexts(in);
        clickModelDOption(in.model, 2);
        clickModelDOption(in.model, 9);
    })
                               << (QStringList{"X 10,118", "X 56,118", "X 16,150",
                                               tx(63, 147, "t8"), tx(105, 147, "t9"),
                                               tx(131, 147, "t10")}
                                   << tail);
    // With amnesty chosen but no measure option, only the two amnesty crosses print.
    QTest::newRow("amnesty, no measure chosen")
        << changed([](Input& in) { clickModelDOption(in.model, 2); })
        << (QStringList{"X 10,118", "X 56,118"} << tail);
    QTest::newRow("ordinary with a measure still selected prints no measure")
        << changed([&](Input& in) {
               amnestyTexts(in);
               // Option8 is set directly, without clickModelDOption, so "ordinary" stays chosen.
               // The measure must not print, because it depends on the amnesty choice.
               in.model.Option8 = true;
           })
        << (QStringList{"X 10,113"} << tail);
    // Option 11 prints all three sub-case crosses at y 180. Option 13 with only Check2 prints just
    // the middle one, at x 135.
    QTest::newRow("adjustment with its three sub-cases") << changed([](Input& in) {
        clickModelDOption(in.model, 11);
        in.model.Check1 = in.model.Check2 = in.model.Check3 = true;
    }) << QStringList{"X 10,113",  "X 10,169",  "X 55,173", "X 88,180",
                      "X 135,180", "X 171,180", "X 10,188", "X 29,270"};
    QTest::newRow("improvement") << changed([](Input& in) {
        clickModelDOption(in.model, 12);
    }) << QStringList{"X 10,113", "X 10,169", "X 88,173", "X 10,188", "X 29,270"};
    QTest::newRow("repair, enlargement") << changed([](Input& in) {
        clickModelDOption(in.model, 13);
        in.model.Check2 = true;
    }) << QStringList{"X 10,113", "X 10,169", "X 126,173", "X 135,180", "X 10,188", "X 29,270"};
    // The sub-case checks print only under an option with sub-cases; under "new building" they are
    // ignored.
    QTest::newRow("new building with sub-cases still ticked prints none")
        << changed([](Input& in) { in.model.Check1 = in.model.Check2 = in.model.Check3 = true; })
        << (QStringList{"X 10,113"} << tail);

    const auto variantTexts = [](Input& in) {
        in.model.Text12 = QStringLiteral("01/02/2024");
        in.model.Text13 = QStringLiteral("2019/12");
        in.common.txtnprec1 = QStringLiteral("p1");
        in.common.txtnprec2 = QStringLiteral("p2");
        in.common.txtnprec3 = QStringLiteral("p3");
        in.common.txtnprec4 = QStringLiteral("p4");
    };
    // The measures and the earlier-practice numbers print the same way for both variant options,
    // 15 and 16.
    const QStringList measures{tx(93, 206, "2019/12"), tx(140, 210, "p1"), tx(45, 214, "p2"),
                               tx(95, 214, "p3"), tx(140, 214, "p4")};
    QTest::newRow("variant produced spontaneously") << changed([&](Input& in) {
        variantTexts(in);
        clickModelDOption(in.model, 15);
    }) << (QStringList{"X 10,113", "X 10,164", "X 77,188", "X 98,200"} << measures << "X 29,270");
    QTest::newRow("variant requested by the office")
        << changed([&](Input& in) {
               variantTexts(in);
               // A non-empty protocol in Text11 turns the spontaneous cross at (98, 200) into the
               // office-request cross at (53, 204). It also prints the protocol and the Text12
               // date.
               in.model.Text11 = QStringLiteral("777");
               clickModelDOption(in.model, 15);
           })
        << (QStringList{"X 10,113", "X 10,164", "X 77,188", "X 53,204", tx(135, 201, "777"),
                        tx(170, 201, "01/02/2024")}
            << measures << "X 29,270");
    QTest::newRow("integration with a protocol of blanks: it counts as filled")
        << changed([&](Input& in) {
               variantTexts(in);
               // A protocol of blanks is not trimmed: it still counts as filled and prints as "
               // ".
               in.model.Text11 = QStringLiteral("  ");
               clickModelDOption(in.model, 16);
           })
        << (QStringList{"X 10,113", "X 10,164", "X 129,188", "X 53,204", tx(135, 201, "  "),
                        tx(170, 201, "01/02/2024")}
            << measures << "X 29,270");
    // Under "first notification" the variant texts left over from another choice print nothing.
    QTest::newRow("first notification with stale variant texts") << changed([&](Input& in) {
        variantTexts(in);
        in.model.Text11 = QStringLiteral("777");
    }) << (QStringList{"X 10,113"} << tail);

    QTest::newRow("site and land register") << changed([](Input& in) {
        CommonData& c = in.common;
        c.txtcomune = "Pozzuoli";
        c.txtcap = "80078";
        c.txtoggetto = "Nuova villetta";
        c.txtvia = "Via Napoli 1";
        // Filling the land register adds the cross at (47, 245) after its numbers; the urban
        // register rows below have their own cross at (13, 254).
        c.txtf1 = "12";
        c.txtp1 = "345";
        c.txtp2 = "346";
    })
                                            << QStringList{"X 10,113",
                                                           "X 10,164",
                                                           "X 10,188",
                                                           tx(27, 229, "Pozzuoli"),
                                                           tx(168, 229, "80078"),
                                                           tx(31, 233, "Nuova villetta"),
                                                           tx(50, 237, "Via Napoli 1"),
                                                           tx(82, 241, "12"),
                                                           tx(112, 241, "345"),
                                                           tx(112, 245, "346"),
                                                           "X 47,245",
                                                           "X 29,270"};
    QTest::newRow("second land-register sheet alone") << changed([](Input& in) {
        in.common.txtf2 = "9";
    }) << QStringList{"X 10,113", "X 10,164", "X 10,188", tx(82, 245, "9"), "X 47,245", "X 29,270"};
    QTest::newRow("urban register only: its cross only") << changed([](Input& in) {
        CommonData& c = in.common;
        c.txtf3 = "7";
        c.txtp3 = "1021";
        c.txts1 = "3";
        c.txts2 = "4";
    }) << QStringList{"X 10,113",        "X 10,164",          "X 10,188",
                      tx(66, 250, "7"),  tx(95, 250, "1021"), tx(109, 250, "3"),
                      tx(109, 254, "4"), "X 13,254",          "X 29,270"};
    QTest::newRow("both registers, second rows") << changed([](Input& in) {
        in.common.txtf2 = "1";
        in.common.txtf4 = "2";
        in.common.txtp4 = "3";
    }) << QStringList{"X 10,113",       "X 10,164", "X 10,188", tx(82, 245, "1"), tx(66, 254, "2"),
                      tx(95, 254, "3"), "X 47,245", "X 13,254", "X 29,270"};

    // The first three default crosses stay and the chosen structure's cross replaces the default
    // at (29, 270). The init-capture copies option, since a structured binding cannot be captured
    // directly in C++17.
    for (const auto& [option, cross] :
         {std::pair{17, "X 120,266"}, std::pair{18, "X 160,266"}, std::pair{20, "X 66,270"},
          std::pair{21, "X 120,270"}, std::pair{22, "X 160,270"}})
        QTest::addRow("structure option %d", option)
            << changed([option = option](Input& in) { clickModelDOption(in.model, option); })
            << QStringList{"X 10,113", "X 10,164", "X 10,188", QString::fromLatin1(cross)};
    // A structure given in words moves the cross to (29, 275) and prints the text at (65, 271).
    QTest::newRow("another structure in words")
        << changed([](Input& in) {
               changeModelDText14(in.model, QStringLiteral("Acciaio e legno lamellare"));
           })
        << QStringList{"X 10,113", "X 10,164", "X 10,188", "X 29,275",
                       tx(65, 271, "Acciaio e legno lamellare")};
}

void TestModelDLayout::page1() {
    QFETCH(Input, input);
    QFETCH(QStringList, expected);
    const Printed printed(input);
    QCOMPARE(pageItems(printed.sheet, 1), expected);
}

// ---- Page 2 ------------------------------------------------------------------------

void TestModelDLayout::page2_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("expected");
    // An unnamed client: a blank as name and no birth date.
    const QStringList emptyClient{tx(60, 54, " ")};

    QTest::newRow("class 1, consolidation, both interests, public client, no law 1086")
        << changed([](Input& in) {
               for (int option : {23, 26, 28, 30, 34})
                   clickModelDOption(in.model, option);
               // Check4 is cleared so the law-1086 cross at (40, 108) is left out of this row.
               in.model.Check4 = false;
           })
        << (QStringList{"X 138,20", "X 159,25", "X 159,43", "X 159,48", "X 35,87"} << emptyClient);
    QTest::newRow("class 3, constructor")
        << changed([](Input& in) {
               clickModelDOption(in.model, 25);
               clickModelDOption(in.model, 33);
           })
        << (QStringList{"X 177,20", "X 177,25", "X 177,43", "X 177,48", "X 85,82", "X 40,108"}
            << emptyClient);
    // Texts for the client and technicians 3 and 7 are expected after all crosses, including the
    // one at (10, 170). pageItems keeps print order, so the order is checked too.
    QTest::newRow("tester appointed by the office; client and technicians after the crosses")
        << changed([](Input& in) {
               clickModelDOption(in.model, 35);
               fill(in.memory, ArchiveKind::Clients, 1, {{"cognome", "Verdi"}, {"nome", "Ugo"}});
               technician(in, 3, "Tre");
               technician(in, 7, "Sette");
           })
        << QStringList{"X 159,20",
                       "X 177,25",
                       "X 177,43",
                       "X 177,48",
                       "X 85,87",
                       "X 40,108",
                       tx(60, 54, "Verdi Ugo"),
                       "X 10,170",
                       tx(96, 165, " Tre "),
                       tx(96, 253, " Sette ")};
}

void TestModelDLayout::page2() {
    QFETCH(Input, input);
    QFETCH(QStringList, expected);
    const Printed printed(input);
    QCOMPARE(pageItems(printed.sheet, 2), expected);
}

// ---- Page 3 ------------------------------------------------------------------------

void TestModelDLayout::page3_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("expected");

    // Texts 15 to 25 get "t15" to "t25", which makes each box's text name its own field.
    const auto allTexts = [](Input& in) {
        QString* texts[] = {&in.model.Text15, &in.model.Text16, &in.model.Text17, &in.model.Text18,
                            &in.model.Text19, &in.model.Text20, &in.model.Text21, &in.model.Text22,
                            &in.model.Text23, &in.model.Text24, &in.model.Text25};
        for (int i = 0; i < 11; ++i)
            *texts[i] = QStringLiteral("t%1").arg(i + 15);
    };
    QTest::newRow("every document ticked and every box filled") << changed([&](Input& in) {
        allTexts(in);
        // Checks 5 to 22 are the documents of page 3, ticked here together with their numbers of
        // sheets.
        for (const ModelDFlag& check : modelDChecks()) {
            const int number = QByteArray(check.name).mid(5).toInt();
            if (number >= 5 && number <= 22)
                in.model.*check.value = true;
        }
    }) << QStringList{"X 20,172",          "X 20,180",          "X 20,186",
                      tx(52, 183, "t15"),  "X 92,172",          "X 92,180",
                      tx(173, 176, "t17"), "X 92,186",          tx(125, 183, "t16"),
                      "X 24,201",          "X 114,201",         "X 24,208",
                      "X 114,208",         "X 24,214",          "X 114,214",
                      tx(173, 210, "t20"), "X 24,222",          tx(80, 217, "t21"),
                      "X 114,222",         tx(172, 217, "t22"), "X 24,230",
                      "X 114,230",         "X 24,242",          "X 114,242",
                      "X 24,250",          tx(55, 246, "t18"),  "X 114,250",
                      tx(149, 246, "t19"), tx(42, 255, "t23"),  tx(89, 255, "t24"),
                      tx(89, 260, "t25")};
    QTest::newRow("numbers of sheets only with their document; totals always")
        << changed([&](Input& in) {
               allTexts(in);
               in.model.Text15.clear();
               in.model.Text16.clear();
               in.model.Text18.clear();
               in.model.Text19.clear();
               // With the document checks from 1 to 22 cleared, only the three totals t23, t24 and
               // t25 print. Their text boxes are never conditioned on a check.
               for (const ModelDFlag& check : modelDChecks())
                   if (QByteArray(check.name).mid(5).toInt() <= 22)
                       in.model.*check.value = false;
           })
        << QStringList{tx(42, 255, "t23"), tx(89, 255, "t24"), tx(89, 260, "t25")};
    // Firm 2 and technician 8, whose role cmbinc1 names, print before any page-3 cross.
    QTest::newRow("firms and further technicians come first") << changed([](Input& in) {
        for (const ModelDFlag& check : modelDChecks())
            in.model.*check.value = false;
        firm(in, 2);
        technician(in, 8, "Otto");
        in.common.cmbinc1 = QStringLiteral("Geologo");
    }) << QStringList{tx(20, 116, "Edil"), tx(25, 48, "Geologo"), tx(96, 48, " Otto ")};
}

void TestModelDLayout::page3() {
    QFETCH(Input, input);
    QFETCH(QStringList, expected);
    const Printed printed(input);
    QCOMPARE(pageItems(printed.sheet, 3), expected);
}

// ---- Page 4 ------------------------------------------------------------------------

void TestModelDLayout::page4_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("expected");
    const QString date = tx(35, 223, LoadDate);

    // Every check is ticked. Sixteen annex crosses in two columns print in row order, then the
    // other annex text and the date.
    QTest::newRow("every annex, another annex with its text") << changed([](Input& in) {
        for (const ModelDFlag& check : modelDChecks())
            in.model.*check.value = true;
        in.model.Text26 = QStringLiteral("Visura");
    })
                                                              << QStringList{"X 15,22",
                                                                             "X 104,22",
                                                                             "X 15,30",
                                                                             "X 104,30",
                                                                             "X 15,39",
                                                                             "X 104,39",
                                                                             "X 15,46",
                                                                             "X 104,46",
                                                                             "X 15,54",
                                                                             "X 104,54",
                                                                             "X 15,63",
                                                                             "X 104,63",
                                                                             "X 15,73",
                                                                             "X 104,73",
                                                                             "X 15,83",
                                                                             "X 104,83",
                                                                             tx(119, 79, "Visura"),
                                                                             date};
    // The count at (92, 38) adds the designer in slot 1 to each further technician whose role is
    // exactly "Rilevatore architettonico". Slot 8 is matched by cmbinc1 and slot 9 by cmbinc2.
    QTest::newRow("designer and a further surveyor: 2") << withoutAnnexes([](Input& in) {
        technician(in, 1, "Uno");
        technician(in, 8, "Otto");
        in.common.cmbinc1 = QStringLiteral("Rilevatore architettonico");
    }) << QStringList{tx(92, 38, "2"), date};
    QTest::newRow("the same with slot 8 empty: 1") << withoutAnnexes([](Input& in) {
        technician(in, 1, "Uno");
        in.common.cmbinc1 = QStringLiteral("Rilevatore architettonico");
    }) << QStringList{tx(92, 38, "1"), date};
    // Surveyor slot 2 and further slots 8 and 9 with architectural roles count to 3.
    QTest::newRow("surveyor and two further architectural designers: 3")
        << withoutAnnexes([](Input& in) {
               technician(in, 2, "Due");
               technician(in, 8, "Otto");
               technician(in, 9, "Nove");
               in.common.cmbinc1 = QStringLiteral("Progettista architettonico");
               in.common.cmbinc2 = QStringLiteral("Rilevatore architettonico");
           })
        << QStringList{tx(92, 38, "3"), date};
    QTest::newRow("roles are compared exactly") << withoutAnnexes([](Input& in) {
        technician(in, 1, "Uno");
        technician(in, 8, "Otto");
        // A role differing only in case does not match, so slot 8 is not counted and the total
        // stays 1.
        in.common.cmbinc1 = QStringLiteral("progettista architettonico");
    }) << QStringList{tx(92, 38, "1"), date};
    // The structural count at (182, 36) adds slot 3 to the further structural designer in slot 9.
    QTest::newRow("structural designer and a further one: 2") << withoutAnnexes([](Input& in) {
        technician(in, 3, "Tre");
        technician(in, 9, "Nove");
        in.common.cmbinc2 = QStringLiteral("Progettista strutturale");
    }) << QStringList{tx(182, 36, "2"), date};
    QTest::newRow("checker only, no firm: no builder's declaration counted")
        << withoutAnnexes([](Input& in) { technician(in, 4, "Quattro"); })
        << QStringList{tx(92, 44, "1"), date};
    // A further technician with the checker's role counts only when checker slot 4 is filled;
    // otherwise nothing prints at (92, 44).
    QTest::newRow("a further checker without the checker's slot prints nothing")
        << withoutAnnexes([](Input& in) {
               technician(in, 8, "Otto");
               in.common.cmbinc1 = QStringLiteral("Verificatore strutturale");
           })
        << QStringList{date};
    // The firm count at (182, 28) counts filled firm slots. Firm 2 alone gives 1.
    QTest::newRow("second firm only: 1")
        << withoutAnnexes([](Input& in) { firm(in, 2); }) << QStringList{tx(182, 28, "1"), date};
    QTest::newRow("both firms: 2") << withoutAnnexes([](Input& in) {
        firm(in, 1);
        firm(in, 2);
    }) << QStringList{tx(182, 28, "2"), date};
    QTest::newRow("date not wanted")
        << withoutAnnexes([](Input& in) { in.common.Check1 = false; }) << QStringList{};
    // The typed day, month and year are joined with dashes without checking the date, so
    // 31-02-2024 prints as is.
    QTest::newRow("date as typed") << withoutAnnexes([](Input& in) {
        in.common.txtgiorno = "31";
        in.common.txtmese = "02";
        in.common.txtanno = "2024";
    }) << QStringList{tx(35, 223, "31-02-2024")};
    QTest::newRow("one client") << withoutAnnexes([](Input& in) {
        // One client in Combo4 gives a count of 1 at (92, 81). It follows the date, so the client
        // count prints last on page 4.
        in.common.Combo4 = QStringLiteral("Rossi   Anna   1970");
    }) << QStringList{date, tx(92, 81, "1")};

    // There are six delegate entries with one cross each. Collection crosses sit 67 mm below the
    // delivery ones; for example, entry 0 is (16, 104) for delivery and (16, 171) for collection.
    const QList<QPointF> delivery{{16, 104},  {77, 104}, {132, 104},
                                  {154, 104}, {16, 108}, {77, 108}};
    for (int entry = 0; entry < 6; ++entry) {
        const QPointF at = delivery.at(entry);
        QTest::addRow("delivery: %s", qPrintable(modelDDelegates().at(entry)))
            << withoutAnnexes([entry](Input& in) { in.model.Combo1 = modelDDelegates().at(entry); })
            << QStringList{QStringLiteral("X %1,%2").arg(at.x()).arg(at.y()), date};
        QTest::addRow("collection: %s", qPrintable(modelDDelegates().at(entry)))
            << withoutAnnexes([entry](Input& in) { in.model.Combo2 = modelDDelegates().at(entry); })
            << QStringList{QStringLiteral("X %1,%2").arg(at.x()).arg(at.y() + 67), date};
    }
    // BlankEntry in both delegate lists prints no delivery or collection cross.
    QTest::newRow("delegates left on the blank entry")
        << withoutAnnexes([](Input& in) { in.model.Combo1 = in.model.Combo2 = BlankEntry; })
        << QStringList{date};
}

void TestModelDLayout::page4() {
    QFETCH(Input, input);
    QFETCH(QStringList, expected);
    const Printed printed(input);
    QCOMPARE(pageItems(printed.sheet, 4), expected);
}

// ---- Page 5 ------------------------------------------------------------------------

void TestModelDLayout::page5_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("clientCount");
    QTest::addColumn<QStringList>("expected");

    // The seat and clients 1 and 3 of the archive are shared by the rows. A list that names a
    // client selects the archive slot of that list's number.
    const auto clients = [](Input& in) {
        in.common.cmbgenio = QStringLiteral("Caserta");
        fill(in.memory, ArchiveKind::Clients, 1, {{"cognome", "Primo"}, {"nome", "A"}});
        fill(in.memory, ArchiveKind::Clients, 3, {{"cognome", "Terzo"}, {"nome", "C"}});
    };
    // The chosen clients are listed, not the empty slot of the list left blank
    // between them (which would leave the third client out of the form).
    QTest::newRow("clients in Combo1 and Combo3: slots 1 and 3, no empty block")
        << changed([&](Input& in) {
               clients(in);
               in.common.Combo1 = QStringLiteral("Primo   A   1950");
               in.common.Combo2 = BlankEntry;
               in.common.Combo3 = QStringLiteral("Terzo   C   1960");
           })
        << 2
        << QStringList{tx(160, 13, "Caserta"), tx(60, 69, "Primo A"), tx(60, 93, "Terzo C"),
                       tx(30, 250, LoadDate)};
    QTest::newRow("clients in Combo2 and Combo7")
        << changed([&](Input& in) {
               clients(in);
               // Only Combo2 and Combo7 are set here, so archive slots 1 and 3, though filled, are
               // not listed. Slots 2 and 7 fill the first two blocks in order.
               fill(in.memory, ArchiveKind::Clients, 2, {{"cognome", "Secondo"}, {"nome", "B"}});
               fill(in.memory, ArchiveKind::Clients, 7, {{"cognome", "Settimo"}, {"nome", "G"}});
               in.common.Combo2 = QStringLiteral("Secondo   B   1955");
               in.common.Combo7 = QStringLiteral("Settimo   G   1970");
           })
        << 2
        << QStringList{tx(160, 13, "Caserta"), tx(60, 69, "Secondo B"), tx(60, 93, "Settimo G"),
                       tx(30, 250, LoadDate)};
    // Client 2 has no archive entry, so its block prints a blank name. With the date check
    // cleared, no date ends page 5.
    QTest::newRow("three clients, no date") << changed([&](Input& in) {
        clients(in);
        in.common.Check1 = false;
        in.common.Combo1 = QStringLiteral("Primo   A   1950");
        in.common.Combo2 = QStringLiteral("Secondo   B   1955");
        in.common.Combo3 = QStringLiteral("Terzo   C   1960");
    }) << 3
                                            << QStringList{tx(160, 13, "Caserta"),
                                                           tx(60, 69, "Primo A"), tx(60, 93, " "),
                                                           tx(60, 119, "Terzo C")};
}

void TestModelDLayout::page5() {
    QFETCH(Input, input);
    QFETCH(int, clientCount);
    QFETCH(QStringList, expected);
    const Printed printed(input);
    QCOMPARE(pageItems(printed.sheet, 5), expected);
    // Page 4 gives the same count of clients that page 5 lists.
    QVERIFY(pageItems(printed.sheet, 4).contains(tx(92, 81, QString::number(clientCount))));
    QCOMPARE(printed.sheet.pageCount(), 5);
}

// ---- Further technicians -------------------------------------------------------------

void TestModelDLayout::secondOfASharedBlockPrintsOnAPageOfItsOwn_data() {
    QTest::addColumn<QList<int>>("technicianSlots");
    QTest::addColumn<bool>("twoClients");
    QTest::addColumn<QStringList>("onPage2");
    QTest::addColumn<QStringList>("onFurtherPage");
    // Slots 1 and 2 share a block of page 2, and so do slots 3 and 4.
    QTest::newRow("surveyor alone keeps the block")
        << QList<int>{2} << false << QStringList{"Due"} << QStringList{};
    QTest::newRow("designer and surveyor")
        << QList<int>{1, 2} << false << QStringList{"Uno"} << QStringList{"Due"};
    QTest::newRow("structural designer and checker, after the clients' page")
        << QList<int>{3, 4} << true << QStringList{"Tre"} << QStringList{"Quattro"};
    QTest::newRow("both pairs") << QList<int>{1, 2, 3, 4} << false << QStringList{"Uno", "Tre"}
                                << QStringList{"Due", "Quattro"};
}

void TestModelDLayout::secondOfASharedBlockPrintsOnAPageOfItsOwn() {
    QFETCH(QList<int>, technicianSlots);
    QFETCH(bool, twoClients);
    QFETCH(QStringList, onPage2);
    QFETCH(QStringList, onFurtherPage);
    // The names are indexed by slot; index 0 is empty, so it matches no item and fills no slot.
    const QByteArray names[] = {"", "Uno", "Due", "Tre", "Quattro"};
    const Printed printed(changed([&](Input& input) {
        for (const int slot : technicianSlots)
            technician(input, slot, names[slot].constData());
        if (twoClients) {
            input.common.Combo1 = QStringLiteral("Rossi   Anna   1970");
            input.common.Combo2 = QStringLiteral("Bianchi   Ugo   1950");
        }
    }));
    QStringList images{"ModD1.jpg", "ModD2.jpg", "ModD3.jpg", "ModD4.jpg"};
    if (twoClients)
        images << "ModD5.jpg";
    // A moved technician adds ModD6.jpg as the last page, after ModD5.jpg when there are two
    // clients.
    if (!onFurtherPage.isEmpty())
        images << "ModD6.jpg";
    QCOMPARE(printed.sheet.pageImages(), images);

    const auto surnamesOn = [&](int page) {
        QStringList surnames;
        // A technician text ends in the surname followed by a space, so only those items are
        // collected, in print order.
        for (const QString& item : pageItems(printed.sheet, page))
            for (const QByteArray& name : names)
                if (!name.isEmpty() &&
                    item.endsWith(QLatin1Char(' ') + QLatin1String(name) + QLatin1Char(' ')))
                    surnames << QString::fromLatin1(name);
        return surnames;
    };
    // Each person once, readable: never two blocks at one place.
    QCOMPARE(surnamesOn(2), onPage2);
    if (onFurtherPage.isEmpty())
        return;
    const int further = int(images.size());
    QCOMPARE(surnamesOn(further), onFurtherPage);
    // Each moved person's role is crossed beside their block.
    const QStringList items = pageItems(printed.sheet, further);
    // Every cross on the further page is the role cross of a moved person, so the number of
    // crosses equals the number of people moved.
    QCOMPARE(items.filter(QRegularExpression(QStringLiteral("^X "))).size(), onFurtherPage.size());
}

// ---- Facsimile ---------------------------------------------------------------------

namespace {

Input sampleVariant(const QString& name) {
    ModelDSample sample = realisticModelD();
    Input input{sample.model, sample.common, sample.memory};
    // Each variant starts from the same realistic sample and changes the choices that put texts
    // and crosses on other rows of the form.
    if (name == QStringLiteral("other choices")) {
        // The other boxes of every row: municipality's measure, report and
        // judgement are on other rows of the amnesty frame.
        clickModelDOption(input.model, 7);
        input.model.Text3 = QStringLiteral("Ordinanza sindacale");
        input.model.Text4 = QStringLiteral("123/2022");
        input.model.Text5 = QStringLiteral("01/06/2022");
        input.model.Text11.clear();
        changeModelDText14(input.model, QStringLiteral("Muratura e acciaio"));
        technician(input, 2, "Rossi");
        technician(input, 4, "Iovine");
        input.common.Combo4 = QStringLiteral("a");
        input.common.Combo5 = QStringLiteral("b");
        input.common.Combo6 = QStringLiteral("c");
        input.common.Combo7 = QStringLiteral("d");
        // Clients 4 to 7 are filled in the archive and named in lists 4 to 7, so the client blocks
        // further down the form print too.
        for (int slot = 4; slot <= 7; ++slot)
            modeldsample::client(input.memory, slot, "Cuomo", "Ciro", "ciro@pec.it",
                                 "ciro@mail.it");
    } else if (name == QStringLiteral("report")) {
        clickModelDOption(input.model, 8);
        input.model.Text6 = QStringLiteral("Polizia municipale");
        input.model.Text7 = QStringLiteral("02/03/2022");
    } else if (name == QStringLiteral("judgement")) {
        clickModelDOption(input.model, 9);
        input.model.Text8 = QStringLiteral("Napoli Nord");
        input.model.Text9 = QStringLiteral("456/2021");
        input.model.Text10 = QStringLiteral("15/10/2021");
    }
    return input;
}

// Millimetres of texts as the printer sets them (at the resolution it prints at).
struct Measure {
    QImage device;
    Measure()
        : device(1, 1, QImage::Format_RGB32) {
        // Font metrics are taken at the printer's resolution, given in dots per inch. Dividing by
        // 0.0254 converts it to dots per metre; for example, 600 dpi gives about 23622.
        device.setDotsPerMeterX(qRound(PainterSheet::Resolution / 0.0254));
        device.setDotsPerMeterY(qRound(PainterSheet::Resolution / 0.0254));
    }
    QFontMetricsF metrics(double size, bool bold) {
        QFont font(SheetFontFamily);
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(size);
        font.setBold(bold);
        return QFontMetricsF(font, &device);
    }
    // The area the letters of a text cover: from a little below the top of
    // its line (no capital reaches the full ascent) to the bottom of the
    // descenders.
    QRectF letters(QPointF topLeft, const QString& text, double size, bool bold) {
        // mm is the size of one dot in millimetres. The tight box is measured from the baseline,
        // so ascent plus its top gives the ink's offset below the line's top.
        const QFontMetricsF m = metrics(size, bold);
        const double mm = 25.4 / PainterSheet::Resolution;
        const QRectF ink = m.tightBoundingRect(text);
        return QRectF(topLeft.x() + ink.left() * mm, topLeft.y() + (m.ascent() + ink.top()) * mm,
                      ink.width() * mm, ink.height() * mm);
    }
};

} // namespace

void TestModelDLayout::facsimileHasABoxForEveryCrossAndALineForEveryText_data() {
    QTest::addColumn<QString>("variant");
    for (const char* name : {"realistic", "other choices", "report", "judgement"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestModelDLayout::facsimileHasABoxForEveryCrossAndALineForEveryText() {
    QFETCH(QString, variant);
    const Input input = sampleVariant(variant);
    const Printed printed(input);
    for (const RecordingSheet::Step& step : printed.sheet.steps()) {
        // Each step is checked against the facsimile of its own page.
        const Facsimile form = modelDFacsimile(step.page);
        const QString where = lineOf(step);
        if (step.kind == RecordingSheet::Kind::CrossMark) {
            // A cross must sit exactly on a frame that formBox builds from the same point.
            QVERIFY2(form.frames.contains(formBox(step.at)), qPrintable(where));
        } else if (step.kind == RecordingSheet::Kind::Text) {
            const bool onField = std::any_of(form.fields.cbegin(), form.fields.cend(),
                                             [&](const Facsimile::Field& field) {
                                                 // A text must start exactly at a field at least
                                                 // three characters long, or at the left end of a
                                                 // heading rule.
                                                 return field.at == step.at && field.length >= 3;
                                             });
            const bool onHeadingLine =
                std::any_of(form.rules.cbegin(), form.rules.cend(),
                            [&](const QLineF& rule) { return rule.p1().x() == step.at.x(); });
            QVERIFY2(onField || onHeadingLine, qPrintable(where));
        }
    }
}

void TestModelDLayout::dataDoNotCoverTheFormsTexts_data() {
    // The same four sample variants are reused.
    facsimileHasABoxForEveryCrossAndALineForEveryText_data();
}

void TestModelDLayout::dataDoNotCoverTheFormsTexts() {
    QFETCH(QString, variant);
    const Input input = sampleVariant(variant);
    const Printed printed(input);
    Measure measure;

    // The form's own texts on each page: captions, labels, headings.
    QList<QList<QPair<QRectF, QString>>> formTexts(ModelDPageCount + 1);
    for (int page = 1; page <= ModelDPageCount; ++page) {
        const Facsimile form = modelDFacsimile(page);
        for (const Facsimile::Heading& heading : form.headings)
            formTexts[page] << qMakePair(
                measure.letters(heading.at, heading.text, heading.pointSize, heading.bold),
                heading.text);
        const double dataAscent =
            measure.metrics(10, false).ascent() * 25.4 / PainterSheet::Resolution;
        const double labelAscent =
            measure.metrics(8, false).ascent() * 25.4 / PainterSheet::Resolution;
        for (const Facsimile::Field& field : form.fields) {
            if (field.label.isEmpty())
                continue;
            const double width = measure.metrics(8, false).horizontalAdvance(field.label) * 25.4 /
                                 PainterSheet::Resolution;
            // A label ends 1 mm before its field, and its baseline is aligned with the 10-point
            // data text. The label's top therefore sits lower by the difference between the two
            // ascents.
            const QPointF top(field.at.x() - 1 - width, field.at.y() + dataAscent - labelAscent);
            formTexts[page] << qMakePair(measure.letters(top, field.label, 8, false), field.label);
        }
        // Only frames of exactly FormBoxSide count as boxes that a text must not cover.
        for (const QRectF& frame : form.frames)
            if (frame.width() == FormBoxSide)
                formTexts[page] << qMakePair(frame, QStringLiteral("a box"));
    }

    for (const RecordingSheet::Step& step : printed.sheet.steps()) {
        // Texts made only of blanks have no ink to cover anything, so they are skipped.
        if (step.kind != RecordingSheet::Kind::Text || step.text.trimmed().isEmpty())
            continue;
        const QRectF data =
            measure.letters(step.at, step.text, step.font.pointSize, step.font.bold);
        for (const auto& [rect, text] : formTexts.at(step.page)) {
            const QRectF both = data.intersected(rect);
            // Overlaps thinner than 0.2 mm in either direction are tolerated; anything larger
            // names the page, the data and the form text it covers.
            QVERIFY2(both.width() < 0.2 || both.height() < 0.2,
                     qPrintable(QStringLiteral("page %1: \"%2\" covers \"%3\"")
                                    .arg(step.page)
                                    .arg(step.text, text)));
        }
    }
}

QTEST_MAIN(TestModelDLayout)
#include "tst_modeldlayout.moc"
