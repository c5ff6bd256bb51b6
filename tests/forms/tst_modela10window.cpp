// The Model A10 window inside the main window: what it shows at load, its
// values round trip, the line that says what the statement lacks, and its
// "Stampa" button in both print modes.

#include "forms/a10/ui/modela10window.h"

#include "support/formnames.h"
#include "support/formwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using WindowNames::ModelA10;

namespace {

// Binds the fixture to the Model A10 window's registered name, so f.open() shows that window and
// returns it.
struct Fixture : FormWindowFixture<ModelA10Window> {
    Fixture()
        : FormWindowFixture(ModelA10) {}
};

} // namespace

class TestModelA10Window : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFreshValues();
    void restoreRoundTrip();
    void takesTheItemOfTheRequest();
    void missingLineSaysWhatTheStatementLacks();
    void printButtonPrintsTheStatement_data();
    void printButtonPrintsTheStatement();
};

// Opening the statement while the request window is loaded copies the request's item and Option3
// into the statement.
void TestModelA10Window::takesTheItemOfTheRequest() {
    Fixture f;
    f.window.openModelWindow(WindowNames::MinorWorksRequest);
    auto* request = f.window.registry().window(WindowNames::MinorWorksRequest);
    QVERIFY(request);
    request->findChild<QLineEdit*>(QStringLiteral("txtvoce"))->setText(QStringLiteral("B.2"));
    request->findChild<QRadioButton*>(QStringLiteral("Option3"))->setChecked(true);
    ModelA10Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->state().txtvoce, QStringLiteral("B.2"));
    QVERIFY(w->state().Option3);
    // What the request leaves empty stays as the statement loads it.
    QCOMPARE(w->state().txtdescrizione, ModelA10State{}.txtdescrizione);
    QCOMPARE(w->state().txtsuperficie, ModelA10State{}.txtsuperficie);
}

void TestModelA10Window::loadShowsFreshValues() {
    Fixture f;
    ModelA10Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Lavori minori - Modello A10 - Asseverazione del collaudatore"));
    QVERIFY(f.window.entry(QStringLiteral("mnuf13"))->isVisible());
    // At load, all four statements are ticked and no use class is chosen.
    QCOMPARE(w->state(), ModelA10State{});
    // Focus starts in the register date box.
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("txtdataiscr"));
    for (const char* check : {"Check1", "Check2", "Check3", "Check4"})
        QVERIFY(f.child<QCheckBox>(check)->isChecked());
    for (const char* option : {"Option1", "Option2", "Option3", "Option4"})
        QVERIFY(!f.child<QRadioButton>(option)->isChecked());
}

void TestModelA10Window::restoreRoundTrip() {
    Fixture f;
    ModelA10Window* w = f.open();
    ModelA10State values;
    values.txtdataiscr = QStringLiteral("12/03/1993");
    values.txtvoce = QStringLiteral("B.3");
    values.Option2 = true;
    values.txtluce = QStringLiteral("4.50");
    values.Check3 = false;
    w->restore(values);
    // Restore followed by state must give back every field as set, the unticked Check3 included.
    QCOMPARE(w->state(), values);
}

void TestModelA10Window::missingLineSaysWhatTheStatementLacks() {
    Fixture f;
    f.open();
    auto* line = f.child<QLabel>("lblmancanti");
    // With no tester on record, the line first names the missing tester.
    QVERIFY(line->text().startsWith(QStringLiteral("Nessun collaudatore")));
    // Setting only the tester's surname is enough to clear the first message.
    programValues().practiceMemory.setField(ArchiveKind::Technicians, TechnicianSlot::Tester,
                                            u"cognome", QStringLiteral("Galdi"));
    // The line is worked out again when the statement comes back to the front, so another window
    // is shown first.
    f.window.showWindow(WindowNames::CommonData);
    f.window.showWindow(ModelA10);
    QVERIFY(line->text().startsWith(QStringLiteral("Indicare la voce")));
    f.child<QLineEdit>("txtvoce")->setText(QStringLiteral("B.3"));
    f.child<QRadioButton>("Option2")->setChecked(true);
    // With item and use class given, nothing is lacking.
    QCOMPARE(line->text(), QString());
}

void TestModelA10Window::printButtonPrintsTheStatement_data() {
    QTest::addColumn<int>("printMode");
    // Mode 2 prints over the blank form images; mode 1 prints on pre-printed paper.
    QTest::newRow("with the form") << 2;
    QTest::newRow("pre-printed") << 1;
}

void TestModelA10Window::printButtonPrintsTheStatement() {
    QFETCH(int, printMode);
    Fixture f;
    f.window.setPrintMode(printMode);
    f.open();
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A10"));
    const auto sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageCount(), 2);
    QCOMPARE(sheet->documentsEnded(), 1);
    // Pre-printed mode draws no page image; the form mode draws them.
    QCOMPARE(sheet->pageImages().isEmpty(), printMode == 1);
}

QTEST_MAIN(TestModelA10Window)
#include "forms/a10/modela10form.h"
#include "forms/istanza/istanzaform.h"
#include "tst_modela10window.moc"
