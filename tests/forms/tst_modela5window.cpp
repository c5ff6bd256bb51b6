/*
 * Qt Test cases drive ModelA5Window through a FormWindowFixture bound to the ModelA5 name. Each
 * test builds a fresh Fixture. Where titles are needed, it writes the "archtavolegeo" file into
 * the fixture's temporary app directory before calling open(), because the lists are filled when
 * the window opens. Tests then find widgets by object name and send them real mouse and key
 * events. They check the state() and restore() snapshots, the status text, the main window's
 * registry and mnuf7 menu entry, and the print calls and sheets captured in f.output.
 */
#include "core/archives/drawingtitles.h"
#include "forms/a5/ui/modela5window.h"
#include "ui/printing/printdispatch.h"

#include "support/formnames.h"
#include "support/formwindowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using WindowNames::ModelA5;

namespace {

// Status text expected while any of the four cmbElab lists has focus; helpTextsWhileFocused
// compares f.status() to it exactly.
const QString DrawingHelp = QStringLiteral(
    "Indicare il contenuto dell'elaborato progettuale, oppure scegliere dall'elenco. Per "
    "modificare l'elenco utilizzare la finestra ARCHIVIO TAVOLE GRAFICHE.");
// Status text expected while txtPA has focus.
const QString PublicAdministrationHelp =
    QStringLiteral("Solo se il Geologo è dipendente di una Pubblica Amministrazione, indicare "
                   "quale amministrazione.");

// Builds a list's object name, e.g. elab(2) gives "cmbElab(2)"; used both to look up widgets and
// as focus-test data.
QString elab(int i) {
    return QStringLiteral("cmbElab(%1)").arg(i);
}

// list(i) fetches the i-th title combo box by the name elab(i) builds, so list(0) is "cmbElab(0)".
struct Fixture : FormWindowFixture<ModelA5Window> {
    Fixture()
        : FormWindowFixture(ModelA5) {}
    QComboBox* list(int i) const { return child<QComboBox>(elab(i)); }
};

// Stores the titles in the form drawingTitlesFileBytes produces, under the one file name the
// window reads; only titles written before f.open() reach the lists.
void writeGeologicalTitles(const TempAppDir& dir, const QStringList& titles) {
    dir.write(QStringLiteral("archtavolegeo"), drawingTitlesFileBytes(titles));
}

// Collects every row's text in order, the leading blank entry included, so a whole list can be
// compared at once.
QStringList entriesOf(const QComboBox* list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->itemText(row);
    return entries;
}

} // namespace

// Each private slot is a Qt Test case; a slot ending in _data fills rows that the same-named slot
// reads back with QFETCH, running once per row.
class TestModelA5Window : public QObject {
    Q_OBJECT
private slots:
    void openingBringsTheCommonDataAndTheTitles();
    void controlsAndCaptions();
    void listsHoldSortedTitles_data();
    void listsHoldSortedTitles();
    void typedTextIsKeptButNotAdded();
    void enterRunsDownToPrint_data();
    void enterRunsDownToPrint();
    void enterOnPrintPrints();
    void nothingIsClipped();
    void helpTextsWhileFocused_data();
    void helpTextsWhileFocused();
    void restoreShowsATypedTitleWithoutAddingIt();
    void printButtonPrintsByMode_data();
    void printButtonPrintsByMode();
    void printRoutineLoadsClosedWindows();
    void exitButtonCloses();
};

// One stored title gives each list two entries: the blank one plus that title.
void TestModelA5Window::openingBringsTheCommonDataAndTheTitles() {
    Fixture f;
    writeGeologicalTitles(f.appDir, {QStringLiteral("Relazione geologica")});
    ModelA5Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Modello A5 - Asseverazione Geologo"));
    // The model command brings the common data window along, hidden.
    QVERIFY(f.window.registry().isLoaded(WindowNames::CommonData));
    // mnuf7 is shown and checked while the model window is open; exitButtonCloses checks that it
    // hides again.
    QVERIFY(f.window.entry(QStringLiteral("mnuf7"))->isVisible());
    QVERIFY(f.window.entry(QStringLiteral("mnuf7"))->isChecked());
    // Every list offers the blank entry and the titles of the list.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.list(i)->count(), 2);
}

// Pins the fixed layout: txtPA's 55-character limit, the three frame titles, option and button
// captions, the number labels 1 to 4, and that all four lists accept typed text.
void TestModelA5Window::controlsAndCaptions() {
    Fixture f;
    f.open();
    QCOMPARE(f.child<QLineEdit>("txtPA")->maxLength(), 55);
    QStringList frames;
    for (const QGroupBox* frame : f.model()->findChildren<QGroupBox*>())
        frames << frame->title();
    // Sorting makes the comparison independent of the order in which findChildren returns the
    // frames.
    frames.sort();
    QCOMPARE(frames, (QStringList{"Caso di dipendente da P.A.", "Elaborati progettuali",
                                  "Normativa utilizzata"}));
    QCOMPARE(f.child<QRadioButton>("Option1")->text(), QStringLiteral("DM 14-1-2008"));
    QCOMPARE(f.child<QRadioButton>("Option2")->text(), QStringLiteral("DM 14-9-2005"));
    QCOMPARE(f.child<QRadioButton>("Option3")->text(),
             QStringLiteral("Norme previgenti al DM2005"));
    QCOMPARE(f.child<QPushButton>("Command1")->text(), QStringLiteral("Stampa"));
    QCOMPARE(f.child<QPushButton>("Command2")->text(), QStringLiteral("Esci"));
    QStringList labels;
    for (const QLabel* label : f.model()->findChildren<QLabel*>())
        labels << label->text();
    // QVERIFY2 reports the missing caption itself as the failure message.
    for (const char* text : {"Pubblica amministrazione", "1", "2", "3", "4"})
        QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.list(i)->isEditable());

    // Choosing one rule leaves the others unchosen.
    QTest::mouseClick(f.child<QRadioButton>("Option3"), Qt::LeftButton);
    // state() is read after the click, so it shows the radio group's exclusive choice: only
    // Option3 is set.
    const ModelA5State chosen = f.model()->state();
    QVERIFY(!chosen.Option1 && !chosen.Option2 && chosen.Option3);
}

// A missing file and an empty file both leave only the single-space blank entry. Stored titles
// come back sorted after the blank, so the three reversed titles appear as blank, "Carta",
// "Relazione", "Sezioni".
void TestModelA5Window::listsHoldSortedTitles_data() {
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("no file") << false << QStringList{} << QStringList{" "};
    QTest::newRow("empty file") << true << QStringList{} << QStringList{" "};
    QTest::newRow("reverse order")
        << true << QStringList{"Sezioni geologiche", "Relazione geologica", "Carta geologica"}
        << QStringList{" ", "Carta geologica", "Relazione geologica", "Sezioni geologiche"};
}

void TestModelA5Window::listsHoldSortedTitles() {
    QFETCH(bool, fileThere);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, entries);
    Fixture f;
    if (fileThere)
        writeGeologicalTitles(f.appDir, stored);
    f.open();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(entriesOf(f.list(i)), entries);
        // No entry is selected after opening: the text is empty, not the " " of the blank entry.
        QVERIFY(f.list(i)->currentText().isEmpty());
    }
    // The other title lists are not read.
    QVERIFY(!f.appDir.exists(QStringLiteral("archtavoleprog")));
    // Opening reads the geological file but never creates it, so its presence afterwards matches
    // fileThere.
    QCOMPARE(f.appDir.exists(QStringLiteral("archtavolegeo")), fileThere);
}

// Typed text plus Return becomes the current text and state().cmbElab[0], yet the entries stay the
// blank plus the one stored title.
void TestModelA5Window::typedTextIsKeptButNotAdded() {
    Fixture f;
    writeGeologicalTitles(f.appDir, {QStringLiteral("Relazione geologica")});
    f.open();
    // Key events only reach the list once the window is active, so the test waits before focusing
    // and typing.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QComboBox* first = f.list(0);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(first, QStringLiteral("Indagini sismiche"));
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(first->currentText(), QStringLiteral("Indagini sismiche"));
    QCOMPARE(entriesOf(first), (QStringList{" ", "Relazione geologica"}));
    QCOMPARE(f.model()->state().cmbElab[0], QStringLiteral("Indagini sismiche"));

    // A title chosen from the entries is the list's text as well.
    f.list(2)->setCurrentIndex(1);
    // Index 1 is the first stored title, after the blank at index 0, and state() reports its text.
    QCOMPARE(f.model()->state().cmbElab[2], QStringLiteral("Relazione geologica"));
}

// Each row gives the focused control, the key sent and the control expected to hold focus
// afterwards. Return or keypad Enter step from list i to list i+1, and from the last list to
// Command1. Up and Down keep focus on the list.
void TestModelA5Window::enterRunsDownToPrint_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    const int enter = Qt::Key_Return;
    QTest::newRow("1 Enter") << elab(0) << enter << elab(1);
    QTest::newRow("2 Enter") << elab(1) << enter << elab(2);
    QTest::newRow("3 Enter") << elab(2) << enter << elab(3);
    QTest::newRow("4 Enter") << elab(3) << enter << "Command1";
    // The key column is int, so Qt::Key_Enter is cast to fit it.
    QTest::newRow("keypad Enter") << elab(0) << int(Qt::Key_Enter) << elab(1);
    // The arrows keep their meaning in the lists.
    QTest::newRow("2 Up") << elab(1) << int(Qt::Key_Up) << elab(1);
    QTest::newRow("2 Down") << elab(1) << int(Qt::Key_Down) << elab(1);
}

void TestModelA5Window::enterRunsDownToPrint() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* start = f.child<QWidget>(from);
    start->setFocus(Qt::TabFocusReason);
    // Confirming focus first means a failure below comes from key handling, not from focus failing
    // to land.
    QVERIFY(start->hasFocus());
    // The key travels through the table as an int and is cast back to Qt::Key here.
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(to));
    // Moving prints nothing.
    QVERIFY(f.output.calls.isEmpty());
}

// Four Returns walk from list 0 through lists 1 to 3 to Command1 without printing; only the fifth,
// on Command1, prints exactly once.
void TestModelA5Window::enterOnPrintPrints() {
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.list(0)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("Command1"));
    QVERIFY(f.output.calls.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
}

// Checks that no direct child leaves the fixed client rectangle, no control spills out of its
// group box, each label's laid-out text fits its contents rectangle, and each radio button's text
// width plus 22 fits its width; failures name the control or text.
void TestModelA5Window::nothingIsClipped() {
    Fixture f;
    writeGeologicalTitles(f.appDir, {QStringLiteral("Relazione geologica")});
    ModelA5Window* w = f.open();
    const QRect client(0, 0, 992, 633);
    // Only direct children are compared with the client rectangle, since deeper widgets' geometry
    // is relative to their own parent.
    for (const QWidget* control : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    // frame->rect() is in the frame's own coordinates, the same ones its direct children's
    // geometry uses.
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>())
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(frame->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
    for (const QLabel* label : w->findChildren<QLabel*>()) {
        // boundingRect lays the text out in the contents rectangle with the label's alignment; the
        // result must lie inside that rectangle.
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()), label->text());
        QVERIFY2(label->contentsRect().contains(needed), qPrintable(label->text()));
    }
    for (const QRadioButton* option : w->findChildren<QRadioButton*>())
        QVERIFY2(option->fontMetrics().horizontalAdvance(option->text()) + 22 <= option->width(),
                 qPrintable(option->text()));
}

// One row for txtPA and one per list; addRow names list rows just as elab(i) does.
void TestModelA5Window::helpTextsWhileFocused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("help");
    QTest::newRow("txtPA") << "txtPA" << PublicAdministrationHelp;
    for (int i = 0; i < 4; ++i)
        QTest::addRow("cmbElab(%d)", i) << elab(i) << DrawingHelp;
}

void TestModelA5Window::helpTextsWhileFocused() {
    QFETCH(QString, field);
    QFETCH(QString, help);
    Fixture f;
    writeGeologicalTitles(f.appDir, {QStringLiteral("Relazione geologica")});
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Focus starts on Command2 so that moving it to the field is a real focus change that brings
    // the help text and the selection.
    f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
    // restore fills every field with non-empty text before the field gets focus, so there is text
    // to select.
    f.model()->restore([] {
        ModelA5State values;
        values.txtPA = QStringLiteral("Comune di Bacoli");
        values.cmbElab.fill(QStringLiteral("Relazione geologica"));
        return values;
    }());
    QWidget* control = f.child<QWidget>(field);
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.status(), help);
    // Its whole text is selected, ready to be typed over.
    auto* edit = qobject_cast<QLineEdit*>(control);
    // For a list the text sits in its line edit, so the line edit replaces the failed QLineEdit
    // cast.
    if (auto* list = qobject_cast<QComboBox*>(control))
        edit = list->lineEdit();
    QVERIFY(edit);
    QCOMPARE(edit->selectedText(), edit->text());
    // Without text, the selection comparison would pass trivially on two empty strings.
    QVERIFY(!edit->text().isEmpty());

    f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
    // Leaving the field clears the status text.
    QVERIFY(f.status().isEmpty());
}

// A restored title that is not an entry is shown but not added, and one that matches an entry
// selects it.
void TestModelA5Window::restoreShowsATypedTitleWithoutAddingIt() {
    Fixture f;
    writeGeologicalTitles(
        f.appDir, {QStringLiteral("Carta geologica"), QStringLiteral("Relazione geologica")});
    ModelA5Window* w = f.open();
    ModelA5State values;
    values.cmbElab = {QStringLiteral("Relazione geologica"), QStringLiteral(" "),
                      QStringLiteral("Titolo scritto a mano"), QString()};
    w->restore(values);
    // Three entries: the blank plus the two stored titles, with the third restored value not among
    // them.
    QCOMPARE(f.list(2)->count(), 3);
    // A stored title that is in the list is that entry.
    QCOMPARE(f.list(0)->currentIndex(), 2);
}

// Mode 2 prints the ModA51.jpg page image under the text; mode 1 prints no image.
void TestModelA5Window::printButtonPrintsByMode_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("with the form") << 2 << QStringList{"ModA51.jpg"};
    QTest::newRow("pre-printed") << 1 << QStringList{};
}

void TestModelA5Window::printButtonPrintsByMode() {
    QFETCH(int, printMode);
    QFETCH(QStringList, images);
    Fixture f;
    // The print mode is set before opening.
    f.window.setPrintMode(printMode);
    ModelA5Window* w = f.open();
    CommonData data = f.common()->state();
    data.txtcomune = QStringLiteral("Bacoli");
    // The edited copy goes back into the common data window, where printing reads it.
    f.common()->restore(data);
    ModelA5State values;
    values.txtPA = QStringLiteral("Comune di Bacoli");
    values.cmbElab[3] = QStringLiteral("Carta geologica");
    w->restore(values);

    // One click prints one job titled "Modello A5", with one page and one ended document.
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A5"));
    const std::shared_ptr<RecordingSheet> sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageImages(), images);
    QCOMPARE(sheet->documentsEnded(), 1);
    QCOMPARE(sheet->pageCount(), 1);
    // The window's values and the common data window's are what prints (the
    // offsets are nought, so the places are the same on either paper).
    const QStringList items = sheet->items();
    // Items begin with the page number; common data and model values print together, e.g.
    // txtcomune at 27,74 and cmbElab[3] at 115,194.
    QVERIFY(items.contains(QStringLiteral("1 T 27,74 10 Bacoli")));
    QVERIFY(items.contains(QStringLiteral("1 T 130,176 10 Comune di Bacoli")));
    QVERIFY(items.contains(QStringLiteral("1 T 115,194 10 Carta geologica")));
    QVERIFY(items.contains(QStringLiteral("1 T 30,273 10 5-3-2024")));
    // Printing changes nothing in the windows.
    QCOMPARE(w->state(), values);
    QCOMPARE(f.common()->state(), data);
}

void TestModelA5Window::printRoutineLoadsClosedWindows() {
    Fixture f;
    QVERIFY(!f.window.registry().isLoaded(ModelA5));
    QVERIFY(!f.window.registry().isLoaded(WindowNames::CommonData));
    // The spy is attached before printWindow, so it records both loads in order.
    QSignalSpy loaded(&f.window.registry(), &WindowRegistry::windowLoaded);
    QVERIFY(printDispatch().printWindow(ModelA5));
    // Both windows were loaded without being shown, the common data window
    // first as the model commands do, and printed their load values.
    QCOMPARE(loaded.size(), 2);
    // The first argument of each windowLoaded signal is the window name.
    QCOMPARE(loaded.at(0).at(0).toString(), WindowNames::CommonData);
    QCOMPARE(loaded.at(1).at(0).toString(), ModelA5);
    QVERIFY(!f.model()->isVisible());
    const QStringList items = f.output.sheets.last()->items();
    // With no restore, the model's load values print, giving crosses at 16,248 and 16,168.
    QVERIFY(items.contains(QStringLiteral("1 X 16,248 w2")));
    QVERIFY(items.contains(QStringLiteral("1 X 16,168 w2")));
}

void TestModelA5Window::exitButtonCloses() {
    Fixture f;
    f.open();
    // Command2 unloads the model window and hides mnuf7 without printing.
    QTest::mouseClick(f.child<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!f.window.registry().isLoaded(ModelA5));
    QVERIFY(!f.window.entry(QStringLiteral("mnuf7"))->isVisible());
    // The common data window stays.
    QVERIFY(f.window.registry().isLoaded(WindowNames::CommonData));
    QVERIFY(f.output.calls.isEmpty());
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestModelA5Window)
#include "forms/a5/modela5form.h"
#include "tst_modela5window.moc"
