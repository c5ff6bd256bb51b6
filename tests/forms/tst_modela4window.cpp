/*
 * Qt Test cases that open the Model A4 window through a fixture hosting it in a main window, then
 * check its controls, its state() object and what its print button sends. Each test builds a fresh
 * Fixture and calls open(). Some tests first prepare data the window reads when it loads: Model
 * D's radio choices, title archive files in the fixture's application folder, or the common data
 * window's values. That setup must come before open(). Printing is observed through the fixture's
 * recording output, which keeps the print calls and the sheets drawn.
 */
#include "core/archives/drawingtitles.h"
#include "core/printing/recordingsheet.h"
#include "forms/a4/modela4layout.h"
#include "forms/a4/ui/modela4window.h"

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

using WindowNames::ModelA4;
// Names the common data window for registry().load and showWindow below.
const QString& CommonDataName = WindowNames::CommonData;

namespace {

// Opens the ModelA4 window through the base fixture; box(i) finds the drawing-list combo whose
// object name carries its index in parentheses, e.g. box(3) looks up "cmbElab(3)".
struct Fixture : FormWindowFixture<ModelA4Window> {
    Fixture()
        : FormWindowFixture(ModelA4) {}
    QComboBox* box(int i) const { return child<QComboBox>(QStringLiteral("cmbElab(%1)").arg(i)); }
};

// Collects a combo's item texts in row order so a whole list can be compared at once; an empty box
// gives an empty list.
QStringList entriesOf(const QComboBox* box) {
    QStringList entries;
    for (int row = 0; row < box->count(); ++row)
        entries << box->itemText(row);
    return entries;
}

} // namespace

class TestModelA4Window : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFreshValues();
    void optionGroupsExcludeWithinThemselves();
    void boxesOfferTheStructuralTitles();
    void keyboardChainAndHelp();
    void restoreRoundTrip();
    void takesTheWorksAndStructureFromModelD();
    void verifierNamedOpensOnTheVerifierStatement();
    void missingLineSaysWhatTheWorkLacks();
    void printButtonPrintsTheChosenStatement_data();
    void printButtonPrintsTheChosenStatement();
};

// Model D is opened and edited before f.open(), so the A4 window picks up the intervention and
// structure choices when it loads. The defaults those choices replace must be cleared, and
// unrelated load values must stay as they are.
void TestModelA4Window::takesTheWorksAndStructureFromModelD() {
    Fixture f;
    f.window.openModelWindow(WindowNames::ModelD);
    auto* modelD = f.window.registry().window(WindowNames::ModelD);
    QVERIFY(modelD);
    for (const char* name : {"Option11", "Option22"}) // "adeguamento", "Legno"
        modelD->findChild<QRadioButton*>(QLatin1String(name))->setChecked(true);
    ModelA4Window* w = f.open();
    QVERIFY(w);
    QVERIFY(w->state().Option7); // "Adeguamento sismico"
    QVERIFY(!w->state().Option6);
    QVERIFY(w->state().Option15); // "Legno"
    QVERIFY(!w->state().Option12);
    // What else the window shows at load stays.
    QVERIFY(w->state().Option16);
    QCOMPARE(w->state().cmbElab, ModelA4State{}.cmbElab);
}

// Checks the load picture: the title, a visible mnuf6 entry, a default state, the five default
// radio buttons, initial focus on txtPA, the group box captions, editable drawing boxes and the
// layout fitting in the window.
void TestModelA4Window::loadShowsFreshValues() {
    Fixture f;
    ModelA4Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Modello A4 - Asseverazione del progettista strutturale"));
    QVERIFY(f.window.entry(QStringLiteral("mnuf6"))->isVisible());
    QCOMPARE(w->state(), ModelA4State{});
    for (const char* name : {"Option1", "Option4", "Option6", "Option12", "Option16"})
        QVERIFY2(f.child<QRadioButton>(QString::fromLatin1(name))->isChecked(), name);
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("txtPA"));
    QStringList frames;
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>())
        frames << frame->title();
    // Sorting makes the comparison independent of the order in which the group boxes were created.
    frames.sort();
    QCOMPARE(frames,
             (QStringList{"Asseverazione del", "Caso di ampliamento", "Caso di dipendente da P.A.",
                          "Caso di sopraelevazione", "Elaborati strutturali",
                          "Incarico ricevuto da", "Norme applicate", "Parametri di progetto",
                          "Struttura portante", "Tipo di intervento"}));
    QCOMPARE(f.child<QRadioButton>("Option5")->text(),
             QStringLiteral("Verificatore strutturale (Mod. A4.2)"));
    for (int i = 0; i < ModelA4DrawingCount; ++i)
        QVERIFY(f.box(i)->isEditable());
    // Nothing is cut: every control lies within the window.
    for (const QWidget* control : w->findChildren<QWidget*>())
        if (control->parentWidget() == w)
            QVERIFY2(w->rect().contains(control->geometry()), qPrintable(control->objectName()));
}

// Clicks one button in each of five groups; each click must clear the other buttons of its own
// group only, and choosing Option5 makes the state's kind Verifier.
void TestModelA4Window::optionGroupsExcludeWithinThemselves() {
    Fixture f;
    ModelA4Window* w = f.open();
    // A click on the button's circle: short captions leave the rest of the
    // control empty.
    for (const char* name : {"Option2", "Option5", "Option9", "Option14", "Option18"}) {
        auto* option = f.child<QRadioButton>(QString::fromLatin1(name));
        // QTest clicks the widget's centre by default; x 6 at mid height aims at the indicator
        // instead.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    const ModelA4State s = w->state();
    QVERIFY(!s.Option1 && s.Option2 && !s.Option3);
    QVERIFY(!s.Option4 && s.Option5);
    QVERIFY(!s.Option6 && !s.Option7 && !s.Option8 && s.Option9);
    QVERIFY(!s.Option12 && s.Option14);
    QVERIFY(!s.Option16 && !s.Option17 && s.Option18);
    QCOMPARE(s.kind(), ModelA4Kind::Verifier);
}

// Two archive files are written before the window opens. Only the structural titles may reach the
// boxes, after a single-space entry and in alphabetical order, even though the file lists them the
// other way round. The other archive's title must not appear.
void TestModelA4Window::boxesOfferTheStructuralTitles() {
    Fixture f;
    f.appDir.write(QStringLiteral("archtavolestrut"),
                   drawingTitlesFileBytes(
                       {QStringLiteral("Relazione di calcolo"), QStringLiteral("Carpenterie")}));
    f.appDir.write(QStringLiteral("archtavoleprog"),
                   drawingTitlesFileBytes({QStringLiteral("Piante")}));
    f.open();
    // Box 0 and box 29, the one the keyboard test treats as last, must both carry the list.
    for (int i : {0, 29})
        QCOMPARE(entriesOf(f.box(i)), (QStringList{" ", "Carpenterie", "Relazione di calcolo"}));
}

void TestModelA4Window::keyboardChainAndHelp() {
    Fixture f;
    f.open();
    // setFocus gives keyboard focus only once the window is active, so the focus checks below
    // would fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const QStringList chain{"txtPA",   "txtnorme", "txtzona", "txtclasse",
                            "txtvita", "txtsuolo", "txttopo", "cmbElab(0)"};
    QStringList helps;
    // The loop stops one short because each step checks focus on the next name; cmbElab(0) is only
    // a target. Every control must show a non-empty status help that differs from the ones seen
    // before.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QWidget* box = f.child<QWidget>(chain[i]);
        box->setFocus(Qt::TabFocusReason);
        QVERIFY2(!f.status().isEmpty() && !helps.contains(f.status()), qPrintable(chain[i]));
        helps << f.status();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(chain[i + 1]));
    }
    QWidget* last = f.box(29);
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("Command1"));
    // No print call may have been made, so Return along the chain and on the last box only moves
    // focus to Command1 without pressing it.
    QVERIFY(f.output.calls.isEmpty());
}

void TestModelA4Window::restoreRoundTrip() {
    Fixture f;
    ModelA4Window* w = f.open();
    ModelA4State values;
    values.txtPA = QStringLiteral("Comune di Bacoli");
    // Each radio group gets exactly one true button, with the default explicitly turned off, so
    // the state stays consistent with the exclusive groups and can compare equal after restore.
    values.Option1 = false;
    values.Option3 = true;
    values.Option4 = false;
    values.Option5 = true;
    values.Option6 = false;
    values.Option7 = true;
    values.Option12 = false;
    values.Option11 = true;
    values.Option16 = false;
    values.Option17 = true;
    values.txtzona = QStringLiteral("2");
    values.txtclasse = QStringLiteral("II");
    values.txtvita = QStringLiteral("50");
    values.txtsuolo = QStringLiteral("B");
    values.txttopo = QStringLiteral("T1");
    values.Check21 = true;
    values.cmbElab[0] = QStringLiteral("Relazione di calcolo");
    // The text is not offered by any archive; the editable box keeps it anyway.
    values.cmbElab[29] = QStringLiteral("Scritta a mano");
    w->restore(values);
    QCOMPARE(w->state(), values);
    // Restoring the default state must clear every value set above.
    w->restore(ModelA4State{});
    QCOMPARE(w->state(), ModelA4State{});
}

void TestModelA4Window::verifierNamedOpensOnTheVerifierStatement() {
    Fixture f;
    // The common data window is loaded and edited before A4 opens, because A4 derives its load
    // values from it.
    auto* common = static_cast<CommonDataWindow*>(f.window.registry().load(CommonDataName));
    CommonData data = common->state();
    data.Check20 = true;
    data.cmb4 = QStringLiteral("Bianchi   Anna   1971");
    common->restore(data);
    ModelA4Window* w = f.open();
    QVERIFY(f.child<QRadioButton>("Option5")->isChecked());
    QVERIFY(f.child<QCheckBox>("Check20")->isChecked());
    // The whole state must match what ModelA4State::atLoad computes from the common data.
    QCOMPARE(w->state(), ModelA4State::atLoad(common->state()));
}

void TestModelA4Window::missingLineSaysWhatTheWorkLacks() {
    Fixture f;
    f.open();
    auto* line = f.child<QLabel>("lblmancanti");
    // No structural technician is stored yet, so the line reports it.
    QVERIFY(line->text().startsWith(QStringLiteral("Nessun tecnico strutturale")));
    programValues().practiceMemory.setField(ArchiveKind::Technicians,
                                            TechnicianSlot::StructuralDesigner, u"cognome",
                                            QStringLiteral("Rossi"));
    // Showing another window and then A4 again must recompute the line from the updated practice
    // memory; the label is expected to be empty once the designer's surname exists.
    f.window.showWindow(CommonDataName);
    f.window.showWindow(ModelA4);
    QCOMPARE(line->text(), QString());
}

// Mode 2 rows expect the form's page images for the chosen kind of statement; the mode 1 row
// expects no images.
void TestModelA4Window::printButtonPrintsTheChosenStatement_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<bool>("verifier");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("A4.1 with the form") << 2 << false << modelA4PageImages(ModelA4Kind::Designer);
    QTest::newRow("A4.2 with the form") << 2 << true << modelA4PageImages(ModelA4Kind::Verifier);
    QTest::newRow("pre-printed") << 1 << true << QStringList{};
}

// One press of Command1 must make exactly one print job titled "Modello A4" with four pages and
// one ended document, whatever the mode.
void TestModelA4Window::printButtonPrintsTheChosenStatement() {
    QFETCH(int, printMode);
    QFETCH(bool, verifier);
    QFETCH(QStringList, images);
    Fixture f;
    f.window.setPrintMode(printMode);
    ModelA4Window* w = f.open();
    ModelA4State values;
    values.Option4 = !verifier;
    values.Option5 = verifier;
    w->restore(values);
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A4"));
    const std::shared_ptr<RecordingSheet> sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageImages(), images);
    QCOMPARE(sheet->pageCount(), 4);
    QCOMPARE(sheet->documentsEnded(), 1);
}

QTEST_MAIN(TestModelA4Window)
#include "forms/a4/modela4form.h"
#include "forms/d/modeldform.h"
#include "tst_modela4window.moc"
