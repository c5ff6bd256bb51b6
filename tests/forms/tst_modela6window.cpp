/*
 * Drives the A6 acceptance window and checks its captions, frames, Enter and arrow moves,
 * status-bar help, copying of the five authorisation numbers from the common data window, printing
 * and closing. Most tests build a Fixture: open() loads the model window, common() reaches the
 * common data window, window is the main window with its registry and menu entries, and output
 * records print and setup calls with their sheets. One copy test instead builds the window
 * directly, feeding it CommonData through a lambda. Print results are compared item for item with
 * what printModelA6 writes on a RecordingSheet from the same state and common data.
 */
#include "forms/a6/modela6layout.h"
#include "forms/a6/ui/modela6window.h"
#include "ui/printing/printdispatch.h"

#include "support/formnames.h"
#include "support/formwindowfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using WindowNames::ModelA6;
// The struct CommonData and the window's name would clash under one name.
const QString& CommonDataName = WindowNames::CommonData;

namespace {

// Binds the generic fixture to ModelA6Window under the ModelA6 name, the same name the registry
// and print dispatch are queried with below.
struct Fixture : FormWindowFixture<ModelA6Window> {
    Fixture()
        : FormWindowFixture(ModelA6) {}
};

// The five authorisation numbers, txtnorigine first.
using Numbers = QStringList;

// Keeps txtnorigine first and the four txtnprec in order, the same order setNumbers reads, so one
// Numbers list compares equally against a ModelA6State or a CommonData.
Numbers numbersOf(const ModelA6State& values) {
    return {values.txtnorigine, values.txtnprec1, values.txtnprec2, values.txtnprec3,
            values.txtnprec4};
}

// Same order as the ModelA6State overload, so the two results can be compared directly.
Numbers numbersOf(const CommonData& values) {
    return {values.txtnorigine, values.txtnprec1, values.txtnprec2, values.txtnprec3,
            values.txtnprec4};
}

// Requires at least five entries, since at() past the end of the list is out of range; entries
// after the fifth are ignored.
void setNumbers(CommonData& values, const Numbers& numbers) {
    values.txtnorigine = numbers.at(0);
    values.txtnprec1 = numbers.at(1);
    values.txtnprec2 = numbers.at(2);
    values.txtnprec3 = numbers.at(3);
    values.txtnprec4 = numbers.at(4);
}

// A filled state whose every member differs from a fresh window's.
ModelA6State filledState() {
    ModelA6State values;
    values.txtdata = QStringLiteral("15/03/2024");
    // Option1 and Option2 share a frame, so one is set and the other cleared to keep the state one
    // that clicks could produce.
    values.Option1 = true;
    values.Option2 = false;
    values.Option3 = false;
    values.Option4 = true;
    // The numbers are non-empty so that helpTextsWhileFocused can check that focusing a line edit
    // selects its whole text.
    values.txtnorigine = QStringLiteral("GC/NA/2021/1234");
    values.txtnprec1 = QStringLiteral("GC/NA/2022/456");
    values.txtnprec2 = QStringLiteral("GC/NA/2023/789");
    values.txtnprec3 = QStringLiteral("GC/NA/2023/1001");
    values.txtnprec4 = QStringLiteral("GC/NA/2024/17");
    return values;
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the row table for the slot
// of the same name without that suffix.
class TestModelA6Window : public QObject {
    Q_OBJECT
private slots:
    void openingCopiesNoNumber();
    void controlsAndCaptions();
    void copyTakesTheFiveNumbers_data();
    void copyTakesTheFiveNumbers();
    void copyButtonReadsCommonDataNow();
    void keyboardMoves_data();
    void keyboardMoves();
    void helpTextsWhileFocused_data();
    void helpTextsWhileFocused();
    void printButtonPrintsByMode_data();
    void printButtonPrintsByMode();
    void printRoutineLoadsClosedWindows();
    void menuAndToolbarPrintTheActiveModel();
    void enterOnTheButtons();
    void exitButtonCloses();
};

// The common data window is shown and given numbers before the model opens, so an empty model
// state afterwards shows that opening copies nothing.
void TestModelA6Window::openingCopiesNoNumber() {
    Fixture f;
    CommonData data = CommonData::atLoad(QDate(2024, 3, 5));
    f.window.showWindow(CommonDataName);
    setNumbers(data, {"1", "2", "3", "4", "5"});
    f.common()->restore(data);

    ModelA6Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Modello A6 - Accettazione incarico del Direttore dei Lavori"));
    // The mnuf8 entry shows while the model is open; exitButtonCloses checks that it hides again.
    QVERIFY(f.window.entry(QStringLiteral("mnuf8"))->isVisible());
    // The numbers are copied only on the button.
    QCOMPARE(w->state(), ModelA6State{});
}

void TestModelA6Window::controlsAndCaptions() {
    Fixture f;
    f.open();
    QCOMPARE(f.child<QLineEdit>("txtdata")->maxLength(), 10);
    for (const char* name : {"txtnorigine", "txtnprec1", "txtnprec2", "txtnprec3", "txtnprec4"})
        QCOMPARE(f.child<QLineEdit>(name)->maxLength(), 25);
    QStringList frames;
    // Titles are sorted before comparing, so the order findChildren returns does not matter.
    for (const QGroupBox* frame : f.model()->findChildren<QGroupBox*>())
        frames << frame->title();
    frames.sort();
    QCOMPARE(frames, (QStringList{"Accettazione incarico", "Caso di DL subentrante",
                                  "Di ritenere realizzabili", "I lavori strutturali risultano"}));
    const QList<std::pair<const char*, const char*>> captions{
        {"Option1", "Già iniziati"},
        {"Option2", "Non ancora iniziati"},
        {"Option3", "I lavori progettati"},
        {"Option4", "I lavori che restano da eseguire"},
        {"Command4", "Copia dalla finestra dei dati comuni"},
        {"Command1", "Stampa"},
        {"Command2", "Esci"},
    };
    // Command4, Command1 and Command2 are looked up as QAbstractButton like the options, so one
    // loop reads every caption.
    for (const auto& [name, caption] : captions)
        QCOMPARE(f.child<QAbstractButton>(name)->text(), QString::fromUtf8(caption));
    QStringList labels;
    for (const QLabel* label : f.model()->findChildren<QLabel*>())
        labels << label->text();
    // Labels are only required to be present, so the window may hold other labels too.
    for (const char* text : {"Data accettazione", "Provvedimento sismico originario numero",
                             "Precedenti provvedimenti sismici in variante/integrazione"})
        QVERIFY2(labels.contains(QString::fromUtf8(text)), text);

    // Each frame's options exclude each other, and only each other.
    QTest::mouseClick(f.child<QRadioButton>("Option1"), Qt::LeftButton);
    // Option1 and Option4 both stay set after these two clicks, so they sit in different frames.
    QTest::mouseClick(f.child<QRadioButton>("Option4"), Qt::LeftButton);
    ModelA6State chosen = f.model()->state();
    QVERIFY(chosen.Option1 && !chosen.Option2 && !chosen.Option3 && chosen.Option4);
    // Clicking Option2 clears Option1 but leaves Option4, which is the exclusivity the preceding
    // comment states.
    QTest::mouseClick(f.child<QRadioButton>("Option2"), Qt::LeftButton);
    chosen = f.model()->state();
    QVERIFY(!chosen.Option1 && chosen.Option2 && !chosen.Option3 && chosen.Option4);
}

// Each row gives the window's numbers before the click and the common data's numbers; the copy
// must give exactly the common list.
void TestModelA6Window::copyTakesTheFiveNumbers_data() {
    QTest::addColumn<Numbers>("before");
    QTest::addColumn<Numbers>("common");
    const Numbers empty{"", "", "", "", ""};
    const Numbers filled{"GC/NA/1", "GC/NA/2", "GC/NA/3", "GC/NA/4", "GC/NA/5"};
    // Empty common numbers must overwrite filled ones, so the copy does not skip blanks.
    QTest::newRow("empty over filled") << filled << empty;
    QTest::newRow("filled over empty") << empty << filled;
    QTest::newRow("some empty") << filled << Numbers{"GC/SA/9", "", "GC/SA/10", "", ""};
    // Whitespace-only and padded values must arrive unchanged, so the copy does not trim.
    QTest::newRow("blanks kept") << empty << Numbers{" ", "  12 ", "", "", "x"};
}

void TestModelA6Window::copyTakesTheFiveNumbers() {
    QFETCH(Numbers, before);
    QFETCH(Numbers, common);
    // TempAppDir is kept alive for the whole test, around the window built below.
    TempAppDir dir;
    CommonData data = CommonData::atLoad(QDate(2024, 3, 5));
    setNumbers(data, common);
    data.txtcomune = QStringLiteral("Bacoli");
    // The lambda captures data by reference and returns it when called, so the window sees data as
    // it is at the click.
    ModelA6Window w([&] { return data; });
    ModelA6State values = filledState();
    values.txtnorigine = before.at(0);
    values.txtnprec1 = before.at(1);
    values.txtnprec2 = before.at(2);
    values.txtnprec3 = before.at(3);
    values.txtnprec4 = before.at(4);
    // Only the five numbers differ from filledState, so any other change the copy made would show
    // against expected.
    w.restore(values);

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    const ModelA6State after = w.state();
    QCOMPARE(numbersOf(after), common);
    QCOMPARE(numbersOf(after), numbersOf(data));
    // Nothing else changes.
    ModelA6State expected = values;
    // expected is built with copyAuthorisationNumbers on the pre-click state, so the button must
    // give the same result as that routine and leave the date and options alone.
    copyAuthorisationNumbers(expected, data);
    QCOMPARE(after, expected);
    QCOMPARE(after.txtdata, values.txtdata);
}

// The numbers go into common data only after the model window is open, so the click must read the
// common window at that moment rather than a copy taken at opening.
void TestModelA6Window::copyButtonReadsCommonDataNow() {
    Fixture f;
    ModelA6Window* w = f.open();
    CommonData data = f.common()->state();
    setNumbers(data, {"GC/AV/1", "GC/AV/2", "", "", ""});
    f.common()->restore(data);
    QTest::mouseClick(f.child<QPushButton>("Command4"), Qt::LeftButton);
    QCOMPARE(numbersOf(w->state()), (Numbers{"GC/AV/1", "GC/AV/2", "", "", ""}));

    // Later changes there do not reach this window by themselves.
    setNumbers(data, {"", "", "", "", ""});
    f.common()->restore(data);
    QCOMPARE(numbersOf(w->state()), (Numbers{"GC/AV/1", "GC/AV/2", "", "", ""}));
    // No dialog is shown, even though three of the copied numbers are empty.
    QVERIFY(f.dialogs.shown.isEmpty());
}

// Enter and Down step forward through txtnorigine, txtnprec1 to txtnprec4 and then to Command1; Up
// steps back to txtdata.
void TestModelA6Window::keyboardMoves_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    const int enter = Qt::Key_Return;
    const int down = Qt::Key_Down;
    const int up = Qt::Key_Up;
    QTest::newRow("txtnorigine Enter") << "txtnorigine" << enter << "txtnprec1";
    QTest::newRow("txtnprec1 Down") << "txtnprec1" << down << "txtnprec2";
    QTest::newRow("txtnprec2 Enter") << "txtnprec2" << enter << "txtnprec3";
    QTest::newRow("txtnprec3 Down") << "txtnprec3" << down << "txtnprec4";
    QTest::newRow("txtnprec4 Enter to Stampa") << "txtnprec4" << enter << "Command1";
    QTest::newRow("txtnprec4 Down to Stampa") << "txtnprec4" << down << "Command1";
    QTest::newRow("txtnprec4 Up") << "txtnprec4" << up << "txtnprec3";
    QTest::newRow("txtnprec2 Up") << "txtnprec2" << up << "txtnprec1";
    QTest::newRow("txtnprec1 Up") << "txtnprec1" << up << "txtnorigine";
    QTest::newRow("txtnorigine Up to txtdata") << "txtnorigine" << up << "txtdata";
    // The date has no keyboard moves of its own.
    QTest::newRow("txtdata Enter") << "txtdata" << enter << "txtdata";
    QTest::newRow("txtdata Down") << "txtdata" << down << "txtdata";
    QTest::newRow("txtdata Up") << "txtdata" << up << "txtdata";
}

void TestModelA6Window::keyboardMoves() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Fixture f;
    f.open();
    // The main window must be active before focus is set, since QWidget::hasFocus is false for
    // widgets of an inactive window.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* start = f.child<QWidget>(from);
    // Tab focus reason, as a user tabbing in would give.
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(to));
    // Moving prints nothing.
    QVERIFY(f.output.calls.isEmpty());
}

// Each row pairs a control with the status text expected while it has focus; the empty text for
// Command4 means the status must be blank.
void TestModelA6Window::helpTextsWhileFocused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("help");
    QTest::newRow("Option1") << "Option1"
                             << "Alla data di accettazione dell'incarico conferito dal Committente "
                                "i lavori risultano già iniziati.";
    QTest::newRow("Option2") << "Option2"
                             << "Alla data di accettazione dell'incarico conferito dal Committente "
                                "i lavori non risultano ancora iniziati.";
    QTest::newRow("Option3") << "Option3"
                             << "Si ritiene realizzabili i lavori progettati.";
    QTest::newRow("Option4") << "Option4"
                             << "In caso di subentro ad altro DL con lavori già iniziati si "
                                "dichiara di aver preso atto delle opere effettivamente "
                                "realizzate.";
    QTest::newRow("txtdata") << "txtdata"
                             << "Indicare la data di accettazione dell'incarico conferito dal "
                                "Committente.";
    QTest::newRow("txtnorigine") << "txtnorigine"
                                 << "Indicare il provvedimento sismico originario solo se si "
                                    "tratta di dichiarazione del DL subentrante ad un precedente "
                                    "DL.";
    const QString variant = QStringLiteral(
        "Indicare il provvedimento sismico in variante solo se si tratta di dichiarazione del DL "
        "subentrante ad un precedente DL.");
    // The four txtnprec rows share one text; addRow formats each row name from its index.
    for (int i = 1; i <= 4; ++i)
        QTest::addRow("txtnprec%d", i) << QStringLiteral("txtnprec%1").arg(i) << variant;
    QTest::newRow("Command4 has none") << "Command4" << QString();
}

void TestModelA6Window::helpTextsWhileFocused() {
    QFETCH(QString, field);
    QFETCH(QString, help);
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Focus is parked on Command2 first, so focusing the field below is a real focus change that
    // must bring up its help.
    f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
    // The restore comes after focus is parked, so every line edit has text when it is focused.
    f.model()->restore(filledState());

    QWidget* control = f.child<QWidget>(field);
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.status(), help);
    // A focused line edit must select all of its text; the check runs only for line edits, not
    // buttons.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QVERIFY(!edit->text().isEmpty());
        QCOMPARE(edit->selectedText(), edit->text());
    }
    // Moving focus to Command2 must clear the status, so the help lasts only while the field has
    // focus.
    f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
    QVERIFY(f.status().isEmpty());
}

// Per the row names, mode 2 prints the page images with the values and mode 1 prints values only,
// for paper that already carries the form.
void TestModelA6Window::printButtonPrintsByMode_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("with the form") << 2 << QStringList{"ModA61.jpg", "ModA62.jpg"};
    QTest::newRow("pre-printed") << 1 << QStringList{};
}

void TestModelA6Window::printButtonPrintsByMode() {
    QFETCH(int, printMode);
    QFETCH(QStringList, images);
    Fixture f;
    // The print mode is set before the window opens.
    f.window.setPrintMode(printMode);
    ModelA6Window* w = f.open();
    CommonData data = f.common()->state();
    // cmbgenio is set in the common window so the print must read it from there; it appears in the
    // first item checked below.
    data.cmbgenio = QStringLiteral("Caserta");
    f.common()->restore(data);
    const ModelA6State values = filledState();
    w->restore(values);

    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    // One Print call, one ended document and two pages, whatever the mode.
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A6"));
    const std::shared_ptr<RecordingSheet> sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageImages(), images);
    QCOMPARE(sheet->documentsEnded(), 1);
    QCOMPARE(sheet->pageCount(), 2);
    // The window's values and the common data window's are what prints (the
    // offsets are nought, so the places are the same on either paper).
    QVERIFY(sheet->items().contains(QStringLiteral("1 T 160,10 12b Caserta")));
    QVERIFY(sheet->items().contains(QStringLiteral("2 T 90,55 10 GC/NA/2021/1234")));
    // Only in mode 2 is the whole item list checked against printModelA6; in mode 1 just the two
    // items above are checked.
    if (printMode == 2) {
        RecordingSheet expected;
        printModelA6(expected, values, data, programValues().practiceMemory);
        QCOMPARE(sheet->items(), expected.items());
    }
    // Printing must leave the values of both windows as they were.
    QCOMPARE(w->state(), values);
    QCOMPARE(f.common()->state(), data);
}

// Starts with neither window loaded; printWindow must load both to read their values, keep the
// model hidden and print the fresh window's values.
void TestModelA6Window::printRoutineLoadsClosedWindows() {
    Fixture f;
    QVERIFY(!f.window.registry().isLoaded(ModelA6));
    QVERIFY(!f.window.registry().isLoaded(CommonDataName));
    QVERIFY(printDispatch().printWindow(ModelA6));
    QVERIFY(f.window.registry().isLoaded(ModelA6));
    QVERIFY(f.window.registry().isLoaded(CommonDataName));
    QVERIFY(!f.model()->isVisible());
    const QStringList items = f.output.sheets.last()->items();
    // A fresh window prints these choices, and the taking-over cross is absent.
    QVERIFY(items.contains(QStringLiteral("1 X 76,202 w2"))); // "non ancora iniziati"
    QVERIFY(items.contains(QStringLiteral("1 X 16,220 w2"))); // "i lavori progettati"
    QVERIFY(!items.contains(QStringLiteral("2 X 16,50 w2"))); // not taking over
    QVERIFY(items.contains(QStringLiteral("2 T 30,140 10 5-3-2024")));
}

// After open() the model is the active window, so both print entry points act on it.
void TestModelA6Window::menuAndToolbarPrintTheActiveModel() {
    Fixture f;
    f.open();
    QCOMPARE(printDispatch().activeWindow(), ModelA6);
    // The toolbar prints the active model without a dialog...
    QVERIFY(printDispatch().toolbarPrint());
    // The toolbar path records no Setup call, so no printer dialog is shown.
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Setup), 0);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A6"));
    QCOMPARE(f.output.sheets.last()->pageImages().first(), QStringLiteral("ModA61.jpg"));
    // ... while File "Stampa" shows the printer dialog and prints nothing.
    QVERIFY(!printDispatch().filePrint());
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Setup), 1);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
}

// Enter on txtnprec4 only moves focus to Stampa; a second Enter on the focused button prints, so
// what Enter does depends on the focused widget.
void TestModelA6Window::enterOnTheButtons() {
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* last = f.child<QWidget>(QStringLiteral("txtnprec4"));
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Return);
    QPushButton* print = f.child<QPushButton>("Command1");
    QVERIFY(print->hasFocus());
    QVERIFY(f.output.calls.isEmpty());
    // Enter again presses "Stampa".
    QTest::keyClick(print, Qt::Key_Return);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A6"));

    // Enter on the copy button copies.
    CommonData data = f.common()->state();
    data.txtnorigine = QStringLiteral("GC/BN/7");
    f.common()->restore(data);
    QPushButton* copyButton = f.child<QPushButton>("Command4");
    copyButton->setFocus(Qt::TabFocusReason);
    // Enter on Command4 copies just as a click does.
    QTest::keyClick(copyButton, Qt::Key_Return);
    QCOMPARE(f.model()->state().txtnorigine, QStringLiteral("GC/BN/7"));
}

// Command2 unloads the model and hides its mnuf8 entry, but leaves the common data window loaded
// and prints nothing.
void TestModelA6Window::exitButtonCloses() {
    Fixture f;
    f.open();
    QTest::mouseClick(f.child<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!f.window.registry().isLoaded(ModelA6));
    QVERIFY(!f.window.entry(QStringLiteral("mnuf8"))->isVisible());
    QVERIFY(f.window.registry().isLoaded(CommonDataName));
    QVERIFY(f.output.calls.isEmpty());
}

// QTEST_MAIN supplies main(), which creates the application and runs the slots; the .moc include
// is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestModelA6Window)
#include "forms/a6/modela6form.h"
#include "tst_modela6window.moc"
