#pragma once

#include "core/register/practicerecord.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct DeadlineSettings {
    // The days the office has to decide on a filed practice.
    int decisionDays = 60;
};

enum class DeadlineKind {
    Decision,       // the office decides on the practice
    DocumentsReply, // the technician sends the documents requested
    RefusalAnswer,  // the technician answers a notice of refusal
};

// What a deadline is, as the user reads it.
QString deadlineCaption(DeadlineKind kind);

struct Deadline {
    DeadlineKind kind = DeadlineKind::Decision;
    QDate date;
    int daysLeft = 0; // from today; negative once the date has passed

    QString caption() const { return deadlineCaption(kind); }

    friend bool operator==(const Deadline&, const Deadline&) = default;
};

// The deadlines of the practice that are not met yet, earliest first.
//
// Every term is counted with termEnd(): from the day after its start, moved
// to the next working day when it ends on a day the office is closed. A due
// date the office gave is moved the same way.
//
// The decision term runs from the filing. A request for documents or a
// notice of refusal suspends it; the reply sent makes it run again, from the
// day of the reply, for the days that were left when it was suspended. A
// term that ran out before the suspension stays run out.
//
// A request waits for its reply until the next "Integrazioni inviate", which
// also answers a notice of refusal; only the latest request or notice can be
// waiting. Nothing is pending before the filing, nor once the practice is
// authorised, refused or archived.
QList<Deadline> pendingDeadlines(const PracticeRecord& record, const DeadlineSettings& settings,
                                 QDate today);
// The earliest of them, if any.
std::optional<Deadline> nextDeadline(const PracticeRecord& record, const DeadlineSettings& settings,
                                     QDate today);
