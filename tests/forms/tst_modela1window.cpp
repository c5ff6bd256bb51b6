/*
 * Drives the Model A1 clients' declaration window inside the main window through a fixture that
 * opens it, records print jobs in f.output and shows help texts in f.status(). The tests check
 * several things: the load defaults; the frames, box lengths and non-overlapping layout; the
 * Enter, Down and Up focus chain; a distinct help text per focused control; and the restore and
 * state round trip. They also check that the lack line follows modelA1Missing and refreshes when
 * the window returns to the front, that "Stampa" picks the declaration by txtPA in both print
 * modes, and that "Esci" or unloading the common data closes the window. Each test builds its own
 * Fixture and opens the window before touching it.
 */
#include "forms/a1/modela1layout.h"
#include "forms/a1/ui/modela1window.h"
#include "ui/printing/printdispatch.h"

#include "support/formnames.h"
#include "support/formwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using WindowNames::ModelA1;
// Short name for the common data window's registered name, used by the tests below.
const QString& CommonDataName = WindowNames::CommonData;

namespace {

// Binds the fixture to the Model A1 window's registered name, so f.open() shows that window and
// returns it.
struct Fixture : FormWindowFixture<ModelA1Window> {
    Fixture()
        : FormWindowFixture(ModelA1) {}
};

// Gives every field a non-default value, with each option pair flipped and each check box opposite
// to its load state, so a round trip that dropped any field would show.
ModelA1State filledState() {
    ModelA1State values;
    values.Option1 = false;
    values.Option2 = true;
    values.txttitolo = QStringLiteral("usufrutto");
    values.txtpermesso = QStringLiteral("Permesso di costruire n. 12");
    values.txtdatap = QStringLiteral("10/01/2024");
    values.Option3 = false;
    values.Option4 = true;
    values.txtverbale = QStringLiteral("VA 3/2023 del 02/02/2023");
    values.Check1 = true;
    values.txtversamento = QStringLiteral("bonifico CRO 1234");
    values.txtPA = QStringLiteral("Comune di Ercolano");
    values.txtcfPA = QStringLiteral("80014890638");
    values.Option5 = false;
    values.Option6 = true;
    values.txtatto = QStringLiteral("Delibera G.M. n. 12");
    values.Check2 = false;
    values.txta21 = QStringLiteral("GC/NA/77");
    values.txtdatan = QStringLiteral("15/11/2023");
    return values;
}

} // namespace

class TestModelA1Window : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFreshValues();
    void framesAndCaptions();
    void keyboardChain_data();
    void keyboardChain();
    void helpTextsWhileFocused();
    void restoreRoundTrip();
    void missingLineSaysWhatTheWorkLacks();
    void printButtonPrintsTheDeclarationsAsked_data();
    void printButtonPrintsTheDeclarationsAsked();
    void exitButtonCloses();
    void closingTheCommonDataTakesBothDeclarationWindows();
};

void TestModelA1Window::loadShowsFreshValues() {
    Fixture f;
    ModelA1Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Modello A1 - Dichiarazione dei committenti"));
    QVERIFY(f.window.entry(QStringLiteral("mnuf3"))->isVisible());
    QCOMPARE(w->state(), ModelA1State{});
    // Load defaults: Option1, Option3, Option5 and Check2 are on, Check1 is off, and focus starts
    // in txtpermesso.
    QVERIFY(f.child<QRadioButton>("Option1")->isChecked());
    QVERIFY(f.child<QRadioButton>("Option3")->isChecked());
    QVERIFY(f.child<QRadioButton>("Option5")->isChecked());
    QVERIFY(f.child<QCheckBox>("Check2")->isChecked());
    QVERIFY(!f.child<QCheckBox>("Check1")->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("txtpermesso"));
}

void TestModelA1Window::framesAndCaptions() {
    Fixture f;
    f.open();
    QStringList frames;
    for (const QGroupBox* frame : f.model()->findChildren<QGroupBox*>())
        frames << frame->title();
    // Sorting makes the comparison independent of the order in which the frames were created.
    frames.sort();
    QCOMPARE(frames,
             (QStringList{"Collaudatore d'ufficio (Mod. A1.3)", "Committente pubblico (Mod. A1.2)",
                          "Committenti privati (Mod. A1.1)", "Stato dei lavori"}));
    // The maximum length of each text box.
    const QList<std::pair<const char*, int>> lengths{
        {"txttitolo", 35},     {"txtpermesso", 40}, {"txtdatap", 10}, {"txtverbale", 50},
        {"txtversamento", 35}, {"txtPA", 45},       {"txtcfPA", 16},  {"txtatto", 60},
        {"txta21", 30},        {"txtdatan", 10}};
    for (const auto& [name, length] : lengths)
        QCOMPARE(f.child<QLineEdit>(name)->maxLength(), length);
    QCOMPARE(f.child<QPushButton>("Command1")->text(), QStringLiteral("Stampa"));
    QCOMPARE(f.child<QPushButton>("Command2")->text(), QStringLiteral("Esci"));
    // Options exclude each other within their frame only.
    QTest::mouseClick(f.child<QRadioButton>("Option2"), Qt::LeftButton);
    QTest::mouseClick(f.child<QRadioButton>("Option6"), Qt::LeftButton);
    const ModelA1State chosen = f.model()->state();
    // Option2 clears Option1 and Option6 clears Option5, while Option3, in another frame, stays
    // on.
    QVERIFY(!chosen.Option1 && chosen.Option2 && chosen.Option3 && !chosen.Option5 &&
            chosen.Option6);
    // Every control stands inside the window, none over another.
    QList<QRect> places;
    // Only visible direct children are checked; each is tested against all earlier ones, so any
    // overlapping pair fails and is named by the later widget.
    for (const QWidget* child : f.model()->findChildren<QWidget*>()) {
        if (child->parentWidget() != f.model() || !child->isVisible())
            continue;
        QVERIFY2(f.model()->rect().contains(child->geometry()), qPrintable(child->objectName()));
        for (const QRect& other : places)
            QVERIFY2(!other.intersects(child->geometry()), qPrintable(child->objectName()));
        places << child->geometry();
    }
}

void TestModelA1Window::keyboardChain_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Enter and Down move to the next entry and Up to the previous one; in this chain
    // txtversamento comes before txtverbale.
    const QStringList chain{"txttitolo",  "txtpermesso", "txtdatap", "txtversamento",
                            "txtverbale", "txtPA",       "txtcfPA",  "txtatto",
                            "txta21",     "txtdatan",    "Command1"};
    // For 11 entries this adds 10 Enter rows, 10 Down rows and 9 Up rows; the last entry gets no
    // rows of its own and the first gets no Up row.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QTest::addRow("%s Enter", qPrintable(chain[i]))
            << chain[i] << int(Qt::Key_Return) << chain[i + 1];
        QTest::addRow("%s Down", qPrintable(chain[i]))
            << chain[i] << int(Qt::Key_Down) << chain[i + 1];
        if (i > 0)
            QTest::addRow("%s Up", qPrintable(chain[i]))
                << chain[i] << int(Qt::Key_Up) << chain[i - 1];
    }
}

void TestModelA1Window::keyboardChain() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Fixture f;
    f.open();
    // QApplication::focusWidget follows the active window, so the window must be active before
    // focus is checked.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* start = f.child<QWidget>(from);
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(to));
    // Enter on txtdatan lands on Command1 without pressing it, so no print call is made.
    QVERIFY(f.output.calls.isEmpty());
}

void TestModelA1Window::helpTextsWhileFocused() {
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Filled boxes let the whole-text selection be checked on each line edit.
    f.model()->restore(filledState());
    // Every data control has its own help text, shown while it has the focus.
    QStringList seen;
    for (const FormField& field : modelA1Fields().controls()) {
        QWidget* control = f.child<QWidget>(field.key);
        // Moving focus to Esci first must clear the status line, so each help text is seen
        // appearing.
        f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
        QVERIFY(f.status().isEmpty());
        control->setFocus(Qt::TabFocusReason);
        QVERIFY2(!f.status().isEmpty(), qPrintable(field.key));
        // Every help text must differ from all earlier ones.
        QVERIFY2(!seen.contains(f.status()), qPrintable(field.key));
        seen << f.status();
        // Line edits select all of their text when they get the focus.
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            QCOMPARE(edit->selectedText(), edit->text());
    }
}

void TestModelA1Window::restoreRoundTrip() {
    Fixture f;
    ModelA1Window* w = f.open();
    w->restore(filledState());
    QCOMPARE(w->state(), filledState());
    w->restore(ModelA1State{});
    QCOMPARE(w->state(), ModelA1State{});
}

void TestModelA1Window::missingLineSaysWhatTheWorkLacks() {
    Fixture f;
    ModelA1Window* w = f.open();
    auto* line = f.child<QLabel>("lblmancanti");
    QCOMPARE(line->text(),
             modelA1Missing(ModelA1State{}, f.common()->state(), programValues().practiceMemory));
    QVERIFY(line->text().startsWith(QStringLiteral("Nessun committente")));

    // A client chosen in the common data window: the line empties when the
    // window comes back to the front.
    CommonData data = f.common()->state();
    data.Combo1 = QStringLiteral("Esposito   Maria");
    f.common()->restore(data);
    programValues().practiceMemory.setField(ArchiveKind::Clients, 1, u"cognome",
                                            QStringLiteral("Esposito"));
    // The line is worked out again when the window comes back to the front, so the common data
    // window is shown first.
    f.window.showWindow(CommonDataName);
    f.window.showWindow(ModelA1);
    QCOMPARE(line->text(), QString());

    // The office tester's declaration asks for the tester.
    QTest::keyClicks(f.child<QLineEdit>("txta21"), QStringLiteral("45"));
    // Typing into txta21 updates the line at once, without leaving the window, and the typed text
    // reaches the state.
    QVERIFY(line->text().contains(QStringLiteral("collaudatore")));
    QCOMPARE(w->state().txta21, QStringLiteral("45"));
}

void TestModelA1Window::printButtonPrintsTheDeclarationsAsked_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<QString>("publicBody");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<int>("pages");
    // A private work prints A1.1 on three pages, a public body prints A1.2 on two, and pre-printed
    // mode keeps two pages with no images.
    QTest::newRow("private, with the form")
        << 2 << "" << QStringList{"ModA111.jpg", "ModA112.jpg", "ModA113.jpg"} << 3;
    QTest::newRow("public, with the form")
        << 2 << "Comune di Ercolano" << QStringList{"ModA121.jpg", "ModA122.jpg"} << 2;
    QTest::newRow("public, pre-printed") << 1 << "Comune di Ercolano" << QStringList{} << 2;
}

void TestModelA1Window::printButtonPrintsTheDeclarationsAsked() {
    QFETCH(int, printMode);
    QFETCH(QString, publicBody);
    QFETCH(QStringList, images);
    QFETCH(int, pages);
    Fixture f;
    f.window.setPrintMode(printMode);
    ModelA1Window* w = f.open();
    ModelA1State values;
    values.txtPA = publicBody;
    // Only txtPA differs from the load values.
    w->restore(values);
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A1"));
    const auto sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageImages(), images);
    QCOMPARE(sheet->pageCount(), pages);
    QCOMPARE(sheet->documentsEnded(), 1);
    // Printing leaves the window's values unchanged.
    QCOMPARE(w->state(), values);
}

void TestModelA1Window::exitButtonCloses() {
    Fixture f;
    f.open();
    QTest::mouseClick(f.child<QPushButton>("Command2"), Qt::LeftButton);
    // Esci unloads the window and hides its menu entry.
    QVERIFY(!f.window.registry().isLoaded(ModelA1));
    QVERIFY(!f.window.entry(QStringLiteral("mnuf3"))->isVisible());
}

void TestModelA1Window::closingTheCommonDataTakesBothDeclarationWindows() {
    Fixture f;
    f.open();
    f.window.openModelWindow(WindowNames::ModelA2);
    QVERIFY(f.window.registry().isLoaded(WindowNames::ModelA2));
    // Unloading the common data window also unloads both declaration windows and hides both menu
    // entries.
    f.window.registry().unload(CommonDataName);
    QVERIFY(!f.window.registry().isLoaded(ModelA1));
    QVERIFY(!f.window.registry().isLoaded(WindowNames::ModelA2));
    QVERIFY(!f.window.entry(QStringLiteral("mnuf3"))->isVisible());
    QVERIFY(!f.window.entry(QStringLiteral("mnuf4"))->isVisible());
}

QTEST_MAIN(TestModelA1Window)
#include "forms/a1/modela1form.h"
#include "forms/a2/modela2form.h"
#include "tst_modela1window.moc"
