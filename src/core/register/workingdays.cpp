/*
 * Counts office terms on the Italian national calendar: a working day falls Monday to Friday and
 * is neither a fixed holiday nor Easter Sunday or Monday, and a term that ends on any other day is
 * pushed forward to the next working one.
 */
#include "core/register/workingdays.h"

QDate easterSunday(int year) {
    // The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool isPublicHoliday(QDate date) {
    if (!date.isValid())
        return false;
    struct DayOfYear {
        int month;
        int day;
    };
    static constexpr DayOfYear FixedHolidays[] = {
        {1, 1}, {1, 6}, {4, 25}, {5, 1}, {6, 2}, {8, 15}, {11, 1}, {12, 8}, {12, 25}, {12, 26},
    };
    for (const DayOfYear holiday : FixedHolidays)
        if (date.month() == holiday.month && date.day() == holiday.day)
            return true;
    const QDate easter = easterSunday(date.year());
    return date == easter || date == easter.addDays(1);
}

// dayOfWeek runs from 1 for Monday to 7 for Sunday, so "below Saturday" keeps Monday to Friday; an
// invalid date is never a working day.
bool isWorkingDay(QDate date) {
    return date.isValid() && date.dayOfWeek() < Qt::Saturday && !isPublicHoliday(date);
}

QDate workingDayFrom(QDate date) {
    if (!date.isValid())
        return date;
    while (!isWorkingDay(date))
        date = date.addDays(1);
    return date;
}

// A term of 8 days from a Friday lands on the next Saturday and moves to the Monday, or later when
// that Monday is a holiday; an invalid start gives an invalid end.
QDate termEnd(QDate start, int days) {
    return workingDayFrom(start.addDays(days));
}
