// The Model D window: its controls and defaults after load, the rules of its
// option buttons, its help texts, state and restore, and its two buttons.

#include "app/programwindows.h"
#include "core/program/clock.h"
#include "core/program/windowcatalog.h"
#include "forms/d/modeldrules.h"
#include "forms/d/ui/modeldwindow.h"
#include "shell/mainwindow.h"
#include "support/formnames.h"
#include "support/modeldsample.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "ui/practice/choicelist.h"
#include "ui/practice/commondatawindow.h"
#include "ui/printing/printdispatch.h"
#include "ui/printing/recordingprintoutput.h"
#include "ui/windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <set>

// Tests the Model D window in two setups. Standalone builds the window alone over a CommonData
// value that the test controls. Program starts the main window with every program window
// registered, a fixed today and a recording print output, and opens Model D through a menu entry.
// The slots check defaults, layout and captions, text limits, the enabling rules against
// modelDControlEnabled, help in the main window's status line, state and restore round trips, and
// the print and exit buttons. Controls are found by object name, so every helper relies on the
// OptionN, CheckN, TextN, ComboN and CommandN names; ModelDState is declared as a meta type so
// restoreRoundTrip_data can carry it in a QTest column.
Q_DECLARE_METATYPE(ModelDState)

namespace {

// One day shared by both setups: the CommonData load day in Standalone and the program's fixed
// today in Program, so both see the same date.
const QDate LoadDay(2024, 3, 5);

// A Model D window on its own, beside a common data value the test sets.
struct Standalone {
    // Members are built in declaration order and destroyed in reverse, so the temporary app
    // directory exists before the window is built and outlives it.
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    // Starts as the load-time common data for LoadDay; the constructor then changes only
    // txtnorigine.
    CommonData common = CommonData::atLoad(LoadDay);
    std::unique_ptr<ModelDWindow> window;

    // The default original measure is the value defaultsAfterLoad expects to find copied into
    // Text13.
    explicit Standalone(const QString& originalMeasure = QStringLiteral("2019/77")) {
        common.txtnorigine = originalMeasure;
        // The lambda captures this and returns common by value, so each call the window makes
        // yields a copy of the fixture's current common.
        window = std::make_unique<ModelDWindow>([this] { return common; });
    }

    // Looks up any descendant by object name; on a miss it warns with the name and still returns
    // null, and the callers here use the result directly.
    template<typename T = QWidget> T* child(const QString& name) const {
        T* found = window->findChild<T*>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    QAbstractButton* button(const QString& name) const { return child<QAbstractButton>(name); }
    // Maps an option number to its object name, e.g. 7 gives Option7.
    QAbstractButton* option(int number) const {
        return button(QStringLiteral("Option%1").arg(number));
    }
    QLineEdit* text(int number) const {
        return child<QLineEdit>(QStringLiteral("Text%1").arg(number));
    }
    // Goes through QAbstractButton::click, so the clicked and toggled signals and any exclusive
    // grouping run as they do for a user click, and a disabled button ignores the click.
    void click(int option) const { this->option(option)->click(); }
};

// The program's main window with the real common data and Model D windows.
struct Program {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    // Built before MainWindow, so the program sees the fixed today from its first use.
    FixedToday day{LoadDay};
    RecordingPrintOutput output;
    MainWindow window;

    Program() {
        // The specroc file is written before startUp so that it is already in the app directory
        // when startup runs.
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        registerProgramWindows(window);
        window.show();
        // Windows are registered before startUp; making the main window active is what the
        // qWaitForWindowActive calls in the help-text tests wait for.
        window.startUp();
        QApplication::setActiveWindow(&window);
    }
    // printDispatch is global, so routines registered during this Program are cleared to keep them
    // out of the next test's Program.
    ~Program() { printDispatch().clearRoutines(); }

    WindowRegistry& registry() { return window.registry(); }
    CommonDataWindow* common() {
        // load also loads the window when it is missing, as printingLoadsMissingWindowsHidden
        // shows; the static_cast assumes that name maps to a CommonDataWindow.
        return static_cast<CommonDataWindow*>(registry().load(WindowNames::CommonData));
    }
    ModelDWindow* openModelD() {
        // Opens Model D through the mnuop1cat menu entry, as the user does, so side effects of
        // that path, such as showing mnuf2, are exercised too.
        window.entry(QStringLiteral("mnuop1cat"))->trigger();
        return static_cast<ModelDWindow*>(registry().window(WindowNames::ModelD));
    }
};

// Builds object names in the order given, e.g. names("Check", {4, 5}) gives Check4 and Check5.
QStringList names(const char* prefix, std::initializer_list<int> numbers) {
    QStringList result;
    for (int n : numbers)
        result << QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(n);
    return result;
}

// Inclusive range: range("Option", 5, 9) gives the five names Option5 to Option9, and a first
// greater than last gives an empty list.
QStringList range(const char* prefix, int first, int last) {
    QStringList result;
    for (int n = first; n <= last; ++n)
        result << QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(n);
    return result;
}

// Names of the controls that are disabled now.
QStringList disabledControls(const ModelDWindow& window) {
    QStringList disabled;
    // Anchored pattern: only one of the five prefixes followed by digits matches, so labels,
    // frames and unnamed widgets are ignored.
    static const QRegularExpression controlName(
        QStringLiteral("^(Option|Check|Text|Combo|Command)\\d+$"));
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (controlName.match(name).hasMatch() && !control->isEnabled())
            disabled << name;
    }
    // Shorter names come first, then text order, so Text9 sorts before Text10, which plain string
    // order would reverse.
    std::sort(disabled.begin(), disabled.end(), [](const QString& a, const QString& b) {
        return std::pair(a.size(), a) < std::pair(b.size(), b);
    });
    return disabled;
}

// Uses the same order as disabledControls, so an expected list written in any order compares equal
// to its result.
QStringList sorted(QStringList list) {
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        return std::pair(a.size(), a) < std::pair(b.size(), b);
    });
    return list;
}

// Disabled set just after load: 5 options, 13 texts and 3 checks, 21 names in length-then-text
// order.
const QStringList DisabledAtLoad =
    sorted(range("Option", 5, 9) + range("Text", 1, 13) + range("Check", 1, 3));

} // namespace

// Each private slot is a QtTest case; a slot ending in _data fills the table that the slot of the
// same name without the suffix runs once per row.
class TestModelDWindow : public QObject {
    Q_OBJECT
private slots:
    void defaultsAfterLoad();
    void controlsAsDescribed();
    void textBoxLimits_data();
    void textBoxLimits();
    void nothingIsClipped();

    void optionClicks_data();
    void optionClicks();
    void subCasesFollowTheKindOfWorks();
    void structureOptionsAndOtherStructure();
    void originalMeasureIsCopiedAtLoad();

    void helpTexts_data();
    void helpTexts();
    void boxesWithoutHelpLeaveTheStatusLine();

    void restoreRoundTrip_data();
    void restoreRoundTrip();

    void printButtonFollowsThePrintMode_data();
    void printButtonFollowsThePrintMode();
    void printingLoadsMissingWindowsHidden();
    void exitClosesTheWindow();
};

void TestModelDWindow::defaultsAfterLoad() {
    Standalone f;
    QCOMPARE(f.window->objectName(), QStringLiteral("frmModDA"));
    QCOMPARE(f.window->windowTitle(),
             QStringLiteral("Modello D - Denuncia dei Lavori per autorizzazione sismica"));
    // The window's state must equal ModelDState::atLoad of the same common data, so the window and
    // the rules agree on every default.
    QCOMPARE(f.window->state(), ModelDState::atLoad(f.common));

    QStringList selected;
    // Scans Option1 to Option35; exactly the nine listed must start selected.
    for (int n = 1; n <= 35; ++n)
        if (f.option(n)->isChecked())
            selected << QStringLiteral("Option%1").arg(n);
    QCOMPARE(selected, names("Option", {1, 10, 14, 19, 24, 27, 29, 31, 32}));
    QStringList ticked;
    // Walks every QCheckBox rather than a number range, so a ticked box with any name would also
    // show up in the comparison.
    for (const QCheckBox* box : f.window->findChildren<QCheckBox*>())
        if (box->isChecked())
            ticked << box->objectName();
    QCOMPARE(sorted(ticked), names("Check", {4,  5,  6,  9,  11, 12, 13, 14, 15, 16, 17, 18,
                                             19, 22, 25, 28, 29, 30, 32, 33, 34, 36, 37, 39}));
    // Only Text13 starts filled, with the original measure copied from the common data; Text1 to
    // Text26 are otherwise empty.
    for (int n = 1; n <= 26; ++n)
        QCOMPARE(f.text(n)->text(), n == 13 ? QStringLiteral("2019/77") : QString());

    QCOMPARE(disabledControls(*f.window), DisabledAtLoad);

    // Both delegate lists hold a blank entry ahead of modelDDelegates and start at index -1, so
    // nothing is chosen until the user picks.
    const QStringList entries = QStringList{" "} + modelDDelegates();
    for (const char* name : {"Combo1", "Combo2"}) {
        const auto* list = f.child<ChoiceList>(QString::fromLatin1(name));
        QVERIFY(!list->isEditable());
        QCOMPARE(list->currentIndex(), -1);
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->itemText(row);
        QCOMPARE(shown, entries);
    }
}

void TestModelDWindow::controlsAsDescribed() {
    Standalone f;
    QCOMPARE(f.window->size(), QSize(992, 633));

    QStringList frames;
    for (const QGroupBox* frame : f.window->findChildren<QGroupBox*>())
        frames << frame->title();
    frames.sort();
    // After sorting, the empty title comes first in the list of frame captions.
    QCOMPARE(frames,
             (QStringList{"", "Allegati", "Class. sismica Comune", "Deleghe", "Interesse regionale",
                          "Interesse statale", "Per le sanatorie", "Progetto architettonico",
                          "Progetto strutturale", "Sito a consolidamento",
                          "Struttura portante principale", "Tipo di committente",
                          "Tipo di denuncia", "Tipo di procedimento"}));
    // Only captioned frames must use a bold font; the uncaptioned frame is not checked.
    for (const QGroupBox* frame : f.window->findChildren<QGroupBox*>())
        if (!frame->title().isEmpty())
            QVERIFY2(frame->font().bold(), qPrintable(frame->title()));

    // Places in twips, 15 to the pixel: a few of each kind.
    const QGroupBox* amnesty = qobject_cast<QGroupBox*>(f.option(5)->parentWidget());
    QCOMPARE(amnesty->title(), QStringLiteral("Per le sanatorie"));
    // Geometry is relative to the parent, so these rectangles are positions inside the enclosing
    // frame, not inside the window.
    QCOMPARE(amnesty->geometry(), QRect(16, 80, 425, 145));
    QCOMPARE(f.text(6)->pos(), QPoint(96, 88));
    QCOMPARE(f.option(13)->geometry(), QRect(296, 24, 105, 27));
    // The notification options sit in a frame without caption inside "Tipo di denuncia".
    const QWidget* notification = f.option(14)->parentWidget();
    // Option14's parent is the uncaptioned frame, and that frame's parent is the captioned Tipo di
    // denuncia frame.
    QCOMPARE(notification->geometry(), QRect(8, 80, 409, 97));
    QCOMPARE(qobject_cast<QGroupBox*>(notification->parentWidget())->title(),
             QStringLiteral("Tipo di denuncia"));
    QCOMPARE(f.text(13)->pos(), QPoint(224, 64));
    QCOMPARE(f.button(QStringLiteral("Check25"))->pos(), QPoint(16, 16));
    QCOMPARE(f.child(QStringLiteral("Combo2"))->pos(), QPoint(96, 48));

    const auto* print = f.child<QPushButton>(QStringLiteral("Command1"));
    const auto* exit = f.child<QPushButton>(QStringLiteral("Command2"));
    QCOMPARE(print->text(), QStringLiteral("Stampa"));
    QCOMPARE(exit->text(), QStringLiteral("Esci"));
    QCOMPARE(print->geometry(), QRect(824, 496, 81, 41));
    QCOMPARE(exit->geometry(), QRect(824, 544, 81, 41));

    // Captions of the options and the labels of the boxes.
    QCOMPARE(f.option(3)->text(), QStringLiteral("in sanatoria senza lavori a farsi"));
    QCOMPARE(f.option(35)->text(), QStringLiteral("Collaudatore d'ufficio"));
    // Option26 to Option31 form yes/no pairs: each even number from 26 to 30 reads Sì, and the one
    // after it reads No.
    for (const int yes : {26, 28, 30}) {
        QCOMPARE(f.option(yes)->text(), QStringLiteral("Sì"));
        QCOMPARE(f.option(yes + 1)->text(), QStringLiteral("No"));
    }
    QCOMPARE(f.button(QStringLiteral("Check20"))->text(),
             QStringLiteral("Relazione omissione ver.sism."));
    QStringList labels;
    for (const QLabel* label : f.window->findChildren<QLabel*>())
        labels << label->text();
    // Labels are checked for presence only, not for count or position.
    for (const char* label :
         {"n.", "data", "Variante richiesta da Ufficio con protocollo",
          "Provvedimento sismico originario n.", "Altro", "N. tavole", "N. fascicoli calcoli",
          "N. elaborati grafici", "N. tavole particolari", "Totale elaborati", "n. fascicoli",
          "n. tavole grafiche", "Per consegna", "Per ritiro"})
        QVERIFY2(labels.contains(QString::fromUtf8(label)), label);
}

void TestModelDWindow::textBoxLimits_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("maxLength");
    // Every box holds what its printed line holds: the other documents and
    // annex as long as their lines, the counts ten figures.
    const int limits[] = {10, 10, 28, 10, 10, 40, 10, 21, 10, 10, 12, 10, 25,
                          75, 30, 50, 10, 45, 32, 10, 10, 10, 10, 10, 10, 54};
    // limits[n - 1] maps Text1 to the first entry, so the array holds 26 values in box order; e.g.
    // Text14 reads 75 and Text26 reads 54.
    for (int n = 1; n <= 26; ++n)
        QTest::addRow("Text%d", n) << n << limits[n - 1];
}

void TestModelDWindow::textBoxLimits() {
    QFETCH(int, number);
    QFETCH(int, maxLength);
    Standalone f;
    QCOMPARE(f.text(number)->maxLength(), maxLength);
}

void TestModelDWindow::nothingIsClipped() {
    Standalone f;
    // Client rectangle of the same size that controlsAsDescribed checks.
    const QRect client(0, 0, 992, 633);
    for (const QGroupBox* frame : f.window->findChildren<QGroupBox*>()) {
        // Each frame must lie inside the client rectangle, and each direct child inside the
        // frame's own rect, whose origin is 0,0.
        QVERIFY2(client.contains(frame->geometry()), qPrintable(frame->title()));
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(frame->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
    }
    for (const QLabel* label : f.window->findChildren<QLabel*>()) {
        // Word-wrapped labels are measured with wrapping, so a long caption may take extra lines
        // but must still fit the contents rect.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        QVERIFY2(label->contentsRect().contains(needed), qPrintable(label->text()));
    }
    for (const QAbstractButton* box : f.window->findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QPushButton*>(box))
            continue;
        // Leaves 20 pixels on the left for the check or radio indicator; the caption, wrapped if
        // needed, must fit the rest of the button.
        const QRect text = box->rect().adjusted(20, 0, 0, 0);
        const QRect needed = box->fontMetrics().boundingRect(
            text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, box->text());
        QVERIFY2(text.contains(needed), qPrintable(box->text()));
    }
    // Controls of one frame do not overlap, but for the first two options,
    // whose places overlap by design while their captions do not.
    for (const QGroupBox* frame : f.window->findChildren<QGroupBox*>()) {
        // Direct children only, so the controls of a nested frame are compared in that frame's own
        // pass.
        const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* a : controls)
            for (const QWidget* b : controls) {
                // Comparing pointers with >= tests each pair once and never a control against
                // itself; nested frames are skipped as whole controls.
                if (a >= b || qobject_cast<const QGroupBox*>(a) ||
                    qobject_cast<const QGroupBox*>(b))
                    continue;
                if (QSet<QString>{a->objectName(), b->objectName()} ==
                    QSet<QString>{"Option1", "Option2"})
                    continue;
                // The failure message names both controls and, when the first is a label, adds its
                // text.
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " / " + b->objectName() + " / " +
                                    (qobject_cast<const QLabel*>(a)
                                         ? qobject_cast<const QLabel*>(a)->text()
                                         : QString())));
            }
    }
}

// ---- Rules of the option buttons ------------------------------------------------------

void TestModelDWindow::optionClicks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("selected"); // among Option1-9 and 14-16
    QTest::addColumn<QStringList>("enabled");  // among Option5-9, Text1-13

    // Per these rows, any amnesty option (2, 3 or 4) enables the five measure options, and each
    // measure enables its own boxes; each row lists what follows its clicks.
    const QStringList measures = range("Option", 5, 9);
    // Option14 is the load default and stays selected in every row that clicks no notification
    // option.
    QTest::newRow("amnesty with works, then report: only its two boxes")
        << QList<int>{2, 8} << names("Option", {2, 8, 14}) << (measures + names("Text", {6, 7}));
    // Clicking Option1 also clears Option8, so a later return to an amnesty starts with no
    // measure, as a later row shows.
    QTest::newRow("then ordinary: report deselected, the ten boxes disabled")
        << QList<int>{2, 8, 1} << names("Option", {1, 14}) << QStringList{};
    QTest::newRow("office's measure")
        << QList<int>{3, 6} << names("Option", {3, 6, 14}) << (measures + names("Text", {1, 2}));
    QTest::newRow("municipality's measure")
        << QList<int>{4, 7} << names("Option", {4, 7, 14}) << (measures + names("Text", {3, 4, 5}));
    QTest::newRow("judgement") << QList<int>{2, 9} << names("Option", {2, 9, 14})
                               << (measures + names("Text", {8, 9, 10}));
    QTest::newRow("self-report: no box")
        << QList<int>{2, 6, 5} << names("Option", {2, 5, 14}) << measures;
    QTest::newRow("another amnesty keeps the measure and its boxes")
        << QList<int>{2, 6, 4} << names("Option", {4, 6, 14}) << (measures + names("Text", {1, 2}));
    QTest::newRow("amnesty again after ordinary: no measure, no box")
        << QList<int>{2, 6, 1, 3} << names("Option", {3, 14}) << measures;
    // Option8 is disabled at load, so the click is ignored and Option1 stays selected.
    QTest::newRow("a disabled measure cannot be chosen")
        << QList<int>{8} << names("Option", {1, 14}) << QStringList{};
    // Option15 and Option16 each enable Text11 to Text13, and clicking Option14 again disables
    // them.
    QTest::newRow("variant: its three boxes")
        << QList<int>{15} << names("Option", {1, 15}) << range("Text", 11, 13);
    QTest::newRow("integration") << QList<int>{16} << names("Option", {1, 16})
                                 << range("Text", 11, 13);
    QTest::newRow("back to the first notification")
        << QList<int>{16, 14} << names("Option", {1, 14}) << QStringList{};
}

void TestModelDWindow::optionClicks() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, enabled);
    Standalone f;
    // Clicks are applied in row order, so the later clicks see the state the earlier ones left.
    for (int option : clicks)
        f.click(option);

    QStringList nowSelected;
    // Option10 to Option13 are left out of this check; subCasesFollowTheKindOfWorks covers them.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16})
        if (f.option(n)->isChecked())
            nowSelected << QStringLiteral("Option%1").arg(n);
    QCOMPARE(nowSelected, selected);
    QStringList nowEnabled;
    for (const QString& name : range("Option", 5, 9) + range("Text", 1, 13))
        if (f.child(name)->isEnabled())
            nowEnabled << name;
    QCOMPARE(nowEnabled, enabled);
    // The window's enabled states are those the values give.
    for (const QString& name : range("Option", 5, 9) + range("Text", 1, 13))
        QCOMPARE(f.child(name)->isEnabled(), modelDControlEnabled(f.window->state(), name));
}

void TestModelDWindow::subCasesFollowTheKindOfWorks() {
    Standalone f;
    QAbstractButton* raising = f.button(QStringLiteral("Check1"));
    QAbstractButton* enlargement = f.button(QStringLiteral("Check2"));
    QAbstractButton* other = f.button(QStringLiteral("Check3"));

    // Option11 enables the three sub-case boxes Check1 to Check3.
    f.click(11);
    for (QAbstractButton* box : {raising, enlargement, other})
        QVERIFY(box->isEnabled());
    enlargement->click();
    QVERIFY(enlargement->isChecked());
    // Switching from Option11 to Option13 keeps the tick placed under Option11.
    f.click(13);
    QVERIFY(enlargement->isChecked()); // the ticks stay

    // Option10 both clears and disables the three boxes; Option12 then enables them again without
    // bringing back the earlier tick.
    f.click(10);
    for (QAbstractButton* box : {raising, enlargement, other}) {
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    f.click(12);
    for (QAbstractButton* box : {raising, enlargement, other}) {
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
    }
}

void TestModelDWindow::structureOptionsAndOtherStructure() {
    Standalone f;
    QLineEdit* other = f.text(14);
    QAbstractButton* law1086 = f.button(QStringLiteral("Check4"));
    const auto structure = [&] {
        QStringList chosen;
        for (int n = 17; n <= 22; ++n)
            if (f.option(n)->isChecked())
                chosen << QStringLiteral("Option%1").arg(n);
        return chosen;
    };
    // At load, Option19 alone of Option17 to Option22 is selected, and Check4 is ticked, as the
    // load list in defaultsAfterLoad shows.
    QCOMPARE(structure(), QStringList{"Option19"});

    // Typing into Text14 deselects all six options, while Check4 keeps its tick.
    QTest::keyClicks(other, QStringLiteral("Legno lamellare"));
    QCOMPARE(structure(), QStringList{});
    QCOMPARE(other->text(), QStringLiteral("Legno lamellare"));
    QVERIFY(law1086->isChecked());

    // Choosing Option18 empties Text14 and unticks Check4; Option21 ticks it again.
    f.click(18); // masonry
    QCOMPARE(structure(), QStringList{"Option18"});
    QCOMPARE(other->text(), QString());
    QVERIFY(!law1086->isChecked());

    f.click(21); // steel
    QCOMPARE(structure(), QStringList{"Option21"});
    QVERIFY(law1086->isChecked());

    // Clicking the selected option again empties a text typed meanwhile.
    law1086->click();
    QTest::keyClicks(other, QStringLiteral("x"));
    f.click(20);
    QCOMPARE(structure(), QStringList{"Option20"});
    QVERIFY(other->text().isEmpty());
    QVERIFY(law1086->isChecked());

    // Typing and then erasing leaves no option selected.
    QTest::keyClicks(other, QStringLiteral("a"));
    QTest::keyClick(other, Qt::Key_Backspace);
    QCOMPARE(structure(), QStringList{});
    // The state reads the box's current text, so erasing the letter leaves Text14 empty in the
    // state as well.
    QCOMPARE(f.window->state().Text14, QString());
}

void TestModelDWindow::originalMeasureIsCopiedAtLoad() {
    Program p;
    CommonDataWindow* common = p.common();
    CommonData values = common->state();
    values.txtnorigine = QStringLiteral("2018/4321");
    // Restoring the common data window sets txtnorigine before Model D is first opened, so its
    // load copies the new value.
    common->restore(values);

    ModelDWindow* window = p.openModelD();
    QVERIFY(window);
    // Opening makes Model D the active registered window and shows the mnuf2 menu entry.
    QCOMPARE(p.registry().activeWindowName(), WindowNames::ModelD);
    QVERIFY(p.window.entry(QStringLiteral("mnuf2"))->isVisible());
    auto* measure = window->findChild<QLineEdit*>(QStringLiteral("Text13"));
    QCOMPARE(measure->text(), QStringLiteral("2018/4321"));
    // Text13 holds the copy but stays disabled until Option15 or Option16 enables it.
    QVERIFY(!measure->isEnabled());

    // Later changes of the common data window do not follow.
    values.txtnorigine = QStringLiteral("changed");
    common->restore(values);
    // Option15 enables Text13, and its text is still the load-time copy despite the newer common
    // data.
    window->findChild<QAbstractButton*>(QStringLiteral("Option15"))->click();
    QVERIFY(measure->isEnabled());
    QCOMPARE(measure->text(), QStringLiteral("2018/4321"));

    // The window is a view of the work: loaded again, it shows what it held
    // when it closed, not a fresh copy.
    const ModelDState before = window->state();
    window->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    QVERIFY(!p.registry().isLoaded(WindowNames::ModelD));
    window = p.openModelD();
    QCOMPARE(window->state(), before);
    // The check against atLoad of the current values makes sure the reopened state is not simply a
    // fresh load.
    QVERIFY(window->state() != ModelDState::atLoad(values));
}

// ---- Help texts ------------------------------------------------------------------------

void TestModelDWindow::helpTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("help");
    const QString documents =
        QStringLiteral("Selezionare se la presente tavola rientra tra gli elaborati preparati.");
    // Sixteen of Check5 to Check22 share one help text; Check7 and Check10 are not among them.
    for (int n : {5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})
        QTest::addRow("Check%d", n) << QStringLiteral("Check%1").arg(n) << documents;
    // Appended to the help of Text1 to Text10, leading space included, so each of those texts ends
    // with the same sentence.
    const QString only = QStringLiteral(
        " Solo nel caso di lavori già realizzati e nei casi diversi dall'autodenuncia.");
    const QList<std::pair<const char*, QString>> texts{
        {"Option26", "Il sito rientra tra gli abitati ammessi a consolidamento."},
        {"Option27", "Il sito NON rientra tra gli abitati ammessi a consolidamento."},
        {"Option28", "Il manufatto rientra tra gli edifici o le infrastrutture strategiche o "
                     "rilevanti di interesse statale."},
        {"Option29", "Il manufatto NON rientra tra gli edifici o le infrastrutture strategiche o "
                     "rilevanti di interesse statale."},
        {"Option30", "Il manufatto rientra tra gli edifici o le infrastrutture strategiche o "
                     "rilevanti di interesse regionale."},
        {"Option31", "Il manufatto NON rientra tra gli edifici o le infrastrutture strategiche o "
                     "rilevanti di interesse regionale."},
        {"Text1", "Indicare il numero di protocollo del provvedimento di sospensione lavori del "
                  "genio civile." +
                      only},
        {"Text2", "Indicare la data di emissione del provvedimento di sospensione lavori del "
                  "genio civile." +
                      only},
        {"Text3",
         "Indicare il tipo di provvedimento di sospensione lavori emesso dal Comune." + only},
        {"Text4", "Indicare il numero di protocollo del provvedimento di sospensione lavori del "
                  "Comune." +
                      only},
        {"Text5", "Indicare la data di emissione del provvedimento di sospensione lavori del "
                  "Comune." +
                      only},
        {"Text6", "Indicare chi ha emesso il verbale del provvedimento (Polizia municipale, "
                  "Polizia, ecc.)." +
                      only},
        {"Text7", "Indicare la data di emissione del verbale." + only},
        {"Text8", "Indicare quale Tribunale ha emesso la sentenza." + only},
        {"Text9", "Indicare il numero della Sentenza del tribunale." + only},
        {"Text10", "Indicare la data di emissione della sentenza." + only},
        {"Text11", "Indicare il protocollo della richiesta di variante/integrazione, oppure "
                   "lasciare in bianco se la variante/integrazione è stata prodotta "
                   "spontaneamente."},
        {"Text12", "Indicare la data della richiesta di variante/integrazione, oppure lasciare "
                   "in bianco se la variante/integrazione è stata prodotta spontaneamente."},
        {"Text13", "Indicare il provvedimento sismico originario solo se si tratta di "
                   "dichiarazione del Collaudatore subentrante ad un precedente Collaudatore."},
    };
    // Each row is named after its control, so a failing row shows whose help differs.
    for (const auto& [name, text] : texts)
        QTest::newRow(name) << QString::fromLatin1(name) << text;
}

void TestModelDWindow::helpTexts() {
    QFETCH(QString, control);
    QFETCH(QString, help);
    Program p;
    ModelDWindow* window = p.openModelD();
    // A widget only has focus inside the active window, so the test waits for activation before
    // hasFocus can hold.
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    // The boxes of the amnesty and variant frames take the focus once enabled.
    for (int option : {2, 6, 15})
        window->findChild<QAbstractButton*>(QStringLiteral("Option%1").arg(option))->click();
    // Option2 and Option6 open Text1 and Text2, and Option15 opens Text11 to Text13; Option7,
    // Option8 and Option9 each open their own boxes and are clicked only for the controls that
    // need them.
    if (control == QStringLiteral("Text3") || control == QStringLiteral("Text4") ||
        control == QStringLiteral("Text5"))
        window->findChild<QAbstractButton*>(QStringLiteral("Option7"))->click();
    if (control == QStringLiteral("Text6") || control == QStringLiteral("Text7"))
        window->findChild<QAbstractButton*>(QStringLiteral("Option8"))->click();
    if (control == QStringLiteral("Text8") || control == QStringLiteral("Text9") ||
        control == QStringLiteral("Text10"))
        window->findChild<QAbstractButton*>(QStringLiteral("Option9"))->click();

    auto* widget = window->findChild<QWidget*>(control);
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    // The help text appears in the main window's status line, not inside the Model D form.
    QCOMPARE(p.window.statusLine()->text(), help);
    // Focus first moves away to Command1, so entering the filled box again is a fresh entry that
    // must select all its text.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(QStringLiteral("12"));
        window->findChild<QWidget*>(QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->selectedText(), QStringLiteral("12"));
    }
    // Focusing Command1, which has no help text here, empties the status line.
    window->findChild<QWidget*>(QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(p.window.statusLine()->text(), QString());
}

void TestModelDWindow::boxesWithoutHelpLeaveTheStatusLine() {
    Program p;
    ModelDWindow* window = p.openModelD();
    QVERIFY(QTest::qWaitForWindowActive(&p.window));
    const auto box = [window](int n) {
        return window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    };
    // Focus starts in Text14, so each later setFocus moves from one box to the next.
    box(14)->setFocus(Qt::TabFocusReason);
    for (int n = 15; n <= 26; ++n) {
        // Whatever the status line shows stays while focus goes from box to box.
        p.window.statusLine()->setText(QStringLiteral("testo di prima"));
        // The text is set before focusing, so the select-all on entry can be checked just as for
        // the boxes with help.
        box(n)->setText(QStringLiteral("abc"));
        box(n)->setFocus(Qt::TabFocusReason);
        QVERIFY(box(n)->hasFocus());
        QCOMPARE(p.window.statusLine()->text(), QStringLiteral("testo di prima"));
        QCOMPARE(box(n)->selectedText(), QStringLiteral("abc"));
    }
}

// ---- State and restore -------------------------------------------------------------------

void TestModelDWindow::restoreRoundTrip_data() {
    QTest::addColumn<ModelDState>("values");
    QTest::newRow("defaults") << ModelDState();
    QTest::newRow("a realistic notification") << realisticModelD().model;

    ModelDState stale;
    stale.Option8 = true; // under "Ordinario": the rules would have deselected it
    stale.Text6 = QStringLiteral("Polizia municipale");
    stale.Check2 = true; // under "Nuova costruzione"
    stale.Text11 = QStringLiteral("123");
    QTest::newRow("values the rules would not leave") << stale;

    ModelDState structure;
    structure.Text14 = QStringLiteral("Legno"); // with "Cemento armato" still selected
    structure.Check4 = false;
    QTest::newRow("other structure beside a structure option") << structure;

    // Option1, Option19, Option24 and Option32 are among the options selected at load; setting
    // them false checks that restore can leave a group with no selected option.
    ModelDState none;
    none.Option1 = false;
    none.Option19 = false;
    none.Option24 = false;
    none.Option32 = false;
    QTest::newRow("groups without a selected option") << none;

    // Chooses options that open the optional boxes: an amnesty with Option9, Option16, and
    // Option11 for the sub-case checks.
    ModelDState open;
    open.Option1 = false;
    open.Option3 = true;
    open.Option9 = true;
    open.Option14 = false;
    open.Option16 = true;
    open.Option11 = true;
    open.Option10 = false;
    open.Check3 = true;
    open.Combo1 = modelDDelegates().at(2);
    // Combo2 gets a text that is not among the delegate entries, and the round trip must still
    // return it.
    open.Combo2 = QStringLiteral("Un delegato di un'altra versione");
    QTest::newRow("every box open, a delegate that is no entry") << open;
}

void TestModelDWindow::restoreRoundTrip() {
    QFETCH(ModelDState, values);
    Standalone f;
    // The window is left with an open, typed Text1 first, so restore must overwrite existing
    // values, not just fill an untouched window.
    f.click(2);
    f.click(6);
    f.text(1)->setText(QStringLiteral("typed before"));
    f.window->restore(values);
    QCOMPARE(f.window->state(), values);
    // Each OptionN, CheckN and TextN widget must take the enabling that modelDControlEnabled gives
    // for the restored values, even for values the click rules would never produce.
    for (const QWidget* control : f.window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.startsWith(QStringLiteral("Option")) || name.startsWith(QStringLiteral("Check")) ||
            name.startsWith(QStringLiteral("Text")))
            QVERIFY2(control->isEnabled() == modelDControlEnabled(values, name), qPrintable(name));
    }
    // The groups are exclusive again for the user's next click.
    f.window->restore(ModelDState());
    // Clicking Option20 after restoring the defaults must leave Option19 unselected, which needs
    // the group to act as one exclusive set again.
    f.click(20);
    QCOMPARE(f.window->state().Option19, false);
    QCOMPARE(f.window->state().Option20, true);
}

// ---- Buttons -------------------------------------------------------------------------------

void TestModelDWindow::printButtonFollowsThePrintMode_data() {
    QTest::addColumn<int>("printMode");
    QTest::addColumn<int>("clients");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("images");
    // By the row names, print mode 2 prints over the form with page images and 1 uses pre-printed
    // paper without them; a second client raises the sheet count from 4 to 5.
    QTest::newRow("over the form, one client: 4 sheets") << 2 << 1 << 4 << true;
    QTest::newRow("over the form, two clients: 5 sheets") << 2 << 2 << 5 << true;
    QTest::newRow("pre-printed paper: no images") << 1 << 2 << 5 << false;
}

void TestModelDWindow::printButtonFollowsThePrintMode() {
    QFETCH(int, printMode);
    QFETCH(int, clients);
    QFETCH(int, pages);
    QFETCH(bool, images);
    Program p;
    CommonDataWindow* common = p.common();
    CommonData values = common->state();
    // The common data is filled before Model D opens: the cmbgenio value that must appear on the
    // sheet, one client in Combo1, and for two clients a second one in Combo2.
    values.cmbgenio = QStringLiteral("Benevento");
    values.Combo1 = QStringLiteral("Rossi   Anna   1970");
    if (clients > 1)
        values.Combo2 = QStringLiteral("Bianchi   Ugo   1950");
    common->restore(values);
    ModelDWindow* window = p.openModelD();
    // The mode is set after the window opens and the rows still differ, so the print reads it when
    // printing, not at load.
    programValues().printMode = printMode;

    window->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(p.output.count(RecordingPrintOutput::Kind::Print), 1);
    QCOMPARE(p.output.count(RecordingPrintOutput::Kind::Setup), 0);
    QCOMPARE(p.output.calls.last().title, QStringLiteral("Modello D"));
    // sheets.last() is the sheet of this print; one ended document means the whole job went into a
    // single document.
    const RecordingSheet& sheet = *p.output.sheets.last();
    QCOMPARE(sheet.pageCount(), pages);
    QCOMPARE(sheet.documentsEnded(), 1);
    QCOMPARE(sheet.pageImages().isEmpty(), !images);
    // Lines from all pages are joined, so the cmbgenio value may appear on any page.
    QVERIFY(sheet.lines().join('\n').contains(QStringLiteral("Benevento")));
    QVERIFY(p.dialogs.shown.isEmpty());
}

void TestModelDWindow::printingLoadsMissingWindowsHidden() {
    Program p;
    // Only the main window is loaded at this point, so the print job itself must load the windows
    // it needs.
    QVERIFY(!p.registry().isLoaded(WindowNames::CommonData));
    const std::optional<PrintJob> job = printDispatch().jobFor(PrintWindows::ModelD, 2);
    // jobFor returns an empty optional when it can make no job, so the test stops here rather than
    // running nothing.
    QVERIFY(job);
    RecordingSheet sheet;
    QVERIFY(runPrintJob(*job, sheet));
    QCOMPARE(sheet.pageCount(), 4);
    QVERIFY(p.registry().isLoaded(WindowNames::CommonData));
    QVERIFY(p.registry().isLoaded(WindowNames::ModelD));
    QVERIFY(!p.registry().window(WindowNames::ModelD)->isVisible());
    // The date of a freshly loaded common data window is printed on page 4.
    QVERIFY(sheet.lines().contains(QStringLiteral("4 T 35,223 10 5-3-2024")));
}

void TestModelDWindow::exitClosesTheWindow() {
    Program p;
    ModelDWindow* window = p.openModelD();
    // The spy is attached before the click, so it records the single closeRequested signal that
    // Command2 triggers.
    QSignalSpy closing(window, &ChildWindow::closeRequested);
    window->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(closing.size(), 1);
    QVERIFY(!p.registry().isLoaded(WindowNames::ModelD));
    // Closing hides the mnuf2 entry that opening showed, while the common data window, loaded when
    // Model D opened, stays loaded.
    QVERIFY(!p.window.entry(QStringLiteral("mnuf2"))->isVisible());
    QVERIFY(p.registry().isLoaded(WindowNames::CommonData));
}

// QTEST_MAIN builds the QApplication the widgets need and runs every slot; the moc include below
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestModelDWindow)
#include "forms/d/modeldform.h"
#include "tst_modeldwindow.moc"
