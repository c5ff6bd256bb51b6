/*
 * Opens ModelA9Window through FormWindowFixture and drives it by mouse, keyboard and direct
 * setText calls. The tests check the window's captions and colours, that nothing is clipped, and
 * the rules that derive classes, amounts and totals on each change. restore() must show stored
 * values without applying those rules, while still flagging numbers written with a point or comma.
 * The tests also cover the help texts in the status line, printing in both print modes, and
 * closing. Tests that send keys first wait for the window to become active, because key events
 * need keyboard focus.
 */
#include "forms/a9/ui/modela9window.h"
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

using WindowNames::ModelA9;

namespace {

// Expected status text while either volume field has focus.
const QString VolumeHelp =
    QStringLiteral("Indicare il volume strutturale dell'opera oggetto dei lavori.");
// Expected status text while any of the seven amount fields has focus.
const QString AmountHelp = QStringLiteral(
    "Indicare il valore del contributo. Per le opere di cui al codice identificativo A1 o B1 "
    "viene calcolata automaticamente una volta inserito il volume. Per gli altri viene "
    "calcolato automaticamente una volta selezionati.");

// text() and option() find children by object name. option(n) is "Option<n>", so option(6) is the
// A2 class option.
struct Fixture : FormWindowFixture<ModelA9Window> {
    Fixture()
        : FormWindowFixture(ModelA9) {}
    QLineEdit* text(const QString& name) const { return child<QLineEdit>(name); }
    QRadioButton* option(int number) const {
        return child<QRadioButton>(QStringLiteral("Option%1").arg(number));
    }
};

// A click on the button itself, not on the empty space right of its caption.
void click(QAbstractButton* button) {
    // QTest clicks the widget centre by default. This point is 8 pixels from the left edge at half
    // the height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The amount edits are indexed from 0: amount(0) is code A's amount and amount(5) the one typed as
// code F.
QString amount(int i) {
    return QStringLiteral("txtcontr(%1)").arg(i);
}

} // namespace

class TestModelA9Window : public QObject {
    Q_OBJECT
private slots:
    void openingBringsTheCommonData();
    void italianNumbersAreFlagged();
    void captionsAsTheWindowShowsThem();
    void worksLabelsAreYellowAndBordered();
    void nothingIsClipped();
    void typingRunsTheRules();
    void clickingRunsTheRules();
    void restoreRunsNoRule();
    void helpTextsWhileFocused_data();
    void helpTextsWhileFocused();
    void printButtonPrintsTwoPages_data();
    void printButtonPrintsTwoPages();
    void exitButtonCloses();
    void enterOnExitCloses();
};

// Opening the window also loads the common-data window in the registry and shows the mnuf11 menu
// entry.
void TestModelA9Window::openingBringsTheCommonData() {
    Fixture f;
    ModelA9Window* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Modello A9 - Asseverazione Calcolo contributo"));
    QVERIFY(f.window.entry(QStringLiteral("mnuf11"))->isVisible());
    QVERIFY(f.window.registry().isLoaded(WindowNames::CommonData));
}

// The group-box titles must match this list in findChildren order. Options 5 to 8 are classes A1
// to A4, and 9 to 12 are B1 to B4.
void TestModelA9Window::captionsAsTheWindowShowsThem() {
    Fixture f;
    f.open();
    QStringList frames;
    for (const QGroupBox* frame : f.model()->findChildren<QGroupBox*>())
        frames << frame->title();
    QCOMPARE(frames,
             (QStringList{"Codice identificativo A", "Codice identificativo B",
                          "Codice identificativo C", "Codice identificativo D",
                          "Codice identificativo E", "Codice identificativo F",
                          "Codice identificativo G", "Categoria lavori", "Raddoppio importo",
                          "Contributi totali", "Chi fa l'asseverazione"}));
    const QList<std::pair<int, const char*>> options{
        {1, "Lavori quantificabili in volumetria"},
        {2, "Lavori NON quantificabili per volumetria"},
        {3, "Varianti senza incremento di volumetria"},
        {4, "Altro"},
        {5, "A1"},
        {8, "A4"},
        {9, "B1"},
        {12, "B4"},
        {13, "L'importo va raddoppiato perché i lavori sono in sanatoria"},
        {14, "L'importo NON va raddoppiato"},
        {15, "Progettista architettonico"},
        {16, "Progettista strutturale"},
        {17, "Rilevatore architettonico"},
        {18, "Verificatore strutturale"},
    };
    for (const auto& [number, caption] : options)
        QCOMPARE(f.option(number)->text(), QString::fromUtf8(caption));
    QCOMPARE(f.child<QCheckBox>("Check1")->text(), QStringLiteral("Selezione"));
    // Check4's caption differs from Check1's by one letter, and both are checked exactly as shown.
    QCOMPARE(f.child<QCheckBox>("Check4")->text(), QStringLiteral("Seleziona"));
    QCOMPARE(f.child<QCheckBox>("Check5")->text(),
             QStringLiteral("Si allega calcolo delle volumetrie"));
    QCOMPARE(f.child<QPushButton>("Command1")->text(), QStringLiteral("Stampa"));
    QCOMPARE(f.child<QPushButton>("Command2")->text(), QStringLiteral("Esci"));

    QStringList labels;
    for (const QLabel* label : f.model()->findChildren<QLabel*>())
        labels << label->text();
    // Only these labels must be present; other labels may exist.
    for (const char* text :
         {"Volume [mc]", "Valore del contributo [€]",
          "50% del contributo versato in occasione dell'originaria denuncia dei lavori", "[€]",
          "Somma totale delle caselle dei contributi",
          "Importo totale contributo (compreso eventuale raddoppio)",
          "Riparazione o intervento locale - altri lavori minori (non quantificabili per "
          "volumetria)"})
        QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
}

// The labels with a box frame are the works descriptions. Each must have a plain one-pixel frame
// over an auto-filled light-yellow background, and there must be seven, in this order.
void TestModelA9Window::worksLabelsAreYellowAndBordered() {
    Fixture f;
    f.open();
    QStringList works;
    for (const QLabel* label : f.model()->findChildren<QLabel*>()) {
        if (label->frameShape() != QFrame::Box)
            continue;
        works << label->text();
        QCOMPARE(label->frameShadow(), QFrame::Plain);
        QCOMPARE(label->lineWidth(), 1);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 192));
    }
    QCOMPARE(works,
             (QStringList{"Nuove costruzioni - Varianti con incremento di volume",
                          "Adeguamento sismico - miglioramento sismico, sopraelevazioni - "
                          "ampliamenti con opere strutturalmente connesse all'esistenza.",
                          "Riparazione o intervento locale - altri lavori minori (quantificabili "
                          "per volumetria)",
                          "Riparazione o intervento locale - altri lavori minori (non "
                          "quantificabili per volumetria)",
                          "Lavori non quantificabili come minori",
                          "Varianti sostanziali senza incremento di volumetria.", "Altro"}));
}

// Every direct child must fit within the 992×633 client area, and every group box's children
// within that box. Each label's text, measured with its own alignment and word wrap, must fit its
// contents rect. Each radio or check caption must fit once wrapped into the button's rect less 22
// pixels on the left.
void TestModelA9Window::nothingIsClipped() {
    Fixture f;
    ModelA9Window* w = f.open();
    const QRect client(0, 0, 992, 633);
    for (const QWidget* control : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>()) {
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(frame->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
    }
    for (const QLabel* label : w->findChildren<QLabel*>()) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        QVERIFY2(label->contentsRect().contains(needed), qPrintable(label->text()));
    }
    for (const QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QPushButton*>(button))
            continue;
        const QRect text = button->rect().adjusted(22, 0, 0, 0);
        const QRect needed = button->fontMetrics().boundingRect(
            text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(text.contains(needed), qPrintable(button->text()));
    }
}

void TestModelA9Window::typingRunsTheRules() {
    Fixture f;
    ModelA9Window* w = f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QLineEdit* volume = f.text("txtvolume1");
    // With a Tab focus reason the line edit selects its whole text, which the later Delete relies
    // on.
    volume->setFocus(Qt::TabFocusReason);
    // Each key is a change: 3 and 30 give A1, 300 gives A2.
    QTest::keyClicks(volume, QStringLiteral("300"));
    // Volume 300 gives class A2 (option 6) with an amount of 300. Totals carry a leading space.
    QVERIFY(f.option(6)->isChecked());
    QCOMPARE(f.text(amount(0))->text(), QStringLiteral("300"));
    QCOMPARE(f.text("txttot1")->text(), QStringLiteral(" 300"));

    QLineEdit* variant = f.text(amount(5));
    variant->setFocus(Qt::TabFocusReason);
    // 300 + 150.5 = 450.5. No doubling is chosen, so the second total equals the first.
    QTest::keyClicks(variant, QStringLiteral("150.5"));
    QCOMPARE(f.text("txttot1")->text(), QStringLiteral(" 450.5"));
    QCOMPARE(f.text("txttot2")->text(), QStringLiteral(" 450.5"));

    // Clearing the volume with the keyboard takes its class and amount away.
    volume->setFocus(Qt::TabFocusReason);
    // The whole text is selected by the Tab focus, so one Delete empties the volume. All A classes
    // and code A's amount are then cleared, and the total falls back to the 150.5 typed for code
    // F.
    QTest::keyClick(volume, Qt::Key_Delete);
    QVERIFY(volume->text().isEmpty());
    for (int number = 5; number <= 8; ++number)
        QVERIFY(!f.option(number)->isChecked());
    QVERIFY(f.text(amount(0))->text().isEmpty());
    QCOMPARE(w->state().txttot1, QStringLiteral(" 150.5"));
}

// setText is enough to start the rules. Picking B3 by hand then gives amount 1000 without changing
// the volume.
void TestModelA9Window::clickingRunsTheRules() {
    Fixture f;
    ModelA9Window* w = f.open();
    f.text("txtvolume2")->setText(QStringLiteral("300"));
    click(f.option(11)); // B3 by hand
    QCOMPARE(f.text(amount(1))->text(), QStringLiteral("1000"));
    QCOMPARE(f.text("txtvolume2")->text(), QStringLiteral("300"));

    // Code E adds 500, so the total is 1000 + 500 = 1500. Option13 doubles it to 3000. Unticking E
    // gives 1000, doubled to 2000, and Option14 drops the doubling again.
    click(f.child<QCheckBox>("Check3")); // code E
    QCOMPARE(f.text(amount(4))->text(), QStringLiteral("500"));
    QCOMPARE(f.text("txttot1")->text(), QStringLiteral(" 1500"));

    click(f.option(13));
    QCOMPARE(f.text("txttot2")->text(), QStringLiteral(" 3000"));
    click(f.child<QCheckBox>("Check3"));
    QVERIFY(f.text(amount(4))->text().isEmpty());
    QCOMPARE(f.text("txttot1")->text(), QStringLiteral(" 1000"));
    QCOMPARE(f.text("txttot2")->text(), QStringLiteral(" 2000"));
    click(f.option(14));
    QCOMPARE(f.text("txttot2")->text(), QStringLiteral(" 1000"));

    // A hand-typed amount, then a click on the class already chosen: the
    // class's amount comes back.
    f.text(amount(1))->setText(QStringLiteral("800"));
    click(f.option(11));
    QCOMPARE(w->state().txtcontr[1], QStringLiteral("1000"));

    // The options of other frames are untouched by the rules.
    click(f.option(17));
    click(f.option(3));
    const ModelA9State values = w->state();
    QVERIFY(values.Option17 && !values.Option16 && values.Option3 && !values.Option1);
    QCOMPARE(values.txttot1, QStringLiteral(" 1000"));
}

// A wrong class, a wrong amount, a typed total, an empty doubled total and off-default options are
// all stored. The window must return them exactly, so restore() applies none of the rules.
void TestModelA9Window::restoreRunsNoRule() {
    Fixture f;
    ModelA9Window* w = f.open();
    // Values no rule would give: the window must show them as they are.
    ModelA9State stored;
    stored.txtvolume1 = QStringLiteral("300");
    stored.Option7 = true;
    stored.txtcontr[0] = QStringLiteral("999");
    stored.Check1 = true;
    stored.txtcontr[5] = QStringLiteral("12");
    stored.txttot1 = QStringLiteral("totale a mano");
    stored.Option13 = true;
    stored.Option14 = false;
    stored.txttot2 = QString();
    stored.Option1 = false;
    stored.Option4 = true;
    stored.Option16 = false;
    stored.Option18 = true;
    stored.Check5 = false;
    w->restore(stored);
    QCOMPARE(w->state(), stored);

    // The rules work again after a restore.
    w->restore(stored);
    f.text("txtvolume1")->setText(QStringLiteral("6000"));
    const ModelA9State after = w->state();
    QVERIFY(after.Option8 && !after.Option7);
    QCOMPARE(after.txtcontr[0], QStringLiteral("1700"));
    QCOMPARE(after.txttot1, QStringLiteral(" 1712"));
    QCOMPARE(after.txttot2, QStringLiteral(" 3424"));
}

// One row for each focusable number field. The amount rows are named txtcontr(0) to txtcontr(6).
void TestModelA9Window::helpTextsWhileFocused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("help");
    QTest::newRow("txtvolume1") << "txtvolume1" << VolumeHelp;
    QTest::newRow("txtvolume2") << "txtvolume2" << VolumeHelp;
    for (int i = 0; i < 7; ++i)
        QTest::addRow("txtcontr(%d)", i) << amount(i) << AmountHelp;
    // The totals leave the status line as it was.
    QTest::newRow("txttot1") << "txttot1"
                             << "prima";
    QTest::newRow("txttot2") << "txttot2"
                             << "prima";
}

// Every field gets a value, so the selection check compares non-empty texts. Focus starts on
// Command2 with the status set to "prima". A field's help must appear on focus and clear to empty
// on leaving. The totals keep "prima" both times.
void TestModelA9Window::helpTextsWhileFocused() {
    QFETCH(QString, field);
    QFETCH(QString, help);
    Fixture f;
    ModelA9Window* w = f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    ModelA9State values;
    values.txtvolume1 = values.txtvolume2 = QStringLiteral("120");
    values.txtcontr.fill(QStringLiteral("100"));
    values.txttot1 = values.txttot2 = QStringLiteral(" 700");
    w->restore(values);
    f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
    f.window.setStatusText(QStringLiteral("prima"));

    QLineEdit* edit = f.text(field);
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.status(), help);
    QCOMPARE(edit->selectedText(), edit->text());
    f.child<QPushButton>("Command2")->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.status(), help == QStringLiteral("prima") ? help : QString());
}

// Print mode 2 prints over the form's page images. Mode 1 prints for pre-printed paper and paints
// no image.
void TestModelA9Window::printButtonPrintsTwoPages_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("with the form") << 2 << QStringList{"ModA91.jpg", "ModA92.jpg"};
    QTest::newRow("pre-printed") << 1 << QStringList{};
}

// Volume 300 and the Check1 tick must lead to a page-2 text ending in " 400". Printing must leave
// the window state as it was.
void TestModelA9Window::printButtonPrintsTwoPages() {
    QFETCH(int, printMode);
    QFETCH(QStringList, images);
    Fixture f;
    f.window.setPrintMode(printMode);
    ModelA9Window* w = f.open();
    f.text("txtvolume1")->setText(QStringLiteral("300"));
    f.child<QCheckBox>("Check1")->setChecked(true);
    const ModelA9State before = w->state();

    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(f.output.calls.last().title, QStringLiteral("Modello A9"));
    const std::shared_ptr<RecordingSheet> sheet = f.output.sheets.last();
    QCOMPARE(sheet->pageImages(), images);
    QCOMPARE(sheet->pageCount(), 2);
    QCOMPARE(sheet->documentsEnded(), 1);
    bool total = false;
    for (const QString& item : sheet->items())
        total = total || (item.startsWith(QStringLiteral("2 T ")) && item.endsWith(" 400"));
    QVERIFY(total);
    QCOMPARE(w->state(), before);
}

// Command2 unloads the window and hides its mnuf11 menu entry, and nothing is printed.
void TestModelA9Window::exitButtonCloses() {
    Fixture f;
    f.open();
    QTest::mouseClick(f.child<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!f.window.registry().isLoaded(ModelA9));
    QVERIFY(!f.window.entry(QStringLiteral("mnuf11"))->isVisible());
    QVERIFY(f.output.calls.isEmpty());
}

// Return on the focused exit button must close the window just as a click does. Waiting for
// activation lets the key reach the button.
void TestModelA9Window::enterOnExitCloses() {
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QPushButton* exit = f.child<QPushButton>("Command2");
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Return);
    QVERIFY(!f.window.registry().isLoaded(ModelA9));
}

// lblAvviso stays hidden until a number may be misread. Typing "1.250" is read as 1.25, so class
// A1 is chosen. The warning then shows in the label and in the status line, and it goes away once
// 1250 is written plainly.
void TestModelA9Window::italianNumbersAreFlagged() {
    Fixture f;
    QVERIFY(f.open());
    auto* warnings = f.child<QLabel>(QStringLiteral("lblAvviso"));
    QVERIFY(warnings);
    QVERIFY(!warnings->isVisible());
    QLineEdit* volume = f.text(QStringLiteral("txtvolume1"));
    volume->setFocus();
    QTest::keyClicks(volume, QStringLiteral("1.250"));
    // The rule still reads 1.25 (class A1); the user is told so.
    QVERIFY(f.option(5)->isChecked());
    const QString warning =
        QStringLiteral("Attenzione: 1.250 viene letto come 1,25. Per indicare 1250 scriverlo "
                       "senza punto.");
    QVERIFY(warnings->isVisible());
    QCOMPARE(warnings->text(), warning);
    QCOMPARE(f.status(), warning);
    // Written plainly, the warning goes.
    volume->setText(QStringLiteral("1250"));
    QVERIFY(!warnings->isVisible());
    // An amount with a comma, shown from a stored work, is flagged too.
    ModelA9State stored = f.model()->state();
    stored.txtcontr[2] = QStringLiteral("50,5");
    f.model()->restore(stored);
    QVERIFY(warnings->isVisible());
    QVERIFY(warnings->text().startsWith(QStringLiteral("Attenzione: 50,5 viene letto come 50.")));
}

QTEST_MAIN(TestModelA9Window)
#include "forms/a9/modela9form.h"
#include "tst_modela9window.moc"
