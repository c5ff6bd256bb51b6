// The windows and the command line print one work the same way: print-all in
// the program, over the work's windows, and the exports, over the work file,
// must draw the same items on the same pages, for every sample and for every
// row of print-all on its own.

#include "core/forms/formcatalog.h"
#include "core/printing/printjob.h"
#include "core/printing/recordingsheet.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "core/work/workexport.h"
#include "core/work/workfile.h"
#include "forms/forms.h"
#include "forms/printall/ui/printallwindow.h"
#include "support/programfixture.h"
#include "ui/windowregistry.h"

#include <QCheckBox>
#include <QTest>

namespace {

const QString SourceDir = QStringLiteral(PRATELIA_SOURCE_DIR);

// What the exports draw of a work file, in a print mode.
QStringList printedByTheExports(const WorkFile& work, int printMode) {
    QString error;
    const std::optional<PrintableWork> printable = printableWork(programForms(), work, &error);
    if (!printable)
        return {QStringLiteral("error: ") + error};
    QList<PrintRoutine> routines;
    for (const PrintableForm& form : printable->forms)
        routines << formPrintRoutine(form, *printable, printMode, PrintOffsets{});
    RecordingSheet sheet;
    runPrintAll(sheet, routines);
    return sheet.lines();
}

// The program with the work open, as the user has it after "Apri lavoro".
struct Program : WorkingFolder, ProgramFixture {
    explicit Program(const QString& path) {
        window.show();
        window.startUp();
        session->openFile(path, false);
        dialogs.clear();
    }
    PrintAllWindow* printAll() {
        window.openModelWindow(WindowNames::PrintAll);
        return qobject_cast<PrintAllWindow*>(window.registry().window(WindowNames::PrintAll));
    }
    // What print-all draws with these rows ticked (all as they are: none).
    QStringList printed(int printMode, const std::optional<QList<int>>& rows = std::nullopt) {
        PrintAllWindow* all = printAll();
        if (!all)
            return {QStringLiteral("no print-all window")};
        if (rows)
            for (const FormCatalog::Row& row : programForms().printAllRows())
                if (QCheckBox* box = all->rowBox(row.part.row);
                    box && box->isChecked() != rows->contains(row.part.row))
                    box->click();
        programValues().printMode = printMode;
        RecordingSheet sheet;
        all->printOn(sheet);
        return sheet.lines();
    }
};

// The first line on which two prints part, for the failure message.
QString firstDifference(const QStringList& a, const QStringList& b) {
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a.at(i) != b.at(i))
            return QStringLiteral("line %1: \"%2\" / \"%3\"").arg(i + 1).arg(a.at(i), b.at(i));
    return QStringLiteral("%1 lines / %2 lines").arg(a.size()).arg(b.size());
}

const QStringList Works{QStringLiteral("/examples/esempio.pratelia"),
                        QStringLiteral("/examples/lavori-minori.pratelia"),
                        QStringLiteral("/tests/e2e/works/stress.pratelia"),
                        QStringLiteral("/tests/e2e/works/empty.pratelia")};

} // namespace

class TestPrintIdentity : public QObject {
    Q_OBJECT
private slots:
    void theWorkAsItFiles_data();
    void theWorkAsItFiles();
    void everyRowOnItsOwn_data();
    void everyRowOnItsOwn();
};

void TestPrintIdentity::theWorkAsItFiles_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("printMode");
    for (const QString& work : Works)
        for (const int mode : {PrintModeWithForm, PrintModePrePrinted})
            QTest::addRow("%s, mode %d", qPrintable(work), mode) << work << mode;
}

void TestPrintIdentity::theWorkAsItFiles() {
    QFETCH(QString, work);
    QFETCH(int, printMode);
    const WorkFileResult read = readWorkFile(SourceDir + work);
    QVERIFY2(read.work, qPrintable(read.error));
    Program program(SourceDir + work);
    const QStringList windows = program.printed(printMode);
    const QStringList exports = printedByTheExports(*read.work, printMode);
    // Every sample files something, the empty work its blank forms.
    QVERIFY(windows.size() > 20);
    QVERIFY2(windows == exports, qPrintable(firstDifference(windows, exports)));
}

void TestPrintIdentity::everyRowOnItsOwn_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("row");
    for (const QString& work : {Works.at(0), Works.at(2)})
        for (const FormCatalog::Row& row : programForms().printAllRows())
            QTest::addRow("%s, %s", qPrintable(work), qPrintable(row.part.key))
                << work << row.part.row;
}

void TestPrintIdentity::everyRowOnItsOwn() {
    QFETCH(QString, work);
    QFETCH(int, row);
    WorkFile stored = readWorkFile(SourceDir + work).work.value();
    Program program(SourceDir + work);
    const QStringList windows = program.printed(PrintModeWithForm, QList<int>{row});
    // The work as the program now holds it: the tick is the work's.
    const WorkFile held = program.session->currentWork();
    QCOMPARE(held.filing, std::optional<QStringList>(programForms().filingKeys({row})));
    stored.filing = held.filing;
    const QStringList exports = printedByTheExports(stored, PrintModeWithForm);
    QVERIFY(!windows.isEmpty());
    QVERIFY2(windows == exports, qPrintable(firstDifference(windows, exports)));
}

QTEST_MAIN(TestPrintIdentity)
#include "tst_printidentity.moc"
