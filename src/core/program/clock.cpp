/*
 * Keeps an optional fixed date in a function-local static that today() prefers over the system
 * date; each FixedToday restores the value it found, so nested ones unwind in order.
 */
#include "core/program/clock.h"

namespace {

std::optional<QDate>& fixedDate() {
    static std::optional<QDate> date;
    return date;
}

} // namespace

QDate today() {
    return fixedDate().value_or(QDate::currentDate());
}

void setFixedToday(std::optional<QDate> date) {
    fixedDate() = date;
}

FixedToday::FixedToday(QDate date)
    : m_previous(fixedDate()) {
    setFixedToday(date);
}

FixedToday::~FixedToday() {
    setFixedToday(m_previous);
}
