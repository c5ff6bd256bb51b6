#pragma once

#include "core/register/deadlines.h"
#include "core/register/practicerecord.h"
#include "core/register/registerscan.h"

#include <QDate>
#include <QString>
#include <QStringList>

// How the practice register and the state of a practice read on screen and
// in the exported table.

QString registerDateText(QDate date);

// "12 giorni", "1 giorno", "scade oggi", "scaduta da 3 giorni".
QString daysLeftText(int daysLeft);
// Within a week, or past: the deadline wants attention.
inline constexpr int DeadlineWarningDays = 7;
inline bool deadlineIsNear(int daysLeft) {
    return daysLeft <= DeadlineWarningDays;
}
// "Risposta alle integrazioni: 04/05/2026 (24 giorni)".
QString deadlineText(const Deadline& deadline);

// What an event records besides its kind and date, in one line:
// "Protocollo PG/2026/12 — Ufficio Genio Civile di Salerno".
QString eventDetails(const PracticeEvent& event);

// The register's columns, in order.
enum class RegisterColumn {
    Comune,
    Clients,
    Works,
    State,
    FilingDate,
    Protocol,
    NextDeadline,
    DaysLeft,
};
inline constexpr int RegisterColumnCount = 8;
const QStringList& registerHeaders();

// The texts of a row, one per column. A file that could not be read shows its
// name where the municipality goes and the reason where the works go.
QStringList registerCells(const RegisterRow& row);
