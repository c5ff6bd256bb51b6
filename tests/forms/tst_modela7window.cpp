/*
 * Opens the A7 tester acceptance window through FormWindowFixture and checks its fresh state, its
 * Enter chain with status help, restoring values, the line listing missing data and the print
 * button in both print modes. Chain lists the line edits in the order Enter walks them, and it is
 * used for both the maxLength check and the chain test. The missing-data line is refreshed by
 * showing the windows again after practice memory changes.
 */
#include "core/printing/recordingsheet.h"
#include "forms/a7/modela7layout.h"
#include "forms/a7/ui/modela7window.h"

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

using WindowNames::ModelA7;
const QString& CommonDataName = WindowNames::CommonData;

namespace {

struct Fixture : FormWindowFixture<ModelA7Window> {
    Fixture()
        : FormWindowFixture(ModelA7) {}
};

// Enter on txtdnota, the last entry, moves focus to Command1.
const QStringList Chain{"txtPA", "txtiscr", "txtdata", "txtnota", "txtdnota"};

} // namespace

class TestModelA7Window : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFreshValues();
    void keyboardChainAndHelp();
    void restoreRoundTrip();
    void missingLineSaysWhatTheWorkLacks();
    void printButtonPrintsTheAcceptance_data();
    void printButtonPrintsTheAcceptance();
};

// A fresh window must equal a default ModelA7State, while Check1, Check2 and Option1 are shown
// checked; so those defaults must match the boxes, and focus starts at txtPA.
void TestModelA7Window::loadShowsFreshValues() {
    Fixture f;
    ModelA7Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Modello A7 - Accettazione incarico del Collaudatore"));
    QVERIFY(f.window.entry(QStringLiteral("mnuf9"))->isVisible());
    QCOMPARE(w->state(), ModelA7State{});
    QVERIFY(f.child<QCheckBox>("Check1")->isChecked());
    QVERIFY(f.child<QCheckBox>("Check2")->isChecked());
    QVERIFY(f.child<QRadioButton>("Option1")->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("txtPA"));
    QStringList frames;
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>())
        frames << frame->title();
    frames.sort();
    QCOMPARE(frames, (QStringList{"Collaudatore", "Dichiarazioni del collaudatore",
                                  "Nomina del collaudatore"}));
    // Every field in Chain only has to have some length limit.
    for (const QString& name : Chain)
        QVERIFY(f.child<QLineEdit>(name)->maxLength() > 0);
}

void TestModelA7Window::keyboardChainAndHelp() {
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QStringList helps;
    for (qsizetype i = 0; i < Chain.size(); ++i) {
        QWidget* box = f.child<QWidget>(Chain[i]);
        box->setFocus(Qt::TabFocusReason);
        // Each field's help must be non-empty and differ from every earlier one in the chain.
        QVERIFY2(!f.status().isEmpty() && !helps.contains(f.status()), qPrintable(Chain[i]));
        helps << f.status();
        QTest::keyClick(box, Qt::Key_Return);
        const QString next = i + 1 < Chain.size() ? Chain[i + 1] : QStringLiteral("Command1");
        QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(next));
    }
    QVERIFY(f.output.calls.isEmpty());
}

void TestModelA7Window::restoreRoundTrip() {
    Fixture f;
    ModelA7Window* w = f.open();
    ModelA7State values;
    values.txtPA = QStringLiteral("Comune di Bacoli");
    values.txtiscr = QStringLiteral("15/03/1998");
    values.txtdata = QStringLiteral("02/02/2024");
    values.Check1 = false;
    values.Option1 = false;
    values.Option2 = true;
    values.txtnota = QStringLiteral("123");
    values.txtdnota = QStringLiteral("10/01/2024");
    w->restore(values);
    QCOMPARE(w->state(), values);
    auto* byClient = f.child<QRadioButton>("Option1");
    // Clicking Option1 near its left edge, rather than at its centre, must clear Option2, so the
    // two are exclusive.
    QTest::mouseClick(byClient, Qt::LeftButton, {}, QPoint(6, byClient->height() / 2));
    QVERIFY(!w->state().Option2);
}

void TestModelA7Window::missingLineSaysWhatTheWorkLacks() {
    Fixture f;
    f.open();
    // With no tester in memory, lblmancanti opens with the same message modelA7Missing gives.
    auto* line = f.child<QLabel>("lblmancanti");
    QVERIFY(line->text().startsWith(QStringLiteral("Nessun collaudatore")));
    // Setting only the tester's surname, then showing the common window and the model again,
    // empties the line.
    programValues().practiceMemory.setField(ArchiveKind::Technicians, TechnicianSlot::Tester,
                                            u"cognome", QStringLiteral("Rossi"));
    f.window.showWindow(CommonDataName);
    f.window.showWindow(ModelA7);
    QCOMPARE(line->text(), QString());
}

void TestModelA7Window::printButtonPrintsTheAcceptance_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("with the form") << 2 << QStringList{"ModA71.jpg", "ModA72.jpg"};
    QTest::newRow("pre-printed") << 1 << QStringList{};
}

// A fresh window prints once under the title Modello A7, with page images only in mode 2 and
// ModelA7PageCount pages in either mode.
void TestModelA7Window::printButtonPrintsTheAcceptance() {
    QFETCH(int, printMode);
    QFETCH(QStringList, images);
    Fixture f;
    f.window.setPrintMode(printMode);
    f.open();
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A7"));
    const std::shared_ptr<RecordingSheet> sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageImages(), images);
    QCOMPARE(sheet->pageCount(), ModelA7PageCount);
}

QTEST_MAIN(TestModelA7Window)
#include "forms/a7/modela7form.h"
#include "tst_modela7window.moc"
