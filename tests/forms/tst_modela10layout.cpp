// Model A10 on a recording sheet: two pages over its built-in blank form, the
// tester of the work with the register data, the window's values where the
// form puts them, and every page reading well with every box at its full
// length.

#include "core/printing/facsimile.h"
#include "core/printing/recordingsheet.h"
#include "forms/a10/modela10facsimile.h"
#include "forms/a10/modela10layout.h"
#include "forms/forms.h"
#include "support/layoutchecks.h"

#include <QTest>

namespace {

// Fills every archive field of the tester's technician slot, so the statement has full register
// and identity data to print.
void placeTester(PracticeMemory& memory) {
    const QList<std::pair<const char*, const char*>> fields{
        {"titolo", "ing."},
        {"cognome", "Galdi Sanseverino"},
        {"nome", "Antonio Maria"},
        {"indirizzo", "Corso Umberto I 112"},
        {"citta", "Cava de' Tirreni"},
        {"prov", "SA"},
        {"cap", "84013"},
        {"cf", "GLDNTN65B20C361Q"},
        {"indirizzodom", "Via Atenolfi 8"},
        {"cittadom", "Cava de' Tirreni"},
        {"provdom", "SA"},
        {"capdom", "84013"},
        {"tel", "089 341122"},
        {"cell", "338 7654321"},
        {"fax", "089 341123"},
        {"pec", "antonio.galdi@pec.esempio.it"},
        {"ordine", "ingegneri"},
        {"sez", "A"},
        {"sett", "a"},
        {"provincia", "Salerno"},
        {"niscr", "1874"},
        {"nascita", "Salerno"},
        {"ngiorno", "20"},
        {"nmese", "02"},
        {"nanno", "1965"},
        {"tipodoc", "passaporto"},
        {"ndoc", "YA1234567"},
        {"dataril", "18/09/2019"},
        {"dachi", "Questura di Salerno"},
    };
    for (const auto& [field, value] : fields)
        memory.setField(ArchiveKind::Technicians, TechnicianSlot::Tester,
                        QString::fromLatin1(field), QString::fromUtf8(value));
}

// A fixed site whose province and town the first page prints; the date only seeds
// CommonData::atLoad.
CommonData siteData() {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.cmbgenio = QStringLiteral("Salerno");
    common.txtcomune = QStringLiteral("Cava de' Tirreni");
    common.txtoggetto = QStringLiteral("Tettoia in legno");
    return common;
}

// Items begin with their page number and a space; matching the space too keeps page 1 from picking
// up items of pages 10 to 19.
QStringList itemsOfPage(const RecordingSheet& sheet, int page) {
    QStringList result;
    for (const QString& item : sheet.items())
        if (item.startsWith(QString::number(page) + QLatin1Char(' ')))
            result << item;
    return result;
}

// Every box of the window at its full length.
ModelA10State longest() {
    ModelA10State model;
    // Fifteen digits fill each numeric box to its full length.
    const QString digits = QStringLiteral("123456789012345");
    model.txtdataiscr = QStringLiteral("12/03/1993 (Sa)");
    model.txtvoce = digits;
    // The description is cut to exactly 60 characters by left(60).
    model.txtdescrizione =
        QStringLiteral("Tettoie, pergolati e pensiline con struttura in legno o acciaio, modeste")
            .left(60);
    model.Option4 = true;
    model.txtsuperficie = digits;
    model.txtaltezza = digits;
    model.txtpiani = digits;
    model.txtluce = digits;
    model.txtvolume = digits;
    return model;
}

} // namespace

// Lets QTest carry ModelA10State in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(ModelA10State)

class TestModelA10Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void twoPagesOneJob();
    void testerAndStatements_data();
    void testerAndStatements();
    void missingLine();
    void pagesReadWellOnTheBlankForm_data();
    void pagesReadWellOnTheBlankForm();
};

void TestModelA10Layout::twoPagesOneJob() {
    RecordingSheet sheet;
    ModelA10State model;
    model.txtvoce = QStringLiteral("B.3");
    model.Option2 = true;
    model.txtsuperficie = QStringLiteral("24");
    // An empty PracticeMemory has no tester, yet both pages still print.
    printModelA10(sheet, model, siteData(), PracticeMemory{});
    QCOMPARE(sheet.pageCount(), 2);
    QCOMPARE(sheet.documentsEnded(), 1);
    // Each page is drawn over its own blank form image, in order.
    QCOMPARE(sheet.pageImages(), (QStringList{"ModA101.jpg", "ModA102.jpg"}));
    const QStringList first = itemsOfPage(sheet, 1);
    // The first item of page 1 is the province heading.
    QCOMPARE(first.first(), QStringLiteral("1 T 160,10 12b Salerno"));
    // Each expected item is compared as the whole recorded string, so a moved position or a
    // changed size fails as surely as a changed text.
    for (const char* item : {"1 T 27,74 10 Cava de' Tirreni", "1 T 32,177 10 B.3",
                             "1 X 110,187.1 w2", "1 T 37,197 10 24"})
        QVERIFY2(first.contains(QString::fromUtf8(item)), item);
}

void TestModelA10Layout::testerAndStatements_data() {
    QTest::addColumn<bool>("tester");
    QTest::addColumn<bool>("ticked");
    // The two rows switch the tester and the statements together.
    QTest::newRow("tester, every statement") << true << true;
    QTest::newRow("no tester, statements unticked") << false << false;
}

void TestModelA10Layout::testerAndStatements() {
    QFETCH(bool, tester);
    QFETCH(bool, ticked);
    PracticeMemory memory;
    if (tester)
        placeTester(memory);
    ModelA10State model;
    // The chained assignment gives all four statements the row's value.
    model.Check1 = model.Check2 = model.Check3 = model.Check4 = ticked;
    RecordingSheet sheet;
    printModelA10(sheet, model, siteData(), memory);
    const QStringList first = itemsOfPage(sheet, 1);
    const QStringList second = itemsOfPage(sheet, 2);
    QCOMPARE(first.contains(QStringLiteral("1 T 85,121 10 ing. Galdi Sanseverino Antonio Maria")),
             tester);
    QCOMPARE(first.contains(QStringLiteral("1 T 125,149 10 1874")), tester);
    QCOMPARE(second.contains(QStringLiteral("2 T 47,27 10 ing. Galdi Sanseverino Antonio Maria")),
             tester);
    QCOMPARE(second.contains(QStringLiteral("2 T 70,112 10 YA1234567")), tester);
    // One mark per statement, six units apart; arg(double) writes 48.1 as "48.1", so the built
    // strings match the recorded ones.
    for (const double y : {48.1, 54.1, 60.1, 66.1})
        QCOMPARE(second.contains(QStringLiteral("2 X 16,%1 w2").arg(y)), ticked);
}

void TestModelA10Layout::missingLine() {
    ModelA10State model;
    PracticeMemory memory;
    // The messages come in a fixed order: tester, then item, then use class.
    QVERIFY(modelA10Missing(model, {}, memory).startsWith(QStringLiteral("Nessun collaudatore")));
    placeTester(memory);
    QVERIFY(modelA10Missing(model, {}, memory).startsWith(QStringLiteral("Indicare la voce")));
    model.txtvoce = QStringLiteral("B.3");
    QVERIFY(modelA10Missing(model, {}, memory).startsWith(QStringLiteral("Indicare la classe")));
    model.Option1 = true;
    // Option1 alone supplies the use class; with it nothing is lacking.
    QCOMPARE(modelA10Missing(model, {}, memory), QString());
}

void TestModelA10Layout::pagesReadWellOnTheBlankForm_data() {
    QTest::addColumn<ModelA10State>("model");
    // Both a fresh window and one with every box full must print without layout problems.
    QTest::newRow("fresh window") << ModelA10State{};
    QTest::newRow("longest texts") << longest();
}

void TestModelA10Layout::pagesReadWellOnTheBlankForm() {
    QFETCH(ModelA10State, model);
    PracticeMemory memory;
    placeTester(memory);
    RecordingSheet sheet;
    printModelA10(sheet, model, siteData(), memory);
    // layoutProblems gives one message per fault; they are joined into the failure text.
    const QStringList problems = layoutProblems(sheet);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Both blank page images must be registered in the catalog that initTestCase fills.
    for (const QString& image : {ModelA10Page1Image, ModelA10Page2Image})
        QVERIFY2(findFacsimile(image).has_value(), qPrintable(image));
    // The facsimile of page 1 carries the model's two title lines.
    QCOMPARE(modelA10Facsimile(1).titleLines,
             (QStringList{"MODELLO A10", "ASSEVERAZIONE DEL COLLAUDATORE - LAVORI MINORI"}));
}

QTEST_MAIN(TestModelA10Layout)
#include "tst_modela10layout.moc"
