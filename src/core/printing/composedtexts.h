#pragma once

#include <QString>

#include <optional>

// Texts that several layouts compose the same way from stored fields. The
// parts are taken as stored: no blanks are trimmed from them.

// Title, blank, surname, blank, name; an empty title leaves a leading blank.
QString titledName(const QString& title, const QString& surname, const QString& name);

// Surname, blank, name.
QString clientName(const QString& surname, const QString& name);

// The city, followed at once by "(province)" when the province holds more
// than blanks: "Napoli(NA)".
QString cityWithProvince(const QString& city, const QString& province);

// Day, month and year joined by dashes: "05-03-2009". A date of which no
// part holds more than blanks does not exist and gives the empty text: two
// dashes on a form would read as a date someone left out.
QString dashedDate(const QString& day, const QString& month, const QString& year);

// The date of the work, printed only when "Indicare la data" is ticked:
// its dashed date then, nothing otherwise.
std::optional<QString> workDate(const QString& day, const QString& month, const QString& year,
                                bool dateTicked);

// A count printed as a whole number without blanks or sign.
QString countText(int count);
