// The window of Models B9 and B10 inside the main window: what it shows at
// load (saying the forms are the program's own), its values round trip, and
// its "Stampa" button printing both forms in one job.

#include "forms/b9b10/ui/modelb9b10window.h"

#include "support/formnames.h"
#include "support/formwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using WindowNames::ModelB9B10;

namespace {

// The fixture opens the B9/B10 window inside the main window through its menu name and gives
// access to its children, its status line and the recorded print output.
struct Fixture : FormWindowFixture<ModelB9B10Window> {
    Fixture()
        : FormWindowFixture(ModelB9B10) {}
};

} // namespace

class TestModelB9B10Window : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFreshValues();
    void restoreRoundTrip();
    void printButtonPrintsBothForms_data();
    void printButtonPrintsBothForms();
};

// A freshly opened window has default state and no clients in the common data, so the missing-data
// label starts with the no-client message.
void TestModelB9B10Window::loadShowsFreshValues() {
    Fixture f;
    ModelB9B10Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(
        w->windowTitle(),
        QStringLiteral("Modelli geotecnici B9 e B10 - Dichiarazione Committente e Progettista"));
    QVERIFY(f.window.entry(QStringLiteral("mnuf15"))->isVisible());
    QCOMPARE(w->state(), ModelB9B10State{});
    QVERIFY(f.child<QLabel>("lblnota")->text().contains(QStringLiteral("proposti dal programma")));
    QVERIFY(
        f.child<QLabel>("lblmancanti")->text().startsWith(QStringLiteral("Nessun committente")));
    // The help of a field says it too.
    f.child<QLineEdit>("txtlaboratorio")->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Focus is set again once the main window is active. A focus change in an inactive window
    // sends no focus-in, and the field's status help is shown on focus.
    f.child<QLineEdit>("txtlaboratorio")->setFocus(Qt::TabFocusReason);
    QVERIFY2(f.status().contains(QStringLiteral("proposti dal programma")), qPrintable(f.status()));
}

void TestModelB9B10Window::restoreRoundTrip() {
    Fixture f;
    ModelB9B10Window* w = f.open();
    ModelB9B10State values;
    values.Check1 = true;
    values.txtopere = QStringLiteral("plinti su pali");
    values.txtlaboratorio = QStringLiteral("GeoLab s.r.l.");
    values.txtrel3 = QStringLiteral("Relazione sulle fondazioni");
    // After restore, state() must return exactly the values given, including the unticked checks
    // and the empty texts.
    w->restore(values);
    QCOMPARE(w->state(), values);
}

void TestModelB9B10Window::printButtonPrintsBothForms_data() {
    QTest::addColumn<int>("printMode");
    // Print mode 2 prints with the form's page images and 1 prints onto pre-printed paper; the
    // last check ties an empty image list to mode 1.
    QTest::newRow("with the form") << 2;
    QTest::newRow("pre-printed") << 1;
}

void TestModelB9B10Window::printButtonPrintsBothForms() {
    QFETCH(int, printMode);
    Fixture f;
    f.window.setPrintMode(printMode);
    f.open();
    // One click must give a single print call titled for both forms, whose sheet has three pages
    // closed as one document.
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modelli B9 e B10"));
    const auto sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageCount(), 3);
    QCOMPARE(sheet->documentsEnded(), 1);
    QCOMPARE(sheet->pageImages().isEmpty(), printMode == 1);
}

QTEST_MAIN(TestModelB9B10Window)
#include "forms/b9b10/modelb9b10form.h"
#include "tst_modelb9b10window.moc"
