// The minor-works request window inside the main window: what it shows at
// load, its values round trip, the line that says what the request lacks,
// and its "Stampa" button in both print modes.

#include "forms/istanza/ui/istanzawindow.h"

#include "support/formnames.h"
#include "support/formwindowfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using WindowNames::MinorWorksRequest;

namespace {

// Binds the fixture to the request window's registered name, so f.open() shows that window inside
// the fixture's main window and returns it.
struct Fixture : FormWindowFixture<IstanzaWindow> {
    Fixture()
        : FormWindowFixture(MinorWorksRequest) {}
};

} // namespace

class TestIstanzaWindow : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFreshValues();
    void restoreRoundTrip();
    void missingLineSaysWhatTheRequestLacks();
    void printButtonPrintsTheRequest_data();
    void printButtonPrintsTheRequest();
    void newWorkClosesTheMinorWorksWindows();
};

void TestIstanzaWindow::loadShowsFreshValues() {
    Fixture f;
    IstanzaWindow* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Lavori minori - Istanza dei committenti"));
    // Opening the window also shows its menu entry.
    QVERIFY(f.window.entry(QStringLiteral("mnuf14"))->isVisible());
    // A fresh window equals a default-built IstanzaState, so a change to the load defaults must
    // change both.
    QCOMPARE(w->state(), IstanzaState{});
    // Focus starts in the item box.
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("txtvoce"));
    QVERIFY(f.child<QRadioButton>("Option14")->isChecked());
    QCOMPARE(f.child<QRadioButton>("Option13")->text(),
             QStringLiteral("L'importo va raddoppiato perché i lavori sono in sanatoria"));
    QStringList frames;
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>())
        frames << frame->title();
    QVERIFY(frames.contains(QStringLiteral("Contributo per lavori minori")));
    QVERIFY(frames.contains(QStringLiteral("Allegati")));
    // The fee follows the volume as on Model A9, with the minor-works amounts.
    f.child<QLineEdit>("txtvolume1")->setText(QStringLiteral("1500"));
    QVERIFY(f.child<QRadioButton>("Option7")->isChecked());
    QCOMPARE(f.child<QLineEdit>("txtcontr(0)")->text(), QStringLiteral("300"));
    QCOMPARE(f.child<QLineEdit>("txttot2")->text(), QStringLiteral(" 300"));
}

void TestIstanzaWindow::restoreRoundTrip() {
    Fixture f;
    IstanzaWindow* w = f.open();
    IstanzaState values;
    values.txtvoce = QStringLiteral("4.a");
    values.Option3 = true;
    values.txtvolume2 = QStringLiteral("80");
    values.Option9 = true;
    values.txtcontr[1] = QStringLiteral("50");
    values.txttot1 = QStringLiteral(" 50");
    values.txttot2 = QStringLiteral(" 50");
    values.Check5 = false;
    // Restore followed by state must give back every field as set, the leading spaces of the
    // totals included.
    w->restore(values);
    QCOMPARE(w->state(), values);
}

void TestIstanzaWindow::missingLineSaysWhatTheRequestLacks() {
    Fixture f;
    f.open();
    auto* line = f.child<QLabel>("lblmancanti");
    // With no client chosen, the line first names the missing client.
    QVERIFY(line->text().startsWith(QStringLiteral("Nessun committente")));
    CommonData data = f.common()->state();
    data.Combo1 = QStringLiteral("Esposito   Anna");
    f.common()->restore(data);
    programValues().practiceMemory.setField(ArchiveKind::Clients, 1, u"cognome",
                                            QStringLiteral("Esposito"));
    // The line is worked out again when the request comes back to the front, so the common data
    // window is shown first and then the request.
    f.window.showWindow(WindowNames::CommonData);
    f.window.showWindow(MinorWorksRequest);
    // The messages follow a fixed order, client, then item, then use class, and each filled gap
    // reveals the next one.
    QVERIFY(line->text().startsWith(QStringLiteral("Indicare la voce")));
    f.child<QLineEdit>("txtvoce")->setText(QStringLiteral("3"));
    QVERIFY(line->text().startsWith(QStringLiteral("Indicare la classe d'uso")));
    f.child<QRadioButton>("Option2")->setChecked(true);
    // An empty text means nothing is lacking.
    QCOMPARE(line->text(), QString());
    // The tester's statement is not for works already carried out.
    f.child<QRadioButton>("Option13")->setChecked(true);
    QVERIFY(line->text().startsWith(QStringLiteral("Il Modello A10 non può")));
}

void TestIstanzaWindow::printButtonPrintsTheRequest_data() {
    QTest::addColumn<int>("printMode");
    // Mode 2 prints over the blank form images; mode 1 prints on pre-printed paper, where no page
    // image is drawn.
    QTest::newRow("with the form") << 2;
    QTest::newRow("pre-printed") << 1;
}

void TestIstanzaWindow::printButtonPrintsTheRequest() {
    QFETCH(int, printMode);
    Fixture f;
    f.window.setPrintMode(printMode);
    f.open();
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    // Stampa must open exactly one print job, titled as the request, with two pages in one ended
    // document.
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Istanza"));
    const auto sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageCount(), 2);
    QCOMPARE(sheet->documentsEnded(), 1);
    QCOMPARE(sheet->pageImages().isEmpty(), printMode == 1);
}

void TestIstanzaWindow::newWorkClosesTheMinorWorksWindows() {
    // "Nuovo lavoro" says it closes every window: the request and Model A10
    // hold the old work's values and must not pass them to the new one.
    Fixture f;
    f.open();
    f.window.openModelWindow(WindowNames::ModelA10);
    QVERIFY(f.window.registry().isLoaded(WindowNames::ModelA10));
    // Queues a yes answer for the question dialog newWork raises, so the test runs without a real
    // dialog.
    f.dialogs.questionAnswers.enqueue(true);
    f.window.newWork();
    QVERIFY(!f.window.registry().isLoaded(MinorWorksRequest));
    QVERIFY(!f.window.registry().isLoaded(WindowNames::ModelA10));
    // The common data window stays loaded for the new work.
    QVERIFY(f.window.registry().isLoaded(WindowNames::CommonData));
}

QTEST_MAIN(TestIstanzaWindow)
#include "forms/a10/modela10form.h"
#include "forms/istanza/istanzaform.h"
#include "tst_istanzawindow.moc"
