// The minor-works request on a recording sheet: two pages over its built-in
// blank form, every client of the work on its row and its signature row, the
// fee of the minor-works column where the form puts it, and every page
// reading well with every box at its full length.

#include "core/printing/facsimile.h"
#include "core/printing/recordingsheet.h"
#include "forms/forms.h"
#include "forms/istanza/istanzafacsimile.h"
#include "forms/istanza/istanzalayout.h"
#include "support/layoutchecks.h"

#include <QTest>

namespace {

// Seven surnames, one for each client list Combo1 to Combo7; Work and everyClientSigns index this
// array by client, so a work here holds at most seven clients.
const char* const Surnames[] = {"Esposito", "Russo",  "Romano", "Colombo",
                                "Ricci",    "Marino", "Greco"};

// A work with `count` clients, each named by its list and held by its slot.
struct Work {
    // A fixed date, so whatever the layout derives from the date at load prints the same on every
    // run.
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    PracticeMemory memory;

    explicit Work(int count) {
        common.cmbgenio = QStringLiteral("Salerno");
        common.txtcomune = QStringLiteral("Cava de' Tirreni");
        common.txtoggetto = QStringLiteral("Tettoia in legno a servizio di civile abitazione");
        // The client lists in order, so client n goes into list n+1; the list text ends in "
        // Anna", while the tests expect the printed name "Surname Maria Grazia" from the archive
        // slot.
        QString* lists[] = {&common.Combo1, &common.Combo2, &common.Combo3, &common.Combo4,
                            &common.Combo5, &common.Combo6, &common.Combo7};
        for (int n = 0; n < count; ++n) {
            *lists[n] = QString::fromLatin1(Surnames[n]) + QStringLiteral("   Anna");
            const QList<std::pair<const char*, const char*>> fields{
                {"cognome", Surnames[n]},
                {"nome", "Maria Grazia"},
                {"nascita", "Castellammare di Stabia"},
                {"ngiorno", "12"},
                {"nmese", "07"},
                {"nanno", "1961"},
                {"cf", "SPSMGR61L52C129X"},
                {"citta", "Torre del Greco"},
                {"prov", "NA"},
                {"cap", "80059"},
                {"indirizzo", "Via Nazionale 1024"},
            };
            // Archive slots are one-based: client n is stored in slot n+1.
            for (const auto& [field, value] : fields)
                memory.setField(ArchiveKind::Clients, n + 1, QString::fromLatin1(field),
                                QString::fromUtf8(value));
        }
    }
};

// Each recorded item starts with its page number and a space; matching the space as well keeps
// page 1 from picking up the items of page 12.
QStringList itemsOfPage(const RecordingSheet& sheet, int page) {
    QStringList result;
    for (const QString& item : sheet.items())
        if (item.startsWith(QString::number(page) + QLatin1Char(' ')))
            result << item;
    return result;
}

// Every box of the window at its full length, the fee filled in.
IstanzaState longest() {
    IstanzaState model;
    model.txtvoce = QStringLiteral("2.b.IV-12345");
    model.txtdescrizione = QStringLiteral(
        "Tettoie, pergolati e pensiline con struttura in legno o acciaio, di modesta entità");
    // Cut to 60 characters, the length this test takes as the box's full length.
    model.txtdescrizione.truncate(60);
    model.Option4 = true;
    // Many digits plus decimals, to stretch the volume box as far as it goes.
    changeVolume(model, VolumeCode::A, QStringLiteral("12345678901.25"));
    changeVolume(model, VolumeCode::B, QStringLiteral("99"));
    tickCode(model, TickedCode::C, true);
    tickCode(model, TickedCode::D, true);
    tickCode(model, TickedCode::E, true);
    // The same call that missingLine drives with its sanatoria column.
    chooseDoubling(model, true);
    model.txtversamento =
        QStringLiteral("bonifico CRO 0123456789012345678 del 28/12/2023, Banca di Salerno")
            .left(60);
    return model;
}

} // namespace

// Registers IstanzaState as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(IstanzaState)

class TestIstanzaLayout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void twoPagesOneJob();
    void everyClientSigns_data();
    void everyClientSigns();
    void feeOfTheMinorWorksColumn();
    void missingLine_data();
    void missingLine();
    void pagesReadWellOnTheBlankForm_data();
    void pagesReadWellOnTheBlankForm();
};

void TestIstanzaLayout::twoPagesOneJob() {
    RecordingSheet sheet;
    // Two separate Work(1) temporaries supply common and memory; construction is deterministic, so
    // they hold the same data.
    printIstanza(sheet, IstanzaState{}, Work(1).common, Work(1).memory);
    QCOMPARE(sheet.pageCount(), 2);
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageImages(), (QStringList{"Istanza1.jpg", "Istanza2.jpg"}));
    const QStringList first = itemsOfPage(sheet, 1);
    // An item reads: page, T for text or X for cross, the x,y position, a style token, then the
    // text if any.
    QCOMPARE(first.first(), QStringLiteral("1 T 160,10 12b Salerno"));
    QVERIFY(first.contains(QStringLiteral("1 T 27,74 10 Cava de' Tirreni")));
    // Fresh window: works not yet started, every annex ticked, no use class.
    QVERIFY(first.contains(QStringLiteral("1 X 16,256.1 w2")));
    QVERIFY(!first.contains(QStringLiteral("1 X 16,261.1 w2")));
    // No cross in any of the four boxes at y 245.1.
    for (const int x : {95, 110, 125, 140})
        QVERIFY(!first.contains(QStringLiteral("1 X %1,245.1 w2").arg(x)));
    const QStringList second = itemsOfPage(sheet, 2);
    // Four crosses down the left edge of page two, 5.5 apart: 106.1, 111.6, 117.1, 122.6.
    for (const double y : {106.1, 111.6, 117.1, 122.6})
        QVERIFY2(second.contains(QStringLiteral("2 X 16,%1 w2").arg(y)),
                 qPrintable(second.join('\n')));
}

void TestIstanzaLayout::everyClientSigns_data() {
    QTest::addColumn<int>("clients");
    // No clients, one, some and all seven, so empty rows are checked as well as filled ones.
    for (const int n : {0, 1, 3, 7})
        QTest::addRow("%d clients", n) << n;
}

void TestIstanzaLayout::everyClientSigns() {
    QFETCH(int, clients);
    const Work work(clients);
    RecordingSheet sheet;
    printIstanza(sheet, IstanzaState{}, work.common, work.memory);
    const QStringList first = itemsOfPage(sheet, 1);
    const QStringList second = itemsOfPage(sheet, 2);
    // Row n sits at y 122 + 12.5n on page one and 166 + 11n on page two; for n = 2 that is 147 and
    // 188. Each row must print only when that client exists.
    for (int n = 0; n < IstanzaClientRows; ++n) {
        const QString name = QString::fromLatin1(Surnames[n]) + QStringLiteral(" Maria Grazia");
        QCOMPARE(first.contains(QStringLiteral("1 T 47,%1 10 %2").arg(122 + n * 12.5).arg(name)),
                 n < clients);
        QCOMPARE(second.contains(QStringLiteral("2 T 20,%1 10 %2").arg(166 + n * 11).arg(name)),
                 n < clients);
    }
}

void TestIstanzaLayout::feeOfTheMinorWorksColumn() {
    IstanzaState model;
    changeVolume(model, VolumeCode::A, QStringLiteral("300"));
    tickCode(model, TickedCode::C, true);
    chooseDoubling(model, true);
    RecordingSheet sheet;
    const Work work(1);
    printIstanza(sheet, model, work.common, work.memory);
    const QStringList second = itemsOfPage(sheet, 2);
    // Volume 300 with code C ticked and doubling chosen is expected to give amounts 100, 50, 150
    // and 300 at x 170; the last two keep a leading space inside their text, so the match has to
    // include it.
    for (const char* item :
         {"2 T 46,38 10 300", "2 X 93,41.1 w2", "2 T 170,38 10 100", "2 X 16,55.1 w2",
          "2 T 170,52 10 50", "2 T 170,74 10  150", "2 X 16,83.1 w2", "2 T 170,80 10  300"})
        QVERIFY2(second.contains(QString::fromUtf8(item)), item);
    // Sanatoria: the works are said to be carried out already.
    QVERIFY(itemsOfPage(sheet, 1).contains(QStringLiteral("1 X 16,261.1 w2")));
}

void TestIstanzaLayout::missingLine_data() {
    QTest::addColumn<int>("clients");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("sanatoria");
    QTest::addColumn<QString>("starts");
    // An empty prefix means no missing line is expected; the other rows match only the start of
    // the message.
    QTest::newRow("complete") << 1 << true << false << "";
    QTest::newRow("no clients") << 0 << true << false << "Nessun committente";
    QTest::newRow("no item of the list") << 1 << false << false << "Indicare la voce";
    QTest::newRow("A10 with sanatoria") << 1 << true << true << "Il Modello A10 non può";
}

void TestIstanzaLayout::missingLine() {
    QFETCH(int, clients);
    QFETCH(bool, listed);
    QFETCH(bool, sanatoria);
    QFETCH(QString, starts);
    IstanzaState model;
    // Every row sets the same option, so only clients, list item and sanatoria differ from row to
    // row.
    model.Option2 = true;
    if (listed)
        model.txtvoce = QStringLiteral("3");
    chooseDoubling(model, sanatoria);
    const Work work(clients);
    const QString missing = istanzaMissing(model, work.common, work.memory);
    QCOMPARE(missing.isEmpty(), starts.isEmpty());
    QVERIFY2(starts.isEmpty() || missing.startsWith(starts), qPrintable(missing));
}

void TestIstanzaLayout::pagesReadWellOnTheBlankForm_data() {
    QTest::addColumn<IstanzaState>("model");
    QTest::newRow("fresh window") << IstanzaState{};
    QTest::newRow("longest texts") << longest();
}

void TestIstanzaLayout::pagesReadWellOnTheBlankForm() {
    QFETCH(IstanzaState, model);
    // Seven clients fill every client row on both pages, for both data rows.
    const Work work(7);
    RecordingSheet sheet;
    printIstanza(sheet, model, work.common, work.memory);
    const QStringList problems = layoutProblems(sheet);
    // layoutProblems returns one line per problem found on the sheet; the test passes only when
    // that list is empty.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    for (const QString& image : {IstanzaPage1Image, IstanzaPage2Image})
        QVERIFY2(findFacsimile(image).has_value(), qPrintable(image));
    QCOMPARE(istanzaFacsimile(1).titleLines,
             (QStringList{"ISTANZA PER LAVORI MINORI",
                          "RICHIESTA DI ESAME SEMPLIFICATO DEI COMMITTENTI"}));
}

QTEST_MAIN(TestIstanzaLayout)
#include "tst_istanzalayout.moc"
