// The constructor's declaration on a recording sheet: one declaration per
// firm of the work, the firm's data where the form puts them, the window's
// values of each firm on its own declaration, and every page over its
// built-in blank form.

#include "core/printing/offsetsheet.h"
#include "core/printing/recordingsheet.h"
#include "forms/a2/modela2facsimile.h"
#include "forms/a2/modela2layout.h"
#include "forms/printall/printallrules.h"
#include "support/layoutchecks.h"

#include <QTest>

namespace {

// Writes a complete firm record into the Firms archive at the given slot. Only the company name
// varies between calls, so two firms placed this way can be told apart on the printed pages only
// by that name.
void placeFirm(PracticeMemory& memory, int slot, const char* name) {
    const QList<std::pair<const char*, const char*>> fields{
        {"denominazione", name},
        {"indirizzo", "Via Argine 310"},
        {"citta", "Napoli"},
        {"prov", "NA"},
        {"cap", "80147"},
        {"tel", "081 5590000"},
        {"cell", "333 1234567"},
        {"fax", "081 5590001"},
        {"pec", "edil@pec.it"},
        {"provincia", "Napoli"},
        {"niscr", "NA-654321"},
        {"responsabile", "Capuano Gennaro"},
        {"nascita", "Afragola"},
        {"ngiorno", "03"},
        {"nmese", "11"},
        {"nanno", "1968"},
        {"cf", "CPNGNR68S03A064K"},
        {"tipodoc", "carta d'identità"},
        {"ndoc", "CA12345BB"},
        {"dataril", "04/05/2022"},
        {"dachi", "Comune di Napoli"},
    };
    // Field names are plain ASCII, but values are read as UTF-8 because some of them, such as
    // "carta d'identità", hold accented letters.
    for (const auto& [field, value] : fields)
        memory.setField(ArchiveKind::Firms, slot, QString::fromLatin1(field),
                        QString::fromUtf8(value));
}

// Bundles the shared window data, taken at load on 5 March 2024, with the archive the printer
// reads the firms from.
struct Work {
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    PracticeMemory memory;
};

// A firm counts as fully present only when it is both named in its list (cmb10 for the main
// constructor, cmb11 for the other firm) and stored in the matching archive slot.
// noFirmLeavesTheBlockForThePen shows that a name without an archive record is reported as
// missing.
Work withFirms(bool first, bool second) {
    Work work;
    work.common.cmbgenio = QStringLiteral("Napoli");
    if (first) {
        work.common.cmb10 = QStringLiteral("Edil Vesuvio s.r.l.");
        placeFirm(work.memory, FirmSlot::MainConstructor, "Edil Vesuvio s.r.l.");
    }
    if (second) {
        work.common.cmb11 = QStringLiteral("Ferro Sud s.n.c.");
        placeFirm(work.memory, FirmSlot::OtherFirm, "Ferro Sud s.n.c.");
    }
    return work;
}

// Values ending in 1 belong to the main constructor's declaration and values ending in 2 to the
// other firm's, as eachFirmSignsWithItsOwnValues checks on pages 1 and 3.
ModelA2State filled() {
    ModelA2State model;
    model.txtiva1 = QStringLiteral("01234567890");
    model.txtlavori1 = QStringLiteral("Fondazioni e strutture in elevazione in c.a.");
    model.txtdata1 = QStringLiteral("01/02/2024");
    model.txtcantiere1 = QStringLiteral("geom. Russo Antonio");
    model.txtiva2 = QStringLiteral("09876543210");
    model.txtlavori2 = QStringLiteral("Carpenteria metallica della copertura");
    model.txtdata2 = QStringLiteral("05/02/2024");
    model.txtcantiere2 = QStringLiteral("geom. Bianchi Luca");
    model.Check3 = true;
    return model;
}

// Each recorded item begins with its page number and a space. The space keeps page 1 from also
// matching the items of pages 10 and up.
QStringList itemsOfPage(const RecordingSheet& sheet, int page) {
    QStringList result;
    for (const QString& item : sheet.items())
        if (item.startsWith(QString::number(page) + QLatin1Char(' ')))
            result << item;
    return result;
}

} // namespace

class TestModelA2Layout : public QObject {
    Q_OBJECT
private slots:
    void oneDeclarationPerFirm_data();
    void oneDeclarationPerFirm();
    void eachFirmSignsWithItsOwnValues();
    void noFirmLeavesTheBlockForThePen();
    void pagesReadWellOnTheBlankForm_data();
    void pagesReadWellOnTheBlankForm();
};

// One declaration is printed per named firm, but never fewer than one. With no firm, or with only
// the other firm, a single two-page form still prints.
void TestModelA2Layout::oneDeclarationPerFirm_data() {
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("declarations");
    QTest::addColumn<QString>("line");
    QTest::newRow("no firm") << false << false << 1 << "1 Modello A2 (2 pagine)";
    QTest::newRow("one firm") << true << false << 1 << "1 Modello A2 (2 pagine)";
    QTest::newRow("two firms") << true << true << 2 << "2 Modelli A2 (tutto 4 pagine)";
    QTest::newRow("the further firm alone") << false << true << 1 << "1 Modello A2 (2 pagine)";
}

// Whatever the number of declarations, all pages go into a single document that ends once, and
// each declaration repeats the page 1 and page 2 images in that order.
void TestModelA2Layout::oneDeclarationPerFirm() {
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(int, declarations);
    QFETCH(QString, line);
    const Work work = withFirms(first, second);
    RecordingSheet sheet;
    printModelA2(sheet, filled(), work.common, work.memory);
    QCOMPARE(sheet.pageCount(), 2 * declarations);
    QCOMPARE(sheet.documentsEnded(), 1);
    QStringList images;
    for (int n = 0; n < declarations; ++n)
        images << ModelA2Page1Image << ModelA2Page2Image;
    QCOMPARE(sheet.pageImages(), images);
    // The print-all line names what is printed.
    QCOMPARE(assemblyLine(5, work.common, work.memory), line);
}

// Items read as page, kind (T for text, X for a cross), position, then font size or line width,
// then the text. The main firm's birth date is assembled as 03-11-1968 from ngiorno, nmese and
// nanno, and its place is shown as "Napoli(NA)" from citta and prov.
void TestModelA2Layout::eachFirmSignsWithItsOwnValues() {
    const Work work = withFirms(true, true);
    RecordingSheet sheet;
    printModelA2(sheet, filled(), work.common, work.memory);
    const QStringList first = itemsOfPage(sheet, 1);
    for (const char* item :
         {"1 T 47,121 10 Capuano Gennaro", "1 T 112,125 10 03-11-1968",
          "1 T 121,145.5 10 edil@pec.it", "1 T 82,130.5 10 Edil Vesuvio s.r.l.",
          "1 T 40,135.5 10 Napoli(NA)", "1 T 50,140.5 10 Napoli", "1 T 103,140.5 10 NA-654321",
          "1 T 152,140.5 10 01234567890",
          "1 T 24,166 10 Fondazioni e strutture in elevazione in c.a.", "1 T 42,172 10 01/02/2024",
          "1 T 76,180 10 geom. Russo Antonio", "1 X 16,194 w2", "1 X 16,201 w2", "1 X 16,208 w2"})
        QVERIFY2(first.contains(QString::fromUtf8(item)), item);
    // The second page of each declaration repeats the firm's name at its head and carries that
    // firm's identity document.
    QVERIFY(itemsOfPage(sheet, 2).contains(QStringLiteral("2 T 115,27 10 Edil Vesuvio s.r.l.")));
    QVERIFY(itemsOfPage(sheet, 2).contains(QStringLiteral("2 T 24,96 10 carta d'identità")));
    const QStringList third = itemsOfPage(sheet, 3);
    for (const char* item : {"3 T 82,130.5 10 Ferro Sud s.n.c.", "3 T 152,140.5 10 09876543210",
                             "3 T 24,166 10 Carpenteria metallica della copertura",
                             "3 T 76,180 10 geom. Bianchi Luca"})
        QVERIFY2(third.contains(QString::fromUtf8(item)), item);
    // The third page is the second firm's first page, so nothing of the first firm may leak onto
    // it.
    QVERIFY(!third.join(u'\n').contains(QStringLiteral("Edil Vesuvio")));
    QVERIFY(itemsOfPage(sheet, 4).contains(QStringLiteral("4 T 115,27 10 Ferro Sud s.n.c.")));
}

// With no firm, modelA2Missing reports a problem, yet printing still runs and leaves the firm's
// positions empty for handwriting. The spaces around each coordinate stop a match inside a longer
// number.
void TestModelA2Layout::noFirmLeavesTheBlockForThePen() {
    const Work work = withFirms(false, false);
    QVERIFY(!modelA2Missing(ModelA2State{}, work.common, work.memory).isEmpty());
    RecordingSheet sheet;
    printModelA2(sheet, ModelA2State{}, work.common, work.memory);
    const QString all = sheet.items().join(u'\n');
    for (const char* place : {" 47,121 ", " 82,130.5 ", " 22,145.5 ", " 47,27 "})
        QVERIFY2(!all.contains(QLatin1String(place)), place);
    // When both named firms are in the archive, nothing is reported as missing.
    QCOMPARE(
        modelA2Missing(ModelA2State{}, withFirms(true, true).common, withFirms(true, true).memory),
        QString());
    // A firm named by its list but missing from the archive is said too.
    Work unknown = withFirms(true, false);
    unknown.common.cmb11 = QStringLiteral("Altra s.r.l.");
    QVERIFY(!modelA2Missing(ModelA2State{}, unknown.common, unknown.memory).isEmpty());
}

// Runs the blank-form check twice: once with boxes filled to their length, once with an untouched
// window.
void TestModelA2Layout::pagesReadWellOnTheBlankForm_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("filled window") << true;
    QTest::newRow("fresh window") << false;
}

// layoutProblems reports any item that does not sit well on the built-in form. The other firm's
// name and PEC address are made long to test the widest archive values.
void TestModelA2Layout::pagesReadWellOnTheBlankForm() {
    QFETCH(bool, full);
    Work work = withFirms(true, true);
    // Archive fields at their full width.
    work.memory.setField(ArchiveKind::Firms, FirmSlot::OtherFirm, u"pec",
                         QStringLiteral("costruzioniamalfitane@pec.esempio.it"));
    work.memory.setField(ArchiveKind::Firms, FirmSlot::OtherFirm, u"denominazione",
                         QStringLiteral("Consorzio Stabile Costruzioni Amalfitane"));
    ModelA2State model = full ? filled() : ModelA2State{};
    if (full) {
        // Every box to its full length.
        const QString words =
            QStringLiteral("Strutture in elevazione, solai e scale in c.a. gettato in opera, ")
                .repeated(2);
        // The sentence repeated twice is about 130 characters long, so cutting it to 70 and 45
        // characters fills the two boxes exactly.
        model.txtlavori1 = words.left(70);
        model.txtcantiere1 = words.left(45);
    }
    RecordingSheet sheet;
    printModelA2(sheet, model, work.common, work.memory);
    const QStringList problems = layoutProblems(sheet);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(findFacsimile(ModelA2Page1Image).has_value());
    // Besides the layout, the first page's facsimile must be registered and carry the form's two
    // title lines.
    QCOMPARE(modelA2Facsimile(1).titleLines,
             (QStringList{"MODELLO A2", "DICHIARAZIONE DEL COSTRUTTORE"}));
}

QTEST_MAIN(TestModelA2Layout)
#include "tst_modela2layout.moc"
