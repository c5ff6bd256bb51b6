/*
 * Exercises the printing sheet through RecordingSheet, which logs each drawing step as a text line
 * (mostly prefixed by its page number) and keeps the steps themselves, so each test drives a model
 * routine and compares that log. Two helper models stand in for real layouts: one draws a single
 * page, the other spans three pages with a nested beginLayout and a single endLayout. Later tests
 * wrap the recording sheet in OffsetSheet to check shifts by page third and the absence of images.
 * Others chain models through runPrintAll in one job, and check how text is shrunk and then
 * condensed to fit a registered facsimile line.
 */
#include "core/printing/facsimilebuilder.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/printjob.h"
#include "core/printing/recordingsheet.h"
#include "support/tempappdir.h"

#include <QTest>

namespace {

// A one-page model in the manner of the layouts: heading, a cross, a text.
void onePageModel(Sheet& sheet, const QString& image, const QString& heading) {
    // An empty image, as trailingPageOfARunIsNotPrinted passes, opens the page without logging any
    // image line.
    sheet.beginLayout(image);
    sheet.headingAt(160, 10, heading);
    sheet.crossMark(16, 168);
    sheet.textAt(27, 74, QStringLiteral("Avellino"));
    sheet.endLayout();
}

// A model of several pages, as Model D: first page, next pages, then a
// routine of its own for the last pages, then EndLayout.
void threePageModel(Sheet& sheet) {
    sheet.beginLayout(QStringLiteral("A1.jpg"));
    sheet.headingAt(158, 74, QStringLiteral("Napoli"));
    // Starts page 2 and logs its image, so the cross below is logged on page 2 with the default
    // width w2.
    sheet.nextPage(QStringLiteral("A2.jpg"));
    sheet.crossMark(138, 20);
    // The last-pages routine opens its frame without image and starts with
    // a new page.
    sheet.beginLayout();
    // The nested beginLayout above adds no page of its own, since page 3 appears only at the
    // nextPage below. These two setFont calls leave 10 regular in force, so "fine" is logged at
    // 10.
    sheet.setFont(12, true);
    sheet.setFont(10);
    sheet.nextPage(QStringLiteral("A3.jpg"));
    sheet.textAt(20, 30, QStringLiteral("fine"));
    // The model's only endLayout. Outside a print-all run it ends the whole document despite the
    // two beginLayout calls.
    sheet.endLayout();
}

} // namespace

// Qt Test runs each private slot as a test case; a slot ending in _data supplies rows to the slot
// of the same name, which reads them with QFETCH.
class TestSheet : public QObject {
    Q_OBJECT
private slots:
    void beginLayoutSetsFontImageAndWidth();
    void textsAndCrossesKeepTheirArguments();
    void emptyTextPrintsNothing();
    void nothingPastAPageWidthIsDrawn();
    void settingsPersistAcrossPagesAndModels();
    void aloneEndLayoutEndsTheDocument();
    void printAllRunKeepsOneJob();
    void trailingPageOfARunIsNotPrinted();
    void runPrintAllResetsTheFlag();
    void failureAbandonsTheJobAndStopsTheRun();
    void tablesOfItems();
    void offsetsByPageThird_data();
    void offsetsByPageThird();
    void offsetSheetPaintsNoImage();
    void offsetSheetInAPrintAllRun();
    void textLongerThanItsLineIsFitted_data();
    void textLongerThanItsLineIsFitted();
    void condensingFollowsThePageOfTheForm();
};

void TestSheet::beginLayoutSetsFontImageAndWidth() {
    RecordingSheet sheet;
    sheet.setCrossLineWidth(15);
    sheet.setFont(SheetFont{12, true, true, true});
    sheet.beginLayout(QStringLiteral("ModD1.jpg"));
    // beginLayout replaces whatever font was set before it, here a 12-point one, with the layout
    // default.
    QCOMPARE(sheet.font(), (SheetFont{8, true, false, false}));
    // The cross line width set before beginLayout becomes the drawing line width too.
    QCOMPARE(sheet.lineWidth(), 15);
    QVERIFY(sheet.documentOpen());
    QCOMPARE(sheet.lines(), QStringList{QStringLiteral("1 image ModD1.jpg")});

    // Without a first image (pre-printed forms, the last pages of Model D).
    RecordingSheet bare;
    bare.beginLayout();
    QVERIFY(bare.documentOpen());
    // Even with no image the first page counts, so pageCount is 1 while no image is recorded.
    QCOMPARE(bare.pageCount(), 1);
    QVERIFY(bare.pageImages().isEmpty());

    // With the cross width given.
    RecordingSheet given;
    // A second argument sets both the line width and the cross width at once.
    given.beginLayout(QString(), 9);
    QCOMPARE(given.lineWidth(), 9);
    QCOMPARE(given.crossLineWidth(), 9);
}

void TestSheet::textsAndCrossesKeepTheirArguments() {
    RecordingSheet sheet;
    sheet.setCrossLineWidth(3);
    sheet.beginLayout(QStringLiteral("ModA51.jpg"));
    sheet.headingAt(158, 74, QStringLiteral("Benevento"));
    sheet.crossMark(10, 113);
    sheet.textAt(20, 189.5, QStringLiteral("Relazione geologica"));
    // A width of 0 is kept as given and shows as w0 on the next cross.
    sheet.setLineWidth(0);
    sheet.crossMark(QPointF(16.5, 248));
    // Each item reads page, kind (T for text, X for cross), position, then the font size for
    // texts, with a trailing b for headings and setFont(size, true), or w and the line width for
    // crosses.
    QCOMPARE(sheet.items(), (QStringList{
                                QStringLiteral("1 T 158,74 12b Benevento"),
                                QStringLiteral("1 X 10,113 w3"),
                                QStringLiteral("1 T 20,189.5 10 Relazione geologica"),
                                QStringLiteral("1 X 16.5,248 w0"),
                            }));
    // After the heading (logged at 12b) the font left in force is 10 regular, which is why the
    // text that follows is logged at 10.
    QCOMPARE(sheet.font(), (SheetFont{10, false, false, false}));
}

void TestSheet::emptyTextPrintsNothing() {
    RecordingSheet sheet;
    // An empty text outside any layout must not open a document.
    sheet.textAt(10, 10, QString());
    QVERIFY(!sheet.documentOpen()); // not even the job starts
    sheet.beginLayout();
    sheet.textAt(10, 10, QString());
    sheet.textAt(10, 14, QStringLiteral(" ")); // a blank is a text
    // The logged value follows the size and a separating space, so a single blank leaves two
    // spaces at the end.
    QCOMPARE(sheet.items(), QStringList{QStringLiteral("1 T 10,14 8  ")});
}

void TestSheet::nothingPastAPageWidthIsDrawn() {
    // A box's whole content (up to 32,767 characters) would cost seconds of
    // measuring and painting off the sheet.
    RecordingSheet sheet;
    sheet.beginLayout();
    const QString line = QStringLiteral("abcdefghij").repeated(100);
    // The line holds 1000 characters.
    sheet.textAt(10, 10, line);
    sheet.textAt(10, 20, line + QStringLiteral("X").repeated(32000));
    // Both texts are logged with exactly the same 1000 characters. A 1000-character text passes
    // whole, while the 32,000 trailing X's of the second are never drawn.
    QCOMPARE(sheet.items(), (QStringList{QStringLiteral("1 T 10,10 8 ") + line,
                                         QStringLiteral("1 T 10,20 8 ") + line}));
}

void TestSheet::settingsPersistAcrossPagesAndModels() {
    RecordingSheet sheet;
    // In a print-all run endLayout does not end the document, so the bold font set on page 1 is
    // still in force after it.
    sheet.setPrintAllRun(true);
    sheet.beginLayout();
    sheet.setFont(10, true);
    sheet.nextPage();
    sheet.textAt(1, 1, QStringLiteral("a"));
    sheet.endLayout();
    QCOMPARE(sheet.font().bold, true);
    // After endLayout in a run, the next drawing starts a new page, so "b" lands on page 3
    // although only two pages were opened before.
    sheet.textAt(1, 1, QStringLiteral("b"));
    QCOMPARE(sheet.lines().last(), QStringLiteral("3 T 1,1 10b b"));
}

void TestSheet::aloneEndLayoutEndsTheDocument() {
    RecordingSheet sheet;
    threePageModel(sheet);
    QCOMPARE(sheet.lines(), (QStringList{
                                QStringLiteral("1 image A1.jpg"),
                                QStringLiteral("1 T 158,74 12b Napoli"),
                                QStringLiteral("2 page"),
                                QStringLiteral("2 image A2.jpg"),
                                QStringLiteral("2 X 138,20 w2"),
                                QStringLiteral("3 page"),
                                QStringLiteral("3 image A3.jpg"),
                                QStringLiteral("3 T 20,30 10 fine"),
                                QStringLiteral("end"),
                            }));
    // The single endLayout ended exactly one document and closed it.
    QCOMPARE(sheet.documentsEnded(), 1);
    QVERIFY(!sheet.documentOpen());

    // A second print on the same sheet is a job of its own.
    onePageModel(sheet, QStringLiteral("B1.jpg"), QStringLiteral("Salerno"));
    QCOMPARE(sheet.documentsEnded(), 2);
    // The second job counts its documents on from the first while its pages restart at 1.
    QCOMPARE(sheet.steps().last().document, 2);
    QCOMPARE(sheet.steps().last().page, 1);
}

void TestSheet::printAllRunKeepsOneJob() {
    RecordingSheet sheet;
    sheet.setPrintAllRun(true);
    threePageModel(sheet);
    // Inside a run the job stays open after the model's endLayout.
    QVERIFY(sheet.documentOpen());
    QCOMPARE(sheet.documentsEnded(), 0);
    onePageModel(sheet, QStringLiteral("B1.jpg"), QStringLiteral("Salerno"));
    // Only the explicit endDocument ends the run's job.
    sheet.endDocument();
    QCOMPARE(sheet.documentsEnded(), 1);
    // Three pages from the first model plus one from the second.
    QCOMPARE(sheet.pageCount(), 4);
    const QStringList lines = sheet.lines();
    // The second model starts on a new page of the same job.
    QCOMPARE(lines.mid(8, 3),
             (QStringList{QStringLiteral("4 page"), QStringLiteral("4 image B1.jpg"),
                          QStringLiteral("4 T 160,10 12b Salerno")}));
    // The log closes with the single end of the shared job.
    QCOMPARE(lines.last(), QStringLiteral("end"));
}

void TestSheet::trailingPageOfARunIsNotPrinted() {
    RecordingSheet sheet;
    sheet.setPrintAllRun(true);
    onePageModel(sheet, QStringLiteral("A.jpg"), QStringLiteral("Caserta"));
    onePageModel(sheet, QStringLiteral("B.jpg"), QStringLiteral("Caserta"));
    sheet.endDocument();
    // The page left pending after the last model's endLayout is not counted: two pages, and only
    // the second is marked by a page line.
    QCOMPARE(sheet.pageCount(), 2);
    QCOMPARE(sheet.lines().filter(QStringLiteral("page")).size(), 1);

    // A pre-printed model prints no image, yet its empty first line still
    // starts its own sheet.
    RecordingSheet paper;
    paper.setPrintAllRun(true);
    onePageModel(paper, QString(), QString());
    paper.beginLayout();
    paper.endLayout();
    paper.endDocument();
    // The second model draws nothing, yet its beginLayout still makes it page 2.
    QCOMPARE(paper.pageCount(), 2);
}

void TestSheet::runPrintAllResetsTheFlag() {
    TempAppDir dir;
    RecordingSheet sheet;
    bool flagSeen = false;
    runPrintAll(sheet,
                {
                    [&](Sheet& s) {
                        // During the run both the global programValues flag and the sheet's own
                        // flag must be set.
                        flagSeen = programValues().printAllRun && s.printAllRun();
                        onePageModel(s, QStringLiteral("A.jpg"), QStringLiteral("x"));
                    },
                    {}, // a row without routine is skipped
                    [](Sheet& s) { onePageModel(s, QStringLiteral("B.jpg"), QStringLiteral("y")); },
                });
    QVERIFY(flagSeen);
    // runPrintAll clears both flags again when it returns.
    QVERIFY(!programValues().printAllRun);
    QVERIFY(!sheet.printAllRun());
    // Three rows give one job of two pages, because the empty row is skipped.
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageCount(), 2);

    // After the run, a single model ends its own job.
    onePageModel(sheet, QStringLiteral("A.jpg"), QStringLiteral("z"));
    // With the flag cleared, endLayout ends the document again.
    QCOMPARE(sheet.documentsEnded(), 2);

    // No routine at all: no job.
    RecordingSheet empty;
    // An empty list opens no job and ends none.
    runPrintAll(empty, {});
    QCOMPARE(empty.pageCount(), 0);
    QCOMPARE(empty.documentsEnded(), 0);
}

void TestSheet::failureAbandonsTheJobAndStopsTheRun() {
    TempAppDir dir;
    RecordingSheet sheet;
    // The recording sheet is told to fail with this message when the image A2.jpg is drawn, that
    // is on page 2 of threePageModel.
    sheet.failOnImage(QStringLiteral("A2.jpg"), QStringLiteral("immagine illeggibile"));
    int secondModelRuns = 0;
    runPrintAll(sheet, {
                           [](Sheet& s) { threePageModel(s); },
                           [&](Sheet& s) {
                               ++secondModelRuns;
                               onePageModel(s, QStringLiteral("B.jpg"), QStringLiteral("y"));
                           },
                       });
    QVERIFY(sheet.failed());
    QCOMPARE(sheet.failure(), QStringLiteral("immagine illeggibile"));
    // The failure stops the run before the second routine is called.
    QCOMPARE(secondModelRuns, 0);
    // The job is abandoned rather than ended, and the run flag is still cleared.
    QCOMPARE(sheet.documentsAbandoned(), 1);
    QCOMPARE(sheet.documentsEnded(), 0);
    QVERIFY(!programValues().printAllRun);
    // Nothing was drawn after the failure.
    QCOMPARE(sheet.lines().last(), QStringLiteral("abandon"));
    // Page 3's text "fine" was never drawn.
    QVERIFY(sheet.lines().filter(QStringLiteral("fine")).isEmpty());
}

void TestSheet::tablesOfItems() {
    RecordingSheet sheet;
    sheet.beginLayout();
    sheet.setFont(10);
    // A row with an empty text is skipped just as textAt skips it, so only two texts are logged,
    // in the given order.
    sheet.texts({{27, 229, QStringLiteral("Napoli")},
                 {168, 229, QString()},
                 {31, 233, QStringLiteral("Villa")}});
    sheet.crossMarks({{10, 118}, {56, 118}});
    // crossMarkIf draws only when its condition is true, so only the cross at 2,2 appears.
    sheet.crossMarkIf(false, 1, 1);
    sheet.crossMarkIf(true, 2, 2);
    QCOMPARE(sheet.items(), (QStringList{
                                QStringLiteral("1 T 27,229 10 Napoli"),
                                QStringLiteral("1 T 31,233 10 Villa"),
                                QStringLiteral("1 X 10,118 w2"),
                                QStringLiteral("1 X 56,118 w2"),
                                QStringLiteral("1 X 2,2 w2"),
                            }));
}

void TestSheet::offsetsByPageThird_data() {
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cross");

    // Offsets: texts x 1, y 10 / 20 / 30; crosses x -1, y -10 / -20 / -30.
    QTest::newRow("top") << 10.0 << "1 T 6,20 10 t"
                         << "1 X 4,0 w2";
    // Texts shift x by +1 (5 becomes 6) and crosses by -1 (5 becomes 4). 96.6 is still in the top
    // third, so it takes +10 and -10.
    QTest::newRow("just above a third") << 96.6 << "1 T 6,106.6 10 t"
                                        << "1 X 4,86.6 w2";
    // A y of exactly 290/3 already takes the middle offsets +20 and -20, so thirds are measured on
    // a height of 290 and each boundary belongs to the lower third.
    QTest::newRow("a third") << 290.0 / 3 << "1 T 6,116.6666667 10 t"
                             << "1 X 4,76.66666667 w2";
    QTest::newRow("middle") << 150.0 << "1 T 6,170 10 t"
                            << "1 X 4,130 w2";
    // At exactly 2 * 290 / 3 the bottom offsets +30 and -30 apply, giving 223.33 and 163.33.
    QTest::newRow("two thirds") << 2 * 290.0 / 3 << "1 T 6,223.3333333 10 t"
                                << "1 X 4,163.3333333 w2";
    QTest::newRow("bottom") << 273.0 << "1 T 6,303 10 t"
                            << "1 X 4,243 w2";
}

void TestSheet::offsetsByPageThird() {
    QFETCH(double, y);
    QFETCH(QString, text);
    QFETCH(QString, cross);
    // The order is cross x, cross y for the three thirds, then text x and text y for the three
    // thirds, as the row values above bear out.
    const PrintOffsets offsets{-1, -10, -20, -30, 1, 10, 20, 30};
    RecordingSheet target;
    // OffsetSheet forwards every call to target, with the coordinates shifted by the offsets of
    // the third they fall in.
    OffsetSheet paper(target, offsets);
    paper.beginLayout();
    paper.setFont(10);
    paper.textAt(5, y, QStringLiteral("t"));
    paper.crossMark(5, y);
    QCOMPARE(target.items(), (QStringList{text, cross}));
}

void TestSheet::offsetSheetPaintsNoImage() {
    RecordingSheet target;
    target.setCrossLineWidth(12);
    {
        OffsetSheet paper(target, PrintOffsets{});
        // OffsetSheet reports it paints no page images, while it reads the cross width through
        // from the target.
        QVERIFY(!paper.paintsPageImages());
        QCOMPARE(paper.crossLineWidth(), 12);
        threePageModel(paper);
    }
    // Three pages and one ended document reach the target, but none of the model's images do.
    QVERIFY(target.pageImages().isEmpty());
    QCOMPARE(target.pageCount(), 3);
    QCOMPARE(target.documentsEnded(), 1);
    // All offsets are zero, so only the positions and the width w12 of the target show.
    QCOMPARE(target.items(),
             (QStringList{QStringLiteral("1 T 158,74 12b Napoli"), QStringLiteral("2 X 138,20 w12"),
                          QStringLiteral("3 T 20,30 10 fine")}));
}

void TestSheet::offsetSheetInAPrintAllRun() {
    TempAppDir dir;
    RecordingSheet target;
    // Each pre-printed model wraps the sheet of the run in a decorator of
    // its own; models still follow one another on new pages of one job.
    auto prePrinted = [](Sheet& sheet) {
        // Only the sixth field is set: texts in the top third move down 5, so the heading at 10
        // becomes 15 and the text at 74 becomes 79, while crosses stay put.
        OffsetSheet paper(sheet, PrintOffsets{0, 0, 0, 0, 0, 5, 0, 0});
        onePageModel(paper, QStringLiteral("never.jpg"), QStringLiteral("h"));
    };
    runPrintAll(target, {prePrinted, prePrinted});
    QCOMPARE(target.pageCount(), 2);
    QCOMPARE(target.documentsEnded(), 1);
    // No image lines appear, and the second model starts page 2 of the same job.
    QCOMPARE(target.lines(), (QStringList{
                                 QStringLiteral("1 T 160,15 12b h"),
                                 QStringLiteral("1 X 16,168 w2"),
                                 QStringLiteral("1 T 27,79 10 Avellino"),
                                 QStringLiteral("2 page"),
                                 QStringLiteral("2 T 160,15 12b h"),
                                 QStringLiteral("2 X 16,168 w2"),
                                 QStringLiteral("2 T 27,79 10 Avellino"),
                                 QStringLiteral("end"),
                             }));
}

namespace {

// A blank form with one 30 mm line at (20, 50).
const QString LinedPage = QStringLiteral("ProvaRighe.jpg");
// The field starts at (20, 50) and runs 30 mm.
constexpr QPointF LineStart(20, 50);
constexpr double LineLength = 30;

// Registers the form under the image name. A text drawn exactly at a field's start on a page with
// this image is then fitted to the field's length.
void registerLinedPage() {
    Facsimile form;
    form.fields << Facsimile::Field{LineStart, LineLength, QStringLiteral("PEC")};
    registerFacsimile(LinedPage, form);
}

} // namespace

void TestSheet::textLongerThanItsLineIsFitted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("fitting"); // "none", "smaller", "narrower", "limits"

    QTest::newRow("short value") << QStringLiteral("Napoli") << LineStart << "none";
    QTest::newRow("a little too long: a smaller size")
        << QStringLiteral("m.rossi@pec.ordine.it") << LineStart << "smaller";
    QTest::newRow("too long for 8 points: narrower letters")
        << QStringLiteral("studio.tecnico.rossi@pec.ordine.it") << LineStart << "narrower";
    QTest::newRow("far too long: never below the limits, never cut")
        << QStringLiteral("amministrazione.studio.associato.ingegneria@pec.ordineingegneri.it")
        << LineStart << "limits";
    // No field starts at (20, 60), so even a long text is drawn unchanged.
    QTest::newRow("long text on no line of the form")
        << QStringLiteral("studio.tecnico.rossi@pec.ordine.it") << QPointF(20, 60) << "none";
}

void TestSheet::textLongerThanItsLineIsFitted() {
    QFETCH(QString, text);
    QFETCH(QPointF, at);
    QFETCH(QString, fitting);
    registerLinedPage();

    RecordingSheet sheet;
    sheet.beginLayout(LinedPage);
    sheet.setFont(10);
    sheet.textAt(at, text);
    // The last step carries the font actually used for this one text, fitting included.
    const RecordingSheet::Step printed = sheet.steps().last();
    QCOMPARE(printed.text, text);
    QCOMPARE(printed.at, at);
    const double size = printed.font.pointSize;
    const double stretch = printed.font.stretch;
    if (fitting == QLatin1String("none")) {
        QCOMPARE(size, 10.0);
        QCOMPARE(stretch, 1.0);
    } else if (fitting == QLatin1String("smaller")) {
        // The largest size, by half points, that ends the text on its line.
        QVERIFY2(size < 10 && size >= Sheet::MinimumTextSize, qPrintable(QString::number(size)));
        QVERIFY(formTextWidthMm(text, size) <= LineLength);
        QVERIFY(formTextWidthMm(text, size + 0.5) > LineLength);
        QCOMPARE(stretch, 1.0);
    } else if (fitting == QLatin1String("narrower")) {
        // At the minimum size the text is still too long, so the stretch is exactly LineLength
        // divided by its width at that size, and it stays above the stretch limit.
        QCOMPARE(size, Sheet::MinimumTextSize);
        QVERIFY2(stretch < 1 && stretch > Sheet::MinimumTextStretch,
                 qPrintable(QString::number(stretch)));
        QVERIFY(qAbs(stretch - LineLength / formTextWidthMm(text, size)) < 1e-9);
    } else {
        // Both limits are reached and the text still overflows the line. It is drawn whole, since
        // printed.text equals the full value.
        QCOMPARE(size, Sheet::MinimumTextSize);
        QCOMPARE(stretch, Sheet::MinimumTextStretch);
        QVERIFY(formTextWidthMm(text, size) * stretch > LineLength);
    }
    QCOMPARE(sheet.font().pointSize, 10.0); // the font in force stays as it was
    QCOMPARE(sheet.font().stretch, 1.0);
}

void TestSheet::condensingFollowsThePageOfTheForm() {
    registerLinedPage();
    const QString longValue = QStringLiteral("studio.tecnico.rossi@pec.ordine.it");
    const auto stretchOf = [](const RecordingSheet& sheet) {
        return sheet.steps().last().font.stretch;
    };

    // A page without a form of its own gives no measure.
    RecordingSheet sheet;
    sheet.beginLayout(LinedPage);
    sheet.setFont(10);
    // A page opened without an image has no form, so the long value is not condensed.
    sheet.nextPage();
    sheet.textAt(LineStart, longValue);
    QCOMPARE(stretchOf(sheet), 1.0);
    // Back on a page with the lined form image the same value is condensed again.
    sheet.nextPage(LinedPage);
    sheet.textAt(LineStart, longValue);
    QVERIFY(stretchOf(sheet) < 1);

    // On pre-printed paper the form is on the paper, not on the sheet, and
    // the value is condensed all the same, at its shifted place.
    RecordingSheet target;
    {
        // Text x shifts by 3 and top-third y by 2, so the field start (20, 50) is drawn at (23,
        // 52).
        OffsetSheet paper(target, PrintOffsets{0, 0, 0, 0, 3, 2, 2, 2});
        paper.beginLayout(LinedPage);
        paper.setFont(10);
        paper.textAt(LineStart, longValue);
        paper.endLayout();
    }
    // The text is the step before the last, which endLayout adds when it ends the document.
    const RecordingSheet::Step printed = target.steps().at(target.steps().size() - 2);
    QCOMPARE(printed.at, LineStart + QPointF(3, 2));
    // The field is matched at the place the model asked for before the shift, so condensing still
    // applies even though no image reaches the target.
    QVERIFY(printed.font.stretch < 1);
    QVERIFY(target.pageImages().isEmpty());
}

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
