// Realistically filled Models A5 and A9 printed to PDF over the program's own
// blank forms and read back: every datum stands where the layout put it, and
// none runs into the printed words of the form.

#include "core/printing/offsetsheet.h"
#include "core/printing/paintersheet.h"
#include "core/printing/printjob.h"
#include "core/printing/recordingsheet.h"
#include "forms/a5/modela5layout.h"
#include "forms/a9/modela9layout.h"
#include "forms/forms.h"
#include "forms/shared/fee.h"
#include "support/pdfprobe.h"
#include "support/tempappdir.h"

#include <QRectF>
#include <QTest>

#include <map>

using namespace pdfprobe;

namespace {

// Fills one practice (two technicians, shared site data, an A5 list of drawings and A9 volumes and
// ticks), prints each form to PDF and reads the words back with poppler's tools. The first test
// records the text steps a print routine issues on a RecordingSheet, prints the same routine to
// PDF, and looks for each step's first word near its recorded position. The second test prints the
// data alone, takes every other word of the full PDF as form text, and fails when a datum's box
// overlaps a form word. initTestCase must run first, because the row lambdas capture this and read
// the members it fills. Tolerance is in millimetres.
constexpr double Tolerance = 0.3; // mm

// Writes the same identity into each named field of the technician archive at slot, with only the
// surname differing, so two slots filled this way differ in print by surname alone.
void fillTechnician(PracticeMemory& memory, int slot, const QString& surname) {
    const std::map<QString, QString> fields{
        {"titolo", "Dott."},
        {"cognome", surname},
        {"nome", "Carla"},
        {"nascita", "Benevento"},
        {"ngiorno", "07"},
        {"nmese", "11"},
        {"nanno", "1975"},
        {"cf", "SPSCRL75S47A783X"},
        {"citta", "Pozzuoli"},
        {"prov", "NA"},
        {"indirizzo", "via Napoli 124"},
        {"cap", "80078"},
        {"cittadom", "Napoli"},
        {"provdom", "NA"},
        {"indirizzodom", "via Toledo 356"},
        {"capdom", "80134"},
        {"tel", "081 5551234"},
        {"cell", "333 1234567"},
        {"fax", "081 5554321"},
        {"pec", "c.esposito@pec.it"},
        {"ordine", "Campania"},
        {"provincia", "Napoli"},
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

// Hands atLoad a fixed date instead of the current one, so every run starts from the same common
// data before the site fields are overwritten.
CommonData commonData() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.cmbgenio = QStringLiteral("Benevento");
    common.txtcomune = QStringLiteral("San Giorgio del Sannio");
    common.txtcap = QStringLiteral("82018");
    common.txtoggetto = QStringLiteral("Costruzione di un edificio per civile abitazione");
    common.txtvia = QStringLiteral("via Nazionale Appia 120");
    common.txtf1 = QStringLiteral("12");
    common.txtp1 = QStringLiteral("345, 346");
    common.txtf2 = QStringLiteral("13");
    common.txtp2 = QStringLiteral("12");
    common.txtf3 = QStringLiteral("7");
    common.txtp3 = QStringLiteral("888");
    common.txts1 = QStringLiteral("3, 4");
    common.txtf4 = QStringLiteral("8");
    common.txtp4 = QStringLiteral("90");
    common.txts2 = QStringLiteral("1");
    return common;
}

struct Printed {
    QString title;
    PrintRoutine withForm;
    PrintRoutine dataOnly; // the same data without the form, unshifted
};

// Both boxes shrink by 0.1 mm on each side, so an overlap up to 0.2 mm still counts as touching: a
// datum ending at 50.15 and a form word starting at 50.0 become 50.05 and 50.1, which do not meet.
// Words on different pages never intersect.
bool intersects(const Word& a, const Word& b) {
    // Words that only touch are allowed; a tenth of a millimetre is touching.
    const QRectF ra =
        QRectF(QPointF(a.left, a.top), QPointF(a.right, a.bottom)).adjusted(0.1, 0.1, -0.1, -0.1);
    const QRectF rb =
        QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)).adjusted(0.1, 0.1, -0.1, -0.1);
    return a.page == b.page && ra.intersects(rb);
}

// Matches a word of the full PDF to the same word printed without the form: same page and text,
// with the top-left corner within 0.05 mm. Right and bottom edges are not compared.
bool sameWord(const Word& a, const Word& b) {
    return a.page == b.page && a.text == b.text && qAbs(a.left - b.left) < 0.05 &&
           qAbs(a.top - b.top) < 0.05;
}

QString describe(const Word& w) {
    return QStringLiteral("\"%1\" page %2 at %3, %4")
        .arg(w.text)
        .arg(w.page)
        .arg(w.left, 0, 'f', 1)
        .arg(w.top, 0, 'f', 1);
}

} // namespace

// Both tests are data-driven over one row table; dataStayClearOfTheForm_data simply reuses it.
class TestModelA5A9Pdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsLandWhereTheLayoutPutsThem_data();
    void textsLandWhereTheLayoutPutsThem();
    void dataStayClearOfTheForm_data() { textsLandWhereTheLayoutPutsThem_data(); }
    void dataStayClearOfTheForm();

private:
    QString pdf(const QString& name, const PrintRoutine& routine);
    // Created in initTestCase only after the tool check passes; every PDF of the run is written
    // under it.
    std::unique_ptr<TempAppDir> m_dir;
    PracticeMemory m_memory;
    CommonData m_common;
    ModelA5State m_a5;
    ModelA9State m_a9;
};

void TestModelA5A9Pdf::initTestCase() {
    // The forms register their blank pages with the program's catalog.
    programForms();
    // tool returns an empty path for a missing program, and then the whole test case is skipped.
    for (const char* name : {"pdftotext", "pdfinfo"})
        if (tool(QString::fromLatin1(name)).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/install-deps installs it)");
    m_dir = std::make_unique<TempAppDir>();
    fillTechnician(m_memory, TechnicianSlot::Geologist, QStringLiteral("Esposito"));
    fillTechnician(m_memory, TechnicianSlot::StructuralDesigner, QStringLiteral("Russo"));
    m_common = commonData();

    m_a5.cmbElab = {QStringLiteral("Relazione geologica"), QStringLiteral("Indagini sismiche"),
                    QStringLiteral("Carta geologica"), QStringLiteral("Sezioni geologiche")};

    // Sets two volumes, several ticked codes, an amount on row 5 and the doubling choice, so A9
    // prints data in many of its fields.
    changeVolume(m_a9, VolumeCode::A, QStringLiteral("1250"));
    changeVolume(m_a9, VolumeCode::B, QStringLiteral("80"));
    tickCode(m_a9, TickedCode::C, true);
    tickCode(m_a9, TickedCode::D, true);
    tickCode(m_a9, TickedCode::E, true);
    changeAmount(m_a9, 5, QStringLiteral("150.5"));
    tickCode(m_a9, TickedCode::G, true);
    chooseDoubling(m_a9, true);
}

// A failed print job is only logged here; the checks that read the file afterwards are what report
// it.
QString TestModelA5A9Pdf::pdf(const QString& name, const PrintRoutine& routine) {
    const QString path = m_dir->filePath(name);
    PdfSheet sheet(path, name);
    if (!runPrintJob(PrintJob{name, routine}, sheet))
        qWarning() << "PDF not written:" << sheet.failure();
    return path;
}

// Each row gives the output file name, the expected page count, the routine printing form plus
// data, and the data-only routine. The public-employee row copies m_a5 inside each lambda, so m_a5
// itself stays unchanged for the other rows.
void TestModelA5A9Pdf::textsLandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");
    QTest::addColumn<PrintRoutine>("withForm");
    QTest::addColumn<PrintRoutine>("dataOnly");

    QTest::newRow("A5 by a free professional") << "a5.pdf" << 1 << PrintRoutine([this](Sheet& s) {
        printModelA5(s, m_a5, m_common, m_memory);
    }) << PrintRoutine([this](Sheet& s) {
        printPrePrinted(s, PrintOffsets{}, printModelA5, m_a5, m_common, m_memory);
    });
    QTest::newRow("A5 by a public employee") << "a5pa.pdf" << 1 << PrintRoutine([this](Sheet& s) {
        ModelA5State employed = m_a5;
        employed.txtPA = QStringLiteral("Comune di San Giorgio del Sannio");
        printModelA5(s, employed, m_common, m_memory);
    }) << PrintRoutine([this](Sheet& s) {
        ModelA5State employed = m_a5;
        employed.txtPA = QStringLiteral("Comune di San Giorgio del Sannio");
        printPrePrinted(s, PrintOffsets{}, printModelA5, employed, m_common, m_memory);
    });
    QTest::newRow("A9") << "a9.pdf" << 2 << PrintRoutine([this](Sheet& s) {
        printModelA9(s, m_a9, m_common, m_memory);
    }) << PrintRoutine([this](Sheet& s) {
        printPrePrinted(s, PrintOffsets{}, printModelA9, m_a9, m_common, m_memory);
    });
}

void TestModelA5A9Pdf::textsLandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(int, pages);
    QFETCH(PrintRoutine, withForm);

    // The same routine runs twice, once into the recorder and once into the PDF, so the check
    // relies on it drawing identically both times.
    RecordingSheet recorded;
    withForm(recorded);
    const QString file = pdf(name, withForm);
    QCOMPARE(pageCountOf(file), pages);
    const QList<Word> words = wordsOf(file);

    int checked = 0;
    for (const RecordingSheet::Step& step : recorded.steps()) {
        if (step.kind != RecordingSheet::Kind::Text || step.text.trimmed().isEmpty())
            continue;
        // Only the first word is sought, since the extracted text is split into separate words at
        // blanks.
        const QString first = step.text.trimmed().section(QLatin1Char(' '), 0, 0);
        // A leading blank moves the first word right by the blank's width.
        const bool leadingBlank = step.text.startsWith(QLatin1Char(' '));
        const auto found = std::find_if(words.cbegin(), words.cend(), [&](const Word& w) {
            // With a leading blank any word starting up to 1.5 mm right of the anchor is accepted:
            // an anchor at x 40.0 takes lefts between 40.0 and 41.5. Otherwise the left edge must
            // lie within Tolerance.
            const bool x = leadingBlank ? w.left > step.at.x() && w.left < step.at.x() + 1.5
                                        : qAbs(w.left - step.at.x()) <= Tolerance;
            return w.page == step.page && w.text == first && x &&
                   qAbs(w.top - step.at.y()) <= Tolerance;
        });
        QVERIFY2(found != words.cend(), qPrintable(QStringLiteral("%1 at %2, %3 on page %4")
                                                       .arg(step.text)
                                                       .arg(step.at.x())
                                                       .arg(step.at.y())
                                                       .arg(step.page)));
        ++checked;
    }
    // Requiring more than 20 checked steps stops a routine that prints almost nothing from
    // passing.
    QVERIFY(checked > 20);
}

void TestModelA5A9Pdf::dataStayClearOfTheForm() {
    QFETCH(QString, name);
    QFETCH(PrintRoutine, withForm);
    QFETCH(PrintRoutine, dataOnly);

    // The data-only file gets a "data-" prefix so it does not overwrite the full print of the same
    // row.
    const QList<Word> data = wordsOf(pdf(QStringLiteral("data-") + name, dataOnly));
    const QList<Word> all = wordsOf(pdf(name, withForm));
    QVERIFY(data.size() > 20);
    QList<Word> form;
    // Form words are those of the full PDF that match no data word.
    for (const Word& w : all)
        if (std::none_of(data.cbegin(), data.cend(), [&](const Word& d) { return sameWord(d, w); }))
            form << w;
    // The words of all that matched a data word must number exactly data.size(), so a datum that
    // moves or disappears when the form is printed makes the counts differ.
    QCOMPARE(all.size(), data.size() + form.size());
    // More than 50 form words shows that the blank form was really drawn under the data.
    QVERIFY(form.size() > 50);
    // Every datum is tested against every form word, and the message names both words and their
    // positions.
    for (const Word& datum : data)
        for (const Word& printed : form)
            QVERIFY2(
                !intersects(datum, printed),
                qPrintable(describe(datum) + QStringLiteral(" runs into ") + describe(printed)));
}

QTEST_MAIN(TestModelA5A9Pdf)
#include "tst_modela5a9pdf.moc"
