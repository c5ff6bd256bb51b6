/*
 * Checks pdfPages, which cuts pages first to last, counted from 1, out of a PDF into a file of
 * their own under a new title, and gives an empty array for anything it cannot read. Two kinds of
 * source feed it: a five-page file painted through QPdfWriter, and hand-made files whose objects,
 * page tree and damage are spelt out byte by byte. Each cut is checked by parsing its single
 * cross-reference table here (objectsOf, structureProblem). It is also run through external
 * readers via pdfprobe: pdftotext, pdfinfo and pdffonts, plus mutool and qpdf when found. The
 * whole test is skipped when the poppler tools are missing.
 */
#include "core/printing/paintersheet.h"
#include "core/printing/pdfmetadata.h"
#include "core/printing/pdfpages.h"
#include "core/printing/sheet.h"

#include "support/pdfprobe.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

const QString WholeTitle = QStringLiteral("Fascicolo - Comune di Maiori");

// What pdftotext reads on page n of the test's own document: every page has
// its number, the fourth a signature in bold (the only bold text), and the
// second a picture under its number (the only picture).
QString wholePageText(int page) {
    return QStringLiteral("Pagina %1").arg(page) +
           (page == 4 ? QStringLiteral(" Firma") : QString());
}

// The writer starts on its first page, so newPage() is called only before pages 2 onwards; paint
// receives each page number from 1.
QByteArray paintedDocument(int pages, const std::function<void(QPainter&, int)>& paint) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpPdfWriter(writer, WholeTitle);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        paint(painter, page);
    }
    painter.end();
    return pdf;
}

QFont sheetFont(bool bold) {
    QFont font(SheetFontFamily);
    font.setPointSize(24);
    font.setBold(bold);
    return font;
}

QByteArray wholeDocument() {
    return paintedDocument(5, [](QPainter& painter, int page) {
        // Device units per millimetre: PainterSheet::Resolution is per inch and an inch is 25.4
        // mm, so the positions below are in millimetres.
        const double mm = PainterSheet::Resolution / 25.4;
        painter.setFont(sheetFont(false));
        painter.drawText(QPointF(20 * mm, 30 * mm), QStringLiteral("Pagina %1").arg(page));
        if (page == 2) {
            // A 40 by 30 pixel solid image scaled to 80 by 60 mm, so page 2 carries an image
            // object.
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(QColor(30, 90, 160));
            painter.drawImage(QRectF(20 * mm, 60 * mm, 80 * mm, 60 * mm), picture);
        }
        if (page == 4) {
            painter.setFont(sheetFont(true));
            painter.drawText(QPointF(20 * mm, 200 * mm), QStringLiteral("Firma"));
        }
    });
}

// The objects of a file with one cross-reference table, by number, each from
// its offset to the next one's. Empty, with the reason in `problem`, unless
// the objects are numbered 1..N, every entry of the table points at its
// object and the trailer's size agrees.
QMap<int, QByteArray> objectsOf(const QByteArray& pdf, QString* problem = nullptr) {
    const auto fail = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return QMap<int, QByteArray>();
    };
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0 || !pdf.endsWith("%%EOF\n"))
        return fail(QStringLiteral("no startxref or %%EOF at the end"));
    // "startxref" is 9 bytes; the first line after it is the table's offset.
    const qsizetype table = pdf.mid(startxref + 9).trimmed().split('\n').value(0).toLongLong();
    const QList<QByteArray> lines = pdf.mid(table).split('\n');
    // Only one subsection starting at object 0 is accepted, the form Qt and handMade() write.
    if (lines.size() < 4 || lines[0] != "xref" || !lines[1].startsWith("0 "))
        return fail(QStringLiteral("startxref does not point at a single table"));
    const int count = lines[1].mid(2).toInt();
    if (lines.size() < count + 4 || lines[2] != "0000000000 65535 f " ||
        lines[count + 2] != "trailer")
        return fail(QStringLiteral("the table does not have %1 entries").arg(count));
    // /Size must be N followed by whitespace, so N = 5 does not match /Size 50.
    if (!QRegularExpression(QStringLiteral(R"(/Size %1\s)").arg(count))
             .match(QString::fromLatin1(pdf.mid(table)))
             .hasMatch())
        return fail(QStringLiteral("the trailer's size is not %1").arg(count));
    QList<std::pair<qsizetype, int>> offsets;
    for (int object = 1; object < count; ++object) {
        const QByteArray& entry = lines[object + 2];
        const qsizetype offset = entry.left(10).toLongLong();
        // An entry is ten offset digits, a space, generation 00000 and " n ": 19 bytes once split
        // on line feeds. Its offset must land exactly on "k 0 obj".
        if (entry.size() != 19 || !entry.endsWith(" 00000 n ") ||
            !pdf.mid(offset).startsWith(QByteArray(QByteArray::number(object) + " 0 obj\n")))
            return fail(QStringLiteral("entry %1 does not point at its object").arg(object));
        offsets.append({offset, object});
    }
    // Sorted by offset, each object runs to the next one or, for the last, to the table; ending on
    // endobj shows that nothing else lies between them.
    std::sort(offsets.begin(), offsets.end());
    QMap<int, QByteArray> objects;
    for (qsizetype i = 0; i < offsets.size(); ++i) {
        const qsizetype end = i + 1 < offsets.size() ? offsets[i + 1].first : table;
        objects.insert(offsets[i].second, pdf.mid(offsets[i].first, end - offsets[i].first));
        if (!objects.last().endsWith("endobj\n"))
            return fail(QStringLiteral("object %1 runs into another").arg(offsets[i].second));
    }
    return objects;
}

// Empty when the file's objects add up and its page tree is one root with
// every page below it; why not otherwise.
QString structureProblem(const QByteArray& pdf) {
    QString problem;
    const QMap<int, QByteArray> objects = objectsOf(pdf, &problem);
    if (objects.isEmpty())
        return problem.isEmpty() ? QStringLiteral("no objects") : problem;
    QList<int> roots;
    QList<int> pages;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        // "/Type /Page\n" needs the line feed that Qt and handMade() put there, so a /Pages node
        // never counts as a page.
        if (object->contains("/Type /Pages"))
            roots << object.key();
        else if (object->contains("/Type /Page\n"))
            pages << object.key();
    }
    // One root with every page as its direct child: the cut must be a flat tree even when its
    // source was nested.
    if (roots.size() != 1)
        return QStringLiteral("%1 page tree nodes").arg(roots.size());
    const QByteArray parent = "/Parent " + QByteArray::number(roots[0]) + " 0 R";
    for (const int page : std::as_const(pages))
        if (!objects[page].contains(parent))
            return QStringLiteral("page object %1 is not a child of the root").arg(page);
    // /Count must equal the pages found and be followed by a line feed, so 3 does not match 30.
    if (!objects[roots[0]].contains(
            QByteArray("/Count " + QByteArray::number(pages.size()) + '\n')))
        return QStringLiteral("the root does not count %1 pages").arg(pages.size());
    return {};
}

QByteArray idOf(const QByteArray& pdf) {
    // The backreference requires both halves of /ID to be the same 32 lowercase hex digits. It is
    // read from the last trailer, and no match gives an empty array.
    static const QRegularExpression id(QStringLiteral(R"(/ID \[ <([0-9a-f]{32})> <\1> \])"));
    return id.match(QString::fromLatin1(pdf.mid(pdf.lastIndexOf("trailer"))))
        .captured(1)
        .toLatin1();
}

// A file made by hand from the bodies of objects 1, 2, ... with a table that
// adds up, for the shapes of page trees and the damage Qt's writer never
// makes. Object 1 is the catalog, 2 the document information.
QByteArray handMade(const QList<QByteArray>& bodies,
                    const QByteArray& trailer = "/Root 1 0 R /Info 2 0 R") {
    // Each entry records the body's offset just before the body is appended, padded to ten digits,
    // so the table is right by construction. With three bodies the table reads "0 4" and /Size is
    // 4.
    QByteArray pdf("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    QByteArray table =
        "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    // startxref points at the "xref" line, which starts right after the last endobj.
    const qsizetype start = pdf.size();
    return pdf + table + "trailer\n<< /Size " + QByteArray::number(bodies.size() + 1) + ' ' +
           trailer + " >>\nstartxref\n" + QByteArray::number(start) + "\n%%EOF\n";
}

QByteArray streamObject(const QByteArray& entries, const QByteArray& data) {
    // /Length counts only the data; the line feed before endstream is outside it.
    return "<< /Length " + QByteArray::number(data.size()) + ' ' + entries + " >>\nstream\n" +
           data + "\nendstream";
}

// A packet with just a dc:title, whose old title "Vecchio" the cuts must replace.
const QByteArray HandMadeXmp =
    "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
    "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
    "<rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\" rdf:about=\"\">\n"
    "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Vecchio</rdf:li></rdf:Alt></dc:title>\n"
    "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end='w'?>\n";

// Three pages, "Alfa uno", "Beta" and "Gamma", in a tree two levels deep:
// the first two below a node that gives them their resources, the root
// giving every page its size. The first page has two content streams, the
// first of them with its length in an object after it; the second page a
// link to the third; the catalog opens the document at the third; the
// resources refer to themselves in a loop.
QList<QByteArray> handMadeObjects() {
    // Object k sits at index k - 1. Object 17 holds 35, the byte count of object 11's content "BT
    // /F1 12 Tf 20 200 Td (Alfa) Tj ET", so the indirect length is right. Object 16 lists itself.
    return {
        "<< /Type /Catalog /Pages 4 0 R /Metadata 3 0 R /OpenAction [8 0 R /Fit] >>",
        "<< /Title (Vecchio) /Producer (a mano) >>",
        streamObject("/Type /Metadata /Subtype /XML", HandMadeXmp),
        "<< /Type /Pages /Kids [5 0 R 8 0 R] /Count 3 /MediaBox [0 0 300 300] >>",
        "<< /Type /Pages /Parent 4 0 R /Kids [6 0 R 7 0 R] /Count 2 /Resources 10 0 R >>",
        "<< /Type /Page\n/Parent 5 0 R /Contents [11 0 R 12 0 R] >>",
        "<< /Type /Page\n/Parent 5 0 R /Contents 13 0 R /Annots [15 0 R] >>",
        "<< /Type /Page\n/Parent 4 0 R /Contents 14 0 R /Resources 10 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Font << /F1 9 0 R >> /Properties << /Loop 16 0 R >> >>",
        "<< /Length 17 0 R >>\nstream\nBT /F1 12 Tf 20 200 Td (Alfa) Tj ET\nendstream",
        streamObject({}, "BT /F1 12 Tf 80 200 Td (uno) Tj ET"),
        streamObject({}, "BT /F1 12 Tf 20 200 Td (Beta) Tj ET"),
        streamObject({}, "BT /F1 12 Tf 20 200 Td (Gamma) Tj ET"),
        "<< /Type /Annot /Subtype /Link /Rect [0 0 50 50] /P 7 0 R /Dest [8 0 R /Fit] >>",
        "[10 0 R 16 0 R]",
        "35",
    };
}

// object is the 1-based number, so handMadeWith(5, …) replaces the inner Pages node.
QByteArray handMadeWith(int object, const QByteArray& body) {
    QList<QByteArray> objects = handMadeObjects();
    objects[object - 1] = body;
    return handMade(objects);
}

} // namespace

class TestPdfPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cutsThePagesAskedAndNothingElse_data();
    void cutsThePagesAskedAndNothingElse();
    void followsAPageTreeOfAnyShape_data();
    void followsAPageTreeOfAnyShape();
    void titlesTheCutInInfoAndXmp_data();
    void titlesTheCutInInfoAndXmp();
    void everyCutIsADocumentOfItsOwn_data();
    void everyCutIsADocumentOfItsOwn();
    void theWholeRangeGivesTheSameObjects();
    void metadataCanBeAddedToACut();
    void readsTheNewestObjectsOfAnUpdatedFile();
    void qpdfFindsNothingWrong();
    void badInputGivesNothing_data();
    void badInputGivesNothing();
    void damagedFilesGiveNothingOrAWholeFile();

private:
    QString saved(const QByteArray& pdf, const QString& name);
    QStringList pageTexts(const QString& path);
    QString info(const QString& path, const QString& key);
    QString complaints(const QString& path);

    QTemporaryDir m_dir;
    QByteArray m_whole;
};

// Returns an empty path if the file cannot be written in full.
QString TestPdfPages::saved(const QByteArray& pdf, const QString& name) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    return path;
}

// Each page's text on one line.
QStringList TestPdfPages::pageTexts(const QString& path) {
    // pdftotext ends each page with a form feed, so the split gives one piece per page plus an
    // empty last piece, which is dropped. simplified() folds each page's line breaks into single
    // spaces.
    QStringList pages =
        pdfprobe::run(pdfprobe::tool(QStringLiteral("pdftotext")), {path, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

// Gives the value of the first pdfinfo line "key: value", trimmed, or an empty string if the key
// is absent.
QString TestPdfPages::info(const QString& path, const QString& key) {
    const QStringList lines =
        pdfprobe::run(pdfprobe::tool(QStringLiteral("pdfinfo")), {path}).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// What the readers say on their error output when they load every object of
// a file: a table that does not add up is repaired with a warning.
QString TestPdfPages::complaints(const QString& path) {
    // A failed or timed-out run is noted by the tool's path, and all error output is joined, so an
    // empty result means every reader was silent.
    QList<QStringList> readers{{pdfprobe::tool(QStringLiteral("pdfinfo")), path}};
    if (const QString mutool = pdfprobe::tool(QStringLiteral("mutool")); !mutool.isEmpty())
        readers.append({mutool, QStringLiteral("clean"), QStringLiteral("-gggg"), path,
                        m_dir.filePath(QStringLiteral("clean.pdf"))});
    QString said;
    for (const QStringList& reader : std::as_const(readers)) {
        QProcess process;
        process.start(reader.first(), reader.mid(1));
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            said += reader.first() + QStringLiteral(" failed\n");
        said += QString::fromUtf8(process.readAllStandardError());
    }
    return said;
}

void TestPdfPages::initTestCase() {
    // QSKIP in initTestCase skips every test of the class.
    for (const char* name : {"pdftotext", "pdfinfo", "pdffonts"})
        if (pdfprobe::tool(QString::fromLatin1(name)).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/install-deps installs it)");
    QVERIFY(m_dir.isValid());
    m_whole = wholeDocument();
    // The document is what the cuts are checked against: it must be right.
    const QString whole = saved(m_whole, QStringLiteral("whole.pdf"));
    QCOMPARE(pageTexts(whole), QStringList({wholePageText(1), wholePageText(2), wholePageText(3),
                                            wholePageText(4), wholePageText(5)}));
    QVERIFY2(structureProblem(m_whole).isEmpty(), qPrintable(structureProblem(m_whole)));
}

void TestPdfPages::cutsThePagesAskedAndNothingElse_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("the first page") << 1 << 1;
    QTest::newRow("the one with the picture") << 2 << 2;
    QTest::newRow("the middle") << 2 << 4;
    QTest::newRow("the last two") << 4 << 5;
    QTest::newRow("all") << 1 << 5;
}

void TestPdfPages::cutsThePagesAskedAndNothingElse() {
    QFETCH(int, first);
    QFETCH(int, last);
    const QByteArray cut = pdfPages(m_whole, first, last, QStringLiteral("Modello A1"));
    QVERIFY2(structureProblem(cut).isEmpty(), qPrintable(structureProblem(cut)));
    QVERIFY(cut.startsWith("%PDF-1.4\n%\xc3\xa2\xc3\xa3\n")); // Qt's header, binary mark and all
    const QString path = saved(cut, QStringLiteral("cut.pdf"));
    // Empty complaints mean no reader had to repair the table.
    QCOMPARE(complaints(path), QString());

    QStringList expected;
    for (int page = first; page <= last; ++page)
        expected << wholePageText(page);
    QCOMPARE(pageTexts(path), expected);
    // pdfinfo counts the cut's pages, so the range 2 to 4 gives 3.
    QCOMPARE(info(path, QStringLiteral("Pages")), QString::number(last - first + 1));
    // The reference size comes from the whole file, saved again under the same name.
    QCOMPARE(info(path, QStringLiteral("Page size")),
             info(saved(m_whole, "whole.pdf"), "Page size"));

    // The bold font and the picture come along with the pages that use them,
    // and only with them; every font is embedded.
    const bool signature = first <= 4 && 4 <= last;
    const bool picture = first <= 2 && 2 <= last;
    // pdffonts prints a header and a rule before one line per font, hence mid(2).
    const QStringList fonts = pdfprobe::run(pdfprobe::tool(QStringLiteral("pdffonts")), {path})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
    QCOMPARE(fonts.size(), signature ? 2 : 1);
    for (const QString& font : fonts) {
        const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The embedded column is fifth from the end, after subset, unicode, object number and
        // generation.
        QVERIFY2(columns.size() > 5 && columns[columns.size() - 5] == QLatin1String("yes"),
                 qPrintable(font));
    }
    // Only the signature on page 4 uses the bold font, so "Bold" in a font name must appear
    // exactly when page 4 is in the range.
    QCOMPARE(fonts.join(QString()).contains(QLatin1String("Bold")), signature);
    QCOMPARE(cut.contains("/Subtype /Image"), picture);
    // Makes sure a false result for the picture above is not just the whole lacking one.
    QVERIFY(m_whole.contains("/Subtype /Image"));
}

void TestPdfPages::followsAPageTreeOfAnyShape_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("the first page below a node") << 1 << 1 << QStringList{"Alfa uno"};
    QTest::newRow("across the nodes") << 2 << 3 << QStringList{"Beta", "Gamma"};
    QTest::newRow("all") << 1 << 3 << QStringList{"Alfa uno", "Beta", "Gamma"};
}

void TestPdfPages::followsAPageTreeOfAnyShape() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, texts);
    // The hand-made source is nested two deep, with inherited size and resources, a resource loop
    // and an indirect length.
    const QByteArray cut = pdfPages(handMade(handMadeObjects()), first, last, "Copia");
    QVERIFY2(structureProblem(cut).isEmpty(), qPrintable(structureProblem(cut)));
    const QString path = saved(cut, QStringLiteral("tree.pdf"));
    QCOMPARE(complaints(path), QString());
    QCOMPARE(pageTexts(path), texts);
    // The size the root gave and the resources the node gave stay with the
    // pages.
    QCOMPARE(info(path, QStringLiteral("Page size")), QStringLiteral("300 x 300 pts"));
    for (const QByteArray& object : objectsOf(cut))
        if (object.contains("/Type /Page\n"))
            QVERIFY2(object.contains("/Resources "), object.constData());
    // The contents are not compressed: the pages left out are not there at
    // all, whatever pointed at them (the link, the opening action).
    for (const char* word : {"Alfa", "uno", "Beta", "Gamma"})
        QCOMPARE(cut.contains(QByteArray('(' + QByteArray(word) + ')')),
                 texts.join(' ').contains(QLatin1String(word)));
}

void TestPdfPages::titlesTheCutInInfoAndXmp_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inXmp");
    QTest::newRow("plain") << "Modello A1 - Comune di Maiori"
                           << "Modello A1 - Comune di Maiori";
    // On the XMP side quotes, ampersand and angle brackets are escaped; the information's title
    // must read back unchanged through pdfinfo.
    QTest::newRow("characters XML and PDF strings escape")
        << "Modello \"A\" & <B> (copia) \\ – àèìòù € 😀"
        << "Modello &quot;A&quot; &amp; &lt;B&gt; (copia) \\ – àèìòù € 😀";
    // An empty title must read back empty in both places.
    QTest::newRow("empty") << ""
                           << "";
}

void TestPdfPages::titlesTheCutInInfoAndXmp() {
    QFETCH(QString, title);
    QFETCH(QString, inXmp);
    const QString whole = saved(m_whole, QStringLiteral("whole.pdf"));
    // Pages 2 to 3 of the whole; the whole is saved too, to compare the keys that must stay the
    // same.
    const QString path = saved(pdfPages(m_whole, 2, 3, title), QStringLiteral("titled.pdf"));
    QCOMPARE(info(path, QStringLiteral("Title")), title);
    const QString xmp =
        pdfprobe::run(pdfprobe::tool(QStringLiteral("pdfinfo")), {QStringLiteral("-meta"), path});
    QVERIFY2(xmp.contains(QStringLiteral("<rdf:li xml:lang=\"x-default\">") + inXmp +
                          QStringLiteral("</rdf:li>")),
             qPrintable(xmp));
    // The source's own title must be gone from the packet, not kept beside the new one.
    QVERIFY(!xmp.contains(WholeTitle));
    // The rest of the packet and of the information is the document's.
    QVERIFY(xmp.contains(QLatin1String("pdfaid:part=\"1\" pdfaid:conformance=\"B\"")));
    for (const char* key : {"Creator", "Producer", "CreationDate", "Metadata Stream"})
        QCOMPARE(info(path, QLatin1String(key)), info(whole, QLatin1String(key)));
    // Guards against the loop above passing on two empty Creator values.
    QCOMPARE(info(path, QStringLiteral("Creator")), QStringLiteral("Pratelia"));
}

void TestPdfPages::everyCutIsADocumentOfItsOwn_data() {
    // Two pages alike, as two copies of a form may be.
    QTest::addColumn<QByteArray>("twins");
    QTest::addColumn<bool>("sameObjects");
    // Qt's writer gives each page its own objects, so the two cuts differ in their bytes.
    QTest::newRow("painted by Qt") << paintedDocument(2, [](QPainter& painter, int) {
        painter.setFont(sheetFont(false));
        painter.drawText(QPointF(500, 500), QStringLiteral("Dichiarazione"));
    }) << false;
    // Each page's objects come in the same place of its cut: only the
    // identifier tells the two apart.
    const QByteArray content = streamObject({}, "BT /F1 12 Tf 20 200 Td (Dichiarazione) Tj ET");
    QTest::newRow("alike to the byte")
        << handMade({
               "<< /Type /Catalog /Pages 4 0 R /Metadata 3 0 R >>",
               "<< /Title (Vecchio) >>",
               streamObject("/Type /Metadata /Subtype /XML", HandMadeXmp),
               "<< /Type /Pages /Kids [5 0 R 6 0 R] /Count 2 /MediaBox [0 0 300 300] >>",
               "<< /Type /Page\n/Parent 4 0 R /Contents 7 0 R /Resources 9 0 R >>",
               "<< /Type /Page\n/Parent 4 0 R /Contents 8 0 R /Resources 9 0 R >>",
               content,
               content,
               "<< /Font << /F1 10 0 R >> >>",
               "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
           })
        << true;
}

void TestPdfPages::everyCutIsADocumentOfItsOwn() {
    QFETCH(QByteArray, twins);
    QFETCH(bool, sameObjects);
    const QByteArray first = pdfPages(twins, 1, 1, QStringLiteral("Modello A2"));
    const QByteArray second = pdfPages(twins, 2, 2, QStringLiteral("Modello A2"));
    QCOMPARE(pageTexts(saved(first, QStringLiteral("first.pdf"))),
             QStringList{QStringLiteral("Dichiarazione")});
    QCOMPARE(pageTexts(saved(second, QStringLiteral("second.pdf"))),
             QStringList{QStringLiteral("Dichiarazione")});
    // Everything before the table, the objects alone, leaving out the trailer and its /ID.
    const auto objects = [](const QByteArray& pdf) { return pdf.left(pdf.indexOf("\nxref\n")); };
    // For the hand-made twins the object bytes match, so only the trailer's /ID tells the two cuts
    // apart.
    QCOMPARE(objects(first) == objects(second), sameObjects);
    QVERIFY(!idOf(first).isEmpty());
    QVERIFY(!idOf(second).isEmpty());
    QVERIFY(idOf(first) != idOf(second));
    // A cut is not given its source's identifier either.
    QVERIFY(idOf(first) != idOf(twins));
    // The same cut again is the same file; under another title, another
    // document.
    QCOMPARE(pdfPages(twins, 1, 1, QStringLiteral("Modello A2")), first);
    QVERIFY(idOf(pdfPages(twins, 1, 1, QStringLiteral("Modello A3"))) != idOf(first));
}

void TestPdfPages::theWholeRangeGivesTheSameObjects() {
    // All five pages, under the whole's own title.
    const QByteArray cut = pdfPages(m_whole, 1, 5, WholeTitle);
    QString problem;
    const QMap<int, QByteArray> before = objectsOf(m_whole, &problem);
    QVERIFY2(!before.isEmpty(), qPrintable(problem));
    QMap<int, QByteArray> after = objectsOf(cut, &problem);
    QVERIFY2(!after.isEmpty(), qPrintable(problem));
    // The full range keeps every object number; nothing is renumbered or dropped.
    QCOMPARE(after.keys(), before.keys());
    // Only the document information is written anew (the same title,
    // spelt differently).
    const int infoObject = QRegularExpression(QStringLiteral(R"(/Info (\d+) 0 R)"))
                               .match(QString::fromLatin1(cut.mid(cut.lastIndexOf("trailer"))))
                               .captured(1)
                               .toInt();
    // The rewritten information keeps keys other than the title.
    QVERIFY(after.value(infoObject).contains("/Creator"));
    for (auto object = before.cbegin(); object != before.cend(); ++object)
        if (object.key() != infoObject)
            QVERIFY2(after.value(object.key()) == object.value(),
                     qPrintable(QStringLiteral("object %1 changed").arg(object.key())));
    const QString path = saved(cut, QStringLiteral("all.pdf"));
    QCOMPARE(info(path, QStringLiteral("Title")), WholeTitle);
}

void TestPdfPages::metadataCanBeAddedToACut() {
    const QString path =
        saved(pdfPages(m_whole, 3, 4, QStringLiteral("Modello A3")), QStringLiteral("meta.pdf"));
    PdfMetadata metadata;
    metadata.author = QStringLiteral("Ferrara Giulia");
    metadata.subject = QStringLiteral("Sopraelevazione di un fabbricato");
    // addPdfMetadata must accept the cut's own table and catalog as it accepts a file straight
    // from Qt.
    QCOMPARE(addPdfMetadata(path, metadata), QString());
    QCOMPARE(info(path, QStringLiteral("Title")), QStringLiteral("Modello A3"));
    QCOMPARE(info(path, QStringLiteral("Author")), metadata.author);
    QCOMPARE(info(path, QStringLiteral("Subject")), metadata.subject);
    QCOMPARE(pageTexts(path), QStringList({wholePageText(3), wholePageText(4)}));
    const QString xmp =
        pdfprobe::run(pdfprobe::tool(QStringLiteral("pdfinfo")), {QStringLiteral("-meta"), path});
    // The author is checked as an rdf:li without a language; the title only by its closing text,
    // since its rdf:li carries xml:lang.
    QVERIFY(xmp.contains(QStringLiteral("<rdf:li>Ferrara Giulia</rdf:li>")));
    QVERIFY(xmp.contains(QStringLiteral(">Modello A3</rdf:li>")));
}

// Adding metadata appends new versions of the catalog, the information and
// the XMP packet: a cut takes those, not the ones they replace.
void TestPdfPages::readsTheNewestObjectsOfAnUpdatedFile() {
    const QString whole = saved(m_whole, QStringLiteral("updated.pdf"));
    PdfMetadata metadata;
    metadata.author = QStringLiteral("Amato Lucia, Russo Paolo");
    // The update appends a newer catalog, information and packet after the file's bytes.
    QCOMPARE(addPdfMetadata(whole, metadata), QString());
    QFile file(whole);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray cut = pdfPages(file.readAll(), 2, 3, QStringLiteral("Modello A5"));
    // structureProblem accepts a single table only, so the cut must come out with one table
    // despite the appended update.
    QVERIFY2(structureProblem(cut).isEmpty(), qPrintable(structureProblem(cut)));
    const QString path = saved(cut, QStringLiteral("fromupdated.pdf"));
    QCOMPARE(pageTexts(path), QStringList({wholePageText(2), wholePageText(3)}));
    QCOMPARE(info(path, QStringLiteral("Title")), QStringLiteral("Modello A5"));
    QCOMPARE(info(path, QStringLiteral("Author")), metadata.author);
    // The /Lang that addPdfMetadata writes must reach the cut.
    QVERIFY(cut.contains("/Lang <FEFF"));
    const QString xmp =
        pdfprobe::run(pdfprobe::tool(QStringLiteral("pdfinfo")), {QStringLiteral("-meta"), path});
    QVERIFY(xmp.contains(QStringLiteral(">Modello A5</rdf:li>")));
    // The new author reaches the packet the cut kept, with the cut's title beside it.
    QVERIFY(xmp.contains(QStringLiteral("<rdf:li>Amato Lucia, Russo Paolo</rdf:li>")));
}

void TestPdfPages::qpdfFindsNothingWrong() {
    const QString qpdf = pdfprobe::tool(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        QSKIP("qpdf is not installed");
    const QList<std::pair<QByteArray, QString>> cuts{
        {pdfPages(m_whole, 1, 1, QStringLiteral("Uno")), QStringLiteral("one.pdf")},
        {pdfPages(m_whole, 2, 4, QStringLiteral("Tre")), QStringLiteral("three.pdf")},
        {pdfPages(m_whole, 1, 5, QStringLiteral("Tutte")), QStringLiteral("all.pdf")},
        {pdfPages(handMade(handMadeObjects()), 2, 3, QStringLiteral("Due")),
         QStringLiteral("tree.pdf")},
    };
    for (const auto& [pdf, name] : cuts) {
        QProcess check;
        // If the file could not be saved, saved() gives an empty path and the check fails.
        check.start(qpdf, {QStringLiteral("--check"), saved(pdf, name)});
        QVERIFY(check.waitForFinished(30000));
        const QString output =
            QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
        // A nonzero exit or any WARNING text fails, with output and error output read together.
        QVERIFY2(check.exitCode() == 0 && !output.contains(QLatin1String("WARNING")),
                 qPrintable(name + QLatin1Char('\n') + output));
    }
}

void TestPdfPages::badInputGivesNothing_data() {
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("nothing") << QByteArray() << 1 << 1;
    QTest::newRow("not a PDF") << QByteArray("Pagina 1\n") << 1 << 1;
    QTest::newRow("truncated") << m_whole.left(m_whole.size() / 2) << 1 << 1;
    // Pages count from 1, so 0 is out of range even with a valid last page.
    QTest::newRow("first page 0") << m_whole << 0 << 1;
    // The whole has five pages, so 6 is past the end even though 5 exists.
    QTest::newRow("past the last page") << m_whole << 5 << 6;
    QTest::newRow("first after last") << m_whole << 3 << 2;
    // Same length; only the header's file kind changes.
    QTest::newRow("another kind of file") << QByteArray(m_whole).replace(0, 5, "%FDF-") << 1 << 1;
    QByteArray elsewhere = m_whole;
    // Prefixing the offset with 1 turns, say, 12345 into 112345, where no table starts.
    elsewhere.replace("\nstartxref\n", "\nstartxref\n1");
    QTest::newRow("table not where the end says") << elsewhere << 1 << 1;

    // Node 5 lists its own parent among its kids.
    QTest::newRow("page tree in a loop")
        << handMadeWith(5, "<< /Type /Pages /Parent 4 0 R /Kids [6 0 R 4 0 R] /Count 2 >>") << 1
        << 1;
    // Page 8 appears twice and /Count 4 agrees with the doubled list, so only the repeat can
    // reject it.
    QTest::newRow("page listed twice")
        << handMadeWith(4, "<< /Type /Pages /Kids [5 0 R 8 0 R 8 0 R] /Count 4 >>") << 1 << 1;
    // The stream's /Length refers to the stream's own object.
    QTest::newRow("length that is its own object")
        << handMadeWith(11, "<< /Length 11 0 R >>\nstream\nBT ET\nendstream") << 1 << 1;
    QTest::newRow("length past the end")
        << handMadeWith(12, "<< /Length 99999 >>\nstream\nBT ET\nendstream") << 1 << 1;
    // Two bytes into the data there is no endstream.
    QTest::newRow("length that lies")
        << handMadeWith(12, "<< /Length 2 >>\nstream\nBT ET\nendstream") << 1 << 1;
    QTest::newRow("reference to a missing object")
        << handMadeWith(6, "<< /Type /Page\n/Parent 5 0 R /Contents 99 0 R >>") << 1 << 1;
    // The arrays are balanced this time, but 100000 deep.
    QTest::newRow("nesting without end")
        << handMadeWith(2, "<< /Title (Vecchio) /Deep " + QByteArray(100000, '[') +
                               QByteArray(100000, ']') + " >>")
        << 1 << 1;
    QTest::newRow("unterminated string") << handMadeWith(2, "<< /Title (Vecchio >>") << 1 << 1;
    // A packet with no dc:title leaves nothing to retitle.
    QTest::newRow("XMP without a title")
        << handMadeWith(3, streamObject("/Type /Metadata /Subtype /XML", "<x:xmpmeta/>")) << 1 << 1;
    // Declared /FlateDecode over plain bytes; a packet carrying a filter gives nothing.
    QTest::newRow("compressed XMP")
        << handMadeWith(3, streamObject("/Filter /FlateDecode", HandMadeXmp)) << 1 << 1;
    // Object 1, which the trailer calls the root, is a Pages node.
    QTest::newRow("no catalog") << handMadeWith(1,
                                                "<< /Type /Pages /Kids [5 0 R 8 0 R] /Count 3 >>")
                                << 1 << 1;
    // The catalog's /Pages points at page object 6, not at a node.
    QTest::newRow("pages that are a page")
        << handMadeWith(1, "<< /Type /Catalog /Pages 6 0 R /Metadata 3 0 R >>") << 1 << 1;
    QTest::newRow("no document information")
        << handMade(handMadeObjects(), "/Root 1 0 R") << 1 << 1;
    // /Encrypt is present; what it points at does not matter.
    QTest::newRow("encrypted") << handMade(handMadeObjects(),
                                           "/Root 1 0 R /Info 2 0 R /Encrypt 2 0 R")
                               << 1 << 1;
    // The three-page source itself, asked for pages 3 to 4.
    QTest::newRow("the hand-made file itself, past its last page")
        << handMade(handMadeObjects()) << 3 << 4;
}

void TestPdfPages::badInputGivesNothing() {
    QFETCH(QByteArray, pdf);
    QFETCH(int, first);
    QFETCH(int, last);
    QCOMPARE(pdfPages(pdf, first, last, QStringLiteral("Copia")), QByteArray());
}

// A file cut short anywhere before its end has no table to read; a file
// damaged anywhere gives nothing or a file whose table adds up, never a
// crash or a loop (the sanitizer build checks the reads).
void TestPdfPages::damagedFilesGiveNothingOrAWholeFile() {
    const qsizetype end = m_whole.lastIndexOf("startxref");
    // Every 173rd prefix short of startxref, from the empty one on, must give nothing.
    for (qsizetype size = 0; size < end; size += 173)
        QVERIFY2(pdfPages(m_whole.left(size), 1, 5, QStringLiteral("Copia")).isEmpty(),
                 qPrintable(QString::number(size)));
    // Counts damaged files that still gave a cut; the final check makes sure the loop did not pass
    // only because every file was rejected.
    int whole = 0;
    // Each pattern is 8 bytes and replaces 8, so the length and every offset in the table stay the
    // same, and at + 8 < size keeps the patch inside the file. Steps of 89 bytes land in objects,
    // streams, table and trailer alike.
    for (qsizetype at = 0; at + 8 < m_whole.size(); at += 89) {
        // One pattern opens a dictionary, an array, a string and a comment; the other plants
        // references to object 9.
        for (const QByteArray& damage : {QByteArray("<<[(/%)]"), QByteArray("9 0 R 9 ")}) {
            QByteArray damaged = m_whole;
            damaged.replace(at, damage.size(), damage);
            const QByteArray cut = pdfPages(damaged, 1, 5, QStringLiteral("Copia"));
            if (cut.isEmpty())
                continue;
            ++whole;
            // A cut that comes back must still have one table that adds up and a flat page tree.
            QVERIFY2(structureProblem(cut).isEmpty(), qPrintable(QString::number(at)));
        }
    }
    // Damage inside compressed data is not the cutter's to see.
    QVERIFY(whole > 0);
}

QTEST_MAIN(TestPdfPages)
#include "tst_pdfpages.moc"
