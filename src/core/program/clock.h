#pragma once

#include <QDate>

#include <optional>

// Today's date as the program sees it: the system date, unless a fixed date has
// been set (tests do, so that a window that shows today's date can be checked).
QDate today();

// Fixes the date that today() gives; an empty optional returns to the system date.
void setFixedToday(std::optional<QDate> date);

// Fixes today() for the life of the object and then restores what was there.
class FixedToday {
public:
    explicit FixedToday(QDate date);
    ~FixedToday();
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;

private:
    std::optional<QDate> m_previous;
};
