/*
 * Tests how PrintDispatch picks a job for the active window and the print mode, and which output
 * step each entry point triggers: setup dialog, print, preview or PDF export. init builds a fresh
 * temp app dir, scripted dialogs, recording output and dispatcher for every test function, and
 * points the dispatcher's active-window source at m_active, so a test chooses the window by
 * assigning that field. Each registered routine draws only its own name, so the recorded sheet
 * lines show which routine ran. The mode is set through programValues().printMode before each
 * call.
 */
#include "support/formnames.h"
#include "ui/printing/printdispatch.h"

#include "core/printing/sheet.h"
#include "core/program/printsettings.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "ui/printing/recordingprintoutput.h"

#include <QTest>

using Kind = RecordingPrintOutput::Kind;

namespace {

// A routine that leaves its name on the sheet, so a test sees which ran.
PrintRoutine named(const QString& name) {
    // The name is captured by value, so the routine keeps it after the caller's string is gone.
    // Its one text item shows up in the recording as one line followed by "end", as filePrint
    // expects.
    return [name](Sheet& sheet) {
        sheet.beginLayout();
        sheet.textAt(10, 10, name);
        sheet.endLayout();
    };
}

// These are the five model windows that get routines in registerAll. toolbarPrint_data expects the
// toolbar to print every one of them in both modes, so a window added here needs a matching
// routine.
const QStringList AllWindows = {
    WindowNames::ModelD,  WindowNames::ModelA3, WindowNames::ModelA5,
    WindowNames::ModelA6, WindowNames::ModelA9,
};

// The documents as the program names them; File > Stampa prints Model D and
// Model A5 only.
void registerDocuments(PrintDispatch& dispatch) {
    // The second argument is the title that jobFor reports. The third marks what File > Stampa may
    // print: only Model D and Model A5 pass true, and filePrint_data expects the others to print
    // nothing after the setup dialog, even though they have routines.
    dispatch.registerDocument(WindowNames::ModelD, QStringLiteral("Modello D"), true);
    dispatch.registerDocument(WindowNames::ModelA3, QStringLiteral("Modello A3"), false);
    dispatch.registerDocument(WindowNames::ModelA5, QStringLiteral("Modello A5"), true);
    dispatch.registerDocument(WindowNames::ModelA6, QStringLiteral("Modello A6"), false);
    dispatch.registerDocument(WindowNames::ModelA9, QStringLiteral("Modello A9"), false);
}

// Every window of the table with both its routines, and the print-all run.
void registerAll(PrintDispatch& dispatch) {
    registerDocuments(dispatch);
    for (const QString& window : AllWindows) {
        // Routine names end in " 1" for the pre-printed mode and " 2" for the with-form mode.
        // These are the numbers the _data tables put into printMode, so an expected string of
        // window plus " 2" proves that the mode chose the routine.
        dispatch.registerRoutine(window, PrintModePrePrinted, named(window + QStringLiteral(" 1")));
        dispatch.registerRoutine(window, PrintModeWithForm, named(window + QStringLiteral(" 2")));
    }
    // A single registration serves PrintWindows::PrintAll in both modes, as
    // routinesByWindowAndMode checks.
    dispatch.registerPrintAllRun(named(QStringLiteral("print-all")));
}

} // namespace

class TestPrintDispatch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void routinesByWindowAndMode();
    void filePrint_data();
    void filePrint();
    void filePrintWithCommonDataShowsMessageOnly();
    void filePrintCancelled();
    void toolbarPrint_data();
    void toolbarPrint();
    void printerSetup();
    void previewAndExport();
    void modelWindowButton();

private:
    std::unique_ptr<TempAppDir> m_dir;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<RecordingPrintOutput> m_output;
    std::unique_ptr<PrintDispatch> m_dispatch;
    // The dispatcher reads this as the active window through the source set in init. The "no
    // window" row sets it to an empty string.
    QString m_active;
};

void TestPrintDispatch::init() {
    m_dir = std::make_unique<TempAppDir>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_output = std::make_unique<RecordingPrintOutput>();
    m_dispatch = std::make_unique<PrintDispatch>();
    // The lambda reads m_active each time it is called, so tests can change the window between
    // calls without registering the dispatcher again.
    m_dispatch->setActiveWindowSource([this] { return m_active; });
    registerAll(*m_dispatch);
}

void TestPrintDispatch::cleanup() {
    // The resets run in the reverse order of init: the dispatcher goes first and the temp app dir
    // last.
    m_dispatch.reset();
    m_output.reset();
    m_dialogs.reset();
    m_dir.reset();
}

// A local dispatcher that has documents but no routines shows the lookup rules. jobFor is null
// until a routine is registered for that exact window and mode, and registering mode 2 does not
// cover mode 1. The title comes from registerDocument. A window never registered as a document
// gets no job.
void TestPrintDispatch::routinesByWindowAndMode() {
    PrintDispatch dispatch;
    registerDocuments(dispatch);
    QVERIFY(!dispatch.jobFor(WindowNames::ModelD, 2));
    dispatch.registerRoutine(WindowNames::ModelD, 2, named(QStringLiteral("D")));
    QVERIFY(dispatch.jobFor(WindowNames::ModelD, 2));
    QVERIFY(!dispatch.jobFor(WindowNames::ModelD, 1));
    QCOMPARE(dispatch.jobFor(WindowNames::ModelD, 2)->title, QStringLiteral("Modello D"));
    QVERIFY(!dispatch.jobFor(PrintWindows::PrintAll, 2));
    dispatch.registerPrintAllRun(named(QStringLiteral("all")));
    QVERIFY(dispatch.jobFor(PrintWindows::PrintAll, 1));
    QVERIFY(dispatch.jobFor(PrintWindows::PrintAll, 2));
    QVERIFY(!dispatch.jobFor(QStringLiteral("frmTecnici"), 2));
}

void TestPrintDispatch::filePrint_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("printed"); // empty: the dialog, then nothing

    QTest::newRow("Model D with form") << WindowNames::ModelD << 2 << "frmModDA 2";
    QTest::newRow("Model D pre-printed") << WindowNames::ModelD << 1 << "frmModDA 1";
    QTest::newRow("Model A5 with form") << WindowNames::ModelA5 << 2 << "frmModA5 2";
    QTest::newRow("Model A5 pre-printed") << WindowNames::ModelA5 << 1 << "frmModA5 1";
    // Model A3 and Model A9 have routines but are not flagged for File > Stampa. Like print-all,
    // the information window and the empty window, they get the setup dialog and nothing else.
    QTest::newRow("Model A3") << WindowNames::ModelA3 << 2 << "";
    QTest::newRow("Model A9") << WindowNames::ModelA9 << 1 << "";
    QTest::newRow("print-all window") << PrintWindows::PrintAll << 2 << "";
    QTest::newRow("information window") << "frmInfo" << 2 << "";
    QTest::newRow("no window") << "" << 2 << "";
}

void TestPrintDispatch::filePrint() {
    QFETCH(QString, window);
    QFETCH(int, mode);
    QFETCH(QString, printed);
    m_active = window;
    programValues().printMode = mode;
    // The setup dialog always comes first: exactly one Setup call, and it is the first call
    // recorded. A print follows only for a flagged window, and the return value is true only when
    // something was printed. No message dialog is shown for a window that prints nothing here.
    QCOMPARE(m_dispatch->filePrint(), !printed.isEmpty());
    QCOMPARE(m_output->count(Kind::Setup), 1);
    QCOMPARE(m_output->calls.first().kind, Kind::Setup);
    QCOMPARE(m_output->count(Kind::Print), printed.isEmpty() ? 0 : 1);
    if (!printed.isEmpty())
        QCOMPARE(m_output->lastLines(),
                 (QStringList{QStringLiteral("1 T 10,10 8 ") + printed, QStringLiteral("end")}));
    QVERIFY(m_dialogs->shown.isEmpty());
}

// The common data window is refused before any output call, so no setup dialog appears, only the
// warning message. The literal checked first and the NothingToPrintFromCommonData constant checked
// after are expected to be the same text.
void TestPrintDispatch::filePrintWithCommonDataShowsMessageOnly() {
    m_active = PrintWindows::CommonData;
    QVERIFY(!m_dispatch->filePrint());
    QVERIFY(m_output->calls.isEmpty()); // no dialog
    QCOMPARE(m_dialogs->messages(),
             QStringList{QStringLiteral("Non c'è nulla da stampare dalla pagina delle "
                                        "informazioni comuni.")});
    QCOMPARE(m_dialogs->shown.first().title, QStringLiteral("ATTENZIONE"));

    // The recorded dialogs are cleared so the next check sees only the message from toolbarPrint.
    m_dialogs->clear();
    QVERIFY(!m_dispatch->toolbarPrint());
    QVERIFY(m_output->calls.isEmpty());
    QCOMPARE(m_dialogs->messages(), QStringList{NothingToPrintFromCommonData});
}

void TestPrintDispatch::filePrintCancelled() {
    m_active = WindowNames::ModelD;
    // A false setup answer stands for the user cancelling. filePrint returns false, and nothing is
    // recorded after the Setup call.
    m_output->setupAnswer = false;
    QVERIFY(!m_dispatch->filePrint());
    QCOMPARE(m_output->calls.size(), 1);
    QCOMPARE(m_output->calls.first().kind, Kind::Setup);
    QVERIFY(m_dialogs->shown.isEmpty());
}

void TestPrintDispatch::toolbarPrint_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("printed");

    // The toolbar prints every model window in both modes, unlike File > Stampa, which is limited
    // to the flagged documents. Each row is named after the routine it expects.
    for (const QString& window : AllWindows) {
        for (int mode : {1, 2}) {
            const QString routine = window + QLatin1Char(' ') + QString::number(mode);
            QTest::newRow(qPrintable(routine)) << window << mode << routine;
        }
    }
    QTest::newRow("print-all, pre-printed") << PrintWindows::PrintAll << 1 << "print-all";
    QTest::newRow("print-all, with form") << PrintWindows::PrintAll << 2 << "print-all";
    // frmTecnici was never registered as a document, so there is no job. The toolbar returns false
    // without any message.
    QTest::newRow("archive window") << "frmTecnici" << 2 << "";
    QTest::newRow("information window") << "frmInfo" << 1 << "";
}

void TestPrintDispatch::toolbarPrint() {
    QFETCH(QString, window);
    QFETCH(int, mode);
    QFETCH(QString, printed);
    m_active = window;
    programValues().printMode = mode;
    QCOMPARE(m_dispatch->toolbarPrint(), !printed.isEmpty());
    // The toolbar never opens the setup dialog.
    QCOMPARE(m_output->count(Kind::Setup), 0);
    QCOMPARE(m_output->count(Kind::Print), printed.isEmpty() ? 0 : 1);
    if (!printed.isEmpty())
        QCOMPARE(m_output->lastLines().first(), QStringLiteral("1 T 10,10 8 ") + printed);
    QVERIFY(m_dialogs->shown.isEmpty());
}

// printerSetup returns the setup dialog's answer. With no printer installed it skips the dialog,
// so the Setup count stays at 2, and it shows NoPrinterInstalled instead.
void TestPrintDispatch::printerSetup() {
    m_active = WindowNames::ModelD;
    QVERIFY(m_dispatch->printerSetup());
    m_output->setupAnswer = false;
    QVERIFY(!m_dispatch->printerSetup());
    QCOMPARE(m_output->count(Kind::Setup), 2);
    QCOMPARE(m_output->count(Kind::Print), 0);
    QVERIFY(m_dialogs->shown.isEmpty());

    // Without a printer there is nothing to set up: the user is told where
    // prints will go.
    m_output->printerInstalled = false;
    QVERIFY(!m_dispatch->printerSetup());
    QCOMPARE(m_output->count(Kind::Setup), 2);
    QCOMPARE(m_dialogs->messages(), QStringList{NoPrinterInstalled});
}

void TestPrintDispatch::previewAndExport() {
    m_active = WindowNames::ModelA9;
    programValues().printMode = 1;
    // Preview and export each make one output call with the window's job for the current mode, and
    // that call records the job title.
    QVERIFY(m_dispatch->filePreview());
    QVERIFY(m_dispatch->fileExportPdf());
    QCOMPARE(m_output->count(Kind::Preview), 1);
    QCOMPARE(m_output->count(Kind::ExportPdf), 1);
    QCOMPARE(m_output->calls.last().title, QStringLiteral("Modello A9"));
    QCOMPARE(m_output->lastLines().first(), QStringLiteral("1 T 10,10 8 frmModA9 1"));

    m_active = PrintWindows::PrintAll;
    // The print-all job has its own title; no registerDocument call in this file gives it one.
    QVERIFY(m_dispatch->fileExportPdf());
    QCOMPARE(m_output->calls.last().title, QStringLiteral("Autorizzazione sismica"));

    // A window that prints nothing says so, the common data window as always.
    m_active = QStringLiteral("frmInfo");
    QVERIFY(!m_dispatch->filePreview());
    m_active = PrintWindows::CommonData;
    QVERIFY(!m_dispatch->fileExportPdf());
    QCOMPARE(m_dialogs->messages(),
             (QStringList{NothingToPrintFromWindow, NothingToPrintFromCommonData}));
    // There are three output calls in total: preview and export for Model A9 and export for
    // print-all. The two refused windows add none, and each shows its own message.
    QCOMPARE(m_output->calls.size(), 3);
}

void TestPrintDispatch::modelWindowButton() {
    m_active = PrintWindows::CommonData; // the button ignores the active window
    programValues().printMode = 1;
    // printWindow takes the window as an argument and uses the current printMode, so the two calls
    // give two sheets: the first from routine " 1", the second from " 2".
    QVERIFY(m_dispatch->printWindow(WindowNames::ModelA6));
    programValues().printMode = 2;
    QVERIFY(m_dispatch->printWindow(WindowNames::ModelA6));
    QCOMPARE(m_output->count(Kind::Print), 2);
    QCOMPARE(m_output->sheets.at(0)->items().first(), QStringLiteral("1 T 10,10 8 frmModA6 1"));
    QCOMPARE(m_output->sheets.at(1)->items().first(), QStringLiteral("1 T 10,10 8 frmModA6 2"));
    QVERIFY(m_dialogs->shown.isEmpty());

    m_dispatch->clearRoutines();
    // Once clearRoutines has run, no routine is left for the window, so printWindow fails.
    QVERIFY(!m_dispatch->printWindow(WindowNames::ModelA6));
}

// QTEST_MAIN creates the application and runs the private slots. The .moc include is needed
// because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPrintDispatch)
#include "tst_printdispatch.moc"
