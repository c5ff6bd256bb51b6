#include "core/check/identitycodes.h"

#include <QDate>
#include <QStringList>

#include <array>

namespace {

constexpr int FiscalCodeLength = 16;
// Positions that hold digits, or the letters that stand for them in a code
// made distinct from another person's ("omocodia").
constexpr std::array<int, 7> DigitPlaces{6, 7, 9, 10, 12, 13, 14};
const QString OmocodiaLetters = QStringLiteral("LMNPQRSTUV");
const QString MonthLetters = QStringLiteral("ABCDEHLMPRST");
const QString Vowels = QStringLiteral("AEIOU");

bool isDigitPlace(int place) {
    return std::find(DigitPlaces.cbegin(), DigitPlaces.cend(), place) != DigitPlaces.cend();
}

bool isUpperLetter(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// The digit a digit place holds, whether written as a digit or as its letter.
int digitAt(const QString& code, int place) {
    const QChar c = code.at(place);
    if (c.isDigit())
        return c.digitValue();
    return int(OmocodiaLetters.indexOf(c));
}

int twoDigits(const QString& code, int place) {
    return digitAt(code, place) * 10 + digitAt(code, place + 1);
}

QChar checkCharacter(const QString& code) {
    // Values of the characters in odd places (first, third, ...): digits
    // count as the letter of the same rank.
    static constexpr std::array<int, 26> OddValues{1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                                   20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    int sum = 0;
    for (int i = 0; i < FiscalCodeLength - 1; ++i) {
        const QChar c = code.at(i);
        const int rank = c.isDigit() ? c.digitValue() : c.unicode() - u'A';
        sum += i % 2 == 0 ? OddValues.at(std::size_t(rank)) : rank;
    }
    return QChar(u'A' + sum % 26);
}

// The letters of a name as the code reads them: accents dropped, upper case.
QString lettersOf(const QString& text) {
    QString letters;
    for (const QChar c : text.normalized(QString::NormalizationForm_D).toUpper())
        if (isUpperLetter(c))
            letters += c;
    return letters;
}

QString consonantsOf(const QString& letters) {
    QString result;
    for (const QChar c : letters)
        if (!Vowels.contains(c))
            result += c;
    return result;
}

QString vowelsOf(const QString& letters) {
    QString result;
    for (const QChar c : letters)
        if (Vowels.contains(c))
            result += c;
    return result;
}

QString surnamePart(const QString& surname) {
    const QString letters = lettersOf(surname);
    return QString(consonantsOf(letters) + vowelsOf(letters) + QStringLiteral("XXX")).left(3);
}

QString namePart(const QString& name) {
    const QString letters = lettersOf(name);
    const QString consonants = consonantsOf(letters);
    // With four consonants or more the second is skipped.
    if (consonants.size() >= 4)
        return QString(consonants.at(0)) + consonants.at(2) + consonants.at(3);
    return QString(consonants + vowelsOf(letters) + QStringLiteral("XXX")).left(3);
}

} // namespace

QString fiscalCodeAsWritten(const QString& code) {
    QString written = code.toUpper();
    written.remove(u' ');
    return written;
}

FiscalCodeFault fiscalCodeFault(const QString& code) {
    if (code.size() != FiscalCodeLength)
        return FiscalCodeFault::Length;
    for (int place = 0; place < FiscalCodeLength; ++place) {
        const QChar c = code.at(place);
        const bool fits = isDigitPlace(place)
                              ? (c >= u'0' && c <= u'9') || OmocodiaLetters.contains(c)
                              : isUpperLetter(c);
        if (!fits)
            return FiscalCodeFault::Pattern;
    }
    const qsizetype month = MonthLetters.indexOf(code.at(8));
    if (month < 0)
        return FiscalCodeFault::Month;
    // Women's days are raised by 40. February is allowed its 29th: the
    // code gives the year only by its last two digits.
    const int day = twoDigits(code, 9);
    const int daysInMonth = QDate(2000, int(month) + 1, 1).daysInMonth();
    const bool man = day >= 1 && day <= daysInMonth;
    const bool woman = day >= 41 && day <= 40 + daysInMonth;
    if (!man && !woman)
        return FiscalCodeFault::Day;
    if (checkCharacter(code) != code.at(FiscalCodeLength - 1))
        return FiscalCodeFault::CheckCharacter;
    return FiscalCodeFault::None;
}

QString fiscalCodeFaultText(FiscalCodeFault fault, const QString& code) {
    switch (fault) {
    case FiscalCodeFault::None:
        break;
    case FiscalCodeFault::Length:
        return QStringLiteral("deve avere 16 caratteri (ne ha %1)").arg(code.size());
    case FiscalCodeFault::Pattern:
        return QStringLiteral("lettere e cifre non sono al loro posto");
    case FiscalCodeFault::Month:
        return QStringLiteral("la lettera del mese di nascita (%1) non è valida")
            .arg(code.size() > 8 ? QString(code.at(8)) : QString());
    case FiscalCodeFault::Day:
        return QStringLiteral("il giorno di nascita non è valido");
    case FiscalCodeFault::CheckCharacter:
        return QStringLiteral("carattere di controllo errato");
    }
    return {};
}

QString fiscalCodeDisagreement(const QString& code, const FiscalCodePerson& person) {
    if (fiscalCodeFault(code) != FiscalCodeFault::None)
        return {};
    QStringList parts;
    if (!lettersOf(person.surname).isEmpty() && code.left(3) != surnamePart(person.surname))
        parts << QStringLiteral("cognome");
    if (!lettersOf(person.name).isEmpty() && code.mid(3, 3) != namePart(person.name))
        parts << QStringLiteral("nome");
    const QDate born(person.birthYear, person.birthMonth, person.birthDay);
    if (born.isValid()) {
        const int day = twoDigits(code, 9);
        const bool agrees = twoDigits(code, 6) == born.year() % 100 &&
                            MonthLetters.indexOf(code.at(8)) == born.month() - 1 &&
                            (day == born.day() || day == born.day() + 40);
        if (!agrees)
            parts << QStringLiteral("data di nascita");
    }
    if (parts.isEmpty())
        return {};
    return QStringLiteral("non corrisponde a %1").arg(parts.join(QStringLiteral(", ")));
}

bool partitaIvaValid(const QString& number) {
    if (number.size() != 11)
        return false;
    int sum = 0;
    for (int i = 0; i < 11; ++i) {
        const QChar c = number.at(i);
        if (c < u'0' || c > u'9')
            return false;
        int digit = c.digitValue();
        if (i == 10)
            return (10 - sum % 10) % 10 == digit;
        if (i % 2 == 1) {
            digit *= 2;
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
    }
    return false;
}
