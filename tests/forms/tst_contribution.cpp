// The fee rules of Model A9, as pure functions on the window's values and
// through the window itself with every field set from code: both must give
// the outcome of the user's typing and clicking.

#include "core/program/numbertext.h"
#include "forms/a9/ui/modela9window.h"
#include "forms/istanza/ui/istanzawindow.h"
#include "forms/shared/fee.h"
#include "support/tempappdir.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// A scenario is a list of steps separated by blanks, each what the user does
// to one field:
//   "A=300"    types the volume of code A ("B=..." for code B; "_" stands
//              for a blank inside the volume, "A=" empties it)
//   "A#3"      chooses class 3 of code A by hand ("B#..." for code B)
//   "C+" "C-"  ticks or unticks code C (also D, E, G)
//   "5=150.5"  types into the amount box txtcontr(5) (code F)
//   "x2" "x1"  chooses doubled or not doubled
struct Step {
    // A letter for a volume or ticked code, 'x' for doubling, or a digit for an amount box; the
    // digit is a zero-based box index, so "5=150.5" fills box 5, which amountsOf shows as F.
    QChar what;    // A, B, C, D, E, G, a digit, x
    // Always the second character of the step: for "x2" it is '2', for "A=300" it is '='.
    QChar how;     // '=', '#', '+', '-', or the digit of x
    QString value; // after '=' or '#'
};

// Splits on blanks, skipping empty pieces so doubled blanks make no step. Each piece is split by
// position: "A=1_500" gives what 'A', how '=', value "1 500". "A=" gives an empty value, which
// changeVolume receives as an emptied volume.
QList<Step> parse(const QString& steps) {
    QList<Step> parsed;
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parsed.append(
            {step.at(0), step.at(1), step.mid(2).replace(QLatin1Char('_'), QLatin1Char(' '))});
    return parsed;
}

// C, D and E map to their own codes; every other letter, G included, falls through to G.
TickedCode tickedCode(QChar letter) {
    switch (letter.unicode()) {
    case u'C':
        return TickedCode::C;
    case u'D':
        return TickedCode::D;
    case u'E':
        return TickedCode::E;
    default:
        break;
    }
    return TickedCode::G;
}

// Only 'A' gives code A; any other letter, B included, gives code B.
VolumeCode volumeCode(QChar letter) {
    return letter == u'A' ? VolumeCode::A : VolumeCode::B;
}

// "A300 C100": the codes whose amount box holds text, with that text.
template<class State> QString amountsOf(const State& state) {
    QStringList shown;
    // Walks every box in order and skips the empty ones, so a fresh state gives an empty string.
    for (std::size_t i = 0; i < state.txtcontr.size(); ++i)
        if (!state.txtcontr[i].isEmpty())
            shown << QChar(u'A' + int(i)) + state.txtcontr[i];
    // Box index i is shown as letter 'A' + i: box 2 holding "100" and box 5 holding "150.5" give
    // "C100 F150.5".
    return shown.join(QLatin1Char(' '));
}

// The digit test comes before the '#' and '=' tests because an amount step such as "5=150.5" also
// carries '=', and would otherwise be taken as a volume. Any 'how' other than '+' on a ticked code
// unticks it. "A#3" passes class 3 through toInt.
void applyRules(ModelA9State& state, const Step& step) {
    if (step.what == u'x')
        chooseDoubling(state, step.how == u'2');
    else if (step.what.isDigit())
        changeAmount(state, step.what.digitValue(), step.value);
    else if (step.how == u'#')
        chooseClass(state, volumeCode(step.what), step.value.toInt());
    else if (step.how == u'=')
        changeVolume(state, volumeCode(step.what), step.value);
    else
        tickCode(state, tickedCode(step.what), step.how == u'+');
}

// The same step on the minor-works request, whose fee has codes A to E.
void applyRules(IstanzaState& state, const Step& step) {
    // Same dispatch order as the Model A9 overload; overload resolution on the state type picks
    // the request's rule functions.
    if (step.what == u'x')
        chooseDoubling(state, step.how == u'2');
    else if (step.what.isDigit())
        changeAmount(state, step.what.digitValue(), step.value);
    else if (step.how == u'#')
        chooseClass(state, volumeCode(step.what), step.value.toInt());
    else if (step.how == u'=')
        changeVolume(state, volumeCode(step.what), step.value);
    else
        tickCode(state, tickedCode(step.what), step.how == u'+');
}

// The same step done to the window's controls from code; the two windows
// name their fee controls alike.
void applyToWindow(QWidget& window, const Step& step) {
    // Both windows name their radio buttons OptionN; findChild searches all descendants by object
    // name.
    const auto option = [&window](int number) {
        return window.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(number));
    };
    const auto text = [&window](const QString& name) { return window.findChild<QLineEdit*>(name); };
    // 0 for code A, 1 for any other letter; only the class and volume branches use it.
    const int code = step.what == u'A' ? 0 : 1;
    // setText and setChecked emit textChanged and toggled but not textEdited or clicked, so these
    // rows only match the rules tables if the windows react to the former.
    if (step.what == u'x')
        option(step.how == u'2' ? 13 : 14)->setChecked(true);
    else if (step.what.isDigit())
        text(QStringLiteral("txtcontr(%1)").arg(step.what.digitValue()))->setText(step.value);
    else if (step.how == u'#')
        option(5 + 4 * code + step.value.toInt() - 1)->setChecked(true);
    else if (step.how == u'=')
        text(QStringLiteral("txtvolume%1").arg(code + 1))->setText(step.value);
    else
        window.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(1 + int(tickedCode(step.what))))
            ->setChecked(step.how == u'+');
}

// The outcome columns of a rules table (classA, classB, amounts, sum, due)
// against the fee values of a window.
template<class State>
void compareOutcome(const State& state, int (*chosen)(const State&, VolumeCode)) {
    // QFETCH reads the current data row, so this may only run inside a test function whose data
    // table declares these five columns; both rules tables do.
    QFETCH(int, classA);
    QFETCH(int, classB);
    QFETCH(QString, amounts);
    QFETCH(QString, sum);
    QFETCH(QString, due);
    // chosen is the chosenClass overload for the state type, giving 0 when a code has no class.
    QCOMPARE(chosen(state, VolumeCode::A), classA);
    QCOMPARE(chosen(state, VolumeCode::B), classB);
    QCOMPARE(amountsOf(state), amounts);
    // txttot1 holds the plain sum and txttot2 the amount due, which is the sum doubled when x2 is
    // chosen.
    QCOMPARE(state.txttot1, sum);
    QCOMPARE(state.txttot2, due);
}

} // namespace

// The first four pairs check single rule functions; each rules table is then run twice, once on
// the pure state functions and once through a live window, and both runs must meet the same
// outcome columns.
class TestContribution : public QObject {
    Q_OBJECT
private slots:
    void italianNumberWarning_data();
    void italianNumberWarning();
    void classOfVolume_data();
    void classOfVolume();
    void tickedCodes_data();
    void tickedCodes();
    void totalsOfAmounts_data();
    void totalsOfAmounts();

    void rules_data();
    void rules();
    // Reusing rules_data means a row added there is checked through the window as well.
    void rulesThroughTheWindow_data() { rules_data(); }
    void rulesThroughTheWindow();

    // The minor-works column, on the request.
    void minorWorksRules_data();
    void minorWorksRules();
    void minorWorksRulesThroughTheWindow_data() { minorWorksRules_data(); }
    void minorWorksRulesThroughTheWindow();
};

// Class boundaries seen in the rows: under 100 is class 1, 100 up to under 1000 class 2, 1000 to
// 5000 inclusive class 3, above 5000 class 4. Empty, zero, unreadable and overflowing text give
// class 0 with empty amounts; a negative volume counts as class 1.
void TestContribution::classOfVolume_data() {
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("volumeClass");
    QTest::addColumn<QString>("authorisation");
    QTest::addColumn<QString>("minorWorks");

    QTest::newRow("empty") << "" << 0 << ""
                           << "";
    QTest::newRow("0") << "0" << 0 << ""
                       << "";
    QTest::newRow("not a number") << "circa 300" << 0 << ""
                                  << "";
    QTest::newRow("absurdly large") << "1e400" << 0 << ""
                                    << "";
    QTest::newRow("negative") << "-20" << 1 << "100"
                              << "50";
    QTest::newRow(".5") << ".5" << 1 << "100"
                        << "50";
    QTest::newRow("99.99") << "99.99" << 1 << "100"
                           << "50";
    QTest::newRow("100") << "100" << 2 << "300"
                         << "100";
    QTest::newRow("999.5") << "999.5" << 2 << "300"
                           << "100";
    QTest::newRow("1000") << "1000" << 3 << "1000"
                          << "300";
    QTest::newRow("5000") << "5000" << 3 << "1000"
                          << "300";
    QTest::newRow("5000.01") << "5000.01" << 4 << "1700"
                             << "500";
    // A point is read as a decimal point, so "5.000" is 5 and class 1; blanks are dropped, so "1
    // 500" is 1500 and class 3; a comma ends the number, so "1,5" is 1.
    QTest::newRow("5.000 is five") << "5.000" << 1 << "100"
                                   << "50";
    QTest::newRow("1 500 is fifteen hundred") << "1 500" << 3 << "1000"
                                              << "300";
    QTest::newRow("1,5 is one") << "1,5" << 1 << "100"
                                << "50";
}

// Checks the chain in its three separate steps: text to number, number to class, class to the
// amount of each fee column.
void TestContribution::classOfVolume() {
    QFETCH(QString, volume);
    QFETCH(int, volumeClass);
    QFETCH(QString, authorisation);
    QFETCH(QString, minorWorks);
    QCOMPARE(contributionClass(numericValue(volume)), volumeClass);
    QCOMPARE(classAmount(volumeClass, FeeColumn::Authorisation), authorisation);
    QCOMPARE(classAmount(volumeClass, FeeColumn::MinorWorks), minorWorks);
}

// For every code the minor-works amount is half the authorisation amount: 100 gives 50, 500 gives
// 250.
void TestContribution::tickedCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("authorisation");
    QTest::addColumn<QString>("minorWorks");

    QTest::newRow("C") << "C"
                       << "100"
                       << "50";
    QTest::newRow("D") << "D"
                       << "100"
                       << "50";
    QTest::newRow("E") << "E"
                       << "500"
                       << "250";
    QTest::newRow("G") << "G"
                       << "100"
                       << "50";
}

// An unticked code gives an empty string in both columns, which leaves its amount box blank rather
// than showing 0.
void TestContribution::tickedCodes() {
    QFETCH(QString, code);
    QFETCH(QString, authorisation);
    QFETCH(QString, minorWorks);
    const TickedCode ticked = tickedCode(code.at(0));
    QCOMPARE(tickedAmount(ticked, true, FeeColumn::Authorisation), authorisation);
    QCOMPARE(tickedAmount(ticked, true, FeeColumn::MinorWorks), minorWorks);
    QCOMPARE(tickedAmount(ticked, false, FeeColumn::Authorisation), QString());
    QCOMPARE(tickedAmount(ticked, false, FeeColumn::MinorWorks), QString());
}

// Sums are written with a leading blank when not negative and a minus sign otherwise, without
// trailing zeros and without a leading zero (" .3"). The due column doubles the sum only when
// doubled is set.
void TestContribution::totalsOfAmounts_data() {
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("due");

    // Seven empty strings, one per box A to G; even with all empty the totals come out as " 0",
    // not empty.
    const QStringList none(7);
    QTest::newRow("all empty") << none << false << " 0"
                               << " 0";
    QTest::newRow("A and C") << QStringList{"300", "", "100", "", "", "", ""} << false << " 400"
                             << " 400";
    QTest::newRow("A and C doubled")
        << QStringList{"300", "", "100", "", "", "", ""} << true << " 400"
        << " 800";
    QTest::newRow("F with decimals")
        << QStringList{"", "", "100", "", "", "150.5", ""} << false << " 250.5"
        << " 250.5";
    QTest::newRow("typed with blanks and commas")
        << QStringList{"1 000", "", "", "", "", "2,5", ""} << false << " 1002"
        << " 1002";
    QTest::newRow("a negative correction")
        << QStringList{"100", "", "", "", "", "-150", ""} << false << "-50"
        << "-50";
    // In binary floating point 0.1 + 0.2 is 0.30000000000000004; the totals must still read " .3"
    // and, doubled, " .6".
    QTest::newRow("no binary noise") << QStringList{".1", ".2", "", "", "", "", ""} << true << " .3"
                                     << " .6";
}

void TestContribution::totalsOfAmounts() {
    QFETCH(QStringList, amounts);
    QFETCH(bool, doubled);
    QFETCH(QString, sum);
    QFETCH(QString, due);
    // std::copy writes as many entries as the row's list holds, so each row must give at most
    // seven amounts; all give exactly seven.
    std::array<QString, 7> boxes;
    std::copy(amounts.cbegin(), amounts.cend(), boxes.begin());
    // The extra parentheses keep the comma inside the braces from splitting the QCOMPARE macro's
    // arguments.
    QCOMPARE(recomputeTotals(boxes, doubled), (ContributionTotals{sum, due}));
}

// Empty sum and due mean the totals were never written: "A=0" on a fresh state leaves them empty,
// while "A=300 A=" leaves " 0". "x2" alone writes only the due.
void TestContribution::rules_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("classA");
    QTest::addColumn<int>("classB");
    QTest::addColumn<QString>("amounts");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("due");

    // Volume to class and amount; the totals follow.
    QTest::newRow("99.99") << "A=99.99" << 1 << 0 << "A100"
                           << " 100"
                           << " 100";
    QTest::newRow("100") << "A=100" << 2 << 0 << "A300"
                         << " 300"
                         << " 300";
    QTest::newRow("999.5") << "A=999.5" << 2 << 0 << "A300"
                           << " 300"
                           << " 300";
    QTest::newRow("1000") << "A=1000" << 3 << 0 << "A1000"
                          << " 1000"
                          << " 1000";
    QTest::newRow("5000") << "A=5000" << 3 << 0 << "A1000"
                          << " 1000"
                          << " 1000";
    QTest::newRow("5000.01") << "A=5000.01" << 4 << 0 << "A1700"
                             << " 1700"
                             << " 1700";
    QTest::newRow("5.000") << "A=5.000" << 1 << 0 << "A100"
                           << " 100"
                           << " 100";
    QTest::newRow("1 500") << "A=1_500" << 3 << 0 << "A1000"
                           << " 1000"
                           << " 1000";
    QTest::newRow("negative volume") << "A=-30" << 1 << 0 << "A100"
                                     << " 100"
                                     << " 100";
    QTest::newRow("code B") << "B=2000" << 0 << 3 << "B1000"
                            << " 1000"
                            << " 1000";
    QTest::newRow("volume 0 at load changes nothing") << "A=0" << 0 << 0 << ""
                                                      << ""
                                                      << "";
    QTest::newRow("volume 0 clears class and amount") << "A=300 C+ A=0" << 0 << 0 << "C100"
                                                      << " 100"
                                                      << " 100";
    // Emptying the volume drops class and amount but keeps the totals, now " 0".
    QTest::newRow("emptied volume clears class and amount") << "A=300 A=" << 0 << 0 << ""
                                                            << " 0"
                                                            << " 0";
    QTest::newRow("class by hand keeps the volume") << "A=300 A#3" << 3 << 0 << "A1000"
                                                    << " 1000"
                                                    << " 1000";
    // A class chosen by hand sets its amount (class 3 gives 1000) but a later volume derives the
    // class anew: 301 gives class 2 and 300.
    QTest::newRow("next volume derives the class again") << "A=300 A#3 A=301" << 2 << 0 << "A300"
                                                         << " 300"
                                                         << " 300";
    // The amount 250 typed into box 0 is overwritten once the volume changes: 350 gives class 2
    // and amount 300.
    QTest::newRow("typed amount gives way to the next volume")
        << "A=300 0=250 A=350" << 2 << 0 << "A300"
        << " 300"
        << " 300";
    QTest::newRow("typed amount counts") << "A=300 0=250" << 2 << 0 << "A250"
                                         << " 250"
                                         << " 250";

    // Ticks.
    QTest::newRow("C ticked") << "C+" << 0 << 0 << "C100"
                              << " 100"
                              << " 100";
    QTest::newRow("C unticked") << "C+ C-" << 0 << 0 << ""
                                << " 0"
                                << " 0";
    QTest::newRow("D ticked") << "D+" << 0 << 0 << "D100"
                              << " 100"
                              << " 100";
    QTest::newRow("D unticked") << "D+ C+ D-" << 0 << 0 << "C100"
                                << " 100"
                                << " 100";
    QTest::newRow("E ticked") << "E+" << 0 << 0 << "E500"
                              << " 500"
                              << " 500";
    // Unticking E removes its 500: the sum goes from 600 back to 100, the C amount alone.
    QTest::newRow("E unticked lowers by 500") << "E+ C+ E-" << 0 << 0 << "C100"
                                              << " 100"
                                              << " 100";
    QTest::newRow("G ticked") << "G+" << 0 << 0 << "G100"
                              << " 100"
                              << " 100";
    QTest::newRow("G unticked") << "G+ G-" << 0 << 0 << ""
                                << " 0"
                                << " 0";
    QTest::newRow("F typed 150.5") << "C+ 5=150.5" << 0 << 0 << "C100 F150.5"
                                   << " 250.5"
                                   << " 250.5";

    // The doubling pair, and the totals following later changes.
    QTest::newRow("300 and C") << "A=300 C+" << 2 << 0 << "A300 C100"
                               << " 400"
                               << " 400";
    QTest::newRow("doubled") << "A=300 C+ x2" << 2 << 0 << "A300 C100"
                             << " 400"
                             << " 800";
    QTest::newRow("doubled then not") << "A=300 C+ x2 x1" << 2 << 0 << "A300 C100"
                                      << " 400"
                                      << " 400";
    QTest::newRow("doubled before the amounts") << "x2 A=300 C+" << 2 << 0 << "A300 C100"
                                                << " 400"
                                                << " 800";
    QTest::newRow("doubled, then E ticked") << "A=300 C+ x2 E+" << 2 << 0 << "A300 C100 E500"
                                            << " 900"
                                            << " 1800";
    // Doubling stays chosen after the volume is cleared: the sum falls to 100 and the due to 200.
    QTest::newRow("doubled, then the volume cleared") << "A=300 C+ x2 A=" << 0 << 0 << "C100"
                                                      << " 100"
                                                      << " 200";
    QTest::newRow("doubled at load") << "x2" << 0 << 0 << ""
                                     << ""
                                     << " 0";
    // 250 gives class 2 and 300, 6000 gives class 4 and 1700; with C, D, G at 100, E at 500 and F
    // at 75 the sum is 2875 and, doubled, 5750.
    QTest::newRow("everything") << "A=250 B=6000 C+ D+ E+ 5=75 G+ x2" << 2 << 4
                                << "A300 B1700 C100 D100 E500 F75 G100"
                                << " 2875"
                                << " 5750";
}

// Each row starts from a default-built state and applies the steps in the written order, since
// later steps depend on earlier ones.
void TestContribution::rules() {
    QFETCH(QString, steps);

    ModelA9State state;
    for (const Step& step : parse(steps))
        applyRules(state, step);
    compareOutcome<ModelA9State>(state, chosenClass);
}

void TestContribution::rulesThroughTheWindow() {
    QFETCH(QString, steps);

    // Declared before the window, so it is destroyed after it, by reverse order of destruction.
    TempAppDir appDir;
    ModelA9Window window;
    for (const Step& step : parse(steps))
        applyToWindow(window, step);
    const ModelA9State state = window.state();
    compareOutcome<ModelA9State>(state, chosenClass);
}

// The lambda keeps each row on one line. Minor-works amounts by class are 50, 100, 300 and 500,
// and each ticked code is half its authorisation amount.
void TestContribution::minorWorksRules_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("classA");
    QTest::addColumn<int>("classB");
    QTest::addColumn<QString>("amounts");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("due");

    // The worked cases of Model A9, on the minor-works column.
    const auto row = [](const char* name, const char* steps, int a, int b, const char* amounts,
                        const char* sum, const char* due) {
        QTest::newRow(name) << steps << a << b << amounts << sum << due;
    };
    row("99.99", "A=99.99", 1, 0, "A50", " 50", " 50");
    row("100", "A=100", 2, 0, "A100", " 100", " 100");
    row("999.5", "A=999.5", 2, 0, "A100", " 100", " 100");
    row("1000", "A=1000", 3, 0, "A300", " 300", " 300");
    row("5000", "A=5000", 3, 0, "A300", " 300", " 300");
    row("5000.01", "A=5000.01", 4, 0, "A500", " 500", " 500");
    row("5.000", "A=5.000", 1, 0, "A50", " 50", " 50");
    row("1 500", "A=1_500", 3, 0, "A300", " 300", " 300");
    row("code B", "B=2000", 0, 3, "B300", " 300", " 300");
    // Letters and overflowing text clear a class set earlier, just as volume 0 does.
    row("letters clear the class", "A=300 A=circa", 0, 0, "", " 0", " 0");
    row("absurdly large clears the class", "A=300 A=1e999", 0, 0, "", " 0", " 0");
    row("volume 0 clears class and amount", "A=300 C+ A=0", 0, 0, "C50", " 50", " 50");
    row("class by hand keeps the volume", "A=300 A#3", 3, 0, "A300", " 300", " 300");
    row("typed amount gives way to the next volume", "A=300 0=250 A=350", 2, 0, "A100", " 100",
        " 100");
    row("C ticked", "C+", 0, 0, "C50", " 50", " 50");
    row("D ticked", "D+", 0, 0, "D50", " 50", " 50");
    row("E ticked", "E+", 0, 0, "E250", " 250", " 250");
    row("E unticked lowers by 250", "E+ C+ E-", 0, 0, "C50", " 50", " 50");
    row("300 and C", "A=300 C+", 2, 0, "A100 C50", " 150", " 150");
    row("doubled", "A=300 C+ x2", 2, 0, "A100 C50", " 150", " 300");
    row("doubled then not", "A=300 C+ x2 x1", 2, 0, "A100 C50", " 150", " 150");
    row("doubled, then E ticked", "A=300 C+ x2 E+", 2, 0, "A100 C50 E250", " 400", " 800");
    // 100 + 500 + 50 + 50 + 250 = 950, doubled 1900; no F or G step appears, since this fee has
    // codes A to E.
    row("everything", "A=250 B=6000 C+ D+ E+ x2", 2, 4, "A100 B500 C50 D50 E250", " 950", " 1900");
}

void TestContribution::minorWorksRules() {
    QFETCH(QString, steps);

    IstanzaState state;
    for (const Step& step : parse(steps))
        applyRules(state, step);
    compareOutcome<IstanzaState>(state, chosenClass);
}

void TestContribution::minorWorksRulesThroughTheWindow() {
    QFETCH(QString, steps);

    TempAppDir appDir;
    // Built from a default-constructed CommonDataSource.
    IstanzaWindow window(CommonDataSource{});
    for (const Step& step : parse(steps))
        applyToWindow(window, step);
    const IstanzaState state = window.state();
    compareOutcome<IstanzaState>(state, chosenClass);
}

// A point followed by exactly three digits looks like a thousands separator and warns; "12.5" and
// "1.2500" do not. A comma warns because reading stops there. The leading blank of " 2.500.000"
// does not appear in the warning.
void TestContribution::italianNumberWarning_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    QTest::newRow("thousands") << "1.250"
                               << "Attenzione: 1.250 viene letto come 1,25. Per indicare 1250 "
                                  "scriverlo senza punto.";
    QTest::newRow("millions") << " 2.500.000"
                              << "Attenzione: 2.500.000 viene letto come 2,5. Per indicare "
                                 "2500000 scriverlo senza punto.";
    QTest::newRow("decimal comma") << "2,5"
                                   << "Attenzione: 2,5 viene letto come 2. Per i decimali usare "
                                      "il punto (2.5), senza separatore delle migliaia.";
    QTest::newRow("both") << "1.250,50"
                          << "Attenzione: 1.250,50 viene letto come 1,25. Per i decimali usare "
                             "il punto (1250.50), senza separatore delle migliaia.";
    QTest::newRow("plain") << "1250"
                           << "";
    QTest::newRow("decimal point") << "12.5"
                                   << "";
    QTest::newRow("four decimals") << "1.2500"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestContribution::italianNumberWarning() {
    QFETCH(QString, text);
    QFETCH(QString, warning);
    // The global scope operator is needed because the slot of the same name hides the free
    // function inside the class.
    QCOMPARE(::italianNumberWarning(text), warning);
}

// QTEST_MAIN builds a full application object, which the window tests need for their widgets.
QTEST_MAIN(TestContribution)
#include "tst_contribution.moc"
