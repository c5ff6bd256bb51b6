/*
 * Computes the Model A9 contribution. A volume gives a class whose fee fills an amount, ticked
 * codes give fixed fees, and the amounts sum to a total and a due amount that may be doubled.
 * Option members hold the chosen class for codes A and B, and Check members hold codes C to G,
 * reached through member-pointer tables. Volume, class and code edits write their amount through
 * changeAmount, which recomputes the totals only when the amount changes.
 */
#include "forms/a9/contribution.h"

#include "core/program/numbertext.h"

#include <QRegularExpression>

namespace {

using ClassOptions = std::array<bool ModelA9State::*, VolumeClassCount>;

// Code A's classes 1 to 4 are Option5 to Option8; every other code takes B's, Option9 to Option12.
const ClassOptions& classOptions(VolumeCode code) {
    static const ClassOptions a{&ModelA9State::Option5, &ModelA9State::Option6,
                                &ModelA9State::Option7, &ModelA9State::Option8};
    static const ClassOptions b{&ModelA9State::Option9, &ModelA9State::Option10,
                                &ModelA9State::Option11, &ModelA9State::Option12};
    return code == VolumeCode::A ? a : b;
}

// Code G, and any value outside the listed cases, maps to Check4.
bool ModelA9State::*tickOf(TickedCode code) {
    switch (code) {
    case TickedCode::C:
        return &ModelA9State::Check1;
    case TickedCode::D:
        return &ModelA9State::Check2;
    case TickedCode::E:
        return &ModelA9State::Check3;
    case TickedCode::G:
        break;
    }
    return &ModelA9State::Check4;
}

// One column of the fee table.
struct FeeRates {
    std::array<const char*, VolumeClassCount> volumeClasses;
    const char* repair;   // codes C and D
    const char* notMinor; // code E
    const char* other;    // code G
};

const FeeRates& feeRates(FeeColumn column) {
    // Any column other than MinorWorks reads the authorisation rates, and the amounts are returned
    // as the text written here.
    static const FeeRates authorisation{{"100", "300", "1000", "1700"}, "100", "500", "100"};
    static const FeeRates minorWorks{{"50", "100", "300", "500"}, "50", "250", "50"};
    return column == FeeColumn::MinorWorks ? minorWorks : authorisation;
}

} // namespace

int contributionClass(double volume) {
    // Examples: 99.9 gives class 1, 100 and 999 give class 2, 1000 up to 5000 give class 3, and
    // anything above 5000 gives class 4.
    if (volume == 0)
        return NoVolumeClass;
    if (volume < 100)
        return 1;
    if (volume < 1000)
        return 2;
    if (volume <= 5000)
        return 3;
    return 4;
}

QString classAmount(int volumeClass, FeeColumn column) {
    // A class outside 1 to 4 yields an empty amount instead of a table entry.
    if (volumeClass < 1 || volumeClass > VolumeClassCount)
        return QString();
    return QString::fromLatin1(feeRates(column).volumeClasses[std::size_t(volumeClass - 1)]);
}

QString tickedAmount(TickedCode code, bool ticked, FeeColumn column) {
    if (!ticked)
        return QString();
    const FeeRates& rates = feeRates(column);
    switch (code) {
    case TickedCode::C:
    case TickedCode::D:
        return QString::fromLatin1(rates.repair);
    case TickedCode::E:
        return QString::fromLatin1(rates.notMinor);
    case TickedCode::G:
        break;
    }
    return QString::fromLatin1(rates.other);
}

ContributionTotals recomputeTotals(std::span<const QString> amounts, bool doubled) {
    double sum = 0;
    for (const QString& amount : amounts)
        sum += numericValue(amount);
    // With amounts "100" and "500" the sum is 600, and the due amount is 1200 when doubled; both
    // are formatted by numberText.
    return {numberText(sum), numberText(doubled ? 2 * sum : sum)};
}

QString amountDue(const QString& sumText, bool doubled) {
    return doubled ? numberText(2 * numericValue(sumText)) : sumText;
}

int amountIndex(VolumeCode code) {
    return code == VolumeCode::A ? 0 : 1;
}

int amountIndex(TickedCode code) {
    switch (code) {
    case TickedCode::C:
        return 2;
    case TickedCode::D:
        return 3;
    case TickedCode::E:
        return 4;
    case TickedCode::G:
        break;
    }
    // Codes A and B fill amounts 0 and 1, codes C, D and E fill 2 to 4, and G fills 6.
    return 6;
}

int chosenClass(const ModelA9State& state, VolumeCode code) {
    const ClassOptions& options = classOptions(code);
    // The first ticked option wins, and no ticked option gives NoVolumeClass.
    for (int i = 0; i < VolumeClassCount; ++i)
        if (state.*options[std::size_t(i)])
            return i + 1;
    return NoVolumeClass;
}

void setChosenClass(ModelA9State& state, VolumeCode code, int volumeClass) {
    const ClassOptions& options = classOptions(code);
    // Ticks only the option for the given class and clears the rest; a class outside 1 to 4 leaves
    // all four cleared.
    for (int i = 0; i < VolumeClassCount; ++i)
        state.*options[std::size_t(i)] = i + 1 == volumeClass;
}

bool codeTicked(const ModelA9State& state, TickedCode code) {
    return state.*tickOf(code);
}

QString volumeText(const ModelA9State& state, VolumeCode code) {
    return code == VolumeCode::A ? state.txtvolume1 : state.txtvolume2;
}

void changeVolume(ModelA9State& state, VolumeCode code, const QString& text) {
    (code == VolumeCode::A ? state.txtvolume1 : state.txtvolume2) = text;
    // For example, typing "1200" for code A gives class 3, ticks Option7 and writes "1000" to
    // txtcontr[0].
    const int volumeClass = contributionClass(numericValue(text));
    // Choosing the class writes its amount; an empty volume unchooses every
    // class and empties the amount. Either way the amount is rewritten, so a
    // hand-made change of it gives way to the new volume.
    setChosenClass(state, code, volumeClass);
    changeAmount(state, amountIndex(code), classAmount(volumeClass, FeeColumn::Authorisation));
}

void chooseClass(ModelA9State& state, VolumeCode code, int volumeClass) {
    setChosenClass(state, code, volumeClass);
    changeAmount(state, amountIndex(code), classAmount(volumeClass, FeeColumn::Authorisation));
}

void tickCode(ModelA9State& state, TickedCode code, bool ticked) {
    // Unticking writes an empty amount, so the code drops out of the sum.
    state.*tickOf(code) = ticked;
    changeAmount(state, amountIndex(code), tickedAmount(code, ticked, FeeColumn::Authorisation));
}

void recomputeTotals(ModelA9State& state) {
    const ContributionTotals totals = recomputeTotals(state.txtcontr, state.Option13);
    state.txttot1 = totals.sum;
    state.txttot2 = totals.due;
}

void changeAmount(ModelA9State& state, int index, const QString& text) {
    // Indexes outside txtcontr are ignored, and an unchanged amount returns early without touching
    // the totals.
    if (index < 0 || index >= int(state.txtcontr.size()))
        return;
    QString& amount = state.txtcontr[std::size_t(index)];
    if (amount == text)
        return;
    amount = text;
    recomputeTotals(state);
}

void chooseDoubling(ModelA9State& state, bool doubled) {
    state.Option13 = doubled;
    state.Option14 = !doubled;
    // Only the due amount is recomputed, from txttot1, so txttot1 must already match the amounts.
    state.txttot2 = amountDue(state.txttot1, doubled);
}

QString italianNumberWarning(const QString& text) {
    // A period before exactly three digits reads as a thousands separator.
    static const QRegularExpression thousands(QStringLiteral("\\d\\.\\d{3}(?!\\d)"));
    const QString typed = text.trimmed();
    // readAs shows the value as it will be read, with a comma as in Italian, and a result that
    // starts with a comma gets a leading zero.
    QString readAs = numberText(numericValue(typed)).trimmed().replace(u'.', u',');
    if (readAs.startsWith(u','))
        readAs.prepend(u'0');
    // A comma always warns. The suggestion drops the periods and turns the comma into a period, so
    // "1.234,5" suggests 1234.5.
    if (typed.contains(u','))
        return QStringLiteral("Attenzione: %1 viene letto come %2. Per i decimali usare il punto "
                              "(%3), senza separatore delle migliaia.")
            .arg(typed, readAs, QString(typed).remove(u'.').replace(u',', u'.'));
    // "1.500" matches and suggests 1500, while "1.5" and "1.5000" do not match and give no
    // warning.
    if (thousands.match(typed).hasMatch())
        return QStringLiteral("Attenzione: %1 viene letto come %2. Per indicare %3 scriverlo "
                              "senza punto.")
            .arg(typed, readAs, QString(typed).remove(u'.'));
    return {};
}
