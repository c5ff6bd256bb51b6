/*
 * Tests the A2 window through a fixture that opens it by its registered window name. The tests
 * check the first load, the keyboard chain with its status-line help, restoring a state and
 * reading it back, the missing-firms label, and the print button. That label follows the firm
 * names set in the common data window and the firms stored in the program's shared practice
 * memory. Printing is captured by the fixture's recording output, which keeps each call and each
 * sheet it produced.
 */
#include "forms/a2/modela2layout.h"
#include "forms/a2/ui/modela2window.h"

#include "support/formnames.h"
#include "support/formwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using WindowNames::ModelA2;
// The common data window's registered name, used to switch away from the A2 window and back.
const QString& CommonDataName = WindowNames::CommonData;

namespace {

struct Fixture : FormWindowFixture<ModelA2Window> {
    Fixture()
        : FormWindowFixture(ModelA2) {}
};

// Order of the entry boxes. Enter moves to the next one, and from the last box to the Command1
// button. Up moves back one box.
const QStringList Chain{"txtiva1", "txtlavori1", "txtdata1", "txtcantiere1",
                        "txtiva2", "txtlavori2", "txtdata2", "txtcantiere2"};

} // namespace

class TestModelA2Window : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFreshValues();
    void keyboardChainAndHelp();
    void restoreRoundTrip();
    void missingLineSaysWhatTheWorkLacks();
    void printButtonPrintsEveryFirm_data();
    void printButtonPrintsEveryFirm();
};

// A fresh window holds the default state, shows the mnuf4 entry, ticks Check1 but not Check3, and
// puts focus on the first box. Every entry box has a length limit.
void TestModelA2Window::loadShowsFreshValues() {
    Fixture f;
    ModelA2Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Modello A2 - Dichiarazione del costruttore"));
    QVERIFY(f.window.entry(QStringLiteral("mnuf4"))->isVisible());
    QCOMPARE(w->state(), ModelA2State{});
    QVERIFY(f.child<QCheckBox>("Check1")->isChecked());
    QVERIFY(!f.child<QCheckBox>("Check3")->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("txtiva1"));
    QStringList frames;
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>())
        frames << frame->title();
    // findChildren gives no fixed order, so the titles are sorted before the comparison.
    frames.sort();
    QCOMPARE(frames,
             (QStringList{"Dichiarazioni di ogni ditta", "Ditta", "Eventuale altra Ditta"}));
    for (const QString& name : Chain)
        QVERIFY(f.child<QLineEdit>(name)->maxLength() > 0);
}

// Focus and key clicks need the active window, hence the wait. Each box must show its own help in
// the status line, and no key in the chain may trigger output.
void TestModelA2Window::keyboardChainAndHelp() {
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QStringList helps;
    for (qsizetype i = 0; i < Chain.size(); ++i) {
        QWidget* box = f.child<QWidget>(Chain[i]);
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(!f.status().isEmpty());
        QVERIFY2(!helps.contains(f.status()), qPrintable(Chain[i]));
        helps << f.status();
        QTest::keyClick(box, Qt::Key_Return);
        const QString next = i + 1 < Chain.size() ? Chain[i + 1] : QStringLiteral("Command1");
        QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(next));
        if (i > 0) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(Chain[i - 1]));
        }
    }
    QVERIFY(f.output.calls.isEmpty());
}

// A state that differs from the default in text and in both check boxes must come back unchanged
// from restore followed by state.
void TestModelA2Window::restoreRoundTrip() {
    Fixture f;
    ModelA2Window* w = f.open();
    ModelA2State values;
    values.txtiva1 = QStringLiteral("01234567890");
    values.txtlavori2 = QStringLiteral("carpenteria metallica");
    values.txtcantiere2 = QStringLiteral("geom. Bianchi");
    values.Check1 = false;
    values.Check3 = true;
    w->restore(values);
    QCOMPARE(w->state(), values);
}

// With no firm the label starts with "Nessuna ditta". Once the main constructor is both named and
// stored in the archive, the label reads empty after the common data window is shown and the A2
// window is shown again.
void TestModelA2Window::missingLineSaysWhatTheWorkLacks() {
    Fixture f;
    f.open();
    auto* line = f.child<QLabel>("lblmancanti");
    QVERIFY(line->text().startsWith(QStringLiteral("Nessuna ditta")));
    CommonData data = f.common()->state();
    data.cmb10 = QStringLiteral("Edil Vesuvio s.r.l.");
    f.common()->restore(data);
    programValues().practiceMemory.setField(ArchiveKind::Firms, FirmSlot::MainConstructor,
                                            u"denominazione",
                                            QStringLiteral("Edil Vesuvio s.r.l."));
    f.window.showWindow(CommonDataName);
    f.window.showWindow(ModelA2);
    QCOMPARE(line->text(), QString());
}

// Two pages per named firm. Print mode 1 prints without the form images and mode 2 prints with
// them, as the last check of the test shows.
void TestModelA2Window::printButtonPrintsEveryFirm_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<bool>("secondFirm");
    QTest::addColumn<int>("pages");
    QTest::newRow("one firm, with the form") << 2 << false << 2;
    QTest::newRow("two firms, with the form") << 2 << true << 4;
    QTest::newRow("two firms, pre-printed") << 1 << true << 4;
}

// Here the firms are only named in the lists, not stored in the archive, yet the page count still
// follows the number of names.
void TestModelA2Window::printButtonPrintsEveryFirm() {
    QFETCH(int, printMode);
    QFETCH(bool, secondFirm);
    QFETCH(int, pages);
    Fixture f;
    f.window.setPrintMode(printMode);
    f.open();
    CommonData data = f.common()->state();
    data.cmb10 = QStringLiteral("Edil Vesuvio s.r.l.");
    if (secondFirm)
        data.cmb11 = QStringLiteral("Ferro Sud s.n.c.");
    f.common()->restore(data);
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    // One click gives exactly one print call titled "Modello A2", whose sheet holds every
    // declaration in a single ended document.
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A2"));
    const auto sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageCount(), pages);
    QCOMPARE(sheet->documentsEnded(), 1);
    QCOMPARE(sheet->pageImages().isEmpty(), printMode == 1);
}

QTEST_MAIN(TestModelA2Window)
#include "forms/a2/modela2form.h"
#include "tst_modela2window.moc"
