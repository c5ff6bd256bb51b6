#pragma once

#include <QString>

// The Italian identity codes as the offices check them: the codice fiscale of
// a person (16 characters, with the letters that replace digits when two
// people would share a code) and the 11-digit partita IVA of a business.

enum class FiscalCodeFault {
    None,
    Length,         // not 16 characters
    Pattern,        // letters and digits out of place
    Month,          // the month letter is none of the twelve
    Day,            // no day of a month, for men (1-31) or women (41-71)
    CheckCharacter, // the last letter does not match the other fifteen
    SurnameLetters, // no surname gives these three letters
    NameLetters,    // no name gives these three letters
    LeapDay,        // 29 February of a year that cannot be a leap year
    Birthplace,     // neither an Italian municipality nor a foreign country
};

// What is wrong with a codice fiscale, checked as written: lower-case letters
// and blanks make it unreadable as a code (see fiscalCodeAsWritten).
FiscalCodeFault fiscalCodeFault(const QString& code);
// Italian description of a fault, to follow the field's label.
QString fiscalCodeFaultText(FiscalCodeFault fault, const QString& code);
// The code as the offices read it: upper case, blanks removed.
QString fiscalCodeAsWritten(const QString& code);

// Whether three letters of a code can come from some surname or name: its
// consonants, then its vowels, then X to pad one that is too short. An X seen
// before any vowel is the consonant itself (Xu gives XUX); after a vowel it can
// only be padding.
bool fiscalCodeLettersPossible(QStringView letters);

// The parts of a valid code that can be worked out from the person's data.
struct FiscalCodePerson {
    QString surname;
    QString name;
    int birthDay = 0;
    int birthMonth = 0;
    int birthYear = 0;
};
// Which parts of a valid code disagree with the person's data; empty when
// all agree (a part whose data are missing is not compared).
QString fiscalCodeDisagreement(const QString& code, const FiscalCodePerson& person);

// A partita IVA: 7 digits of the business, 3 of the tax office that gave it
// and a check digit.
enum class PartitaIvaFault {
    None,
    Pattern,    // not 11 digits
    Zeros,      // all zeros, which no office gives
    Office,     // the office digits name no office
    CheckDigit, // the last digit does not match the other ten
};
PartitaIvaFault partitaIvaFault(const QString& number);
// Italian description of a fault, to follow the field's label.
QString partitaIvaFaultText(PartitaIvaFault fault, const QString& number);
bool partitaIvaValid(const QString& number);
