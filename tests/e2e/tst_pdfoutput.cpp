// Prints to real PDF files and reads them back with poppler and mupdf tools:
// positions of texts, lines and images as they land on the page.

#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"
#include "core/printing/paintersheet.h"
#include "core/printing/printjob.h"
#include "support/pdfprobe.h"
#include "support/tempappdir.h"

#include <QFileInfo>
#include <QImage>
#include <QLineF>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace pdfprobe;

// Millimetres. Every probe position in this file is checked against the position given to the
// sheet within this margin, on each axis separately.
constexpr double Tolerance = 0.3; // mm

bool near(double a, double b) {
    return qAbs(a - b) <= Tolerance;
}

// Both axes are checked on their own, so the allowed area is a square and not a circle. For
// example (10.3, 112.7) is near (10, 113), while (10.31, 113) is not.
bool near(QPointF a, QPointF b) {
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

// Formats a probed segment with two decimals, for the failure messages of the cross and box
// checks.
QString describe(QLineF l) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(l.x1(), 0, 'f', 2)
        .arg(l.y1(), 0, 'f', 2)
        .arg(l.x2(), 0, 'f', 2)
        .arg(l.y2(), 0, 'f', 2);
}

// A plain-coloured JPEG of the given pixel size, written where a layout names its page image so
// that the sheet has a real picture to place.
void writeJpeg(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(250, 245, 230));
    QVERIFY(image.save(path, "JPG"));
}

// The size in points of every text span of a page, as its glyphs are drawn:
// the span's own matrix times the transform of its text block.
QList<QPair<QString, double>> textSizesOf(const QString& trace) {
    // One match per fill_text element of a trace. Capture 1 is its transform and capture 2 its
    // inner content. With DotMatchesEverythingOption the lazy .*? can run across line breaks, and
    // it still stops at the first closing tag.
    static const QRegularExpression block(
        QStringLiteral("<fill_text [^>]*transform=\"([^\"]*)\">(.*?)</fill_text>"),
        QRegularExpression::DotMatchesEverythingOption);
    // One match per span inside a block. Capture 1 is its font and capture 2 its trm matrix.
    static const QRegularExpression span(
        QStringLiteral("<span font=\"([^\"]*)\"[^>]*trm=\"([^\"]*)\""));
    QList<QPair<QString, double>> sizes;
    for (const QRegularExpressionMatch& b : block.globalMatch(trace)) {
        const QTransform toPoints = transformOf(b.captured(1));
        for (const QRegularExpressionMatch& s : span.globalMatch(b.captured(2))) {
            // The trm holds four matrix numbers. A zero translation is added so that it reads the
            // same way as the six-number transform of the block.
            const QTransform glyphs = transformOf(s.captured(2) + QStringLiteral(" 0 0"));
            // The size is the product of the vertical scales. qAbs drops the sign of a flipped y
            // axis. For example, a span scale of 12 under a block scale of -1 gives 12 pt.
            sizes.append({s.captured(1), qAbs(glyphs.m22() * toPoints.m22())});
        }
    }
    return sizes;
}

} // namespace

// Each test prints its own small PDF through printed() into the temporary directory, then reads it
// back with the tools of pdfprobe.
class TestPdfOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textStartsAtItsPosition();
    void fontIsEmbeddedLiberationSerif();
    void crossMarkLines();
    void thinCrossIsRaisedToOneDot();
    void pageImageCoversItsRectangle();
    void facsimileIsDrawnAsVectors();
    void printAllRunOfTwoLayouts();
    void fileIsPdfA();
    void textsPrintAtTheirExactPointSize();
    void longValueIsCondensedToEndOnItsLine();

private:
    // Returns the path whether or not the file was written. A failure is only warned about here,
    // and it then shows up in the probes that follow.
    QString printed(const PrintRoutine& routine, const QString& name);
    std::unique_ptr<TempAppDir> m_dir;
};

// All tests are skipped at once when a reading tool is missing.
void TestPdfOutput::initTestCase() {
    if (const QStringList missing = missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("%1 is not installed (packages poppler-utils and "
                                        "mupdf-tools; scripts/install-deps installs them)")
                             .arg(missing.join(QStringLiteral(", ")))));
    m_dir = std::make_unique<TempAppDir>();
    // The form registered under "Prova1.jpg" makes every layout that names that image draw this
    // form instead of a picture. The facsimile, print-all and condensing tests rely on it.
    Facsimile form;
    form.titleLines << QStringLiteral("MODULO DI PROVA");
    // A cross's box and its caption, as the forms draw them.
    form.frames << formBox({10, 113});
    form.headings << Facsimile::Heading{{15, 109.9}, QStringLiteral("Ordinario"), 8, false};
    // The "Comune" line is 60 mm long from (27, 229). longValueIsCondensedToEndOnItsLine measures
    // against it.
    form.fields << Facsimile::Field{{27, 229}, 60, QStringLiteral("Comune")};
    registerFacsimile(QStringLiteral("Prova1.jpg"), form);
}

QString TestPdfOutput::printed(const PrintRoutine& routine, const QString& name) {
    const QString path = m_dir->filePath(name);
    PdfSheet sheet(path, name);
    // The boolean returned here is not read. Success is judged by written() just below.
    runPrintJob(PrintJob{name, routine}, sheet);
    if (!sheet.written())
        qWarning() << "PDF not written:" << sheet.failure();
    return path;
}

void TestPdfOutput::textStartsAtItsPosition() {
    const QString pdf = printed(
        [](Sheet& sheet) {
            sheet.beginLayout();
            sheet.headingAt(158, 74, QStringLiteral("Napoli"));
            sheet.textAt(27, 229, QStringLiteral("Pozzuoli"));
            // The new size applies only to text drawn after it, so "Napoli" and "Pozzuoli" keep
            // their own sizes.
            sheet.setFont(8);
            sheet.textAt(105.5, 12, QStringLiteral("Piccolo"));
            sheet.endLayout();
        },
        QStringLiteral("text.pdf"));
    const QList<Word> words = wordsOf(pdf);
    // Each text is a single word, so the reader finds exactly one word per call.
    QCOMPARE(words.size(), 3);
    const QList<std::tuple<QString, double, double>> expected = {
        {QStringLiteral("Napoli"), 158, 74},
        {QStringLiteral("Pozzuoli"), 27, 229},
        {QStringLiteral("Piccolo"), 105.5, 12},
    };
    // Sheet coordinates are the top-left corner of the text in millimetres from the page corner.
    // The reader's left and top must land on them.
    for (const auto& [text, x, y] : expected) {
        const auto word = std::find_if(words.cbegin(), words.cend(),
                                       [&](const Word& w) { return w.text == text; });
        QVERIFY2(word != words.cend(), qPrintable(text));
        QVERIFY2(
            near(word->left, x) && near(word->top, y),
            qPrintable(QStringLiteral("%1 at %2, %3").arg(text).arg(word->left).arg(word->top)));
    }
}

void TestPdfOutput::fontIsEmbeddedLiberationSerif() {
    const QString pdf = printed(
        [](Sheet& sheet) {
            sheet.beginLayout();
            sheet.headingAt(158, 74, QStringLiteral("Napoli"));
            sheet.textAt(27, 229, QStringLiteral("Pozzuoli"));
            sheet.endLayout();
        },
        QStringLiteral("fonts.pdf"));
    // pdffonts prints two header lines before one row per font. mid(2) drops the headers.
    const QStringList lines = run(tool(QStringLiteral("pdffonts")), {pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
    // The heading and the plain text bring the two fonts.
    QCOMPARE(lines.size(), 2);
    // The first column is the font name. The three yes/no columns follow, and capture 2, the first
    // of them, is the embedded flag. The line ends with the object and generation numbers.
    static const QRegularExpression row(
        QStringLiteral(R"re(^(\S+)\s+.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)re"));
    QStringList names;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = row.match(line.trimmed());
        QVERIFY2(m.hasMatch(), qPrintable(line));
        QCOMPARE(m.captured(2), QStringLiteral("yes")); // embedded
        // An embedded subset is named with a tag and '+'. Keeping only what follows the last '+'
        // leaves the font's own name.
        names << m.captured(1).section(QLatin1Char('+'), -1);
    }
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("LiberationSerif"),
                                 QStringLiteral("LiberationSerif-Bold")}));
}

void TestPdfOutput::crossMarkLines() {
    // programValues() is shared by the whole test. The width is set before printing and put back
    // to 2 afterwards, so later tests start from the same value.
    programValues().crossLineWidth = 15;
    const QString pdf = printed(
        [](Sheet& sheet) {
            sheet.beginLayout();
            sheet.crossMark(10, 113);
            sheet.endLayout();
        },
        QStringLiteral("cross.pdf"));
    programValues().crossLineWidth = 2;
    const QList<Segment> segments = segmentsOf(traceOf(pdf, 1));
    // Only the two diagonals of the cross are drawn: no box, since the layout names no page image.
    QCOMPARE(segments.size(), 2);
    const QLineF first = segments[0].line;
    const QLineF second = segments[1].line;
    // Corner to corner of the 3.6 mm box the form draws by the anchor.
    QVERIFY2(near(first.p1(), {9.7, 113.3}) && near(first.p2(), {13.3, 109.7}),
             qPrintable(describe(first)));
    QVERIFY2(near(second.p1(), {9.7, 109.7}) && near(second.p2(), {13.3, 113.3}),
             qPrintable(describe(second)));
    // 15 dots at 600 dots to the inch.
    QVERIFY(qAbs(segments[0].widthMm - 15 * 25.4 / 600) < 0.01);
}

void TestPdfOutput::thinCrossIsRaisedToOneDot() {
    // A width of zero still gives a visible line.
    programValues().crossLineWidth = 0;
    const QString pdf = printed(
        [](Sheet& sheet) {
            sheet.beginLayout();
            sheet.crossMark(100, 200);
            sheet.endLayout();
        },
        QStringLiteral("thin.pdf"));
    programValues().crossLineWidth = 2;
    const QList<Segment> segments = segmentsOf(traceOf(pdf, 1));
    QCOMPARE(segments.size(), 2);
    // One dot is 25.4 / 600 ≈ 0.042 mm, which is the width the zero setting is raised to.
    QVERIFY(qAbs(segments[0].widthMm - 25.4 / 600) < 0.005);
}

void TestPdfOutput::pageImageCoversItsRectangle() {
    // The page image of the layout below must exist as a file in the temporary directory.
    writeJpeg(m_dir->filePath(QStringLiteral("ModD1.jpg")), QSize(200, 290));
    const QString pdf = printed(
        [](Sheet& sheet) {
            sheet.beginLayout(QStringLiteral("ModD1.jpg"));
            sheet.textAt(20, 20, QStringLiteral("sopra"));
            sheet.endLayout();
        },
        QStringLiteral("image.pdf"));
    const QList<PlacedImage> images = imagesOf(traceOf(pdf, 1));
    QCOMPARE(images.size(), 1);
    // The placed rectangle is read in millimetres from the page's top-left corner.
    const QRectF r = images.first().rect;
    QVERIFY2(
        near(r.topLeft(), {0, 0}) && near(r.width(), 200) && near(r.height(), 290),
        qPrintable(
            QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    // The text lies over the image: it is drawn after it.
    const QString trace = traceOf(pdf, 1);
    // The order of elements in the trace is the drawing order, so the image coming first means the
    // text sits on top of it.
    QVERIFY(trace.indexOf(QStringLiteral("<fill_image")) <
            trace.indexOf(QStringLiteral("<fill_text")));
}

void TestPdfOutput::facsimileIsDrawnAsVectors() {
    const QString pdf = printed(
        [](Sheet& sheet) {
            sheet.beginLayout(QStringLiteral("Prova1.jpg"));
            sheet.crossMark(10, 113);
            sheet.endLayout();
        },
        QStringLiteral("facsimile.pdf"));
    const QString trace = traceOf(pdf, 1);
    // No image is placed, because the registered form is drawn for "Prova1.jpg" and no such file
    // exists.
    QVERIFY(imagesOf(trace).isEmpty());
    QStringList texts;
    for (const Word& w : wordsOf(pdf))
        texts << w.text;
    QVERIFY(texts.contains(QStringLiteral("MODULO")));
    QVERIFY(texts.contains(QStringLiteral("Ordinario")));
    QVERIFY(texts.contains(QStringLiteral("Comune")));
    // The box of the cross, drawn as a frame: its top edge.
    const QRectF box = formBox({10, 113});
    bool boxFound = false;
    for (const Segment& s : segmentsOf(trace))
        boxFound |= near(s.line.p1(), box.topLeft()) && near(s.line.p2(), box.topRight());
    QVERIFY(boxFound);
    // The bound of 60 KiB holds only while the page has no embedded picture.
    QVERIFY(QFileInfo(pdf).size() < 60 * 1024);
}

void TestPdfOutput::printAllRunOfTwoLayouts() {
    // Builds a routine that prints one page with the given image and heading text.
    auto onePage = [](const QString& image, const QString& text) {
        return [image, text](Sheet& sheet) {
            sheet.beginLayout(image);
            sheet.headingAt(160, 10, text);
            sheet.endLayout();
        };
    };
    writeJpeg(m_dir->filePath(QStringLiteral("ModA51.jpg")), QSize(100, 145));
    const QString pdf = printed(
        [&](Sheet& sheet) {
            // Only the second layout needs a JPEG file. The first one draws the registered form.
            runPrintAll(sheet, {onePage(QStringLiteral("Prova1.jpg"), QStringLiteral("Primo")),
                                onePage(QStringLiteral("ModA51.jpg"), QStringLiteral("Secondo"))});
        },
        QStringLiteral("printall.pdf"));
    QCOMPARE(pageCountOf(pdf), 2);
    const QList<Word> words = wordsOf(pdf);
    QStringList placed;
    for (const Word& w : words)
        if (w.text == QStringLiteral("Primo") || w.text == QStringLiteral("Secondo"))
            placed << w.text + QLatin1Char('@') + QString::number(w.page);
    // The heading of each layout appears once, on its own page and in order.
    QCOMPARE(placed, (QStringList{QStringLiteral("Primo@1"), QStringLiteral("Secondo@2")}));
}

void TestPdfOutput::fileIsPdfA() {
    const QString pdf = printed(
        [](Sheet& sheet) {
            sheet.beginLayout();
            sheet.textAt(10, 10, QStringLiteral("x"));
            sheet.endLayout();
        },
        QStringLiteral("pdfa.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // pdfaid:part is the XMP metadata key that declares PDF/A conformance.
    QVERIFY(bytes.contains("pdfaid:part"));
    QCOMPARE(pageCountOf(pdf), 1);
}

void TestPdfOutput::textsPrintAtTheirExactPointSize() {
    const QString pdf = printed(
        [](Sheet& sheet) {
            sheet.beginLayout();
            sheet.headingAt(150, 10, QStringLiteral("Salerno"));
            sheet.textAt(20, 30, QStringLiteral("dieci"));
            sheet.setFont(8);
            sheet.textAt(20, 40, QStringLiteral("otto"));
            sheet.endLayout();
        },
        QStringLiteral("sizes.pdf"));
    const QList<QPair<QString, double>> sizes = textSizesOf(traceOf(pdf, 1));
    QCOMPARE(sizes.size(), 3);
    // The sizes are in drawing order: the heading, the default text size, then the size after
    // setFont(8).
    const double expected[] = {12, 10, 8};
    for (qsizetype i = 0; i < sizes.size(); ++i)
        QVERIFY2(qAbs(sizes[i].second - expected[i]) < 0.001,
                 qPrintable(QStringLiteral("%1 printed at %2 pt instead of %3")
                                .arg(sizes[i].first)
                                .arg(sizes[i].second)
                                .arg(expected[i])));
}

void TestPdfOutput::longValueIsCondensedToEndOnItsLine() {
    // The line of "Comune" on the test form: 60 mm from (27, 229).
    const QString longValue =
        QStringLiteral("San Giuseppe Vesuviano frazione Santa Maria la Scala di sotto");
    // This is a precondition. At 10 pt the value must be wider than the 60 mm line, or there would
    // be nothing to condense.
    QVERIFY(formTextWidthMm(longValue, 10) > 60);
    const QString pdf = printed(
        [&](Sheet& sheet) {
            sheet.beginLayout(QStringLiteral("Prova1.jpg"));
            sheet.setFont(10);
            sheet.textAt(27, 229, longValue);
            // At y 250 the test form has no field line, so this copy keeps its natural width.
            sheet.textAt(27, 250, longValue); // on no line: as it is
            sheet.endLayout();
        },
        QStringLiteral("condensed.pdf"));
    double onLine = 0;
    double free = 0;
    for (const Word& w : wordsOf(pdf)) {
        if (near(w.top, 229))
            onLine = qMax(onLine, w.right);
        if (near(w.top, 250))
            free = qMax(free, w.right);
    }
    // On its line the value must end no more than 1.5 mm short of 27 + 60 = 87 mm, and no more
    // than 0.2 mm past it.
    QVERIFY2(onLine > 27 + 60 - 1.5 && onLine <= 27 + 60 + 0.2,
             qPrintable(QString::number(onLine)));
    // The free copy runs more than 5 mm past 87 mm, which shows the condensing comes from the line
    // and not from the font size.
    QVERIFY2(free > 27 + 60 + 5, qPrintable(QString::number(free)));
    // Still the one line of text, starting where it did.
    const QStringList words = longValue.split(QLatin1Char(' '));
    int found = 0;
    for (const Word& w : wordsOf(pdf))
        found += near(w.top, 229) && words.contains(w.text);
    // Each word of the value is still on the line at 229: the text is narrowed, neither cut nor
    // wrapped.
    QCOMPARE(found, int(words.size()));
}

QTEST_MAIN(TestPdfOutput)
#include "tst_pdfoutput.moc"
