// A whole Model D printed to a PDF file over the built-in facsimile of the
// form, read back with poppler and mupdf: pages, texts and crosses where the
// layout puts them, the blank form under them.

#include "core/printing/paintersheet.h"
#include "core/printing/printjob.h"
#include "forms/d/modeldfacsimile.h"
#include "forms/d/modeldlayout.h"
#include "forms/forms.h"
#include "support/modeldsample.h"
#include "support/pdfprobe.h"
#include "support/tempappdir.h"

#include <QFile>
#include <QTest>

#include <optional>

using namespace pdfprobe;

namespace {

constexpr double Tolerance = 0.3; // mm

bool near(QPointF a, QPointF b) {
    return qAbs(a.x() - b.x()) <= Tolerance && qAbs(a.y() - b.y()) <= Tolerance;
}

// A certified address of 38 characters, far longer than the line the form
// gives it.
const QString LongPec = QStringLiteral("studio.ferrara.progetti@pec.archsal.it");

// The nearest word printed left of `word` on its line.
std::optional<Word> wordBefore(const QList<Word>& words, const Word& word) {
    std::optional<Word> before;
    for (const Word& w : words)
        if (w.page == word.page && qAbs(w.bottom - word.bottom) < 1.0 && w.right <= word.left &&
            (!before || w.right > before->right))
            before = w;
    return before;
}

} // namespace

class TestModelDPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesCount();
    void textsAtTheirPlaces_data();
    void textsAtTheirPlaces();
    void crossesAtTheirAnchors_data();
    void crossesAtTheirAnchors();
    void theBlankFormIsUnderTheData();
    void labelsReadWithTheirValues_data();
    void labelsReadWithTheirValues();
    void longValueEndsOnItsLine();

private:
    std::unique_ptr<TempAppDir> m_dir;
    QString m_pdf;
    QList<Word> m_words;
};

void TestModelDPdf::initTestCase() {
    // The forms register their blank pages with the program's catalog.
    programForms();
    if (const QStringList missing = missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("%1 is not installed (packages poppler-utils and "
                                        "mupdf-tools; scripts/install-deps installs them)")
                             .arg(missing.join(QStringLiteral(", ")))));
    m_dir = std::make_unique<TempAppDir>();
    programValues().crossLineWidth = 12;
    m_pdf = m_dir->filePath(QStringLiteral("ModelloD.pdf"));

    ModelDSample sample = realisticModelD();
    sample.memory.setField(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner, u"pec",
                           LongPec);
    {
        PdfSheet sheet(m_pdf, QStringLiteral("Modello D"));
        const PrintJob job{QStringLiteral("Modello D"), [&sample](Sheet& on) {
                               printModelD(on, sample.model, sample.common, sample.memory);
                           }};
        QVERIFY2(runPrintJob(job, sheet), qPrintable(sheet.failure()));
        QVERIFY(sheet.written());
    }
    // Set PRATELIA_KEEP_PDF to a path to look at the pages.
    if (const QString keep = qEnvironmentVariable("PRATELIA_KEEP_PDF"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(m_pdf, keep);
    }
    m_words = wordsOf(m_pdf);
    QVERIFY(!m_words.isEmpty());
}

void TestModelDPdf::pagesCount() {
    // Three clients: the fifth page lists them.
    QCOMPARE(pageCountOf(m_pdf), 5);
}

void TestModelDPdf::textsAtTheirPlaces_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("seat of the office, page 1") << 1 << "Napoli" << QPointF(158, 74);
    QTest::newRow("office's measure number") << 1 << "4567" << QPointF(135, 134);
    QTest::newRow("first earlier measure") << 1 << "2020/567" << QPointF(140, 210);
    QTest::newRow("municipality") << 1 << "Pozzuoli" << QPointF(27, 229);
    QTest::newRow("first client's name") << 2 << "Cuomo" << QPointF(60, 54);
    QTest::newRow("geologist's title") << 2 << "Dott." << QPointF(60, 195);
    QTest::newRow("geologist's order's region") << 2 << "Campania" << QPointF(121, 200);
    QTest::newRow("main constructor") << 3 << "Costruzioni" << QPointF(70, 12);
    QTest::newRow("second firm") << 3 << "Impianti" << QPointF(20, 116);
    QTest::newRow("assignment of slot 8") << 3 << "Progettista" << QPointF(25, 48);
    QTest::newRow("total of documents") << 3 << "31" << QPointF(42, 255);
    QTest::newRow("number of clients") << 4 << "3" << QPointF(92, 81);
    QTest::newRow("date") << 4 << "5-3-2024" << QPointF(35, 223);
    QTest::newRow("seat on page 5") << 5 << "Napoli" << QPointF(160, 13);
    QTest::newRow("third client") << 5 << "Antonio" << QPointF(0, 119);
}

void TestModelDPdf::textsAtTheirPlaces() {
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(QPointF, at);
    QStringList seen;
    for (const Word& w : std::as_const(m_words)) {
        if (w.page != page || w.text != word)
            continue;
        // A word inside a text: only its line is known.
        if (at.x() == 0 ? qAbs(w.top - at.y()) <= Tolerance : near({w.left, w.top}, at))
            return;
        seen << QStringLiteral("(%1, %2)").arg(w.left, 0, 'f', 2).arg(w.top, 0, 'f', 2);
    }
    QFAIL(qPrintable(QStringLiteral("%1 not at its place; seen at %2").arg(word, seen.join(' '))));
}

void TestModelDPdf::crossesAtTheirAnchors_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("anchor");
    QTest::newRow("in sanatoria") << 1 << QPointF(10, 118);
    QTest::newRow("con lavori") << 1 << QPointF(56, 118);
    QTest::newRow("measure of the office") << 1 << QPointF(16, 137);
    QTest::newRow("variant requested") << 1 << QPointF(53, 204);
    QTest::newRow("seismic class 1") << 2 << QPointF(138, 20);
    QTest::newRow("main constructor's certified address") << 3 << QPointF(121, 38);
    QTest::newRow("second firm's e-mail") << 3 << QPointF(136, 142);
    QTest::newRow("delegate for collection") << 4 << QPointF(154, 171);
}

void TestModelDPdf::crossesAtTheirAnchors() {
    QFETCH(int, page);
    QFETCH(QPointF, anchor);
    const QList<Segment> segments = segmentsOf(traceOf(m_pdf, page));
    // Corner to corner of the form's box, which stands by the anchor.
    const QPointF from(anchor.x() - 0.3, anchor.y() + 0.3);
    const QPointF to(anchor.x() + 3.3, anchor.y() - 3.3);
    const bool found = std::any_of(segments.cbegin(), segments.cend(), [&](const Segment& s) {
        return near(s.line.p1(), from) && near(s.line.p2(), to) &&
               qAbs(s.widthMm - 12 * 25.4 / 600) < 0.01;
    });
    QVERIFY(found);
}

void TestModelDPdf::theBlankFormIsUnderTheData() {
    QStringList formWords;
    for (const Word& w : std::as_const(m_words))
        formWords << QStringLiteral("%1@%2").arg(w.text).arg(w.page);
    for (const char* expected : {"GENIO@1", "CAMPANIA@1", "TIPO@1", "COMMITTENTE@2", "GEOLOGO@2",
                                 "ELABORATI@3", "DELEGA@4", "COMMITTENTI@5"})
        QVERIFY2(formWords.contains(QString::fromLatin1(expected)), expected);
    // Vectors, not pictures: no image on any page.
    for (int page = 1; page <= 5; ++page)
        QVERIFY(imagesOf(traceOf(m_pdf, page)).isEmpty());
}

void TestModelDPdf::labelsReadWithTheirValues_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("label");
    // The orders are typed as plural nouns ("ingegneri", "architetti",
    // "geologi"): the label before them must take any of them.
    QTest::newRow("designer's order") << 2 << QPointF(55, 141) << "dei/degli";
    QTest::newRow("geologist's order") << 2 << QPointF(55, 200) << "dei/degli";
    // A geologist's order is regional; the region follows the short line of
    // the sector, which the label of the region heads.
    QTest::newRow("geologist's region") << 2 << QPointF(121, 200) << "Reg.";
    QTest::newRow("further technician's order") << 3 << QPointF(55, 53) << "dei/degli";
}

void TestModelDPdf::labelsReadWithTheirValues() {
    QFETCH(int, page);
    QFETCH(QPointF, at);
    QFETCH(QString, label);
    const auto value = std::find_if(m_words.cbegin(), m_words.cend(), [&](const Word& w) {
        return w.page == page && near({w.left, w.top}, at);
    });
    QVERIFY2(value != m_words.cend(), "no value printed there");
    const std::optional<Word> before = wordBefore(m_words, *value);
    QVERIFY(before);
    QCOMPARE(before->text + QLatin1Char(' ') + value->text, label + QLatin1Char(' ') + value->text);
}

void TestModelDPdf::longValueEndsOnItsLine() {
    const auto pec = std::find_if(m_words.cbegin(), m_words.cend(),
                                  [](const Word& w) { return w.text == LongPec; });
    QVERIFY2(pec != m_words.cend(), "the address is printed whole, in one piece");
    QVERIFY2(near({pec->left, pec->top}, {135, 158}),
             qPrintable(QStringLiteral("at %1, %2").arg(pec->left).arg(pec->top)));
    // Set smaller so that it ends on its line on the form.
    const QList<Facsimile::Field> fields = modelDFacsimile(2).fields;
    const auto line = std::find_if(fields.cbegin(), fields.cend(), [](const Facsimile::Field& f) {
        return f.at == QPointF(135, 158);
    });
    QVERIFY(line != fields.cend());
    const double lineEnd = line->at.x() + line->length;
    QVERIFY2(pec->right <= lineEnd + 0.2 && pec->right > pec->left + line->length / 2,
             qPrintable(QStringLiteral("%1 for a line ending at %2").arg(pec->right).arg(lineEnd)));
    // Nothing runs off the page frame.
    for (const Word& w : std::as_const(m_words))
        QVERIFY2(w.right <= 195, qPrintable(w.text));
}

QTEST_MAIN(TestModelDPdf)
#include "tst_modeldpdf.moc"
