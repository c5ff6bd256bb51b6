/*
 * Tests the window that gathers the models of a work into one print job: which rows it ticks, the
 * line it writes for each ticked row (models and page count), the warnings and exclusive rows, and
 * the sheet its printOn fills. Fixture gives it TestChildWindow factories and registers drawing
 * routines with the global printDispatch, clearing them on entry and exit; ProgramFixture
 * registers the program's own windows and writes people into the global practice memory. Recorded
 * sheets check page counts, page images, item text and that one document is ended per job; one
 * test also prints to a PDF and counts its pages with pdfinfo.
 */
#include "app/programwindows.h"
#include "core/printing/paintersheet.h"
#include "core/printing/recordingsheet.h"
#include "core/printing/sheet.h"
#include "core/program/windowcatalog.h"
#include "forms/a1/ui/modela1window.h"
#include "forms/a2/ui/modela2window.h"
#include "forms/printall/printallrules.h"
#include "forms/printall/ui/printallwindow.h"
#include "shell/mainwindow.h"
#include "shell/worksession.h"
#include "support/formnames.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "support/testchildwindow.h"
#include "ui/formwindow.h"
#include "ui/practice/commondatawindow.h"
#include "ui/printing/printdispatch.h"
#include "ui/printing/recordingprintoutput.h"
#include "ui/windowregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace W = WindowNames;

namespace {

// Stand-in layouts: Model D draws four pages, Model A5 one.
void fakeModelD(Sheet& sheet) {
    // Four pages: one before and one after each of the three nextPage calls, each labelled so that
    // page order can be checked in the recorded lines.
    sheet.beginLayout();
    sheet.textAt(20, 20, QStringLiteral("Pagina D1"));
    for (int page = 2; page <= 4; ++page) {
        sheet.nextPage();
        sheet.textAt(20, 20, QStringLiteral("Pagina D%1").arg(page));
    }
    sheet.endLayout();
}

void fakeModelA5(Sheet& sheet) {
    sheet.beginLayout();
    sheet.textAt(20, 20, QStringLiteral("Pagina A5"));
    sheet.endLayout();
}

// Members are built in the order declared and destroyed in reverse, so the main window goes before
// the recording output, the dialogs and the temporary directory it may use.
struct Fixture {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    RecordingPrintOutput output;
    MainWindow window;
    CommonData common;

    Fixture() {
        // Written into the temporary application directory before startUp, so the window starts
        // with it in place.
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        WindowRegistry& registry = window.registry();
        // The common data window and the three models get plain test windows, so opening them
        // needs no form of the program.
        for (const QString& name : {W::CommonData, W::ModelD, W::ModelA3, W::ModelA5})
            registry.setFactory(name, [name] { return new TestChildWindow(name); });
        // The data getter returns the fixture's common by value on each call, so tests that change
        // f.common later reach the window the next time it asks. The registry is captured by
        // reference and belongs to the main window member, which lives as long as the fixture.
        registry.setFactory(W::PrintAll, [this, &registry] {
            return new PrintAllWindow(registry, [this] { return common; });
        });
        // The dispatch is global: routines left by another test would print here, so it is emptied
        // before registering and again in the destructor.
        printDispatch().clearRoutines();
        printDispatch().registerRoutine(W::ModelD, 2, fakeModelD);
        printDispatch().registerRoutine(W::ModelA5, 2, fakeModelA5);
        printDispatch().registerRoutine(W::ModelA5, 1, fakeModelA5);
        // A print-all run calls back into the registered window's printOn; the cast holds because
        // the PrintAll factory above creates a PrintAllWindow.
        printDispatch().registerPrintAllRun([&registry](Sheet& sheet) {
            static_cast<PrintAllWindow*>(registry.window(W::PrintAll))->printOn(sheet);
        });
        // Shown before startUp so that the warning labels and menu entries can report themselves
        // visible; a widget is visible only if its ancestors are shown.
        window.show();
        window.startUp();
    }
    ~Fixture() { printDispatch().clearRoutines(); }

    PrintAllWindow* open() {
        window.openModelWindow(W::PrintAll);
        return static_cast<PrintAllWindow*>(window.registry().window(W::PrintAll));
    }
};

// The program with its own windows, for the rows of the models it prints.
struct ProgramFixture {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    RecordingPrintOutput output;
    MainWindow window;

    ProgramFixture() {
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        // The practice memory is global and earlier tests write into it, so it is reset before the
        // program's windows are registered.
        programValues().practiceMemory = PracticeMemory();
        registerProgramWindows(window);
        window.startUp();
    }

    // Opens a model's window as one of the work's, as opening a work file
    // that holds it does: a window only looked at files nothing.
    FormWindow* open(const QString& name) {
        // Adds the name to the work's windows, keeping whatever value it already had, writes the
        // work to a file and reopens it. Returns null if writing reports an error or the file does
        // not open; the cast assumes the registered window is a FormWindow.
        auto* session = window.findChild<WorkSession*>();
        WorkFile work = session->currentWork();
        work.windows.insert(name, work.windows.value(name));
        const QString path = appDir.filePath(QStringLiteral("lavoro.pratelia"));
        if (!writeWorkFile(path, work).isEmpty() || !session->openFile(path, false))
            return nullptr;
        return static_cast<FormWindow*>(window.registry().window(name));
    }
    PrintAllWindow* printAll() {
        window.openModelWindow(W::PrintAll);
        return static_cast<PrintAllWindow*>(window.registry().window(W::PrintAll));
    }
    // A work with `clients` clients and `firms` firms, each in its list and slot.
    void work(int clients, int firms) {
        // Fills the first `clients` client lists with "ClienteN   Anna" and the first `firms` firm
        // lists, and writes the matching surname or name into each slot; clients stays within 1..7
        // and firms within 1..2, the sizes of the two arrays. restore() hands the changed data
        // back to the window.
        auto* common = static_cast<CommonDataWindow*>(window.registry().load(W::CommonData));
        CommonData data = common->state();
        QString* lists[] = {&data.Combo1, &data.Combo2, &data.Combo3, &data.Combo4,
                            &data.Combo5, &data.Combo6, &data.Combo7};
        PracticeMemory& memory = programValues().practiceMemory;
        for (int n = 0; n < clients; ++n) {
            *lists[n] = QStringLiteral("Cliente%1   Anna").arg(n + 1);
            memory.setField(ArchiveKind::Clients, n + 1, u"cognome",
                            QStringLiteral("Cliente%1").arg(n + 1));
        }
        QString* firmLists[] = {&data.cmb10, &data.cmb11};
        for (int n = 0; n < firms; ++n) {
            *firmLists[n] = QStringLiteral("Ditta %1").arg(n + 1);
            memory.setField(ArchiveKind::Firms, n + 1, u"denominazione",
                            QStringLiteral("Ditta %1").arg(n + 1));
        }
        common->restore(data);
    }
};

// The pages the right-hand frame names for the ticked rows.
int pagesNamed(PrintAllWindow& printAll) {
    // Matches the page count at the end of a line, as in "(1 pagina)", "(4 pagine)" or "(tutto 5
    // pagine)"; "2 Modelli A3 (tutto 4 pagine)" adds 4. A line with no count captures nothing and
    // adds 0.
    const QRegularExpression pages(QStringLiteral("\\((?:tutto )?(\\d+) pagin[ae]\\)$"));
    int named = 0;
    for (int row : printAll.tickedRows())
        named += pages.match(printAll.line(row)->text()).captured(1).toInt();
    return named;
}

} // namespace

class TestPrintAllWindow : public QObject {
    Q_OBJECT
private slots:
    void assemblyLines_data();
    void assemblyLines();
    void opensWithLoadedModelsTicked();
    void fitsTheMainWindowWithEachLineLevelWithItsRow();
    void tickingAnUnloadedModelWarns();
    void exclusiveGroupsShareTheCount();
    void rowsOfMissingModelsAreNamed();
    void runPrintsOneJobInRowOrder();
    void runIntoARealPdfHasNoTrailingBlankPage();
    void pagesPrintedMatchTheAssemblyLines();
    void clientDeclarationFollowsModelD_data();
    void clientDeclarationFollowsModelD();
    void clientDeclarationFollowsModelA1_data();
    void clientDeclarationFollowsModelA1();
    void rowsTwoToFivePrintWhatTheirLinesName_data();
    void rowsTwoToFivePrintWhatTheirLinesName();
    void structuralRowsPrintWhatTheirLinesName_data();
    void structuralRowsPrintWhatTheirLinesName();
    void testerAndVariantRowsPrintInRowOrder();
};

void TestPrintAllWindow::assemblyLines_data() {
    // Rows: 1 is Model D, 4 A1.3, 6 A3, 8 A4.2, 9 A5 and 13 A9.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cmbinc1");
    QTest::addColumn<bool>("slot1Filled");
    QTest::addColumn<bool>("slot8Filled");
    QTest::addColumn<QStringList>("clients"); // Combo1, Combo2, ...
    QTest::addColumn<QString>("line");
    const QString client = QStringLiteral("Amato   Lucia   1960");
    const QString other = QStringLiteral("Russo   Anna   1970");
    // Model D prints four pages; a second client list naming someone adds the integrative sheet
    // for five. A list of blanks names nobody.
    QTest::newRow("D, one client")
        << 1 << "" << false << false << QStringList{client} << "1 Modello D (4 pagine)";
    QTest::newRow("D, blank second client")
        << 1 << "" << false << false << QStringList{client, "   "} << "1 Modello D (4 pagine)";
    QTest::newRow("D, two clients")
        << 1 << "" << false << false << QStringList{client, other}
        << "1 Modello D + 1 Modello D foglio integrativo (tutto 5 pagine)";
    // Model D prints its list of clients when two lists name someone,
    // whichever they are: the line says what prints.
    QTest::newRow("D, first and third client")
        << 1 << "" << false << false << QStringList{client, "", other}
        << "1 Modello D + 1 Modello D foglio integrativo (tutto 5 pagine)";
    QTest::newRow("D, second client alone")
        << 1 << "" << false << false << QStringList{"", other} << "1 Modello D (4 pagine)";
    QTest::newRow("A1.3") << 4 << "" << false << false << QStringList{}
                          << "1 Modello A1.3 (1 pagina)";
    QTest::newRow("A3 alone") << 6 << "" << false << false << QStringList{}
                              << "1 Modello A3 (2 pagine)";
    // The statements printed decide: one a person.
    QTest::newRow("A3, further surveyor alone") << 6 << "Rilevatore architettonico" << false << true
                                                << QStringList{} << "1 Modello A3 (2 pagine)";
    // With a designer in slot 1 and a further surveyor in slot 8, each signs an A3: two of two
    // pages. A further technician in another kind of role, or an empty slot 8, leaves one A3.
    QTest::newRow("A3, designer and further surveyor")
        << 6 << "Rilevatore architettonico" << true << true << QStringList{}
        << "2 Modelli A3 (tutto 4 pagine)";
    QTest::newRow("A3, designer and further designer of another kind")
        << 6 << "Progettista strutturale" << true << true << QStringList{}
        << "1 Modello A3 (2 pagine)";
    QTest::newRow("A3 surveyor, empty slot") << 6 << "Rilevatore architettonico" << false << false
                                             << QStringList{} << "1 Modello A3 (2 pagine)";
    // The statements printed decide here too: the further designer alone
    // signs the one statement.
    QTest::newRow("A4.2, further structural designer alone")
        << 8 << "Progettista strutturale" << false << true << QStringList{}
        << "1 Modello A4.2 (4 pagine)";
    QTest::newRow("A5") << 9 << "" << false << false << QStringList{} << "1 Modello A5 (1 pagina)";
    QTest::newRow("A9") << 13 << "" << false << false << QStringList{} << "1 Modello A9 (2 pagine)";
}

void TestPrintAllWindow::assemblyLines() {
    QFETCH(int, row);
    QFETCH(QString, cmbinc1);
    QFETCH(bool, slot1Filled);
    QFETCH(bool, slot8Filled);
    QFETCH(QStringList, clients);
    QFETCH(QString, line);
    CommonData common;
    common.cmbinc1 = cmbinc1;
    // Only three client lists are set; the data rows give at most three entries.
    QString* const lists[] = {&common.Combo1, &common.Combo2, &common.Combo3};
    for (qsizetype i = 0; i < clients.size(); ++i)
        *lists[i] = clients.at(i);
    PracticeMemory memory;
    if (slot1Filled)
        memory.setField(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner, u"cognome",
                        QStringLiteral("Ferrara"));
    if (slot8Filled)
        memory.setField(ArchiveKind::Technicians, TechnicianSlot::OtherTechnician1, u"cognome",
                        QStringLiteral("Greco"));
    // The line is computed straight from the data, with no window involved.
    QCOMPARE(assemblyLine(row, common, memory), line);
}

void TestPrintAllWindow::opensWithLoadedModelsTicked() {
    Fixture f;
    f.window.openModelWindow(W::ModelD);
    f.window.openModelWindow(W::ModelA5);
    PrintAllWindow* printAll = f.open();
    // Rows 1 and 9 are ticked because the D and A5 windows are loaded; row 6 (A3) is not, and its
    // line stays empty.
    QCOMPARE(printAll->tickedRows(), (QList<int>{1, 9}));
    for (int row = 1; row <= 13; ++row)
        QVERIFY(!printAll->warning(row)->isVisible());
    QCOMPARE(printAll->line(1)->text(), QStringLiteral("1 Modello D (4 pagine)"));
    QCOMPARE(printAll->line(9)->text(), QStringLiteral("1 Modello A5 (1 pagina)"));
    QCOMPARE(printAll->line(6)->text(), QString());
    QVERIFY(f.window.entry("mnuf12")->isVisible());
}

void TestPrintAllWindow::fitsTheMainWindowWithEachLineLevelWithItsRow() {
    Fixture f;
    // The size of the main window in this check; the print-all window's minimum size must fit its
    // workspace viewport.
    f.window.resize(1011, 716);
    // The longest line there is, on every row that has one.
    f.common.Combo1 = QStringLiteral("Amato   Lucia   1960");
    f.common.Combo2 = QStringLiteral("Russo   Anna   1970");
    f.window.openModelWindow(W::ModelD);
    PrintAllWindow* printAll = f.open();
    // Row 1 is already ticked by the loaded D window; rows 3 and 4 are skipped because ticking one
    // of rows 2 to 4 unticks the others.
    for (int row = 2; row <= 13; ++row)
        if (row != 3 && row != 4 && row != 8)
            QTest::mouseClick(printAll->rowBox(row), Qt::LeftButton);
    // Lets the layouts settle so that the sizes and positions read below are final.
    QApplication::processEvents();
    QWidget* viewport = f.window.workspace()->viewport();
    QVERIFY(printAll->minimumSizeHint().width() <= viewport->width());
    QVERIFY(printAll->minimumSizeHint().height() <= viewport->height());
    for (int row = 1; row <= 13; ++row) {
        QLabel* line = printAll->line(row);
        // Both centres are mapped into the print-all window's coordinates; a line's centre must
        // lie within a quarter of a tick box's height of its row's centre.
        const int lineCentre = line->mapTo(printAll, line->rect().center()).y();
        QAbstractButton* box = printAll->rowBox(row);
        const int rowCentre = box->mapTo(printAll, box->rect().center()).y();
        QVERIFY2(qAbs(lineCentre - rowCentre) <= box->height() / 4,
                 qPrintable(QString::number(row)));
        // Nothing of a line is cut.
        QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(line->text()));
    }
    QCOMPARE(printAll->line(1)->text(),
             QStringLiteral("1 Modello D + 1 Modello D foglio integrativo (tutto 5 pagine)"));
}

void TestPrintAllWindow::tickingAnUnloadedModelWarns() {
    Fixture f;
    PrintAllWindow* printAll = f.open();
    // No A3 window is loaded here, so ticking row 6 shows the warning while its line still counts
    // the pages.
    QTest::mouseClick(printAll->rowBox(6), Qt::LeftButton);
    QVERIFY(printAll->warning(6)->isVisible());
    QCOMPARE(printAll->warning(6)->text(),
             QStringLiteral("La finestra relativa al modello  non è caricata"));
    QCOMPARE(printAll->line(6)->text(), QStringLiteral("1 Modello A3 (2 pagine)"));
    // The print-all window reads common through the fixture's getter and the global practice
    // memory, so these changes count only once the line is recomputed: the next two clicks untick
    // and tick row 6 again.
    f.common.cmbinc1 = QStringLiteral("Rilevatore architettonico");
    programValues().practiceMemory.setField(ArchiveKind::Technicians, 1, u"cognome",
                                            QStringLiteral("Ferrara"));
    programValues().practiceMemory.setField(ArchiveKind::Technicians, 8, u"cognome",
                                            QStringLiteral("Greco"));
    QTest::mouseClick(printAll->rowBox(6), Qt::LeftButton);
    QTest::mouseClick(printAll->rowBox(6), Qt::LeftButton);
    QCOMPARE(printAll->line(6)->text(), QStringLiteral("2 Modelli A3 (tutto 4 pagine)"));
    // Unticking hides the warning and empties the line.
    QTest::mouseClick(printAll->rowBox(6), Qt::LeftButton);
    QVERIFY(!printAll->warning(6)->isVisible());
    QCOMPARE(printAll->line(6)->text(), QString());
}

void TestPrintAllWindow::exclusiveGroupsShareTheCount() {
    Fixture f;
    PrintAllWindow* printAll = f.open();
    // Each of rows 7 and 8 names its own four pages; ticking row 8 leaves row 7 ticked.
    printAll->setRowTicked(7, true);
    QCOMPARE(printAll->line(7)->text(), QStringLiteral("1 Modello A4.1 (4 pagine)"));
    // The designer's and the verifier's statements go together.
    printAll->setRowTicked(8, true);
    QVERIFY(printAll->rowBox(7)->isChecked());
    QCOMPARE(printAll->line(7)->text(), QStringLiteral("1 Modello A4.1 (4 pagine)"));
    QCOMPARE(printAll->line(8)->text(), QStringLiteral("1 Modello A4.2 (4 pagine)"));
    // The declarations of Model A1 exclude each other.
    printAll->setRowTicked(2, true);
    printAll->setRowTicked(4, true);
    // Ticking row 4 unticks row 2; tickedRows lists rows in ascending order.
    QCOMPARE(printAll->tickedRows(), (QList<int>{4, 7, 8}));
}

void TestPrintAllWindow::rowsOfMissingModelsAreNamed() {
    Fixture f;
    PrintAllWindow* printAll = f.open();
    auto* notPrinted = printAll->findChild<QLabel*>(QStringLiteral("lblnonstampati"));
    QCOMPARE(notPrinted->text(), QString());
    printAll->setRowTicked(5, true);
    printAll->setRowTicked(9, true);
    printAll->setRowTicked(11, true);
    // Rows 5 (A2) and 11 (A7) have no routine registered in this fixture, so both are named; row 9
    // (A5) has one and is not.
    QCOMPARE(printAll->unprintableRows(), (QStringList{"Mod. A2", "Mod. A7"}));
    QVERIFY(notPrinted->text().contains(QStringLiteral("Mod. A2, Mod. A7")));
}

void TestPrintAllWindow::runPrintsOneJobInRowOrder() {
    Fixture f;
    // A5 is opened before D, but the job follows row order: D's four pages, then A5's one, five
    // pages in one ended document.
    f.window.openModelWindow(W::ModelA5);
    f.window.openModelWindow(W::ModelD);
    PrintAllWindow* printAll = f.open();
    auto* print = printAll->findChild<QPushButton*>(QStringLiteral("Command2"));
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    const RecordingSheet& sheet = *f.output.sheets.last();
    QCOMPARE(sheet.pageCount(), 5);
    QCOMPARE(sheet.documentsEnded(), 1);
    const QStringList lines = sheet.lines();
    const QString joined = lines.join(u'\n');
    QVERIFY(joined.indexOf(QStringLiteral("Pagina D4")) <
            joined.indexOf(QStringLiteral("Pagina A5")));
    // The run flag is cleared once the job is done, so later single prints are not taken as part
    // of it.
    QVERIFY(!programValues().printAllRun);

    // A single print afterwards ends its own job.
    printDispatch().printWindow(W::ModelD);
    QCOMPARE(f.output.sheets.last()->documentsEnded(), 1);

    // Nothing ticked: nothing printed.
    printAll->setRowTicked(1, false);
    printAll->setRowTicked(9, false);
    const int printed = f.output.count(RecordingPrintOutput::Kind::Print);
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(f.output.sheets.last()->pageCount() == 0 ||
            f.output.count(RecordingPrintOutput::Kind::Print) == printed);
}

void TestPrintAllWindow::runIntoARealPdfHasNoTrailingBlankPage() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    Fixture f;
    f.window.openModelWindow(W::ModelD);
    f.window.openModelWindow(W::ModelA5);
    PrintAllWindow* printAll = f.open();
    const QString path = f.appDir.filePath(QStringLiteral("dossier.pdf"));
    {
        PdfSheet pdf(path, QStringLiteral("Autorizzazione sismica"));
        printAll->printOn(pdf);
        QVERIFY(pdf.written());
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.waitForFinished());
    // Four pages of D and one of A5 make five; a blank page at the end would make six.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n"))));
}

void TestPrintAllWindow::pagesPrintedMatchTheAssemblyLines() {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    MainWindow window;
    registerProgramWindows(window);
    window.startUp();
    auto* session = window.findChild<WorkSession*>();
    // The example work loads its windows, which tick the rows compared below.
    QVERIFY(session->openFile(QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia")));
    window.openModelWindow(W::PrintAll);
    auto* printAll = static_cast<PrintAllWindow*>(window.registry().window(W::PrintAll));
    QCOMPARE(printAll->tickedRows(), (QList<int>{1, 2, 5, 6, 7, 9, 10, 13, 16}));

    const QRegularExpression pages(QStringLiteral("\\((?:tutto )?(\\d+) pagin[ae]\\)$"));
    int named = 0;
    for (int row : printAll->tickedRows()) {
        const QRegularExpressionMatch match = pages.match(printAll->line(row)->text());
        // Every ticked line must end in a page count here, unlike pagesNamed, which counts a line
        // with none as 0.
        QVERIFY2(match.hasMatch(), qPrintable(printAll->line(row)->text()));
        named += match.captured(1).toInt();
    }
    RecordingSheet sheet;
    printAll->printOn(sheet);
    QVERIFY(!sheet.failed());
    // The pages printed must equal the sum of the counts the lines name, all in one document.
    QCOMPARE(sheet.pageCount(), named);
    QCOMPARE(sheet.documentsEnded(), 1);
    QVERIFY(!programValues().printAllRun);
}

void TestPrintAllWindow::clientDeclarationFollowsModelD_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("row");
    // Options 32 and 33 of Model D select row 2, option 34 row 3 and option 35 row 4.
    QTest::newRow("privato") << "Option32" << 2;
    QTest::newRow("costruttore") << "Option33" << 2;
    QTest::newRow("pubblico") << "Option34" << 3;
    QTest::newRow("Collaudatore d'ufficio") << "Option35" << 4;
}

void TestPrintAllWindow::clientDeclarationFollowsModelD() {
    QFETCH(QString, option);
    QFETCH(int, row);
    ProgramFixture f;
    f.open(W::ModelD);
    // Opening A1 reopens the work, so the D window is looked up again in the registry afterwards.
    FormWindow* modelA1 = f.open(W::ModelA1);
    // Opening a window of the work reopens the work's windows.
    auto* modelD = static_cast<FormWindow*>(f.window.registry().window(W::ModelD));
    // Model D decides, whatever the Model A1 window asks for.
    FormValues values = modelA1->values();
    // An appointment in A1 alone would tick row 4; this test shows that D's option takes its
    // place.
    values.insert(QStringLiteral("txta21"), QStringLiteral("45"));
    modelA1->setValues(values);
    FormValues kind = modelD->values();
    // Exactly one of the four options is true, the one the data row names.
    for (const char* name : {"Option32", "Option33", "Option34", "Option35"})
        kind.insert(QLatin1String(name), QLatin1String(name) == option);
    modelD->setValues(kind);
    PrintAllWindow* printAll = f.printAll();
    QCOMPARE(printAll->tickedRows(), (QList<int>{1, row}));
    QVERIFY(!printAll->warning(row)->isVisible());
}

void TestPrintAllWindow::clientDeclarationFollowsModelA1_data() {
    QTest::addColumn<QString>("publicBody");
    QTest::addColumn<QString>("appointment");
    QTest::addColumn<int>("row");
    // Blank entries count as empty and give row 2; a public body gives row 3, an appointment row
    // 4, and with both filled row 4 stays ticked.
    QTest::newRow("neither") << ""
                             << "" << 2;
    QTest::newRow("blanks only") << "   "
                                 << " " << 2;
    QTest::newRow("public body") << "Comune di Ercolano"
                                 << "" << 3;
    QTest::newRow("appointment") << ""
                                 << "45" << 4;
    QTest::newRow("both: the last ticked stays") << "Comune di Ercolano"
                                                 << "45" << 4;
}

void TestPrintAllWindow::clientDeclarationFollowsModelA1() {
    QFETCH(QString, publicBody);
    QFETCH(QString, appointment);
    QFETCH(int, row);
    ProgramFixture f;
    FormWindow* modelA1 = f.open(W::ModelA1);
    FormValues values = modelA1->values();
    values.insert(QStringLiteral("txtPA"), publicBody);
    values.insert(QStringLiteral("txta21"), appointment);
    modelA1->setValues(values);
    PrintAllWindow* printAll = f.printAll();
    QCOMPARE(printAll->tickedRows(), QList<int>{row});
    // A1 and A2 print: the window names neither among the models it cannot print.
    QVERIFY(printAll->unprintableRows().isEmpty());
    printAll->setRowTicked(5, true);
    QVERIFY(printAll->unprintableRows().isEmpty());
}

void TestPrintAllWindow::rowsTwoToFivePrintWhatTheirLinesName_data() {
    QTest::addColumn<int>("clients");
    QTest::addColumn<int>("firms");
    QTest::addColumn<int>("row");
    // Every client count from 1 to 7 with one or two firms, on row 2; two further rows check rows
    // 3 and 4.
    for (int clients = 1; clients <= 7; ++clients)
        for (int firms = 1; firms <= 2; ++firms)
            QTest::addRow("%d clients, %d firms", clients, firms) << clients << firms << 2;
    QTest::newRow("public client") << 2 << 1 << 3;
    QTest::newRow("office tester, two firms") << 1 << 2 << 4;
}

void TestPrintAllWindow::rowsTwoToFivePrintWhatTheirLinesName() {
    QFETCH(int, clients);
    QFETCH(int, firms);
    QFETCH(int, row);
    ProgramFixture f;
    f.work(clients, firms);
    f.open(W::ModelA1);
    f.open(W::ModelA2);
    PrintAllWindow* printAll = f.printAll();
    // Loading A1 and A2 ticks rows 2 and 5; ticking row 3 or 4 then leaves that row in place of
    // row 2.
    QCOMPARE(printAll->tickedRows(), (QList<int>{2, 5}));
    printAll->setRowTicked(row, true);
    RecordingSheet sheet;
    printAll->printOn(sheet);
    QVERIFY(!sheet.failed());
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageCount(), pagesNamed(*printAll));
    const QStringList images = sheet.pageImages();
    // The first page image tells which A1 declaration printed; ModA21.jpg appears once per firm,
    // one A2 for each.
    const QString first = row == 2   ? QStringLiteral("ModA111.jpg")
                          : row == 3 ? QStringLiteral("ModA121.jpg")
                                     : QStringLiteral("ModA13.jpg");
    QCOMPARE(images.first(), first);
    QCOMPARE(images.count(QStringLiteral("ModA21.jpg")), firms);
    // Every private client signs the one A1.1.
    if (row == 2)
        for (int n = 1; n <= clients; ++n)
            QVERIFY(sheet.items().join(u'\n').contains(QStringLiteral("Cliente%1").arg(n)));
}

void TestPrintAllWindow::structuralRowsPrintWhatTheirLinesName_data() {
    // Slots 3 and 4 hold the structural designer and verifier; slots 8 and 9
    // the further technicians, in a structural role or another one. A letter
    // names the person in the slot, "-" leaves it empty; the same letter in
    // two slots is one person in two roles.
    QTest::addColumn<QString>("people"); // slots 3, 4, 8, 9
    QTest::addColumn<QString>("cmbinc1");
    QTest::addColumn<QString>("cmbinc2");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("statements");
    const QString designer = QStringLiteral("Progettista strutturale");
    const QString verifier = QStringLiteral("Verificatore strutturale");
    const QString geologist = QStringLiteral("Geologo");
    // Row 7 prints one A4.1 per designer, row 8 one A4.2 per verifier; a
    // row whose role nobody holds prints one statement left blank.
    for (int row : {7, 8}) {
        // Every combination of the four slots filled, by distinct people:
        // slots 3 and 8 designers, slots 4 and 9 verifiers.
        for (int mask = 0; mask < 16; ++mask) {
            // Bit i set puts the letter 'a'+i in slot i. Mask 5 (bits 0 and 2) gives "a-c-": for
            // row 7 the designers' slots give "ac", two statements and eight pages; for row 8 the
            // verifiers' slots give "--", so nobody signs and one blank statement prints.
            QString people;
            for (int bit = 0; bit < 4; ++bit)
                people += (mask & (1 << bit)) ? QChar(u'a' + bit) : QChar(u'-');
            const QString ofRow =
                row == 7 ? QString(people[0]) + people[2] : QString(people[1]) + people[3];
            const int signers = 2 - int(ofRow.count(u'-'));
            QTest::addRow("row %d, slots %s", row, qPrintable(people))
                << people << designer << verifier << row << std::max(1, signers);
        }
        // Slots 3 and 4 share one letter, so one person holds both roles; each row prints one
        // statement.
        QTest::addRow("row %d, designer also verifier", row)
            << "aa--" << QString() << QString() << row << 1;
        QTest::addRow("row %d, further technician is the designer", row)
            << "ab-a" << QString() << designer << row << 1;
        QTest::addRow("row %d, further technicians in other roles", row)
            << "abcd" << geologist << QStringLiteral(" ") << row << 1;
        QTest::addRow("row %d, further verifier alone", row)
            << "--c-" << verifier << QString() << row << 1;
        // Slots 8 and 9 are both further designers and slot 3 is empty: row 7 prints two
        // statements, row 8 one for slot 4.
        QTest::addRow("row %d, two further designers", row)
            << "-bcd" << designer << designer << row << (row == 7 ? 2 : 1);
    }
}

void TestPrintAllWindow::structuralRowsPrintWhatTheirLinesName() {
    QFETCH(QString, people);
    QFETCH(QString, cmbinc1);
    QFETCH(QString, cmbinc2);
    QFETCH(int, row);
    QFETCH(int, statements);
    ProgramFixture f;
    // Assignments go in through the common data window so that the print-all window reads them
    // from there.
    auto* common = static_cast<CommonDataWindow*>(f.window.registry().load(W::CommonData));
    CommonData data = common->state();
    data.cmbinc1 = cmbinc1;
    data.cmbinc2 = cmbinc2;
    common->restore(data);
    PracticeMemory& memory = programValues().practiceMemory;
    const int slotNumbers[] = {3, 4, 8, 9};
    // The same letter gives the same surname, "Tecnico a" for example, which is how two slots
    // become one person.
    for (int i = 0; i < 4; ++i)
        if (people.at(i) != u'-')
            memory.setField(ArchiveKind::Technicians, slotNumbers[i], u"cognome",
                            QStringLiteral("Tecnico %1").arg(people.at(i)));
    PrintAllWindow* printAll = f.printAll();
    printAll->setRowTicked(row, true);
    QCOMPARE(printAll->tickedRows(), QList<int>{row});
    RecordingSheet sheet;
    printAll->printOn(sheet);
    QVERIFY(!sheet.failed());
    QCOMPARE(sheet.documentsEnded(), 1);
    // Every statement of these rows takes four pages, and the first page image of each appears
    // once per statement.
    QCOMPARE(sheet.pageCount(), 4 * statements);
    QCOMPARE(sheet.pageCount(), pagesNamed(*printAll));
    const QString first = row == 7 ? QStringLiteral("ModA411.jpg") : QStringLiteral("ModA421.jpg");
    QCOMPARE(sheet.pageImages().count(first), statements);
}

void TestPrintAllWindow::testerAndVariantRowsPrintInRowOrder() {
    ProgramFixture f;
    // Opened in the reverse of row order, and only A7 and A8 tick their rows on loading.
    f.open(W::ModelA8);
    f.open(W::ModelA7);
    f.open(W::ModelA4);
    PrintAllWindow* printAll = f.printAll();
    // The loaded windows tick their rows; with no structural verifier named,
    // the designer's statement.
    QCOMPARE(printAll->tickedRows(), (QList<int>{11, 12}));
    printAll->setRowTicked(7, true);
    QCOMPARE(printAll->line(11)->text(), QStringLiteral("1 Modello A7 (2 pagine)"));
    QCOMPARE(printAll->line(12)->text(), QStringLiteral("1 Modello A8 (3 pagine)"));
    QCOMPARE(printAll->unprintableRows(), QStringList{});
    RecordingSheet sheet;
    printAll->printOn(sheet);
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageCount(), pagesNamed(*printAll));
    // Pages follow row order: A4.1's four pages, then A7's two and A8's three, nine in all.
    QCOMPARE(sheet.pageImages(),
             (QStringList{"ModA411.jpg", "ModA412.jpg", "ModA413.jpg", "ModA414.jpg", "ModA71.jpg",
                          "ModA72.jpg", "ModA81.jpg", "ModA82.jpg", "ModA83.jpg"}));
}

// Unlike the person-block tests, these need a full application object because they create widgets.
QTEST_MAIN(TestPrintAllWindow)
#include "tst_printallwindow.moc"
