// Every window of the program shows its controls' texts at one size: the
// archive windows', which take the program's font as it is.

#include "support/formnames.h"
#include "support/programfixture.h"
#include "ui/windowregistry.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace W = WindowNames;

namespace {

// QFontInfo gives the pixel size the font actually resolves to, so fonts set in points or in
// pixels compare alike.
int textSize(const QWidget* widget) {
    return QFontInfo(widget->font()).pixelSize();
}

} // namespace

class TestWindowFonts : public QObject {
    Q_OBJECT
private slots:
    void windowsShareTheArchivesTextSize_data();
    void windowsShareTheArchivesTextSize();
};

// Each row names a window opened through openModelWindow, and whether it is held to the fixed
// compact size.
void TestWindowFonts::windowsShareTheArchivesTextSize_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("compact");
    QTest::newRow("common data") << W::CommonData << false;
    QTest::newRow("Model A1") << W::ModelA1 << false;
    QTest::newRow("Model A4") << W::ModelA4 << false;
    QTest::newRow("Model A9") << W::ModelA9 << false;
    QTest::newRow("Model A10") << W::ModelA10 << false;
    QTest::newRow("Models B9 and B10") << W::ModelB9B10 << false;
    QTest::newRow("minor-works request") << W::MinorWorksRequest << false;
    // Its many captions fit their places only in the narrowed face it was
    // drawn in.
    QTest::newRow("Model D") << W::ModelD << true;
}

void TestWindowFonts::windowsShareTheArchivesTextSize() {
    QFETCH(QString, window);
    QFETCH(bool, compact);
    WorkingFolder folder;
    ProgramFixture program;
    program.window.show();
    program.window.startUp();
    // The Technicians archive window is shown first. The text size of its first line edit is the
    // reference every checked window must match.
    program.window.showWindow(W::Technicians);
    const ChildWindow* archive = program.window.registry().window(W::Technicians);
    QVERIFY(archive);
    const int archiveSize = textSize(archive->findChild<QLineEdit*>());

    program.window.openModelWindow(window);
    const ChildWindow* form = program.window.registry().window(window);
    QVERIFY(form);
    // A compact window must use 11 pixels instead of the archive's size.
    const int expected = compact ? 11 : archiveSize;
    // Only line edits, labels and buttons are checked exactly; other widgets are passed over.
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        if (!qobject_cast<const QLineEdit*>(control) && !qobject_cast<const QLabel*>(control) &&
            !qobject_cast<const QAbstractButton*>(control))
            continue;
        // Frames' captions stand a little larger, in bold.
        if (qobject_cast<const QGroupBox*>(control))
            continue;
        // A failure message names the control and gives both sizes.
        QVERIFY2(textSize(control) == expected, qPrintable(QStringLiteral("%1: %2 instead of %3")
                                                               .arg(control->objectName())
                                                               .arg(textSize(control))
                                                               .arg(expected)));
    }
    // Frames may be larger than the expected size but never smaller.
    for (const QGroupBox* frame : form->findChildren<QGroupBox*>())
        QVERIFY2(textSize(frame) >= expected, qPrintable(frame->title()));
}

QTEST_MAIN(TestWindowFonts)
#include "tst_windowfonts.moc"
