// The clients' declarations on a recording sheet: which declaration prints
// for which window values, who signs, where the people of the work land, and
// how every page reads over its built-in blank form.

#include "core/printing/offsetsheet.h"
#include "core/printing/recordingsheet.h"
#include "core/program/printsettings.h"
#include "forms/a1/modela1facsimile.h"
#include "forms/a1/modela1layout.h"
#include "forms/forms.h"
#include "support/layoutchecks.h"

#include <QTest>

namespace {

// Surnames of client slots 1 to 7, indexed from 0; Work and the signature checks share this order.
const char* const Surnames[] = {"Esposito", "Russo",  "Romano", "Colombo",
                                "Ricci",    "Marino", "Greco"};

// Writes a full client record into the given slot; only the surname varies.
void placeClient(PracticeMemory& memory, int slot, const char* surname) {
    const QList<std::pair<const char*, const char*>> fields{
        {"cognome", surname},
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
    for (const auto& [field, value] : fields)
        memory.setField(ArchiveKind::Clients, slot, QString::fromLatin1(field),
                        QString::fromUtf8(value));
}

// A work with `count` clients, each named by its list and held by its slot.
struct Work {
    // A fixed site; list n+1 names client n+1 as "Surname   Maria", and slot n+1 holds that
    // client.
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    PracticeMemory memory;

    // count must stay between 0 and 7, the number of lists and surnames; zero leaves every list
    // empty and every slot vacant.
    explicit Work(int count = 1) {
        common.cmbgenio = QStringLiteral("Napoli");
        common.txtcomune = QStringLiteral("Torre del Greco");
        common.txtoggetto = QStringLiteral("Ampliamento di fabbricato per civile abitazione");
        // Pointers let the loop fill the seven separate lists by index.
        QString* lists[] = {&common.Combo1, &common.Combo2, &common.Combo3, &common.Combo4,
                            &common.Combo5, &common.Combo6, &common.Combo7};
        for (int n = 0; n < count; ++n) {
            *lists[n] = QString::fromLatin1(Surnames[n]) + QStringLiteral("   Maria");
            placeClient(memory, n + 1, Surnames[n]);
        }
    }

    // Stores title, surname and first name; the printed line reads them in that order, for example
    // "ing. Surname Ciro".
    void placeTechnician(int slot, const char* surname) {
        memory.setField(ArchiveKind::Technicians, slot, u"titolo", QStringLiteral("ing."));
        memory.setField(ArchiveKind::Technicians, slot, u"cognome", QString::fromUtf8(surname));
        memory.setField(ArchiveKind::Technicians, slot, u"nome", QStringLiteral("Ciro"));
    }
};

// Items begin with their page number and a space; matching the space keeps page 1 from taking
// items of pages 10 and up.
QStringList itemsOfPage(const RecordingSheet& sheet, int page) {
    QStringList result;
    for (const QString& item : sheet.items())
        if (item.startsWith(QString::number(page) + QLatin1Char(' ')))
            result << item;
    return result;
}

// A window with every box filled to its full length, in capitals and small
// letters as the names of bodies and acts are written.
ModelA1State longest() {
    ModelA1State model;
    // The source text is 61 characters long, so repeating it gives 122, and every requested length
    // up to that is filled without running short.
    const auto fill = [](int length) {
        return QStringLiteral("Amministrazione Provinciale di Caserta, Settore Edilizia n. 4")
            .repeated(2)
            .left(length);
    };
    // Each option pair gets its non-default choice.
    model.Option2 = true;
    model.Option1 = false;
    model.Option4 = true;
    model.Option3 = false;
    model.Check1 = true;
    model.txttitolo = fill(35);
    model.txtpermesso = fill(40);
    model.txtdatap = QStringLiteral("28/12/2023");
    model.txtverbale = fill(50);
    model.txtversamento = fill(35);
    model.txtPA = fill(45);
    // Sixteen characters, the box's full length.
    model.txtcfPA = QStringLiteral("80014890638XXXXX");
    model.txtatto = fill(60);
    model.txta21 = fill(30);
    model.txtdatan = QStringLiteral("28/12/2023");
    return model;
}

} // namespace

Q_DECLARE_METATYPE(ModelA1State)

class TestModelA1Layout : public QObject {
    Q_OBJECT
private slots:
    // The forms register their blank pages with the program's catalog.
    void initTestCase() { programForms(); }
    void declarationsByTheWindowsBoxes_data();
    void declarationsByTheWindowsBoxes();
    void everyPrivateClientSigns_data();
    void everyPrivateClientSigns();
    void workWithoutClientsPrintsNoEmptyBlock();
    void appointedPeopleComeFromTheRoles();
    void publicClientAndOfficeTester();
    void printAllRowPrintsItsKind_data();
    void printAllRowPrintsItsKind();
    void pagesReadWellOnTheBlankForm_data();
    void pagesReadWellOnTheBlankForm();
};

void TestModelA1Layout::declarationsByTheWindowsBoxes_data() {
    QTest::addColumn<QString>("publicBody");
    QTest::addColumn<QString>("appointment");
    QTest::addColumn<QStringList>("images");
    const QStringList a11{"ModA111.jpg", "ModA112.jpg", "ModA113.jpg"};
    const QStringList a12{"ModA121.jpg", "ModA122.jpg"};
    const QStringList a13{"ModA13.jpg"};
    // Empty txtPA and txta21 print the private declaration (3 pages). Any text in txtPA, even one
    // blank, prints the public one (2). Text in txta21 prints the office tester's (1). Both print
    // public then tester, 5 pages in one job.
    QTest::newRow("both empty: private clients") << ""
                                                 << "" << a11;
    QTest::newRow("public body") << "Comune di Ercolano"
                                 << "" << a12;
    QTest::newRow("a blank counts as filled") << " "
                                              << "" << a12;
    QTest::newRow("office tester") << ""
                                   << "GC/NA 45" << a13;
    QTest::newRow("both: public, then tester") << "ASL Napoli 3"
                                               << "45" << a12 + a13;
}

void TestModelA1Layout::declarationsByTheWindowsBoxes() {
    QFETCH(QString, publicBody);
    QFETCH(QString, appointment);
    QFETCH(QStringList, images);
    ModelA1State model;
    model.txtPA = publicBody;
    model.txta21 = appointment;
    const Work work(2);
    RecordingSheet sheet;
    printModelA1(sheet, model, work.common, work.memory);
    QCOMPARE(sheet.pageImages(), images);
    // One page per blank image, in one ended document.
    QCOMPARE(sheet.pageCount(), images.size());
    QCOMPARE(sheet.documentsEnded(), 1);
    // The province heading is always the first item.
    QCOMPARE(sheet.items().first(), QStringLiteral("1 T 160,10 12b Napoli"));

    // In a print-all run the job stays open for the next model.
    RecordingSheet run;
    // In a print-all run the document stays open so the next model joins the same job; the pages
    // are the same as alone.
    run.setPrintAllRun(true);
    printModelA1(run, model, work.common, work.memory);
    QVERIFY(run.documentOpen());
    QCOMPARE(run.pageCount(), images.size());
}

void TestModelA1Layout::everyPrivateClientSigns_data() {
    QTest::addColumn<int>("clients");
    // One row per client count, from 1 to 7.
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("%d clients", n) << n;
}

void TestModelA1Layout::everyPrivateClientSigns() {
    QFETCH(int, clients);
    const Work work(clients);
    RecordingSheet sheet;
    printModelA1(sheet, ModelA1State{}, work.common, work.memory);
    // The private declaration has three pages whatever the number of clients.
    QCOMPARE(sheet.pageCount(), 3);
    const QStringList first = itemsOfPage(sheet, 1);
    const QStringList last = itemsOfPage(sheet, 3);
    for (int n = 0; n < ModelA1ClientRows; ++n) {
        const QString name = QString::fromLatin1(Surnames[n]) + QStringLiteral(" Maria Grazia");
        // Three lines a client: name; birth place, date and code; residence.
        const double row = 122 + n * 12.5;
        // A row prints only for clients that exist; the remaining rows stay blank.
        QCOMPARE(first.contains(QStringLiteral("1 T 47,%1 10 %2").arg(row).arg(name)), n < clients);
        QCOMPARE(first.contains(QStringLiteral("1 T 112,%1 10 12-07-1961").arg(row + 4)),
                 n < clients);
        QCOMPARE(last.contains(QStringLiteral("3 T 20,%1 10 %2").arg(86 + n * 11).arg(name)),
                 n < clients);
    }
    // The default option's mark is present on page 1.
    QVERIFY(first.contains(QStringLiteral("1 X 16,222 w2"))); // "proprietari"
    QVERIFY(layoutProblems(sheet).isEmpty());
}

void TestModelA1Layout::workWithoutClientsPrintsNoEmptyBlock() {
    // A list names a client whose slot holds nobody, and the slot of a client
    // no list names holds someone: neither signs.
    Work work(0);
    work.common.Combo1 = QStringLiteral("Esposito   Maria");
    placeClient(work.memory, 2, "Russo");
    // Neither the named client with a vacant slot nor the filled slot that no list names counts as
    // a client.
    QCOMPARE(clientsOnRecord(work.common, work.memory), QList<int>());
    // With no client on record, the lack line is not empty.
    QVERIFY(!modelA1Missing(ModelA1State{}, work.common, work.memory).isEmpty());

    RecordingSheet sheet;
    printModelA1(sheet, ModelA1State{}, work.common, work.memory);
    // Still three pages, only without client text.
    QCOMPARE(sheet.pageCount(), 3);
    const QString all = sheet.items().join(u'\n');
    QVERIFY(!all.contains(QStringLiteral("Russo")));
    // These are the first client's places, and none may appear; the spaces around each pattern
    // make it match a whole position, not part of a longer number.
    for (const char* place : {" 47,122 ", " 112,126 ", " 35,130 ", " 20,86 "})
        QVERIFY2(!all.contains(QLatin1String(place)), place);

    // With the client chosen in the first list, the line empties.
    placeClient(work.memory, 1, "Esposito");
    // Once slot 1 holds the surname the first list names, client 1 counts and nothing is lacking.
    QCOMPARE(modelA1Missing(ModelA1State{}, work.common, work.memory), QString());
    QCOMPARE(clientsOnRecord(work.common, work.memory), QList<int>{1});
}

void TestModelA1Layout::appointedPeopleComeFromTheRoles() {
    Work work(1);
    work.placeTechnician(TechnicianSlot::StructuralDesigner, "Ferrara");
    work.placeTechnician(TechnicianSlot::WorksDirector, "Gallo");
    // The surveyor is placed only to check that this role is not printed.
    work.placeTechnician(TechnicianSlot::ArchitecturalSurveyor, "Conte");
    work.memory.setField(ArchiveKind::Firms, FirmSlot::MainConstructor, u"denominazione",
                         QStringLiteral("Edil Vesuvio s.r.l."));
    RecordingSheet sheet;
    printModelA1(sheet, ModelA1State{}, work.common, work.memory);
    const QStringList page = itemsOfPage(sheet, 2);
    QVERIFY(page.contains(QStringLiteral("2 T 64,99.5 10 ing. Ferrara Ciro")));
    QVERIFY(page.contains(QStringLiteral("2 T 64,110.5 10 ing. Gallo Ciro")));
    QVERIFY(page.contains(QStringLiteral("2 T 64,121.5 10 Edil Vesuvio s.r.l.")));
    // Roles nobody holds print nothing; a surveyor is no designer.
    for (const char* place : {"2 T 64,94 ", "2 T 64,105 ", "2 T 64,116 "})
        QVERIFY2(!page.join(u'\n').contains(QLatin1String(place)), place);
    // The surveyor's surname must not appear anywhere on page 2.
    QVERIFY(!page.join(u'\n').contains(QStringLiteral("Conte")));
}

void TestModelA1Layout::publicClientAndOfficeTester() {
    Work work(2);
    work.placeTechnician(TechnicianSlot::Tester, "Longo");
    ModelA1State model;
    model.txtPA = QStringLiteral("Comune di Ercolano");
    model.txtcfPA = QStringLiteral("80014890638");
    // Option6 is chosen over Option5.
    model.Option5 = false;
    model.Option6 = true;
    model.txtatto = QStringLiteral("Delibera G.M. n. 12 del 10/01/2024");
    model.txta21 = QStringLiteral("GC/NA/2023/77");
    model.txtdatan = QStringLiteral("15/11/2023");
    model.txtverbale = QStringLiteral("VA 3/2023");
    RecordingSheet sheet;
    printModelA1(sheet, model, work.common, work.memory);
    // The public declaration (2 pages) followed by the office tester's (1) gives three.
    QCOMPARE(sheet.pageCount(), 3);
    // Pages 1 and 2 hold the public body's declaration, and page 3 holds the tester's name,
    // appointment number and date, and the report.
    const QStringList items = sheet.items();
    // The first client signs for the body; the second signs nothing.
    for (const char* item : {"1 T 47,122 10 Esposito Maria Grazia", "1 X 92,141 w2",
                             "1 T 30,146 10 Comune di Ercolano", "1 T 152,146 10 80014890638",
                             "1 T 38,170 10 Delibera G.M. n. 12 del 10/01/2024", "2 X 16,80 w2",
                             "3 T 85,121 10 ing. Longo Ciro", "3 T 88,155 10 GC/NA/2023/77",
                             "3 T 166,155 10 15/11/2023", "3 T 66,160.5 10 VA 3/2023"})
        QVERIFY2(items.contains(QString::fromUtf8(item)), item);
    // The second client's surname appears nowhere.
    QVERIFY(!items.join(u'\n').contains(QStringLiteral("Russo")));
    // With Option6 chosen, the mark at 32,141 must be absent while the one at 92,141 is present.
    QVERIFY(!items.contains(QStringLiteral("1 X 32,141 w2")));
    // With every needed datum present, the line is empty.
    QCOMPARE(modelA1Missing(model, work.common, work.memory), QString());
    // With txta21 still asking for the tester's declaration, clearing the tester slot makes the
    // line name the tester.
    work.memory.clearSlot(ArchiveKind::Technicians, TechnicianSlot::Tester);
    QVERIFY(
        modelA1Missing(model, work.common, work.memory).contains(QStringLiteral("collaudatore")));
    QVERIFY(layoutProblems(sheet).isEmpty());
}

void TestModelA1Layout::printAllRowPrintsItsKind_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("printMode");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("firstImage");
    // Rows 2, 3 and 4 pick the private, public and office-tester declarations; the pre-printed row
    // keeps the page count but draws no image.
    QTest::newRow("row 2") << 2 << PrintModeWithForm << 3 << "ModA111.jpg";
    QTest::newRow("row 3") << 3 << PrintModeWithForm << 2 << "ModA121.jpg";
    QTest::newRow("row 4") << 4 << PrintModeWithForm << 1 << "ModA13.jpg";
    QTest::newRow("row 3, pre-printed") << 3 << PrintModePrePrinted << 2 << "";
}

void TestModelA1Layout::printAllRowPrintsItsKind() {
    QFETCH(int, row);
    QFETCH(int, printMode);
    QFETCH(int, pages);
    QFETCH(QString, firstImage);
    // The window's boxes ask for the private clients' declaration; the row decides.
    const FormEntry& form = *programForms().find(QStringLiteral("frmModA1"));
    // Default values alone would ask for the private declaration, so any other result comes from
    // the row.
    const FormValues values = modelA1Fields().toValues(ModelA1State{});
    const Work work(1);
    PrintOffsets offsets;
    // In pre-printed mode a textX of 2 moves the heading from x 160 to 162, as the check below
    // expects.
    offsets.textX = 2;
    RecordingSheet sheet;
    printFormForRow(form, row, sheet, printMode, values, work.common, work.memory, offsets);
    QCOMPARE(sheet.pageCount(), pages);
    // value(0) gives an empty string when no image was drawn, matching the pre-printed row.
    QCOMPARE(sheet.pageImages().value(0), firstImage);
    QCOMPARE(sheet.documentsEnded(), 1);
    if (printMode == PrintModePrePrinted)
        QVERIFY(sheet.items().contains(QStringLiteral("1 T 162,10 12b Napoli")));
}

void TestModelA1Layout::pagesReadWellOnTheBlankForm_data() {
    QTest::addColumn<ModelA1State>("model");
    // Rows cover a fresh window, public body plus tester, every box full with both declarations,
    // and every box full for private clients only.
    ModelA1State all;
    all.txtPA = QStringLiteral("Comune di Ercolano");
    all.txta21 = QStringLiteral("45");
    ModelA1State longPublic = longest();
    longPublic.txta21.clear();
    ModelA1State longPrivate = longest();
    longPrivate.txtPA.clear();
    longPrivate.txta21.clear();
    QTest::newRow("fresh window") << ModelA1State{};
    QTest::newRow("public and tester") << all;
    QTest::newRow("longest texts, public and tester") << longest();
    QTest::newRow("longest texts, private") << longPrivate;
}

void TestModelA1Layout::pagesReadWellOnTheBlankForm() {
    QFETCH(ModelA1State, model);
    // Seven clients, the tester, four more technician slots and the main constructor fill every
    // place at once.
    Work work(7);
    work.placeTechnician(TechnicianSlot::Tester, "Longo");
    for (int slot : {1, 3, 5, 6})
        work.placeTechnician(slot, "Ferrara");
    work.memory.setField(ArchiveKind::Firms, FirmSlot::MainConstructor, u"denominazione",
                         QStringLiteral("Edil Vesuvio s.r.l."));
    RecordingSheet sheet;
    printModelA1(sheet, model, work.common, work.memory);
    const QStringList problems = layoutProblems(sheet);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Every page of the form has a title and a drawing of its own.
    for (const QString& image : modelA1PageImages())
        QVERIFY2(findFacsimile(image).has_value(), qPrintable(image));
}

QTEST_MAIN(TestModelA1Layout)
#include "tst_modela1layout.moc"
