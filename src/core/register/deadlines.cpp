/*
 * Works out which terms of a register practice are still open on a given day. pendingDeadlines
 * replays the practice's events in order to track the office's decision term. The term starts at
 * filing, is suspended by a documents request or a refusal notice after subtracting the days
 * already used, and restarts from the date the documents are sent; termEnd and workingDayFrom
 * supply the calendar dates. The result holds the pending reply date and/or the decision date,
 * sorted, each with its days from today, and nextDeadline takes the earliest.
 */
#include "core/register/deadlines.h"

#include "core/register/workingdays.h"

#include <algorithm>

namespace {

// A practice in any of these states has no open terms.
bool closed(PracticeState state) {
    return state == PracticeState::Authorised || state == PracticeState::Refused ||
           state == PracticeState::Archived;
}

QDate replyDue(const PracticeEvent& event) {
    if (event.termDays == 0 && event.dueDate.isValid())
        return workingDayFrom(event.dueDate);
    return termEnd(event.date, event.termDays);
}

} // namespace

QString deadlineCaption(DeadlineKind kind) {
    switch (kind) {
    case DeadlineKind::Decision:
        return QStringLiteral("Decisione dell'ufficio");
    case DeadlineKind::DocumentsReply:
        return QStringLiteral("Risposta alle integrazioni");
    case DeadlineKind::RefusalAnswer:
        return QStringLiteral("Risposta al preavviso di diniego");
    }
    return {};
}

QList<Deadline> pendingDeadlines(const PracticeRecord& record, const DeadlineSettings& settings,
                                 QDate today) {
    if (closed(record.state))
        return {};

    // The decision term: from where it runs, how many days are left, and
    // whether it is suspended by a request or notice waiting for its reply.
    bool filed = false;
    QDate runningFrom;
    int daysLeft = settings.decisionDays;
    bool runOut = false;
    const PracticeEvent* awaitingReply = nullptr;
    for (const PracticeEvent& event : record.events) {
        switch (event.kind) {
        case EventKind::Filing:
            filed = true;
            runningFrom = event.date;
            break;
        case EventKind::DocumentsRequest:
        case EventKind::RefusalNotice:
            // Only the first suspension counts. A request that arrives while another still awaits
            // its reply, or after the term ran out, leaves daysLeft unchanged.
            if (filed && !awaitingReply && !runOut) {
                // Still in force on its last day, whichever day that moved to.
                if (event.date > termEnd(runningFrom, daysLeft))
                    runOut = true;
                else
                    daysLeft = std::max(0, daysLeft - int(runningFrom.daysTo(event.date)));
            }
            awaitingReply = &event;
            break;
        case EventKind::DocumentsSent:
            if (awaitingReply && !runOut)
                runningFrom = event.date;
            awaitingReply = nullptr;
            break;
        case EventKind::Authorisation:
        case EventKind::Refusal:
            return {};
        default:
            break;
        }
    }
    if (!filed)
        return {};

    QList<Deadline> deadlines;
    const auto add = [&](DeadlineKind kind, QDate date) {
        // A negative day count means the date is already past.
        deadlines.append({kind, date, int(today.daysTo(date))});
    };
    if (awaitingReply)
        add(awaitingReply->kind == EventKind::RefusalNotice ? DeadlineKind::RefusalAnswer
                                                            : DeadlineKind::DocumentsReply,
            replyDue(*awaitingReply));
    // While a reply is awaited within the term, the decision term is suspended and gets no date.
    // Once the term has run out, its original end is shown, because runningFrom and daysLeft were
    // left unchanged.
    if (runOut || !awaitingReply)
        add(DeadlineKind::Decision, termEnd(runningFrom, daysLeft));
    std::stable_sort(deadlines.begin(), deadlines.end(),
                     [](const Deadline& a, const Deadline& b) { return a.date < b.date; });
    return deadlines;
}

std::optional<Deadline> nextDeadline(const PracticeRecord& record, const DeadlineSettings& settings,
                                     QDate today) {
    const QList<Deadline> deadlines = pendingDeadlines(record, settings, today);
    if (deadlines.isEmpty())
        return std::nullopt;
    return deadlines.first();
}
