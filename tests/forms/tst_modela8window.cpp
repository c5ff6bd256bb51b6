/*
 * Drives ModelA8Window through FormWindowFixture and checks how it works with the common-data
 * window. The authorisation numbers reach the window in two ways. Opening it takes them from the
 * common data, and the Command3 button copies them again. The tests also check the missing-number
 * text, the two exclusive option pairs, restore() and the Command1 print. Any common data a test
 * depends on must be placed with setOriginal before open(), or before the Command3 click, because
 * the window only reads the common data at those moments.
 */
#include "core/printing/recordingsheet.h"
#include "forms/a8/modela8layout.h"
#include "forms/a8/ui/modela8window.h"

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

using WindowNames::ModelA8;
const QString& CommonDataName = WindowNames::CommonData;

namespace {

// Opens the window registered under the ModelA8 name; setOriginal edits the common-data window
// from outside, as a user would before opening A8.
struct Fixture : FormWindowFixture<ModelA8Window> {
    Fixture()
        : FormWindowFixture(ModelA8) {}
    // Loads the common-data window through the registry, changes its state and writes it back with
    // restore(). txtnprec1 is always "77", so a test can tell that more than the original number
    // was carried over.
    void setOriginal(const QString& number) {
        auto* common =
            static_cast<CommonDataWindow*>(window.registry().load(WindowNames::CommonData));
        CommonData data = common->state();
        data.txtnorigine = number;
        data.txtnprec1 = QStringLiteral("77");
        common->restore(data);
    }
};

} // namespace

class TestModelA8Window : public QObject {
    Q_OBJECT
private slots:
    void loadTakesTheAuthorisations();
    void copyButtonTakesThemAgain();
    void missingLineFollowsTheNumber();
    void optionPairsExcludeWithinThemselves();
    void restoreRoundTrip();
    void printButtonPrintsThreePages();
};

// setOriginal runs before open(), so the load copies "Prot. 123" and "77" into the line edits. The
// whole state must equal atLoad over the common data's state, so nothing else may be filled on
// opening. The mnuf10 menu entry is shown while the window is open, and focus starts on the
// original-number field. Because a number is present, missing() is empty.
void TestModelA8Window::loadTakesTheAuthorisations() {
    Fixture f;
    f.setOriginal(QStringLiteral("Prot. 123"));
    ModelA8Window* w = f.open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Modello A8 - Asseverazione per lavori in variante"));
    QVERIFY(f.window.entry(QStringLiteral("mnuf10"))->isVisible());
    QCOMPARE(f.child<QLineEdit>("txtnorigine")->text(), QStringLiteral("Prot. 123"));
    QCOMPARE(f.child<QLineEdit>("txtnprec1")->text(), QStringLiteral("77"));
    QCOMPARE(w->state(), ModelA8State::atLoad(f.common()->state()));
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>("txtnorigine"));
    QCOMPARE(w->missing(), QString());
    // The drawing edits are named txttav(0) to txttav(ModelA8DrawingCount - 1), and each accepts
    // at most 46 characters.
    for (int i = 0; i < ModelA8DrawingCount; ++i)
        QCOMPARE(f.child<QLineEdit>(QStringLiteral("txttav(%1)").arg(i))->maxLength(), 46);
}

// The user edits two fields first, then the common data changes after opening. Only the Command3
// click brings the new number into the window.
void TestModelA8Window::copyButtonTakesThemAgain() {
    Fixture f;
    ModelA8Window* w = f.open();
    ModelA8State values = w->state();
    values.txtdescr1 = QStringLiteral("Nuova scala");
    // txtnprec3 is empty in the common data, so the copy must blank what was typed here.
    values.txtnprec3 = QStringLiteral("scritto qui");
    w->restore(values);
    f.setOriginal(QStringLiteral("Prot. 9"));
    QTest::mouseClick(f.child<QPushButton>("Command3"), Qt::LeftButton);
    const ModelA8State copied = w->state();
    QCOMPARE(copied.txtnorigine, QStringLiteral("Prot. 9"));
    QCOMPARE(copied.txtnprec1, QStringLiteral("77"));
    // Empty texts are copied too; nothing else changes.
    QCOMPARE(copied.txtnprec3, QString());
    QCOMPARE(copied.txtdescr1, QStringLiteral("Nuova scala"));
}

// The fixture sets no original number, so the window opens with the missing-number text. Typing
// "12" into txtnorigine removes it, and clearing the field brings it back. This shows the text
// follows every edit, not only the load.
void TestModelA8Window::missingLineFollowsTheNumber() {
    Fixture f;
    ModelA8Window* w = f.open();
    QVERIFY(w->missing().startsWith(QStringLiteral("Manca il numero")));
    QTest::keyClicks(f.child<QLineEdit>("txtnorigine"), QStringLiteral("12"));
    QCOMPARE(w->missing(), QString());
    f.child<QLineEdit>("txtnorigine")->clear();
    QVERIFY(!w->missing().isEmpty());
}

// Option1/Option2 and Option3/Option4 form two separate exclusive groups. Clicking 2 and then 4
// must clear 1 and 3, and must not undo the earlier click on 2.
void TestModelA8Window::optionPairsExcludeWithinThemselves() {
    Fixture f;
    ModelA8Window* w = f.open();
    QTest::mouseClick(f.child<QRadioButton>("Option2"), Qt::LeftButton);
    QTest::mouseClick(f.child<QRadioButton>("Option4"), Qt::LeftButton);
    const ModelA8State s = w->state();
    QVERIFY(!s.Option1 && s.Option2 && !s.Option3 && s.Option4);
}

// The values mix text, a drawing beyond the first (txttav[11] is the twelfth), a changed option
// pair and a cleared check. state() must return all of them unchanged after restore().
void TestModelA8Window::restoreRoundTrip() {
    Fixture f;
    ModelA8Window* w = f.open();
    ModelA8State values;
    values.txtnorigine = QStringLiteral("1");
    values.txtdorig = QStringLiteral("01/02/2020");
    values.txtnprec4 = QStringLiteral("4");
    values.Option2 = true;
    values.Option1 = false;
    values.txtdescr2 = QStringLiteral("Altro");
    values.txttav[11] = QStringLiteral("Tav. S12");
    values.Check2 = false;
    w->restore(values);
    QCOMPARE(w->state(), values);
}

// One Command1 click must make exactly one print call, titled "Modello A8", whose sheet carries
// the three page images in order.
void TestModelA8Window::printButtonPrintsThreePages() {
    Fixture f;
    f.open();
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A8"));
    QCOMPARE(f.output.sheets.last()->pageImages(),
             (QStringList{"ModA81.jpg", "ModA82.jpg", "ModA83.jpg"}));
}

QTEST_MAIN(TestModelA8Window)
#include "forms/a8/modela8form.h"
#include "tst_modela8window.moc"
