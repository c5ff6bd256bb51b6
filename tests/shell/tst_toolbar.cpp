/*
 * Checks the main window's picture-button toolbar under the offscreen platform: button placement
 * against the toolbarButtons() table converted from twips, the hover sequence of status text at
 * once and tip box after a 500 ms timer, the moves, menus and window switches that hide the tip,
 * the pressed look, and what each button click opens or emits. Fixture prepares a temporary app
 * folder, installs TestChildWindow factories for the windows the buttons open, then shows and
 * starts the main window before each test. The last test checks that cut and paste act only on a
 * report window's text field.
 */
#include "core/program/windowcatalog.h"
#include "shell/editcommands.h"
#include "shell/mainwindow.h"
#include "shell/toolbar.h"
#include "support/formnames.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "support/testchildwindow.h"
#include "ui/twips.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace WindowNames;

namespace {

// The offscreen platform moves no real pointer: deliver the move directly.
void moveMouse(QWidget* widget, QPoint position) {
    // The global position is derived from the widget itself, so handlers reading either local or
    // global coordinates see the same point.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

struct Fixture {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    MainWindow window;
    // Members are built in declaration order, so window exists before its toolbar strip is fetched
    // here.
    Toolbar* bar = window.toolbarStrip();

    Fixture() {
        // Written before startUp further down in this constructor, so the file is already in place
        // when the main window starts.
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        // Factories are installed before startUp, so every window the buttons open, at start or
        // later, is a TestChildWindow under the expected name.
        for (const QString& name :
             {WindowNames::CommonData, ModelD, ModelA5, Technicians, Check, WindowNames::Register})
            window.registry().setFactory(name, [name] { return new TestChildWindow(name); });
        window.show();
        window.startUp();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The point (5, 5) lies inside every button, so the move lands on the named button itself.
    void hover(const QString& name) { moveMouse(bar->button(name), QPoint(5, 5)); }
    QString status() const { return window.statusLine()->text(); }
};

} // namespace

class TestToolbar : public QObject {
    Q_OBJECT
private slots:
    void buttonsStandWhereTheyShould_data();
    void buttonsStandWhereTheyShould();
    void hoverShowsStatusThenTip_data();
    void hoverShowsStatusThenTip();
    void tipFollowsTheMouseToAnotherButton();
    void movesThatHideTheTip();
    void menusAndOtherWindowsHideTheTip();
    void pressedLookWhileHeld();
    void clicksRunTheirCommands();
    void editCommandsActOnlyOnReportWindow();
};

void TestToolbar::buttonsStandWhereTheyShould_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // One data row per table entry, named after the button, so a failure names the misplaced
    // button.
    for (const ToolbarButtonPlace& place : toolbarButtons())
        QTest::newRow(qPrintable(place.name))
            << place.name << place.left << place.width << place.height;
}

void TestToolbar::buttonsStandWhereTheyShould() {
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, height);
    Fixture f;
    PictureButton* button = f.bar->button(name);
    QVERIFY(button);
    // The expected rectangle goes through the same twipsToPixels as the table, with the top fixed
    // at 0, so any scale difference cancels out.
    QCOMPARE(button->geometry(),
             QRect(twipsToPixels(left), 0, twipsToPixels(width), twipsToPixels(height)));
    // Each button must also carry a loaded picture.
    QVERIFY(!button->pixmap().isNull());
}

void TestToolbar::hoverShowsStatusThenTip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QRect>("tipGeometry");
    // Expected tip rectangles are given in twips and converted; the "new" row sits at 100 instead
    // of 150 twips, and longer tips get 900 instead of 600 twips of width.
    QTest::newRow("print") << "imgstampa"
                           << "Stampa la relazione del lavoro corrente"
                           << "Stampa"
                           << QRect(twipsToPixels(1680 + 350), twipsToPixels(150),
                                    twipsToPixels(600), twipsToPixels(285));
    QTest::newRow("new sits higher") << "imgnuovo"
                                     << "Apri un nuovo lavoro"
                                     << "Nuovo"
                                     << QRect(twipsToPixels(240 + 350), twipsToPixels(100),
                                              twipsToPixels(600), twipsToPixels(285));
    QTest::newRow("wide tip") << "Image9"
                              << "Apre la finestra per la stampa del Modello A9 calcolo contributo."
                              << "Modello A9"
                              << QRect(twipsToPixels(9720 + 350), twipsToPixels(150),
                                       twipsToPixels(900), twipsToPixels(285));
    QTest::newRow("Model D") << "imgfana"
                             << "Apri la finestra per la stampa del Modello D denuncia dei lavori."
                             << "Modello D"
                             << QRect(twipsToPixels(5400 + 350), twipsToPixels(150),
                                      twipsToPixels(900), twipsToPixels(285));
}

void TestToolbar::hoverShowsStatusThenTip() {
    QFETCH(QString, name);
    QFETCH(QString, status);
    QFETCH(QString, tip);
    QFETCH(QRect, tipGeometry);
    Fixture f;
    QVERIFY(!f.bar->tooltipBox()->isVisible());
    f.hover(name);
    QCOMPARE(f.status(), status);
    // Hovering starts the 500 ms timer at once while the tip stays hidden; the wait below allows
    // up to 1500 ms for it to fire.
    QVERIFY(f.bar->timer()->isActive());
    QCOMPARE(f.bar->timer()->interval(), 500);
    QVERIFY(!f.bar->tooltipBox()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(f.bar->tooltipBox()->isVisible(), 1500);
    QCOMPARE(f.bar->tooltipBox()->text(), tip);
    QCOMPARE(f.bar->tooltipBox()->geometry(), tipGeometry);
    // The timer keeps running while the mouse rests on the strip's buttons.
    QVERIFY(f.bar->timer()->isActive());
}

void TestToolbar::tipFollowsTheMouseToAnotherButton() {
    Fixture f;
    f.hover("imgstampa");
    // placeTip shows the tip directly, so these tests need not wait for the timer.
    f.bar->placeTip();
    f.hover("imgfana");
    // After the move the bar reports 9 as the hovered button, and the next placeTip uses it for
    // text and position.
    QCOMPARE(f.bar->hoverButton(), 9);
    f.bar->placeTip();
    QCOMPARE(f.bar->tooltipBox()->text(), QStringLiteral("Modello D"));
    QCOMPARE(f.bar->tooltipBox()->x(), twipsToPixels(5400 + 350));
}

void TestToolbar::movesThatHideTheTip() {
    Fixture f;
    // Over a child window's background: the tip goes, the status text stays.
    f.hover("imgstampa");
    f.bar->placeTip();
    // A move onto a child window's background hides the tip and stops the timer, but keeps the
    // status text of the last button.
    moveMouse(f.window.registry().window(Information), QPoint(300, 300));
    QVERIFY(!f.bar->tooltipBox()->isVisible());
    QVERIFY(!f.bar->timer()->isActive());

    // Shown first so the later move lands on this window rather than the one underneath.
    f.window.showWindow(Technicians);
    f.hover("imgcopia");
    f.bar->placeTip();
    moveMouse(f.window.registry().window(Technicians), QPoint(300, 300));
    QVERIFY(!f.bar->tooltipBox()->isVisible());
    QCOMPARE(f.status(), QStringLiteral("Copia negli appunti il testo selezionato"));

    // Over the bare strip: the status line empties too.
    f.hover("imgcopia");
    f.bar->placeTip();
    // A point near the right edge of the strip that the test treats as bare: there both the tip
    // and the status text go.
    moveMouse(f.bar, QPoint(f.bar->width() - 5, 5));
    QVERIFY(!f.bar->tooltipBox()->isVisible());
    QVERIFY(!f.bar->timer()->isActive());
    QCOMPARE(f.status(), QString());
}

void TestToolbar::menusAndOtherWindowsHideTheTip() {
    Fixture f;
    // The main window must be active first, so that the later switch to another window is a real
    // loss of activation.
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.hover("imgstampa");
    f.bar->placeTip();
    QVERIFY(f.bar->tooltipBox()->isVisible());
    auto* file = f.window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuf"));
    QVERIFY(file);
    // Opening the menu hides the tip right away, with no wait before the check.
    file->popup(f.window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(!f.bar->tooltipBox()->isVisible());
    file->close();

    // A dialog or another program comes to the front.
    f.hover("imgstampa");
    f.bar->placeTip();
    QVERIFY(f.bar->tooltipBox()->isVisible());
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Activation changes arrive as events, so the check waits for them instead of testing at once.
    QTRY_VERIFY(!f.window.isActiveWindow());
    QVERIFY(!f.bar->tooltipBox()->isVisible());
    QVERIFY(!f.bar->timer()->isActive());
}

void TestToolbar::pressedLookWhileHeld() {
    Fixture f;
    PictureButton* button = f.bar->button("imgsalva");
    QVERIFY(!button->pressedLook());
    // The pressed look follows the held button only: set on press, cleared on release.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(button->pressedLook());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!button->pressedLook());
}

void TestToolbar::clicksRunTheirCommands() {
    Fixture f;
    // The print button opens no window; it only emits this signal, counted below.
    QSignalSpy print(&f.window, &MainWindow::toolbarPrintRequested);
    QTest::mouseClick(f.bar->button("imgfana"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.window.registry().activeWindowName(), ModelD);
    // Opening Model D also loads the common data window, which the next click brings to the front.
    QVERIFY(f.window.registry().isLoaded(WindowNames::CommonData));
    QTest::mouseClick(f.bar->button("imgfsin"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.window.registry().activeWindowName(), WindowNames::CommonData);
    QTest::mouseClick(f.bar->button("Image5"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.window.registry().activeWindowName(), ModelA5);
    QTest::mouseClick(f.bar->button("imgstampa"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(print.count(), 1);
    QTest::mouseClick(f.bar->button("imgcontrollo"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.window.registry().activeWindowName(), Check);
    QTest::mouseClick(f.bar->button("imgregistro"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.window.registry().activeWindowName(), WindowNames::Register);
    // New work asks first, because the common data window is in use.
    f.dialogs.questionAnswers.enqueue(true);
    QTest::mouseClick(f.bar->button("imgnuovo"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.dialogs.questions().size(), 1);
    QVERIFY(!f.window.registry().isLoaded(ModelA5));
    QCOMPARE(f.window.registry().activeWindowName(), WindowNames::CommonData);
}

namespace {

// A minimal child window registered under the edit commands' names, with one line edit holding
// known text.
class ReportWindow final : public ChildWindow {
public:
    ReportWindow()
        : ChildWindow(EditCommands::ReportWindow)
        , text(new QLineEdit(QStringLiteral("relazione tecnica"), this)) {
        text->setObjectName(EditCommands::ReportText);
    }
    QLineEdit* text;
};

} // namespace

void TestToolbar::editCommandsActOnlyOnReportWindow() {
    Fixture f;
    QApplication::clipboard()->setText(QStringLiteral("prima"));
    // No report window: nothing happens.
    f.window.entry("mnumtaglia")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("prima"));
    QVERIFY(f.window.entry("mnumincolla")->isEnabled());

    f.window.registry().setFactory(EditCommands::ReportWindow, [] { return new ReportWindow; });
    auto* report = static_cast<ReportWindow*>(f.window.registry().show(EditCommands::ReportWindow));
    // Selects the first 10 characters of "relazione tecnica", that is "relazione " with its space;
    // cut moves them to the clipboard and leaves "tecnica".
    report->text->setSelection(0, 10);
    f.window.entry("mnumtaglia")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("relazione "));
    QCOMPARE(report->text->text(), QStringLiteral("tecnica"));
    // With the selection gone after cut, cut and copy are disabled in the menu and on the toolbar,
    // while paste stays enabled because the clipboard holds text.
    QVERIFY(!f.window.entry("mnumtaglia")->isEnabled());
    QVERIFY(!f.window.entry("mnumcopia")->isEnabled());
    QVERIFY(!f.bar->button("imgtaglia")->isEnabled());
    QVERIFY(f.window.entry("mnumincolla")->isEnabled());
    // Position 7 is the end of "tecnica", so pasting through the toolbar appends the cut text and
    // gives "tecnicarelazione ".
    report->text->setCursorPosition(7);
    QTest::mouseClick(f.bar->button("imgincolla"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(report->text->text(), QStringLiteral("tecnicarelazione "));
}

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
