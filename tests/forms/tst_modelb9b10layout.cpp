// Models B9 and B10 on a recording sheet: B9 on two pages signed by every
// client of the work, B10 on one page signed by the structural designer,
// the works, the laboratory and the reports where each form puts them, and
// every page reading well with every box at its full length.

#include "core/printing/facsimile.h"
#include "core/printing/recordingsheet.h"
#include "forms/b9b10/modelb9b10facsimile.h"
#include "forms/b9b10/modelb9b10layout.h"
#include "forms/forms.h"
#include "support/layoutchecks.h"

#include <QTest>

namespace {

// Surnames are indexed by client number minus one. Work and signers both read them, so no more
// than seven clients or client rows can be named from this table.
const char* const Surnames[] = {"Esposito", "Russo",  "Romano", "Colombo",
                                "Ricci",    "Marino", "Greco"};

// Work is the common data of a window loaded on a fixed day, plus the practice memory. It is
// filled with `clients` clients and, when `designer` is set, the structural designer in his
// technician slot.
struct Work {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    PracticeMemory memory;

    Work(int clients, bool designer) {
        common.cmbgenio = QStringLiteral("Avellino");
        common.txtcomune = QStringLiteral("Ariano Irpino");
        // Each client goes both into a common-data list (surname, three spaces, "Anna") and into
        // archive slot n + 1 with the name "Maria Grazia". The signers test expects "Maria Grazia"
        // in print, so the printed signer name comes from the archive.
        QString* lists[] = {&common.Combo1, &common.Combo2, &common.Combo3, &common.Combo4,
                            &common.Combo5, &common.Combo6, &common.Combo7};
        for (int n = 0; n < clients; ++n) {
            *lists[n] = QString::fromLatin1(Surnames[n]) + QStringLiteral("   Anna");
            memory.setField(ArchiveKind::Clients, n + 1, u"cognome",
                            QString::fromLatin1(Surnames[n]));
            memory.setField(ArchiveKind::Clients, n + 1, u"nome", QStringLiteral("Maria Grazia"));
            memory.setField(ArchiveKind::Clients, n + 1, u"cf", QStringLiteral("SPSMGR61L52C129X"));
        }
        if (designer) {
            // These fields are the ones page 3 is expected to show: title, surname and name as one
            // text, the registration number, and the document number.
            const int slot = TechnicianSlot::StructuralDesigner;
            memory.setField(ArchiveKind::Technicians, slot, u"titolo", QStringLiteral("ing."));
            memory.setField(ArchiveKind::Technicians, slot, u"cognome", QStringLiteral("De Luca"));
            memory.setField(ArchiveKind::Technicians, slot, u"nome", QStringLiteral("Stefano"));
            memory.setField(ArchiveKind::Technicians, slot, u"niscr", QStringLiteral("3120"));
            memory.setField(ArchiveKind::Technicians, slot, u"ndoc", QStringLiteral("CA77120BD"));
        }
    }
};

// The item strings begin with the page number and a space, so the prefix includes the space. "1 "
// matches page 1 items but not page 11 ones.
QStringList itemsOfPage(const RecordingSheet& sheet, int page) {
    QStringList result;
    for (const QString& item : sheet.items())
        if (item.startsWith(QString::number(page) + QLatin1Char(' ')))
            result << item;
    return result;
}

// The phrase is doubled so that every left(n) cut below gets exactly n characters. All three
// checks are ticked, so every optional part of the forms prints at its longest.
ModelB9B10State longest() {
    const QString words = QStringLiteral("Laboratorio Prove Materiali e Geotecnica Irpina s.r.l., "
                                         "sede di Avellino, certificati ")
                              .repeated(2);
    ModelB9B10State model;
    model.Check1 = model.Check2 = model.Check3 = true;
    model.txtopere = words.left(60);
    model.txtlaboratorio = words.left(60);
    model.txtautorizzazione = words.left(40);
    model.txtcertificati = words.left(60);
    model.txtrel1 = words.left(60);
    model.txtrel2 = words.left(60);
    model.txtrel3 = words.left(60);
    return model;
}

} // namespace

// The metatype declaration lets ModelB9B10State serve as a QTest data column in
// pagesReadWellOnTheBlankForm_data.
Q_DECLARE_METATYPE(ModelB9B10State)

class TestModelB9B10Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void threePagesOneJob();
    void signers_data();
    void signers();
    void missingLine();
    void pagesReadWellOnTheBlankForm_data();
    void pagesReadWellOnTheBlankForm();
};

// A single print must give three pages in one document: two B9 pages, then B10. The same
// laboratory, certificate and report texts appear on page 1 and page 3 at different heights.
void TestModelB9B10Layout::threePagesOneJob() {
    ModelB9B10State model;
    model.Check2 = true;
    model.txtlaboratorio = QStringLiteral("GeoLab");
    model.txtcertificati = QStringLiteral("12/2024");
    model.txtrel1 = QStringLiteral("Relazione geotecnica");
    RecordingSheet sheet;
    const Work work(1, true);
    printModelB9B10(sheet, model, work.common, work.memory);
    QCOMPARE(sheet.pageCount(), 3);
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageImages(), (QStringList{"ModB91.jpg", "ModB92.jpg", "ModB10.jpg"}));
    const QStringList first = itemsOfPage(sheet, 1);
    const QStringList third = itemsOfPage(sheet, 3);
    for (const char* item : {"1 X 60,174.1 w2", "1 T 35,191 10 GeoLab", "1 T 40,203 10 12/2024",
                             "1 T 20,215 10 Relazione geotecnica"})
        QVERIFY2(first.contains(QString::fromUtf8(item)), item);
    // Only Check2 is ticked, so the cross at x 16 on the same row must not print.
    QVERIFY(!first.contains(QStringLiteral("1 X 16,174.1 w2")));
    for (const char* item : {"3 X 60,173.1 w2", "3 T 35,188 10 GeoLab", "3 T 40,194 10 12/2024",
                             "3 T 20,206 10 Relazione geotecnica"})
        QVERIFY2(third.contains(QString::fromUtf8(item)), item);
}

// The rows cover seven clients with the designer, a partial list without him, and no one at all.
// The "nobody" row checks that every name and designer item is left out.
void TestModelB9B10Layout::signers_data() {
    QTest::addColumn<int>("clients");
    QTest::addColumn<bool>("designer");
    QTest::newRow("seven clients and the designer") << 7 << true;
    QTest::newRow("two clients, no designer") << 2 << false;
    QTest::newRow("nobody") << 0 << false;
}

void TestModelB9B10Layout::signers() {
    QFETCH(int, clients);
    QFETCH(bool, designer);
    const Work work(clients, designer);
    RecordingSheet sheet;
    printModelB9B10(sheet, ModelB9B10State{}, work.common, work.memory);
    const QStringList first = itemsOfPage(sheet, 1);
    const QStringList second = itemsOfPage(sheet, 2);
    // Client row n sits at y 121 + 5n on page 1 and at y 80 + 11n on page 2. For example, the
    // third client (n = 2) prints at y 131 and y 102. Each row must print exactly when n <
    // clients.
    for (int n = 0; n < ModelB9ClientRows; ++n) {
        const QString name = QString::fromLatin1(Surnames[n]) + QStringLiteral(" Maria Grazia");
        QCOMPARE(first.contains(QStringLiteral("1 T 47,%1 10 %2").arg(121 + n * 5).arg(name)),
                 n < clients);
        QCOMPARE(second.contains(QStringLiteral("2 T 20,%1 10 %2").arg(80 + n * 11).arg(name)),
                 n < clients);
    }
    const QStringList third = itemsOfPage(sheet, 3);
    QCOMPARE(third.contains(QStringLiteral("3 T 85,121 10 ing. De Luca Stefano")), designer);
    QCOMPARE(third.contains(QStringLiteral("3 T 125,149 10 3120")), designer);
    QCOMPARE(third.contains(QStringLiteral("3 T 70,235 10 CA77120BD")), designer);
}

// The missing-data message names one gap at a time, in a fixed order: clients, structural
// designer, works, laboratory. An empty string means nothing is missing. Each Work temporary lives
// to the end of its full expression.
void TestModelB9B10Layout::missingLine() {
    ModelB9B10State model;
    QVERIFY(modelB9B10Missing(model, Work(0, true).common, Work(0, true).memory)
                .startsWith(QStringLiteral("Nessun committente")));
    const Work work(1, false);
    QVERIFY(modelB9B10Missing(model, work.common, work.memory)
                .startsWith(QStringLiteral("Nessun progettista strutturale")));
    const Work full(1, true);
    QVERIFY(modelB9B10Missing(model, full.common, full.memory)
                .startsWith(QStringLiteral("Indicare le opere")));
    // Ticking Check3 satisfies the works prompt, so the next message asks for the laboratory.
    model.Check3 = true;
    QVERIFY(modelB9B10Missing(model, full.common, full.memory)
                .startsWith(QStringLiteral("Indicare il laboratorio")));
    model.txtlaboratorio = QStringLiteral("GeoLab");
    QCOMPARE(modelB9B10Missing(model, full.common, full.memory), QString());
}

void TestModelB9B10Layout::pagesReadWellOnTheBlankForm_data() {
    QTest::addColumn<ModelB9B10State>("model");
    QTest::newRow("fresh window") << ModelB9B10State{};
    QTest::newRow("longest texts") << longest();
}

// Both rows print with seven clients and the designer, the fullest signer case. The check then
// requires that layoutProblems finds nothing, that every page image has a facsimile, and that page
// 3's facsimile carries the B10 title.
void TestModelB9B10Layout::pagesReadWellOnTheBlankForm() {
    QFETCH(ModelB9B10State, model);
    const Work work(7, true);
    RecordingSheet sheet;
    printModelB9B10(sheet, model, work.common, work.memory);
    const QStringList problems = layoutProblems(sheet);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    for (const QString& image : modelB9B10PageImages())
        QVERIFY2(findFacsimile(image).has_value(), qPrintable(image));
    QCOMPARE(modelB9B10Facsimile(3).titleLines,
             (QStringList{"MODELLO B10", "DICHIARAZIONE DEL PROGETTISTA - OPERE GEOTECNICHE"}));
}

QTEST_MAIN(TestModelB9B10Layout)
#include "tst_modelb9b10layout.moc"
