#pragma once

#include <QString>
#include <QStringView>

// The one rule by which the program reads a number typed into a text field
// and writes a number back into one. Every window and setting that turns text
// into numbers (fees, volumes, print settings) goes through here, so that they
// all agree on what "1 500" or "5.000" is worth.

// The value of a text: the number it begins with. Blanks, tabs and line feeds
// are skipped wherever they stand ("1 500" is 1500); an optional sign may
// lead; a period is the decimal point; an exponent (E or D, optionally
// signed) is taken when digits follow it. Reading stops at the first
// character that cannot continue the number, so a comma ends it ("1,5" is 1)
// and a second period too ("5.000" is 5, "1.2.3" is 1.2). A text that does
// not begin with a number is worth 0, as is a number too large to hold.
double numericValue(QStringView text);

// The integer part, towards minus infinity, of numericValue(): 12.7 gives 12,
// -3.5 gives -4. Values beyond the range of int are clamped to it.
int wholeNumberValue(QStringView text);

// A number written back into a field: plain decimal with a period, no zero
// before the point below 1 (".5", "-.5"), one leading blank when the value is
// not negative (" 12", " 0"), fifteen significant digits at most so that
// 0.1 + 0.2 reads " .3".
QString numberText(double value);
