#include "core/check/identitycodes.h"

#include <QTest>

class TestIdentityCodes : public QObject {
    Q_OBJECT
private slots:
    void fiscalCodes_data();
    void fiscalCodes();
    void codeAgainstThePerson_data();
    void codeAgainstThePerson();
    void partitaIva_data();
    void partitaIva();
};

void TestIdentityCodes::fiscalCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("fault");
    using F = FiscalCodeFault;
    QTest::newRow("valid") << "RSSMRA80A01H501U" << int(F::None);
    QTest::newRow("valid, other") << "MRTMTT91D08F205J" << int(F::None);
    QTest::newRow("woman: day raised by 40") << "RSSMRA80A41H501Y" << int(F::None);
    // Digits replaced by letters to tell two people apart.
    QTest::newRow("omocodia") << "RSSMRA80A01H50MM" << int(F::None);
    QTest::newRow("wrong check character") << "RSSMRA80A01H501X" << int(F::CheckCharacter);
    QTest::newRow("wrong month letter") << "RSSMRA80F01H501U" << int(F::Month);
    QTest::newRow("15 characters") << "RSSMRA80A01H501" << int(F::Length);
    QTest::newRow("17 characters") << "RSSMRA80A01H501UU" << int(F::Length);
    QTest::newRow("digit among the name letters") << "RS5MRA80A01H501U" << int(F::Pattern);
    QTest::newRow("letter that stands for no digit") << "RSSMRA8AA01H501U" << int(F::Pattern);
    QTest::newRow("day 32") << "RSSMRA80A32H501U" << int(F::Day);
    QTest::newRow("30 February") << "RSSMRA80B30H501U" << int(F::Day);
    QTest::newRow("day 00") << "RSSMRA80A00H501U" << int(F::Day);
    QTest::newRow("lower case is not a code as written") << "rssmra80a01h501u" << int(F::Pattern);
}

void TestIdentityCodes::fiscalCodes() {
    QFETCH(QString, code);
    QFETCH(int, fault);
    QCOMPARE(int(fiscalCodeFault(code)), fault);
    QCOMPARE(fiscalCodeFaultText(fiscalCodeFault(code), code).isEmpty(),
             fault == int(FiscalCodeFault::None));
}

void TestIdentityCodes::codeAgainstThePerson_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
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
    QTest::newRow("nothing to compare") << "RSSMRA80A01H501U"
                                        << ""
                                        << "" << 0 << "";
}

void TestIdentityCodes::codeAgainstThePerson() {
    QFETCH(QString, code);
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, disagreement);
    const int month = code == QStringLiteral("MRTMTT91D08F205J") ? 4 : 1;
    const int year = code == QStringLiteral("MRTMTT91D08F205J") ? 1991 : 1980;
    QCOMPARE(fiscalCodeDisagreement(code, {surname, name, day, day ? month : 0, day ? year : 0}),
             disagreement);
}

void TestIdentityCodes::partitaIva_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("right") << "12345678903" << true;
    QTest::newRow("right, leading zeros") << "00743110157" << true;
    QTest::newRow("wrong check digit") << "12345678901" << false;
    QTest::newRow("10 digits") << "1234567890" << false;
    QTest::newRow("a letter") << "1234567890A" << false;
    QTest::newRow("blank inside") << "123456 8903" << false;
}

void TestIdentityCodes::partitaIva() {
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(partitaIvaValid(number), valid);
}

QTEST_APPLESS_MAIN(TestIdentityCodes)
#include "tst_identitycodes.moc"
