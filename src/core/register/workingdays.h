#pragma once

#include <QDate>

// The calendar of an Italian public office, for counting terms.
//
// Public holidays are the national ones, the same every year: 1 and 6
// January, Easter Sunday and Monday, 25 April, 1 May, 2 June, 15 August,
// 1 November, 8 December, 25 and 26 December. The feast of a town's patron
// saint is not counted: it differs from office to office.

// Easter Sunday of a year of the Gregorian calendar.
QDate easterSunday(int year);

bool isPublicHoliday(QDate date);
// Neither a Saturday, a Sunday nor a public holiday.
bool isWorkingDay(QDate date);

// The last day of a term of `days` days that starts on `start`: the day of
// the start is not counted, and a term that would end on a day the office is
// closed (a Saturday, a Sunday, a public holiday) ends on the next working
// day, as the civil procedure counts terms since 2006.
QDate termEnd(QDate start, int days);
// The date itself when it is a working day, else the next working day.
QDate workingDayFrom(QDate date);
