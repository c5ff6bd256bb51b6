/*
 * Table tests fix the behaviour of three number helpers. numericValue reads the leading number out
 * of free text, wholeNumberValue turns that reading into an int, and numberText writes a double
 * back as text. Each data function feeds rows to the check of the same name, and the last test
 * parses what numberText wrote.
 */
#include "core/program/numbertext.h"

#include <QTest>

#include <limits>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void valueOfText_data();
    void valueOfText();
    void wholeNumber_data();
    void wholeNumber();
    void textOfNumber_data();
    void textOfNumber();
    void writtenTextReadsBack();
};

void TestNumberText::valueOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("only blanks") << "   " << 0.0;
    QTest::newRow("whole") << "15" << 15.0;
    QTest::newRow("decimal") << "12.7" << 12.7;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("plus sign") << "+4" << 4.0;
    // Blanks and tabs are dropped anywhere in the number, so "1 500" reads as 1500 and " \t- 1 2 .
    // 5 " as -12.5.
    QTest::newRow("blank inside the number") << "1 500" << 1500.0;
    QTest::newRow("blanks and tabs everywhere") << " \t- 1 2 . 5 " << -12.5;
    QTest::newRow("leading blanks, trailing letters") << "  12.7abc" << 12.7;
    QTest::newRow("period is the decimal point") << "5.000" << 5.0;
    // Reading stops at the first character that cannot continue the number and keeps what came
    // before, so "1,5" gives 1.
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("second period ends the number") << "1.2.3" << 1.2;
    QTest::newRow("no zero before the point") << ".5" << 0.5;
    QTest::newRow("negative without zero") << "-.25" << -0.25;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    // Text with no digits to read, such as a lone or doubled sign, gives 0.
    QTest::newRow("two signs") << "--3" << 0.0;
    QTest::newRow("letters first") << "abc12" << 0.0;
    QTest::newRow("euro sign after") << "150.5 euro" << 150.5;
    QTest::newRow("exponent") << "2e3" << 2000.0;
    QTest::newRow("signed exponent") << "25E-1" << 2.5;
    // D works as an exponent letter like E. An exponent letter with no digits after it is left out
    // of the number.
    QTest::newRow("exponent letter D") << "1D2" << 100.0;
    QTest::newRow("E without digits ends") << "12e" << 12.0;
    QTest::newRow("E then letter ends") << "7ex" << 7.0;
    // A value beyond the double range reads as 0.
    QTest::newRow("too large") << "1e999" << 0.0;
    QTest::newRow("minus zero") << "-0" << 0.0;
}

void TestNumberText::valueOfText() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numericValue(text), value);
}

void TestNumberText::wholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("12.7 goes down") << "12.7" << 12;
    // Rounding goes toward minus infinity, so -3.5 gives -4 while 12.7 gives 12.
    QTest::newRow("-3.5 goes to minus infinity") << "-3.5" << -4;
    QTest::newRow("-3 stays") << "-3" << -3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("below one") << ".9" << 0;
    QTest::newRow("blanked thousands") << "1 500" << 1500;
    // 99999999999 exceeds 2147483647, so the result is clamped to the int range instead of
    // wrapping.
    QTest::newRow("clamped high") << "99999999999" << std::numeric_limits<int>::max();
    QTest::newRow("clamped low") << "-99999999999" << std::numeric_limits<int>::min();
}

void TestNumberText::wholeNumber() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(wholeNumberValue(text), value);
}

void TestNumberText::textOfNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Non-negative values start with a blank that a minus sign replaces, and the zero before the
    // point is dropped, so 0.5 gives " .5".
    QTest::newRow("two") << 2.0 << " 2";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("minus zero") << -0.0 << " 0";
    QTest::newRow("whole") << 400.0 << " 400";
    QTest::newRow("decimal") << 250.5 << " 250.5";
    QTest::newRow("below one") << 0.5 << " .5";
    QTest::newRow("negative") << -3.5 << "-3.5";
    QTest::newRow("negative below one") << -0.25 << "-.25";
    QTest::newRow("large, plain decimal") << 1e20 << " 100000000000000000000";
    QTest::newRow("small, plain decimal") << 0.000125 << " .000125";
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so the expected " .3" needs the stray last
    // digits rounded away.
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << " .3";
    QTest::newRow("money sum") << 100.1 + 200.2 << " 300.3";
}

void TestNumberText::textOfNumber() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberText(value), text);
}

void TestNumberText::writtenTextReadsBack() {
    // The leading blank from numberText is skipped on reading, and these values have few enough
    // digits to come back exact.
    for (double v : {0.0, 2.0, 15.0, -4.0, 12.75, -0.5, 1700.0, 123456.789})
        QCOMPARE(numericValue(numberText(v)), v);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
