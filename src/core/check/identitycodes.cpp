/*
 * Checks the two Italian identity codes and derives the parts of a codice fiscale that can be
 * worked out from a person's surname, name and birth date. fiscalCodeFault runs its tests in a
 * fixed order: length, then the digit-or-letter pattern, then surname and name letters, month,
 * day, leap day, birthplace and check character. Each test after the pattern one reads characters
 * by position and relies on the earlier tests having passed. fiscalCodeDisagreement and the fault
 * texts build on that result, and partitaIvaFault does the same for the 11-digit number.
 */
#include "core/check/identitycodes.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

constexpr int FiscalCodeLength = 16;
// Positions that hold digits, or the letters that stand for them in a code
// made distinct from another person's ("omocodia").
constexpr std::array<int, 7> DigitPlaces{6, 7, 9, 10, 12, 13, 14};
// A letter's index here is the digit it replaces, so L reads as 0 and V as 9 (see digitAt).
const QString OmocodiaLetters = QStringLiteral("LMNPQRSTUV");
// A letter's index is the month minus one: index 0 is January, and a letter not in the string
// gives -1.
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
    // Callers reach this only after the pattern check in fiscalCodeFault, so a digit place holds
    // either a digit or one of OmocodiaLetters; any other character would give -1.
    const QChar c = code.at(place);
    if (c.isDigit())
        return c.digitValue();
    return int(OmocodiaLetters.indexOf(c));
}

// Letters count as their digits, so "L1" reads as 0*10+1 = 1 and "5M" reads as 50.
int twoDigits(const QString& code, int place) {
    return digitAt(code, place) * 10 + digitAt(code, place + 1);
}

// The birthplace: a letter and three digits. Italian municipalities have
// letters A to M, foreign countries Z; no place has number 000.
bool birthplacePossible(const QString& code) {
    const QChar letter = code.at(11);
    // The number spans places 12 to 14, read through digitAt so that letters count: "Z404" gives
    // letter Z and number 404, which is possible, while "A000" gives 0 and is rejected.
    const int number = digitAt(code, 12) * 100 + twoDigits(code, 13);
    return ((letter >= u'A' && letter <= u'M') || letter == u'Z') && number > 0;
}

// Places 0, 2, 4 and so on count through OddValues, and the other places count their rank
// directly. The sum over the first fifteen characters, taken modulo 26, picks the letter.
QChar checkCharacter(const QString& code) {
    // Values of the characters in odd places (first, third, ...): digits
    // count as the letter of the same rank.
    static constexpr std::array<int, 26> OddValues{1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                                   20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    int sum = 0;
    for (int i = 0; i < FiscalCodeLength - 1; ++i) {
        const QChar c = code.at(i);
        // A digit and the letter of the same rank give the same rank, so '3' and 'D' both give 3.
        // This keeps OddValues indexes within 0 to 25 for any code that passed the pattern check.
        const int rank = c.isDigit() ? c.digitValue() : c.unicode() - u'A';
        sum += i % 2 == 0 ? OddValues.at(std::size_t(rank)) : rank;
    }
    // For example, a sum of 53 gives 53 % 26 = 1, which is 'B'.
    return QChar(u'A' + sum % 26);
}

// Letters that no decomposition turns into Latin ones, written as the civil
// registries write them in a code; anything else would be lost with the name's
// letters.
QString transliterated(const QString& text) {
    struct Spelling {
        char16_t letter;
        const char16_t* latin;
    };
    static constexpr std::array<Spelling, 22> Spellings{{
        {u'Ł', u"L"},  {u'ł', u"l"},  {u'Đ', u"D"},  {u'đ', u"d"},  {u'Ð', u"D"},  {u'ð', u"d"},
        {u'Ø', u"O"},  {u'ø', u"o"},  {u'Æ', u"AE"}, {u'æ', u"ae"}, {u'Œ', u"OE"}, {u'œ', u"oe"},
        {u'Þ', u"TH"}, {u'þ', u"th"}, {u'Ħ', u"H"},  {u'ħ', u"h"},  {u'ß', u"ss"}, {u'ẞ', u"SS"},
        {u'Ĳ', u"IJ"}, {u'ĳ', u"ij"}, {u'Ŀ', u"L"},  {u'ŀ', u"l"},
    }};
    QString result;
    result.reserve(text.size());
    // Each character is looked up in Spellings one at a time, so one letter can become two (Æ
    // becomes AE). Characters not in the table pass through unchanged, for the decomposition to
    // handle.
    for (const QChar c : text) {
        const auto found = std::find_if(Spellings.cbegin(), Spellings.cend(),
                                        [c](const Spelling& s) { return s.letter == c.unicode(); });
        if (found != Spellings.cend())
            result += QString::fromUtf16(found->latin);
        else
            result += c;
    }
    return result;
}

// The letters of a name as the code reads them: accents dropped, upper case.
QString lettersOf(const QString& text) {
    QString letters;
    // Transliteration comes first because NFD cannot split letters such as Ł. After decomposing,
    // an accented letter leaves its base letter and a combining mark, and the mark is dropped by
    // the A–Z filter. For example, "D'Àngelo" gives "DANGELO", and digits, apostrophes and blanks
    // vanish.
    for (const QChar c : transliterated(text).normalized(QString::NormalizationForm_D).toUpper())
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
    // Consonants, then vowels, then X padding, cut to three: "Rossi" gives RSS, and "Fo" gives F,
    // O, X, so "FOX".
    return QString(consonantsOf(letters) + vowelsOf(letters) + QStringLiteral("XXX")).left(3);
}

QString namePart(const QString& name) {
    const QString letters = lettersOf(name);
    // For example, "Gianfranco" has consonants GNFRNC, six of them, so positions 0, 2 and 3 give
    // "GFR".
    const QString consonants = consonantsOf(letters);
    // With four consonants or more the second is skipped.
    if (consonants.size() >= 4)
        return QString(consonants.at(0)) + consonants.at(2) + consonants.at(3);
    // With three consonants or fewer the rule is the surname's: "Ugo" gives G, then U, O, so
    // "GUO".
    return QString(consonants + vowelsOf(letters) + QStringLiteral("XXX")).left(3);
}

} // namespace

QString fiscalCodeAsWritten(const QString& code) {
    // Only U+0020 is removed; tabs and other spacing stay and later fail the pattern check.
    QString written = code.toUpper();
    written.remove(u' ');
    return written;
}

FiscalCodeFault fiscalCodeFault(const QString& code) {
    if (code.size() != FiscalCodeLength)
        return FiscalCodeFault::Length;
    // Digit places accept 0–9 or an OmocodiaLetters letter, and every other place accepts only an
    // upper-case A–Z letter. Lower-case input therefore fails here unless it was first passed
    // through fiscalCodeAsWritten.
    for (int place = 0; place < FiscalCodeLength; ++place) {
        const QChar c = code.at(place);
        const bool fits = isDigitPlace(place)
                              ? (c >= u'0' && c <= u'9') || OmocodiaLetters.contains(c)
                              : isUpperLetter(c);
        if (!fits)
            return FiscalCodeFault::Pattern;
    }
    if (!fiscalCodeLettersPossible(QStringView(code).first(3)))
        return FiscalCodeFault::SurnameLetters;
    if (!fiscalCodeLettersPossible(QStringView(code).sliced(3, 3)))
        return FiscalCodeFault::NameLetters;
    // The month is tested before the day because the day's range depends on it.
    const qsizetype month = MonthLetters.indexOf(code.at(8));
    if (month < 0)
        return FiscalCodeFault::Month;
    // Women's days are raised by 40.
    const int day = twoDigits(code, 9);
    // Year 2000 is used so that February allows 29 here; whether the code's year permits 29
    // February is left to the leap-day test below.
    const int daysInMonth = QDate(2000, int(month) + 1, 1).daysInMonth();
    const bool man = day >= 1 && day <= daysInMonth;
    const bool woman = day >= 41 && day <= 40 + daysInMonth;
    if (!man && !woman)
        return FiscalCodeFault::Day;
    // The code gives the year by its last two digits only: a year ending in
    // a multiple of 4 may be a leap year (00 may be 2000), any other cannot.
    const bool february = month == 1;
    // day % 40 == 29 covers both 29 (men) and 69 (women). A year written "99" gives 99 % 4 = 3 and
    // is rejected, while "00" and "96" pass.
    if (february && day % 40 == 29 && twoDigits(code, 6) % 4 != 0)
        return FiscalCodeFault::LeapDay;
    if (!birthplacePossible(code))
        return FiscalCodeFault::Birthplace;
    // The check character is tested last, so a code with several faults reports the earliest one
    // in this order.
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
    case FiscalCodeFault::SurnameLetters:
        return QStringLiteral("le lettere del cognome (%1) non sono possibili: vengono prima le "
                              "consonanti, poi le vocali, poi le X")
            .arg(code.left(3));
    case FiscalCodeFault::NameLetters:
        return QStringLiteral("le lettere del nome (%1) non sono possibili: vengono prima le "
                              "consonanti, poi le vocali, poi le X")
            .arg(code.mid(3, 3));
    case FiscalCodeFault::LeapDay:
        return QStringLiteral("data di nascita impossibile: 29 febbraio di un anno non bisestile");
    case FiscalCodeFault::Birthplace:
        return QStringLiteral("il codice del luogo di nascita (%1) non è valido")
            .arg(code.mid(11, 4));
    }
    return {};
}

bool fiscalCodeLettersPossible(QStringView letters) {
    if (letters.size() != 3)
        return false;
    enum class Run { Consonants, Vowels, Padding };
    // The run moves only forward: a vowel ends the consonants, and a non-vowel after a vowel must
    // be X and ends the vowels. For example, "XUX" is accepted, "AXX" is accepted, and "UXA" fails
    // when A follows the padding.
    Run run = Run::Consonants;
    for (const QChar c : letters) {
        if (!isUpperLetter(c))
            return false;
        if (Vowels.contains(c)) {
            if (run == Run::Padding)
                return false;
            run = Run::Vowels;
        } else if (run != Run::Consonants) {
            // Past the vowels only padding may follow, and padding is X.
            if (c != u'X')
                return false;
            run = Run::Padding;
        }
    }
    return true;
}

QString fiscalCodeDisagreement(const QString& code, const FiscalCodePerson& person) {
    // A faulty code gives no disagreement, because its fault is reported on its own and the
    // positional reads below assume it passed.
    if (fiscalCodeFault(code) != FiscalCodeFault::None)
        return {};
    QStringList parts;
    if (!lettersOf(person.surname).isEmpty() && code.left(3) != surnamePart(person.surname))
        parts << QStringLiteral("cognome");
    if (!lettersOf(person.name).isEmpty() && code.mid(3, 3) != namePart(person.name))
        parts << QStringLiteral("nome");
    const QDate born(person.birthYear, person.birthMonth, person.birthDay);
    // Birth fields left at 0 make an invalid QDate, so the date is then not compared at all.
    if (born.isValid()) {
        const int day = twoDigits(code, 9);
        // The person's sex is not given, so either the plain day or the day raised by 40 agrees.
        // Only the last two digits of the year are compared: 1985 and 2085 both match "85".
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

PartitaIvaFault partitaIvaFault(const QString& number) {
    constexpr int Length = 11;
    // A string of 11 characters that are all 0–9 passes this test; any other length or any other
    // character is a Pattern fault.
    if (number.size() != Length || !std::all_of(number.cbegin(), number.cend(),
                                                [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return PartitaIvaFault::Pattern;
    if (number.count(u'0') == Length)
        return PartitaIvaFault::Zeros;
    // Offices are numbered 001 to 100; 120, 121, 888 and 999 are the only others given.
    const int office = QStringView(number).sliced(7, 3).toInt();
    if (!((office >= 1 && office <= 100) || office == 120 || office == 121 || office == 888 ||
          office == 999))
        return PartitaIvaFault::Office;
    int sum = 0;
    // Digits in odd places are doubled, and 9 is taken off when the result exceeds 9. For digits
    // 1234567890, the even places sum to 25 and the odd places give 4+8+3+7+0 = 22, so the total
    // is 47 and the check digit must be (10 - 7) % 10 = 3.
    for (int i = 0; i < Length - 1; ++i) {
        int digit = number.at(i).digitValue();
        if (i % 2 == 1) {
            digit *= 2;
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
    }
    // The outer % 10 turns a sum ending in 0 into a check digit of 0 rather than 10.
    if ((10 - sum % 10) % 10 != number.at(Length - 1).digitValue())
        return PartitaIvaFault::CheckDigit;
    return PartitaIvaFault::None;
}

QString partitaIvaFaultText(PartitaIvaFault fault, const QString& number) {
    switch (fault) {
    case PartitaIvaFault::None:
        break;
    case PartitaIvaFault::Pattern:
        return QStringLiteral("deve avere 11 cifre, l'ultima di controllo");
    case PartitaIvaFault::Zeros:
        return QStringLiteral("non può essere fatta di soli zeri");
    case PartitaIvaFault::Office:
        return QStringLiteral("il codice dell'ufficio (%1) non esiste").arg(number.mid(7, 3));
    case PartitaIvaFault::CheckDigit:
        return QStringLiteral("cifra di controllo errata");
    }
    return {};
}

bool partitaIvaValid(const QString& number) {
    return partitaIvaFault(number) == PartitaIvaFault::None;
}
