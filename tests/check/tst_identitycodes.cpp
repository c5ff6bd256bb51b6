/*
 * Table-driven Qt tests of the Italian identity-code checks. Each _data slot fills rows of inputs
 * and expected outcomes, and its matching slot fetches one row at a time and compares. Fiscal
 * codes are judged for a fault kind and its text. Letter triples are judged for whether some name
 * could give them. A code against a person's surname, name and birth date is judged for its
 * disagreement text. Partita IVA numbers are judged for a fault kind, a validity flag and a text.
 * Faults travel through the columns as ints, so QTest can carry the enum values.
 */
#include "core/check/identitycodes.h"

#include <QTest>

// QTest runs each private slot as a test function; a slot named X_data supplies the rows that slot
// X then runs once per row.
class TestIdentityCodes : public QObject {
    Q_OBJECT
private slots:
    void fiscalCodes_data();
    void fiscalCodes();
    void lettersFromSomeName_data();
    void lettersFromSomeName();
    void codeAgainstThePerson_data();
    void codeAgainstThePerson();
    void partitaIva_data();
    void partitaIva();
};

void TestIdentityCodes::fiscalCodes_data() {
    QTest::addColumn<QString>("code");
    // The expected FiscalCodeFault cast to int; None means the code passes every check.
    QTest::addColumn<int>("fault");
    using F = FiscalCodeFault;
    QTest::newRow("valid") << "RSSMRA80A01H501U" << int(F::None);
    QTest::newRow("valid, other") << "MRTMTT91D08F205J" << int(F::None);
    // Day 41 is read as day 1 of a woman, so no Day fault is expected. The last character changes
    // with it because the check character covers the characters before it.
    QTest::newRow("woman: day raised by 40") << "RSSMRA80A41H501Y" << int(F::None);
    // Digits replaced by letters to tell two people apart.
    QTest::newRow("omocodia") << "RSSMRA80A01H50MM" << int(F::None);
    // Only the final character differs from the first valid row, so the fault can come from the
    // check character alone.
    QTest::newRow("wrong check character") << "RSSMRA80A01H501X" << int(F::CheckCharacter);
    // F is no month letter; the row expects Month rather than any other fault for this one change.
    QTest::newRow("wrong month letter") << "RSSMRA80F01H501U" << int(F::Month);
    // Any length other than 16 gives Length, whether one character is missing or one is added.
    QTest::newRow("15 characters") << "RSSMRA80A01H501" << int(F::Length);
    QTest::newRow("17 characters") << "RSSMRA80A01H501UU" << int(F::Length);
    // Each position must hold its kind of character: a digit where a letter of the surname belongs
    // gives Pattern.
    QTest::newRow("digit among the name letters") << "RS5MRA80A01H501U" << int(F::Pattern);
    // In a digit position, only digits or the letters used for omocodia are accepted; this letter
    // is neither, so the row gives Pattern.
    QTest::newRow("letter that stands for no digit") << "RSSMRA8AA01H501U" << int(F::Pattern);
    // The three Day rows cover a day above any month, a day above February's length, and a day
    // below the first.
    QTest::newRow("day 32") << "RSSMRA80A32H501U" << int(F::Day);
    QTest::newRow("30 February") << "RSSMRA80B30H501U" << int(F::Day);
    QTest::newRow("day 00") << "RSSMRA80A00H501U" << int(F::Day);
    // Lower case is not folded to upper case here: it is a Pattern fault, and the work check later
    // words such codes apart.
    QTest::newRow("lower case is not a code as written") << "rssmra80a01h501u" << int(F::Pattern);
    // The year is known by two digits: those a multiple of 4 may be a leap year.
    QTest::newRow("29 February, year ending 81") << "RSSMRA81B29H501R" << int(F::LeapDay);
    // 69 less 40 is 29, so a woman's February day must meet the same leap-year rule as a man's.
    QTest::newRow("29 February of a woman, year ending 81")
        << "RSSMRA81B69H501V" << int(F::LeapDay);
    // The year is read after the letter is turned back into its digit, so the leap-day rule still
    // sees 81.
    QTest::newRow("29 February, year 81 written with a letter")
        << "RSSMRA8MB29H501C" << int(F::LeapDay);
    // The same year with day 28 passes: only day 29 can break the leap rule.
    QTest::newRow("28 February, year ending 81") << "RSSMRA81B28H501P" << int(F::None);
    QTest::newRow("29 February, year ending 80") << "RSSMRA80B29H501Q" << int(F::None);
    // 00 is a multiple of 4, so the two-digit rule accepts 29 February.
    QTest::newRow("29 February, year 00 (2000 was a leap year)")
        << "RSSMRA00B29H501Y" << int(F::None);
    QTest::newRow("29 February, year 80 written with a letter")
        << "RSSMRA8LB29H501B" << int(F::None);
    // Municipalities have letters A to M, foreign countries Z.
    QTest::newRow("municipality with letter M") << "RSSMRA80A01M501Z" << int(F::None);
    QTest::newRow("foreign country") << "RSSMRA80A01Z404R" << int(F::None);
    QTest::newRow("birthplace letter N") << "RSSMRA80A01N501A" << int(F::Birthplace);
    // A place number of zero is refused, both as digits and when letters stand for its digits.
    QTest::newRow("birthplace number 000") << "RSSMRA80A01Z000B" << int(F::Birthplace);
    QTest::newRow("birthplace number 000 written with letters")
        << "RSSMRA80A01ZLLLS" << int(F::Birthplace);
    // A consonant after vowels, as in ABC, cannot come from any surname; it is also among the
    // impossible triples of lettersFromSomeName_data.
    QTest::newRow("surname letters no surname gives")
        << "ABCMRA80A01H501P" << int(F::SurnameLetters);
    // AXE puts a vowel after the X padding, which no name can give.
    QTest::newRow("name letters no name gives") << "RSSAXE80A01H501D" << int(F::NameLetters);
    // An X before the vowels counts as a consonant, so XUX passes even though X is also the
    // padding letter.
    QTest::newRow("surname with X as a consonant (Xu)") << "XUXMRA80A01H501A" << int(F::None);
}

void TestIdentityCodes::fiscalCodes() {
    QFETCH(QString, code);
    QFETCH(int, fault);
    // Computes the fault twice, once for the kind and once for the text, so the two calls must
    // agree.
    QCOMPARE(int(fiscalCodeFault(code)), fault);
    // The text must be empty exactly when there is no fault, so every fault kind needs a wording
    // of its own.
    QCOMPARE(fiscalCodeFaultText(fiscalCodeFault(code), code).isEmpty(),
             fault == int(FiscalCodeFault::None));
}

void TestIdentityCodes::lettersFromSomeName_data() {
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("possible");
    // Each triple is consonants first, then vowels, then X padding up to three letters.
    const std::initializer_list<const char*> possible{
        "RSS", // Rossi
        "MRA", // Mario
        "LUI", // Lui
        "AIE", // Aie: vowels only
        "AAX", // Aa
        "FOX", // Fo
        "OXX", // O
        "UXX", // U
        "XUX", // Xu: an X before the vowels is the consonant
        "RXS", // Roxas
        "XXX", // no letters at all
    };
    for (const char* letters : possible)
        QTest::newRow(letters) << QString::fromLatin1(letters) << true;
    // Refused triples: letter kinds out of order, a length other than three, lower case, or a
    // digit.
    const std::initializer_list<const char*> impossible{
        "AAB", // a consonant after the vowels
        "ABC",  "XAB",
        "AXE", // a vowel after the padding
        "OXA",
        "RS", // too short
        "RSSI",
        "rss", // not as written in a code
        "R5S",
    };
    for (const char* letters : impossible)
        QTest::newRow(letters) << QString::fromLatin1(letters) << false;
}

void TestIdentityCodes::lettersFromSomeName() {
    QFETCH(QString, letters);
    QFETCH(bool, possible);
    // Only the form of the three letters is judged here; no name is given to compare against.
    QCOMPARE(fiscalCodeLettersPossible(letters), possible);
}

void TestIdentityCodes::codeAgainstThePerson_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    // The expected text: empty when code and person agree, otherwise one lead phrase followed by
    // the parts that differ, separated by commas.
    QTest::addColumn<QString>("disagreement");
    QTest::newRow("his own") << "RSSMRA80A01H501U"
                             << "Rossi"
                             << "Mario" << 1 << "";
    QTest::newRow("a woman's day") << "RSSMRA80A41H501Y"
                                   << "Rossi"
                                   << "Maria" << 1 << "";
    // Four consonants or more: the second is skipped (Matteo: MTT).
    QTest::newRow("name of four consonants") << "MRTMTT91D08F205J"
                                             << "Moretti"
                                             << "Matteo" << 8 << "";
    // The apostrophe is dropped and the letters are taken from what remains.
    QTest::newRow("accents and apostrophes") << "DNGLCU80A01H501H"
                                             << "D'Angelo"
                                             << "Luca" << 1 << "";
    QTest::newRow("another surname") << "RSSMRA80A01H501U"
                                     << "Bianchi"
                                     << "Mario" << 1 << "non corrisponde a cognome";
    // Rossi and Russo share their consonants: the code cannot tell them apart.
    QTest::newRow("same consonants") << "RSSMRA80A01H501U"
                                     << "Russo"
                                     << "Mario" << 1 << "";
    QTest::newRow("another day") << "RSSMRA80A01H501U"
                                 << "Rossi"
                                 << "Mario" << 2 << "non corrisponde a data di nascita";
    QTest::newRow("name and day") << "RSSMRA80A01H501U"
                                  << "Rossi"
                                  << "Luigi" << 3 << "non corrisponde a nome, data di nascita";
    // Empty names and day 0 leave nothing to compare, so no disagreement is reported.
    QTest::newRow("nothing to compare") << "RSSMRA80A01H501U"
                                        << ""
                                        << "" << 0 << "";
    // Letters that do not decompose are spelled as the registries spell them.
    QTest::newRow("Ł and ł") << "WLSLSZ80A01H501D"
                             << "Wałęsa"
                             << "Łukasz" << 1 << "";
    QTest::newRow("ø and Æ") << "BOXGRA80A01H501P"
                             << "Bø"
                             << "Ægir" << 1 << "";
    QTest::newRow("œ and Þ") << "BFOTHR80A01H501F"
                             << "Bœuf"
                             << "Þóra" << 1 << "";
    QTest::newRow("Ħ, Đ and đ") << "HBBDRD80A01H501U"
                                << "Ħabib"
                                << "Đorđe" << 1 << "";
    QTest::newRow("ß") << "WSSHNN80A01H501C"
                       << "Weiß"
                       << "Ħanna" << 1 << "";
    // Upper and lower case of the same letters must give the code of the row above.
    QTest::newRow("lower-case forms") << "BFOTHR80A01H501F"
                                      << "BŒUF"
                                      << "þóra" << 1 << "";
}

void TestIdentityCodes::codeAgainstThePerson() {
    QFETCH(QString, code);
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, disagreement);
    // Only one row is born in April 1991; every other row is born in January 1980, so month and
    // year are chosen from the code string.
    const int month = code == QStringLiteral("MRTMTT91D08F205J") ? 4 : 1;
    const int year = code == QStringLiteral("MRTMTT91D08F205J") ? 1991 : 1980;
    // A day of 0 sends month and year 0 as well, which is the nothing-to-compare row.
    QCOMPARE(fiscalCodeDisagreement(code, {surname, name, day, day ? month : 0, day ? year : 0}),
             disagreement);
}

void TestIdentityCodes::partitaIva_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("fault");
    using F = PartitaIvaFault;
    // The office code is the three digits before the check digit.
    QTest::newRow("right") << "12345670652" << int(F::None);
    QTest::newRow("right, leading zeros") << "00743110157" << int(F::None);
    // Only the last digit differs from the right number.
    QTest::newRow("wrong check digit") << "12345670651" << int(F::CheckDigit);
    // Anything other than exactly eleven digits gives Pattern: too few digits, a letter, or a
    // blank.
    QTest::newRow("10 digits") << "1234567065" << int(F::Pattern);
    QTest::newRow("a letter") << "1234567065A" << int(F::Pattern);
    QTest::newRow("blank inside") << "123456 0652" << int(F::Pattern);
    // The check digit of all zeros is right, yet no office gives it.
    QTest::newRow("all zeros") << "00000000000" << int(F::Zeros);
    // Offices 001 to 100, then 120, 121, 888 and 999.
    QTest::newRow("office 000") << "12345670009" << int(F::Office);
    // The accepted office rows all pass with None, so their check digits are right; only the
    // office code separates them from the refused rows.
    QTest::newRow("office 001") << "12345670017" << int(F::None);
    QTest::newRow("office 100") << "12345671007" << int(F::None);
    QTest::newRow("office 101") << "12345671015" << int(F::Office);
    QTest::newRow("office 120") << "12345671205" << int(F::None);
    QTest::newRow("office 121") << "12345671213" << int(F::None);
    QTest::newRow("office 122") << "12345671221" << int(F::Office);
    QTest::newRow("office 888") << "12345678887" << int(F::None);
    QTest::newRow("office 890, check digit right") << "12345678903" << int(F::Office);
    QTest::newRow("office 999") << "12345679992" << int(F::None);
}

void TestIdentityCodes::partitaIva() {
    QFETCH(QString, number);
    QFETCH(int, fault);
    // The three answers must agree: the fault kind, the validity flag, and a text that is empty
    // only for None.
    QCOMPARE(int(partitaIvaFault(number)), fault);
    QCOMPARE(partitaIvaValid(number), fault == int(PartitaIvaFault::None));
    QCOMPARE(partitaIvaFaultText(partitaIvaFault(number), number).isEmpty(),
             fault == int(PartitaIvaFault::None));
}

// QTEST_APPLESS_MAIN runs the slots with no application object, since these checks need none.
QTEST_APPLESS_MAIN(TestIdentityCodes)
#include "tst_identitycodes.moc"
