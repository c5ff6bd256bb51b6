/*
 * Converts between the text of a field and a double. numericValue drops blanks and then scans a
 * sign, integer digits, a fraction and an optional E or D exponent into a string that
 * std::from_chars can parse. wholeNumberValue floors that value and clamps it to int. numberText
 * goes the other way: it rounds through a scientific round trip to fifteen significant digits,
 * then prints the result in fixed form.
 */
#include "core/program/numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isSkippedBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The characters of the text that the rule reads, blanks taken out.
std::u16string withoutBlanks(QStringView text) {
    std::u16string kept;
    kept.reserve(size_t(text.size()));
    for (QChar c : text)
        if (!isSkippedBlank(c))
            kept.push_back(c.unicode());
    return kept;
}

} // namespace

double numericValue(QStringView text) {
    const std::u16string s = withoutBlanks(text);
    size_t i = 0;
    // Past the end, at() returns a null QChar, so every scanning loop stops at the end of the text
    // without a separate bounds test.
    auto at = [&](size_t k) { return k < s.size() ? QChar(s[k]) : QChar(); };

    // The number is rebuilt in the form std::from_chars reads: sign,
    // integer digits, point, fraction digits, exponent.
    std::string number;
    if (at(i) == u'+' || at(i) == u'-') {
        if (at(i) == u'-')
            number += '-';
        ++i;
    }
    std::string integerDigits;
    while (isDigit(at(i)))
        integerDigits += char(s[i++]);
    std::string fractionDigits;
    if (at(i) == u'.') {
        ++i;
        while (isDigit(at(i)))
            fractionDigits += char(s[i++]);
    }
    // A lone sign or point, such as "-" or ".", has no digits and is worth 0.
    if (integerDigits.empty() && fractionDigits.empty())
        return 0.0;
    // Both sides of the point are always filled, so the string has the form from_chars accepts:
    // ".5" becomes "0.5" and "7" becomes "7.0".
    number += integerDigits.empty() ? "0" : integerDigits;
    number += '.';
    number += fractionDigits.empty() ? "0" : fractionDigits;

    const QChar e = at(i);
    // D is rewritten as "e" for from_chars. An exponent letter with no digits after it is not
    // appended, so "2E+x" reads as 2.
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        size_t k = i + 1;
        std::string exponent = "e";
        if (at(k) == u'+' || at(k) == u'-')
            exponent += char(s[k++]);
        if (isDigit(at(k))) {
            while (isDigit(at(k)))
                exponent += char(s[k++]);
            number += exponent;
        }
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value beyond double, such as "1E999", gives result_out_of_range and so is worth 0.
    if (error != std::errc() || !std::isfinite(value))
        return 0.0;
    // "-0" parses as -0.0, which compares equal to 0.0, so the literal positive zero is returned
    // instead.
    return value == 0.0 ? 0.0 : value; // no negative zero
}

int wholeNumberValue(QStringView text) {
    // Flooring before the bounds test makes -3.5 give -4. The bounds tests come before int()
    // because converting an out-of-range double to int is undefined.
    const double whole = std::floor(numericValue(text));
    if (whole <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(whole);
}

QString numberText(double value) {
    if (!std::isfinite(value) || value == 0.0)
        value = 0.0;
    // Round to fifteen significant digits first, then write the shortest
    // plain decimal form of what is left.
    char rounded[64];
    auto r =
        std::to_chars(rounded, rounded + sizeof rounded, value, std::chars_format::scientific, 14);
    double shown = 0.0;
    std::from_chars(rounded, r.ptr, shown);
    // Keeps a negative zero from being printed as "-0".
    if (shown == 0.0)
        shown = 0.0;

    char plain[512];
    // Fixed form without a precision writes the shortest digits that read back to the same double.
    // 512 bytes hold even the largest double, which has 309 integer digits.
    auto p = std::to_chars(plain, plain + sizeof plain, shown, std::chars_format::fixed);
    QString text = QString::fromLatin1(plain, int(p.ptr - plain));
    // "0.5" becomes ".5" and "-0.5" becomes "-.5". A plain "0" has no point and stays as it is.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    // Any value that is not negative gets a leading blank, so 0 gives " 0" and 12 gives " 12".
    return shown < 0 ? text : QLatin1Char(' ') + text;
}
