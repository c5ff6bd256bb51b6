/*
 * Turns the works' volumes and ticks into fee amounts and totals, using two fixed columns of
 * rates, and warns about numbers typed the Italian way. Amounts stay texts throughout: they are
 * read with numericValue and written with numberText, so each result can go straight into a window
 * box.
 */
#include "forms/shared/fee.h"

#include <QRegularExpression>

namespace {

// One column of the fee table.
struct FeeRates {
    std::array<const char*, VolumeClassCount> volumeClasses;
    const char* repair;   // codes C and D
    const char* notMinor; // code E
    const char* other;    // code G
};

// Each column is built once, on first use; any column other than MinorWorks gets the authorisation
// rates.
const FeeRates& feeRates(FeeColumn column) {
    static const FeeRates authorisation{{"100", "300", "1000", "1700"}, "100", "500", "100"};
    static const FeeRates minorWorks{{"50", "100", "300", "500"}, "50", "250", "50"};
    return column == FeeColumn::MinorWorks ? minorWorks : authorisation;
}

} // namespace

// Only an exact zero has no class, and the bounds differ in strictness: 99.9 gives 1, 100 gives 2,
// 1000 gives 3, 5000 still gives 3, and 5000.1 gives 4.
int contributionClass(double volume) {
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
    // G breaks out of the switch and shares this return with any value outside the four cases.
    return QString::fromLatin1(rates.other);
}

ContributionTotals recomputeTotals(std::span<const QString> amounts, bool doubled) {
    double sum = 0;
    for (const QString& amount : amounts)
        sum += numericValue(amount);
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
    // Index 5 is given to no code here.
    return 6;
}

QString italianNumberWarning(const QString& text) {
    // A period before exactly three digits reads as a thousands separator.
    static const QRegularExpression thousands(QStringLiteral("\\d\\.\\d{3}(?!\\d)"));
    const QString typed = text.trimmed();
    QString readAs = numberText(numericValue(typed)).trimmed().replace(u'.', u',');
    // If the written value starts at its decimal mark, a 0 is put in front so that the message
    // shows 0,5 rather than ,5.
    if (readAs.startsWith(u','))
        readAs.prepend(u'0');
    // The comma test runs before the thousands test, so "1.250,5" is reported as read as 1,25, and
    // the user is told to type 1250.5.
    if (typed.contains(u','))
        return QStringLiteral("Attenzione: %1 viene letto come %2. Per i decimali usare il punto "
                              "(%3), senza separatore delle migliaia.")
            .arg(typed, readAs, QString(typed).remove(u'.').replace(u',', u'.'));
    if (thousands.match(typed).hasMatch())
        return QStringLiteral("Attenzione: %1 viene letto come %2. Per indicare %3 scriverlo "
                              "senza punto.")
            .arg(typed, readAs, QString(typed).remove(u'.'));
    return {};
}
