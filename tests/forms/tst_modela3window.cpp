/*
 * Drives the A3 model window through a fixture main window, f.window, over a temporary application
 * directory, and checks what the window loads, shows and prints. Each test builds a Fixture and
 * may write the architectural titles file before open(). It then inspects child widgets by object
 * name, the window's state(), the status text and the recorded print output in f.output. Tests
 * that only move focus or close the window check that f.output stays empty, so no print happens as
 * a side effect.
 */
#include "core/archives/drawingtitles.h"
#include "forms/a3/modela3layout.h"
#include "forms/a3/ui/modela3window.h"
#include "ui/printing/printdispatch.h"

#include "support/formnames.h"
#include "support/formwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using WindowNames::ModelA3;
// The struct CommonData and the window's name would clash under one name.
const QString& CommonDataName = WindowNames::CommonData;
// Check20 to Check23, in this order.
using FourTicks = std::array<bool, 4>;

namespace {

// Status text expected while any drawing box has focus. helpTextsWhileFocused checks it on the
// first box, a middle box and the last box.
const QString DrawingHelp = QStringLiteral(
    "Indicare il contenuto dell'elaborato progettuale, oppure scegliere dall'elenco. Per "
    "modificare l'elenco utilizzare la finestra ARCHIVIO TAVOLE GRAFICHE.");

// Object name of drawing box i, counted from zero: elab(0) is "cmbElab(0)" and elab(29) is the
// last of the thirty. The labels on screen count from 1.
QString elab(int i) {
    return QStringLiteral("cmbElab(%1)").arg(i);
}

// Fixture bound to the A3 window's registered name. box(i) looks up the combo child whose object
// name is elab(i).
struct Fixture : FormWindowFixture<ModelA3Window> {
    Fixture()
        : FormWindowFixture(ModelA3) {}
    QComboBox* box(int i) const { return child<QComboBox>(elab(i)); }
};

// Writes the titles list under the file name the A3 boxes read. boxesHoldSortedTitles also writes
// a second list file so it can check that the boxes ignore that one.
void writeArchitecturalTitles(const TempAppDir& dir, const QStringList& titles) {
    dir.write(QStringLiteral("archtavoleprog"), drawingTitlesFileBytes(titles));
}

// Collects every item text of a combo in row order, blank entry included, so a comparison also
// checks the order the window chose.
QStringList entriesOf(const QComboBox* box) {
    QStringList entries;
    for (int row = 0; row < box->count(); ++row)
        entries << box->itemText(row);
    return entries;
}

// A filled state whose every member differs from a fresh window's.
ModelA3State filledState() {
    ModelA3State values;
    values.txtPA = QStringLiteral("Comune di Pozzuoli");
    values.Option1 = false;
    values.Option3 = true;
    values.Check20 = true;
    values.Check22 = true;
    values.Check1 = false;
    values.cmbElab[0] = QStringLiteral("Piante");
    // A single space is not an empty title, so this member still differs from a fresh window's.
    values.cmbElab[1] = QStringLiteral(" ");
    // Not among the titles stored in restoreShowsATypedTitleWithoutAddingIt, so that test sees a
    // typed text that is outside the list.
    values.cmbElab[9] = QStringLiteral("Tavola scritta a mano");
    // The last box. printButtonPrintsByMode expects this title on page 2, in the middle third of
    // the page.
    values.cmbElab[29] = QStringLiteral("Prospetti");
    return values;
}

} // namespace

class TestModelA3Window : public QObject {
    Q_OBJECT
private slots:
    void openingBringsTheCommonDataAndTheTitles();
    void controlsAndCaptions();
    void boxesHoldSortedTitles_data();
    void boxesHoldSortedTitles();
    void casesComeFromCommonData_data();
    void casesComeFromCommonData();
    void masonryBuildingTicksNewFloor();
    void enterRunsThroughTheBoxes_data();
    void enterRunsThroughTheBoxes();
    void helpTextsWhileFocused_data();
    void helpTextsWhileFocused();
    void restoreShowsATypedTitleWithoutAddingIt();
    void printButtonPrintsByMode_data();
    void printButtonPrintsByMode();
    void printRoutineLoadsClosedWindows();
    void menuAndToolbarPrintTheActiveModel();
    void enterOnTheButtons();
    void exitButtonCloses();
};

// Opening the model also loads the common data window and makes the menu entry mnuf5 visible. With
// one title in the file, each box holds two entries.
void TestModelA3Window::openingBringsTheCommonDataAndTheTitles() {
    Fixture f;
    writeArchitecturalTitles(f.appDir, {"Piante"});
    ModelA3Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Modello A3 - Asseverazione Progettista/Rilevatore architettonico"));
    QVERIFY(f.window.registry().isLoaded(CommonDataName));
    QVERIFY(f.window.entry(QStringLiteral("mnuf5"))->isVisible());
    // Every box offers the blank entry and the titles of the list.
    for (int i = 0; i < ModelA3DrawingCount; ++i)
        QCOMPARE(f.box(i)->count(), 2);
}

void TestModelA3Window::controlsAndCaptions() {
    Fixture f;
    f.open();
    // The line edit accepts at most 55 characters.
    QCOMPARE(f.child<QLineEdit>("txtPA")->maxLength(), 55);
    QStringList frames;
    // Frame titles are sorted, so the check does not depend on the order of the children.
    for (const QGroupBox* frame : f.model()->findChildren<QGroupBox*>())
        frames << frame->title();
    frames.sort();
    QCOMPARE(frames, (QStringList{"Caso di ampliamento", "Caso di dipendente da P.A.",
                                  "Caso di sopraelevazione", "Elaborati progettuali",
                                  "Incarico ricevuto da"}));
    const QList<std::pair<const char*, const char*>> captions{
        {"Option1", "Proprietario"},
        {"Option2", "competente Settore regionale"},
        {"Option3", "Collaudatore d'Ufficio"},
        {"Check20", "Intervento che non comporta nuovi piani"},
        {"Check21", "Intervento comporta nuovo piano ma per prima volta"},
        {"Check22", "Intervento che NON comporta ampliamento"},
        {"Check23", "Intervento che comporta ampliamento ultimo piano"},
        {"Check1", "Gli elaborati sono identici a quelli presentati per il rilascio del titolo "
                   "abilitativo"},
        {"Command1", "Stampa"},
        {"Command2", "Esci"},
    };
    // Each name is looked up as a QAbstractButton, so radio buttons, check boxes and push buttons
    // share one caption check.
    for (const auto& [name, caption] : captions)
        QCOMPARE(f.child<QAbstractButton>(name)->text(), QString::fromUtf8(caption));

    // Thirty editable boxes numbered 1 to 30, in three columns of ten filled
    // from top to bottom.
    QStringList labels;
    for (const QLabel* label : f.model()->findChildren<QLabel*>())
        labels << label->text();
    QVERIFY(labels.contains(QStringLiteral("Pubblica amministrazione")));
    for (int i = 0; i < ModelA3DrawingCount; ++i) {
        QVERIFY(labels.contains(QString::number(i + 1)));
        QVERIFY(f.box(i)->isEditable());
        const QPoint at = f.box(i)->pos();
        // First box of i's column: i / 10 * 10 rounds down to a multiple of ten. For example, i =
        // 14 gives 10, so boxes 10 to 19 must share box 10's x. The two checks after it then
        // require each box to sit lower than the one before it and to the right of the box ten
        // places earlier.
        const QPoint first = f.box(i / 10 * 10)->pos();
        QCOMPARE(at.x(), first.x());
        if (i % 10 > 0)
            QVERIFY(at.y() > f.box(i - 1)->pos().y());
        if (i >= 10)
            QVERIFY(at.x() > f.box(i - 10)->pos().x());
    }
    // No box may exist with index ModelA3DrawingCount, so the indices stop at ModelA3DrawingCount
    // - 1.
    QVERIFY(!f.child<QWidget>(elab(ModelA3DrawingCount)));

    // The three givers of the assignment exclude each other.
    QTest::mouseClick(f.child<QRadioButton>("Option2"), Qt::LeftButton);
    // state() reads the radio buttons back. The click on Option2 must have cleared Option1 and
    // left Option3 unset.
    const ModelA3State chosen = f.model()->state();
    QVERIFY(!chosen.Option1 && chosen.Option2 && !chosen.Option3);
}

void TestModelA3Window::boxesHoldSortedTitles_data() {
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("entries");
    // A missing file and an empty file both leave only the blank entry.
    QTest::newRow("no file") << false << QStringList{} << QStringList{" "};
    QTest::newRow("empty file") << true << QStringList{} << QStringList{" "};
    // The stored titles come out sorted after the blank entry, whatever their order in the file.
    QTest::newRow("reverse order")
        << true << QStringList{"Sezioni", "Prospetti", "Piante", "Planimetria"}
        << QStringList{" ", "Piante", "Planimetria", "Prospetti", "Sezioni"};
}

void TestModelA3Window::boxesHoldSortedTitles() {
    QFETCH(bool, fileThere);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, entries);
    Fixture f;
    if (fileThere)
        writeArchitecturalTitles(f.appDir, stored);
    // The other lists are not the architectural one.
    f.appDir.write(QStringLiteral("archtavolegeo"),
                   drawingTitlesFileBytes({QStringLiteral("Relazione geologica")}));
    f.open();
    for (int i = 0; i < ModelA3DrawingCount; ++i) {
        QCOMPARE(entriesOf(f.box(i)), entries);
        // No title is preselected, even when the list has entries.
        QVERIFY(f.box(i)->currentText().isEmpty());
        // One list of titles serves every box, however long it is.
        QCOMPARE(f.box(i)->model(), f.box(0)->model());
    }
    // Reading never creates the list file.
    QCOMPARE(f.appDir.exists(QStringLiteral("archtavoleprog")), fileThere);
}

void TestModelA3Window::casesComeFromCommonData_data() {
    QTest::addColumn<FourTicks>("ticked");
    // Each row ticks a subset of the common data's four checks, in FourTicks order. The last row
    // ticks two to show that each flag is copied on its own.
    QTest::newRow("none") << FourTicks{};
    QTest::newRow("Check20") << FourTicks{true, false, false, false};
    QTest::newRow("Check21") << FourTicks{false, true, false, false};
    QTest::newRow("Check22") << FourTicks{false, false, true, false};
    QTest::newRow("Check23") << FourTicks{false, false, false, true};
    QTest::newRow("Check21 and Check23") << FourTicks{false, true, false, true};
}

void TestModelA3Window::casesComeFromCommonData() {
    QFETCH(FourTicks, ticked);
    TempAppDir dir;
    CommonData common = CommonData::atLoad(QDate(2024, 3, 5));
    common.Check20 = ticked[0];
    common.Check21 = ticked[1];
    common.Check22 = ticked[2];
    common.Check23 = ticked[3];
    // The window is built directly, with a provider that returns this common data, so the common
    // data is the only outside input it has.
    ModelA3Window w([&] { return common; });
    const ModelA3State values = w.state();
    QCOMPARE((FourTicks{values.Check20, values.Check21, values.Check22, values.Check23}), ticked);
    // Nothing else is taken over.
    ModelA3State rest = values;
    rest.Check20 = rest.Check21 = rest.Check22 = rest.Check23 = false;
    // With the four copied flags cleared, the rest must equal a default ModelA3State, so the
    // provider feeds nothing else into the state.
    QCOMPARE(rest, ModelA3State{});
}

void TestModelA3Window::masonryBuildingTicksNewFloor() {
    Fixture f;
    f.window.showWindow(CommonDataName);
    // The common data window's Check21 has a different caption from the model's Check21. Ticking
    // it before the A3 window opens makes the model's Check21 start ticked, while Check20 stays
    // clear.
    QCheckBox* masonry = f.common()->findChild<QCheckBox*>(QStringLiteral("Check21"));
    QCOMPARE(masonry->text(), QStringLiteral("Edificio in muratura portante"));
    QTest::mouseClick(masonry, Qt::LeftButton);
    QVERIFY(masonry->isChecked());

    f.open();
    QCheckBox* newFloor = f.child<QCheckBox>("Check21");
    QCOMPARE(newFloor->text(),
             QStringLiteral("Intervento comporta nuovo piano ma per prima volta"));
    QVERIFY(newFloor->isChecked());
    QVERIFY(!f.child<QCheckBox>("Check20")->isChecked());

    // The two windows are not kept in step afterwards.
    QTest::mouseClick(masonry, Qt::LeftButton);
    QVERIFY(!masonry->isChecked());
    QVERIFY(newFloor->isChecked());
}

void TestModelA3Window::enterRunsThroughTheBoxes_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Key codes travel through the data table as int and are cast back to Qt::Key in the test.
    const int enter = Qt::Key_Return;
    QTest::newRow("box 1") << elab(0) << enter << elab(1);
    // Enter follows box index order, so the tenth box hands focus to the top of the next column
    // rather than to the box beside it on screen.
    QTest::newRow("box 10 to the top of the middle column") << elab(9) << enter << elab(10);
    QTest::newRow("box 20 to the top of the right column") << elab(19) << enter << elab(20);
    QTest::newRow("box 29") << elab(28) << enter << elab(29);
    // The last box hands focus to the Stampa button; enterOnTheButtons then presses that button.
    QTest::newRow("box 30 to Stampa") << elab(29) << enter << "Command1";
    QTest::newRow("keypad Enter") << elab(5) << int(Qt::Key_Enter) << elab(6);
    // The arrows keep their meaning in the boxes; the other fields have no
    // keyboard moves.
    QTest::newRow("box 2 Up") << elab(1) << int(Qt::Key_Up) << elab(1);
    QTest::newRow("box 2 Down") << elab(1) << int(Qt::Key_Down) << elab(1);
    QTest::newRow("txtPA Enter") << "txtPA" << enter << "txtPA";
    QTest::newRow("txtPA Down") << "txtPA" << int(Qt::Key_Down) << "txtPA";
}

void TestModelA3Window::enterRunsThroughTheBoxes() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Fixture f;
    writeArchitecturalTitles(f.appDir, {"Piante"});
    f.open();
    // The main window must be active before focus checks, because focus set on a widget in an
    // inactive window is not reliable.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* start = f.child<QWidget>(from);
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key(key));
    // The key goes to the start widget. Afterwards the application's focus widget must be the
    // expected target, or the start widget itself for keys that move nothing.
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(to));
    // Moving prints nothing.
    QVERIFY(f.output.calls.isEmpty());
}

void TestModelA3Window::helpTextsWhileFocused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("help");
    QTest::newRow("txtPA") << "txtPA"
                           << "Solo se il Progettista è dipendente di una Pubblica "
                              "Amministrazione, indicare quale amministrazione.";
    const QString raising = QStringLiteral("Selezionare solo nel caso che l'intervento comporti "
                                           "una sopraelevazione di un edificio esistente.");
    // Check20 and Check21 share the same help text, while Check22 and Check23 each have their own.
    QTest::newRow("Check20") << "Check20" << raising;
    QTest::newRow("Check21") << "Check21" << raising;
    QTest::newRow("Check22") << "Check22"
                             << "Selezionare solo nel caso che l'intervento non comporti un "
                                "ampliamento dell'ultimo piano di un edificio esistente.";
    QTest::newRow("Check23") << "Check23"
                             << "Selezionare solo nel caso che l'intervento comporti un "
                                "ampliamento dell'ultimo piano di un edificio esistente.";
    for (int i : {0, 14, 29})
        QTest::addRow("cmbElab(%d)", i) << elab(i) << DrawingHelp;
    // An empty expectation means the status line stays empty while this field has focus.
    QTest::newRow("Option1 has none") << "Option1" << QString();
    QTest::newRow("Check1 has none") << "Check1" << QString();
}

void TestModelA3Window::helpTextsWhileFocused() {
    QFETCH(QString, field);
    QFETCH(QString, help);
    Fixture f;
    writeArchitecturalTitles(f.appDir, {"Piante"});
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Focus starts on Command2, so focusing the field below is a real focus change that sets the
    // status text.
    f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
    ModelA3State values;
    values.txtPA = QStringLiteral("Comune di Bacoli");
    // Every box and txtPA get text, so the select-all check below has something to select.
    values.cmbElab.fill(QStringLiteral("Piante"));
    f.model()->restore(values);

    QWidget* control = f.child<QWidget>(field);
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.status(), help);
    // A text is selected whole, ready to be typed over.
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (auto* box = qobject_cast<QComboBox*>(control))
        edit = box->lineEdit();
    if (edit) {
        QVERIFY(!edit->text().isEmpty());
        QCOMPARE(edit->selectedText(), edit->text());
    }

    // Moving focus back to Command2 must clear the status text.
    f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
    QVERIFY(f.status().isEmpty());
}

void TestModelA3Window::restoreShowsATypedTitleWithoutAddingIt() {
    Fixture f;
    writeArchitecturalTitles(f.appDir, {"Prospetti", "Piante"});
    ModelA3Window* w = f.open();
    w->restore(filledState());
    QCOMPARE(f.box(9)->currentText(), QStringLiteral("Tavola scritta a mano"));
    // The two stored titles plus the blank entry make three: the typed title shows as edit text
    // but is not added as a fourth item.
    QCOMPARE(f.box(9)->count(), 3);
    // A stored title that is in the list is that entry.
    QCOMPARE(f.box(0)->currentIndex(), 1);
}

void TestModelA3Window::printButtonPrintsByMode_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("placed");
    // The user's offsets move the data on pre-printed paper only, each third
    // of the page by its own: the town at the top, the thirtieth drawing in
    // the middle, the date at the bottom.
    QTest::newRow("with the form")
        << 2 << QStringList{"ModA31.jpg", "ModA32.jpg"}
        << QStringList{"1 T 27,74 10 Bacoli", "2 T 115,132 10 Prospetti", "2 T 30,205 10 5-3-2024"};
    // The offsets the test sets are x 3, top 2, middle 1 and bottom -4. Applied to the positions
    // used with the form, 27,74 becomes 30,76, then 115,132 becomes 118,133, and 30,205 becomes
    // 33,201. This mode prints no page images.
    QTest::newRow("pre-printed, moved by the user's offsets")
        << 1 << QStringList{}
        << QStringList{"1 T 30,76 10 Bacoli", "2 T 118,133 10 Prospetti", "2 T 33,201 10 5-3-2024"};
}

void TestModelA3Window::printButtonPrintsByMode() {
    QFETCH(int, printMode);
    QFETCH(QStringList, images);
    QFETCH(QStringList, placed);
    Fixture f;
    // The offsets are held in programValues(), which is shared program state that the print below
    // reads.
    programValues().printOffsets.textX = 3;
    programValues().printOffsets.textYTop = 2;
    programValues().printOffsets.textYMiddle = 1;
    programValues().printOffsets.textYBottom = -4;
    f.window.setPrintMode(printMode);
    ModelA3Window* w = f.open();
    CommonData data = f.common()->state();
    data.txtcomune = QStringLiteral("Bacoli");
    f.common()->restore(data);
    ModelA3State values = filledState();
    values.txtPA.clear();
    w->restore(values);

    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    // One print job is titled "Modello A3". It makes one document of two pages, with an image per
    // page only when the form is printed too.
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A3"));
    const std::shared_ptr<RecordingSheet> sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageImages(), images);
    QCOMPARE(sheet->documentsEnded(), 1);
    QCOMPARE(sheet->pageCount(), 2);
    for (const QString& item : placed)
        QVERIFY2(sheet->items().contains(item), qPrintable(item));
    // The window's values and the common data window's are what prints.
    if (printMode == 2) {
        RecordingSheet expected;
        printModelA3(expected, values, data, programValues().practiceMemory);
        QCOMPARE(sheet->items(), expected.items());
    }
    // Printing changes nothing in the windows.
    QCOMPARE(w->state(), values);
    QCOMPARE(f.common()->state(), data);
}

void TestModelA3Window::printRoutineLoadsClosedWindows() {
    Fixture f;
    QVERIFY(!f.window.registry().isLoaded(ModelA3));
    QVERIFY(!f.window.registry().isLoaded(CommonDataName));
    // The print dispatcher is asked to print a model that was never opened.
    QVERIFY(printDispatch().printWindow(ModelA3));
    // Both windows were loaded without being shown, and printed their load values.
    QVERIFY(f.window.registry().isLoaded(ModelA3));
    QVERIFY(f.window.registry().isLoaded(CommonDataName));
    QVERIFY(!f.model()->isVisible());
    // The hidden window keeps a default state, so the items checked below are those of a fresh
    // window.
    QCOMPARE(f.model()->state(), ModelA3State{});
    const QStringList items = f.output.sheets.last()->items();
    QVERIFY(items.contains(QStringLiteral("1 X 16,199 w2"))); // "Proprietario"
    QVERIFY(items.contains(QStringLiteral("2 X 16,50 w2")));  // drawings as for the permit
    QVERIFY(items.contains(QStringLiteral("2 T 30,205 10 5-3-2024")));
}

void TestModelA3Window::menuAndToolbarPrintTheActiveModel() {
    Fixture f;
    f.open();
    // Opening the window makes A3 the model that the print dispatcher treats as active.
    QCOMPARE(printDispatch().activeWindow(), ModelA3);
    // The toolbar prints the active model without a dialog...
    QVERIFY(printDispatch().toolbarPrint());
    // Setup counts printer dialogs, so zero here means the toolbar printed without showing one.
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Setup), 0);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A3"));
    QCOMPARE(f.output.sheets.last()->pageImages().first(), QStringLiteral("ModA31.jpg"));
    // ... while File "Stampa" shows the printer dialog and prints nothing.
    QVERIFY(!printDispatch().filePrint());
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Setup), 1);
    // The counts after filePrint show that the one new event is a Setup and not a Print.
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
}

void TestModelA3Window::enterOnTheButtons() {
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* last = f.child<QWidget>(elab(29));
    last->setFocus(Qt::TabFocusReason);
    // Return on the last box only moves focus, which the empty output confirms.
    QTest::keyClick(last, Qt::Key_Return);
    QPushButton* print = f.child<QPushButton>("Command1");
    QVERIFY(print->hasFocus());
    QVERIFY(f.output.calls.isEmpty());
    // Enter again presses "Stampa".
    QTest::keyClick(print, Qt::Key_Return);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A3"));
}

void TestModelA3Window::exitButtonCloses() {
    Fixture f;
    f.open();
    QTest::mouseClick(f.child<QPushButton>("Command2"), Qt::LeftButton);
    // Command2 unloads the model and hides mnuf5, but the common data window stays loaded and
    // nothing prints.
    QVERIFY(!f.window.registry().isLoaded(ModelA3));
    QVERIFY(!f.window.entry(QStringLiteral("mnuf5"))->isVisible());
    QVERIFY(f.window.registry().isLoaded(CommonDataName));
    QVERIFY(f.output.calls.isEmpty());
}

// QTEST_MAIN supplies main(). The .moc include after it provides the meta-object code for the
// Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestModelA3Window)
#include "forms/a3/modela3form.h"
#include "tst_modela3window.moc"
