/*
 * Checks addPdfMetadata, which adds author, subject, language and an XMP packet to a PDF on disk
 * and returns an empty string on success or a message on failure. Files come from QPdfWriter
 * through writtenWith(), some of them cut to one page by pdfPages(). readBack() reads them again
 * through PdfDocument: it follows the trailer to the information dictionary and the catalog, then
 * parses the XMP stream with QXmlStreamReader. When pdfinfo is found, it reads each file too. The
 * tests cover values that clash with PDF or XML syntax, damaged inputs that must be left
 * untouched, and a second update replacing the first.
 */
#include "core/printing/paintersheet.h"
#include "core/printing/pdfmetadata.h"
#include "core/printing/pdfpages.h"
#include "core/printing/pdfstructure.h"

#include "support/pdfprobe.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Two pages, the value painted on the first, the title the value too: in the
// document information and in Qt's XMP packet, as the writer puts it there.
QByteArray writtenWith(const QString& value) {
    // The writer and painter fill pdf through the buffer; the file is complete only after
    // painter.end(), so the return comes last.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpPdfWriter(writer, value);
    QPainter painter(&writer);
    painter.setFont(QFont(SheetFontFamily, 14));
    painter.drawText(QPointF(200, 300), QStringLiteral("Comune di ") + value);
    // newPage() between the two drawText calls gives two pages; the painter keeps its font across
    // it.
    writer.newPage();
    painter.drawText(QPointF(200, 300), QStringLiteral("Pagina 2"));
    painter.end();
    return pdf;
}

// Reads a PDF hex string of UTF-16 big-endian text behind the FEFF mark. The slice skips the five
// characters of "<FEFF" and drops the ">", so "<FEFF0041>" gives bytes 00 41 and the text "A"; an
// odd trailing byte is ignored. Any other form, a literal string included, gives a marker text so
// that the comparison fails.
QString decodedText(QByteArrayView hex) {
    if (!hex.startsWith("<FEFF") || !hex.endsWith(">"))
        return QStringLiteral("(not a text string)");
    const QByteArray bytes = QByteArray::fromHex(hex.sliced(5, hex.size() - 6).toByteArray());
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return text;
}

// What the file says about itself when read by its structure, as a reader
// would: the information's author and subject, the XMP packet and whether it
// parses as XML, and the catalog's language. Empty `problem` when all of it
// could be read.
struct ReadBack {
    QString problem;
    QString author;
    QString subject;
    QString xmpError;
    QString xmpTitle;
    QString xmpCreator;
    QString xmpDescription;
    QByteArray lang;
};

// Each failure sets problem and returns at once, except the stream-length check, which records its
// problem and still parses the packet so the XMP fields are reported too.
ReadBack readBack(const QByteArray& pdf) {
    ReadBack read;
    PdfDocument document(pdf);
    if (!document.readCrossReferences()) {
        read.problem = QStringLiteral("no table");
        return read;
    }
    const PdfNode* infoRef = document.entry(document.trailer(), "/Info");
    const PdfNode* rootRef = document.entry(document.trailer(), "/Root");
    const PdfNode* info = document.resolved(infoRef);
    const PdfNode* root = document.resolved(rootRef);
    // The information must be an indirect object, not a dictionary written inline in the trailer.
    if (!info || !root || infoRef->kind != PdfNode::Kind::Reference) {
        read.problem = QStringLiteral("no information or catalog");
        return read;
    }
    if (const PdfNode* author = document.entry(*info, "/Author"))
        read.author = decodedText(document.text(*author));
    if (const PdfNode* subject = document.entry(*info, "/Subject"))
        read.subject = decodedText(document.text(*subject));
    if (const PdfNode* lang = document.entry(*root, "/Lang"))
        read.lang = document.text(*lang).toByteArray();
    const PdfNode* metadata = document.entry(*root, "/Metadata");
    // Only an indirect /Metadata is followed, since a stream cannot be inline.
    const PdfObject* xmp = metadata && metadata->kind == PdfNode::Kind::Reference
                               ? document.object(metadata->number)
                               : nullptr;
    if (!xmp || !xmp->isStream()) {
        read.problem = QStringLiteral("no XMP stream");
        return read;
    }
    // The length is the packet's: the end of line and "endstream" follow it.
    if (!QByteArrayView(pdf).sliced(xmp->dataEnd).startsWith("\nendstream"))
        read.problem = QStringLiteral("the XMP stream's length is not its packet's");
    // Only the packet's bytes are parsed, so an error reported below comes from the XMP itself.
    QXmlStreamReader xml(pdf.sliced(xmp->dataBegin, xmp->dataEnd - xmp->dataBegin));
    // Points at the field whose element is open. name() is the local name, so the text of the
    // rdf:li nested in dc:title lands in xmpTitle. Whitespace between elements is skipped, and
    // text is appended, so split pieces in one element are joined.
    QString* into = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("title"))
            into = &read.xmpTitle;
        else if (xml.isStartElement() && xml.name() == QLatin1String("creator"))
            into = &read.xmpCreator;
        else if (xml.isStartElement() && xml.name() == QLatin1String("description"))
            into = &read.xmpDescription;
        else if (xml.isEndElement() &&
                 (xml.name() == QLatin1String("title") || xml.name() == QLatin1String("creator") ||
                  xml.name() == QLatin1String("description")))
            into = nullptr;
        else if (xml.isCharacters() && !xml.isWhitespace() && into)
            *into += xml.text().toString();
    }
    // An error here means the packet holds something XML cannot, which every test expects never to
    // happen.
    if (xml.hasError())
        read.xmpError = xml.errorString();
    return read;
}

} // namespace

class TestPdfMetadata : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void anyValueGivesAFileThatReadsBack_data();
    void anyValueGivesAFileThatReadsBack();
    void damagedFilesGiveTheFailureAndStayAsTheyWere_data();
    void damagedFilesGiveTheFailureAndStayAsTheyWere();
    void aSecondUpdateReplacesTheFirst();

private:
    QString saved(const QByteArray& pdf, const QString& name);
    QByteArray contents(const QString& path);
    QString pdfinfoComplaints(const QString& path);

    QTemporaryDir m_dir;
    QByteArray m_plain;
};

// Returns an empty path if the file cannot be written in full.
QString TestPdfMetadata::saved(const QByteArray& pdf, const QString& name) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    return path;
}

QByteArray TestPdfMetadata::contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What poppler says when it reads the file, empty when it has nothing to say
// (or is not installed: the structure is checked by reading it back anyway).
QString TestPdfMetadata::pdfinfoComplaints(const QString& path) {
    // An empty path means the tool was not found, and the check gives no complaint.
    const QString pdfinfo = pdfprobe::tool(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return {};
    QProcess process;
    // -meta makes pdfinfo also print the XMP packet, so the metadata stream is read along with the
    // information.
    process.start(pdfinfo, {QStringLiteral("-meta"), path});
    // A run longer than 30 s or a nonzero exit counts as a complaint. Otherwise only what pdfinfo
    // writes on its error output, its warnings, is returned.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("pdfinfo failed: ") +
               QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardError());
}

void TestPdfMetadata::initTestCase() {
    QVERIFY(m_dir.isValid());
    // A plain two-page file, the base that the damage rows and the double update alter.
    m_plain = writtenWith(QStringLiteral("Maiori"));
    QVERIFY(m_plain.startsWith("%PDF-"));
}

void TestPdfMetadata::anyValueGivesAFileThatReadsBack_data() {
    // A town or a works description can hold anything, PDF's own keywords and
    // delimiters included; the XMP packet leaves out what XML cannot hold.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("inXmp");
    // same is a null QString. The test reads a null inXmp as "the value itself", while an empty
    // string would mean the XMP holds nothing.
    const auto row = [](const char* name, const QString& value, const QString& inXmp) {
        QTest::newRow(name) << value << inXmp;
    };
    const QString same;
    row("plain", QStringLiteral("Maiori"), same);
    row("endobj", QStringLiteral("Via endobj 3"), same);
    row("trailer", QStringLiteral("trailer << /Size 1 >>"), same);
    row("startxref", QStringLiteral("startxref\n0\n%%EOF"), same);
    row("stream", QStringLiteral("stream\nBT ET"), same);
    row("endstream", QStringLiteral("endstream\nendobj\n1 0 obj"), same);
    row("closing dictionary", QStringLiteral("Casa >> Bottega"), same);
    row("unbalanced parentheses", QStringLiteral("Lotto (a"), same);
    row("closing parenthesis", QStringLiteral("b) Lotto"), same);
    row("backslash", QStringLiteral("Foglio 3\\ part. 12 \\"), same);
    row("XML markup", QStringLiteral("</rdf:Description> & <dc:title>"), same);
    // Characters XML 1.0 cannot hold (U+FFFF, U+0001, a lone surrogate) are dropped from the XMP
    // but kept in the information's UTF-16.
    row("U+FFFF", QStringLiteral("Amalfi") + QChar(0xFFFF) + QStringLiteral("Ravello"),
        QStringLiteral("AmalfiRavello"));
    row("U+0001", QStringLiteral("Scala") + QChar(0x0001) + QStringLiteral("Minori"),
        QStringLiteral("ScalaMinori"));
    row("unpaired surrogate",
        QStringLiteral("Tramonti ") + QChar(0xD83D) + QStringLiteral(" Cetara"),
        QStringLiteral("Tramonti  Cetara"));
    // A valid surrogate pair is a legal XML character and stays.
    row("paired surrogates", QStringLiteral("Positano 😀"), same);
    row("everything at once",
        QStringLiteral("endobj trailer startxref stream endstream >> ( ) \\ ") + QChar(0xFFFF) +
            QChar(0x0001) + QChar(0xDC00),
        QStringLiteral("endobj trailer startxref stream endstream >> ( ) \\ "));
}

void TestPdfMetadata::anyValueGivesAFileThatReadsBack() {
    QFETCH(QString, value);
    QFETCH(QString, inXmp);
    if (inXmp.isNull())
        inXmp = value;
    PdfMetadata metadata;
    metadata.author = QStringLiteral("Ferrara ") + value;
    metadata.subject = value + QStringLiteral(" - sopraelevazione");

    // The whole as Qt wrote it, and a copy cut out of it under the value as
    // its title, as the dossier does.
    const QByteArray whole = writtenWith(value);
    // The cut on its own already has a packet XML can read, titled anew.
    const QByteArray cut = pdfPages(whole, 1, 1, value);
    const ReadBack cutRead = readBack(cut);
    QVERIFY2(cutRead.problem.isEmpty(), qPrintable(cutRead.problem));
    QVERIFY2(cutRead.xmpError.isEmpty(), qPrintable(cutRead.xmpError));
    QCOMPARE(cutRead.xmpTitle, inXmp);
    const QList<std::pair<QString, QByteArray>> files{
        {QStringLiteral("whole.pdf"), whole},
        {QStringLiteral("cut.pdf"), cut},
    };
    // The same checks run on the writer's own file and on the cut, so addPdfMetadata must handle
    // the layout of both.
    for (const auto& [name, pdf] : files) {
        QVERIFY2(!pdf.isEmpty(), qPrintable(name));
        const QString path = saved(pdf, name);
        // An empty string is success.
        QCOMPARE(addPdfMetadata(path, metadata), QString());
        const QByteArray updated = contents(path);
        QVERIFY(updated.startsWith(pdf)); // nothing written before is rewritten

        const ReadBack read = readBack(updated);
        QVERIFY2(read.problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + read.problem));
        // The information keeps every character, in UTF-16.
        QCOMPARE(read.author, metadata.author);
        QCOMPARE(read.subject, metadata.subject);
        // /Lang is compared as the raw hex string found in the catalog, not decoded.
        QCOMPARE(read.lang, QByteArray("<FEFF00690074002D00490054>"));
        QVERIFY2(read.xmpError.isEmpty(), qPrintable(name + QStringLiteral(": ") + read.xmpError));
        // Creator and description hold the XMP-safe form of the value, with the same characters
        // dropped as from the title.
        QCOMPARE(read.xmpCreator, QStringLiteral("Ferrara ") + inXmp);
        QCOMPARE(read.xmpDescription, inXmp + QStringLiteral(" - sopraelevazione"));
        // Empty when pdfinfo is missing or has nothing to say.
        QCOMPARE(pdfinfoComplaints(path), QString());
        // The cut, updated, is still a file the cutter reads.
        QVERIFY(!pdfPages(updated, 1, 1, QStringLiteral("Copia")).isEmpty());
    }
}

void TestPdfMetadata::damagedFilesGiveTheFailureAndStayAsTheyWere_data() {
    QTest::addColumn<QByteArray>("pdf");
    const QByteArray& plain = m_plain;
    // The regex runs on the Latin-1 view, so each byte is one character and capturedStart is a
    // byte offset; capture group 1 is what gets replaced. No match gives an empty array, which the
    // test rejects as damage not made.
    const auto changed = [&plain](const QString& pattern, const QByteArray& with) {
        QByteArray pdf = plain;
        const QRegularExpressionMatch match =
            QRegularExpression(pattern).match(QString::fromLatin1(plain));
        if (!match.hasMatch())
            return QByteArray();
        return pdf.replace(match.capturedStart(1), match.capturedLength(1), with);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a PDF") << QByteArray("Comune di Maiori\n");
    // Half the file: the table, trailer and startxref are gone.
    QTest::newRow("truncated") << plain.first(plain.size() / 2);
    QTest::newRow("cut before the offset of the table")
        << plain.first(plain.lastIndexOf("startxref") + 10);
    QTest::newRow("no startxref") << changed(QStringLiteral("(startxref)\\s+\\d+\\s+%%EOF\\s*$"),
                                             "startxrex");
    // Padding after %%EOF and a second %%EOF leave the last startxref over 4096 bytes before the
    // end.
    QTest::newRow("startxref long before the end") << plain + QByteArray(4096, ' ') + "\n%%EOF\n";
    QTest::newRow("table offset past the end")
        << changed(QStringLiteral("startxref\\s+(\\d+)"), "99999999");
    QTest::newRow("table offset negative") << changed(QStringLiteral("startxref\\s+(\\d+)"), "-12");
    // Offset 15 lands inside the header, not on an xref keyword.
    QTest::newRow("table offset not at a table")
        << changed(QStringLiteral("startxref\\s+(\\d+)"), "15");
    // Object 1, Qt's document information, said to be in the middle of the
    // compressed data of a font.
    QTest::newRow("object offset into garbage")
        << changed(QStringLiteral("xref\\s+0 \\d+\\s+0000000000 65535 f \\s+(\\d{10})"),
                   QByteArray::number(plain.size() / 2).rightJustified(10, '0'));
    QTest::newRow("object offset past the end") << changed(
        QStringLiteral("xref\\s+0 \\d+\\s+0000000000 65535 f \\s+(\\d{10})"), "9999999999");
    // The XMP stream's /Length: far past the file, too short to reach endstream, or a reference to
    // an object the table lacks.
    QTest::newRow("XMP length huge")
        << changed(QStringLiteral("/Subtype /XML\\s+/Length (\\d+)"), "999999999999");
    QTest::newRow("XMP length short")
        << changed(QStringLiteral("/Subtype /XML\\s+/Length (\\d+)"), "12");
    QTest::newRow("XMP length an object that is missing")
        << changed(QStringLiteral("/Subtype /XML\\s+/Length (\\d+)"), "999 0 R");
    QTest::newRow("XMP without its Dublin Core")
        << changed(QStringLiteral("(xmlns:dc=)"), "xmlns:xx=");
    QTest::newRow("no document information")
        << changed(QStringLiteral("trailer\\s*<<[^>]*(/Info \\d+ 0 R)"), "/Ixxx 1 0 R");
    QTest::newRow("catalog reference past the size") << changed(
        QStringLiteral("trailer[^/]*/Size \\d+\\s*/Info \\d+ 0 R\\s*/Root (\\d+)"), "99");
    QTest::newRow("unterminated trailer")
        << changed(QStringLiteral("(>>)\\s*startxref\\s+\\d+\\s+%%EOF\\s*$"), "  ");
    // The trailer opens 100000 arrays and closes none.
    QTest::newRow("trailer nested without end")
        << changed(QStringLiteral("trailer\\s*(<<)"), "<< /Deep " + QByteArray(100000, '['));
    // The table claims 99999999 entries, more than the file's bytes could hold.
    QTest::newRow("table with more entries than the file has room for")
        << changed(QStringLiteral("xref\\s+0 (\\d+)"), "99999999");
}

void TestPdfMetadata::damagedFilesGiveTheFailureAndStayAsTheyWere() {
    QFETCH(QByteArray, pdf);
    // Only the "empty" row may have no bytes; for any other row, an empty pdf means its pattern
    // did not match.
    QVERIFY2(!pdf.isEmpty() || QByteArray(QTest::currentDataTag()) == "empty",
             "the damage was not made");
    const QString path = saved(pdf, QStringLiteral("damaged.pdf"));
    PdfMetadata metadata;
    metadata.author = QStringLiteral("Ferrara Giulia");
    // The message names the path, and the comparison pins its exact wording.
    QCOMPARE(
        addPdfMetadata(path, metadata),
        QStringLiteral("Non è stato possibile completare le proprietà del file \"%1\".").arg(path));
    // The file must be byte for byte what was saved, so a failed update leaves no partial append.
    QCOMPARE(contents(path), pdf);
}

// A file updated once (a cut of an updated whole, or the same file twice)
// takes the second values, not both.
void TestPdfMetadata::aSecondUpdateReplacesTheFirst() {
    // Both updates go to one file, so the second is appended after the first.
    const QString path = saved(m_plain, QStringLiteral("twice.pdf"));
    PdfMetadata first;
    first.author = QStringLiteral("Amato Lucia");
    first.subject = QStringLiteral("Primo");
    QCOMPARE(addPdfMetadata(path, first), QString());
    PdfMetadata second;
    second.author = QStringLiteral("Russo Paolo");
    second.subject = QStringLiteral("Secondo");
    QCOMPARE(addPdfMetadata(path, second), QString());
    const QByteArray updated = contents(path);
    const ReadBack read = readBack(updated);
    QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
    QCOMPARE(read.author, second.author);
    QCOMPARE(read.subject, second.subject);
    QVERIFY2(read.xmpError.isEmpty(), qPrintable(read.xmpError));
    QCOMPARE(read.xmpCreator, second.author);
    QCOMPARE(read.xmpDescription, second.subject);
    QCOMPARE(pdfinfoComplaints(path), QString());
    PdfDocument document(updated);
    QVERIFY(document.readCrossReferences());
    const PdfNode* info = document.resolved(document.entry(document.trailer(), "/Info"));
    QVERIFY(info);
    // The dictionary's items alternate key and value, so their count must be even.
    QCOMPARE(info->items.size() % 2, 0);
    int authors = 0;
    // Counting only the keys (even items) shows that the newest dictionary holds one /Author, not
    // the first update's as well as the second's.
    for (qsizetype i = 0; i < info->items.size(); i += 2)
        authors += document.text(info->items[i]) == "/Author";
    QCOMPARE(authors, 1);
}

QTEST_MAIN(TestPdfMetadata)
#include "tst_pdfmetadata.moc"
