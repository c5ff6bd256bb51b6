/*
 * Keeps a practice's state and its list of events consistent: captions and stable keys for states
 * and event kinds, the state each event leads to, and the check that decides whether an event may
 * be added. eventRefusal() is the gate a caller runs before withEvent(). withEvent() moves the
 * stored state by one stateAfter() step, while withoutLastEvent() replays every remaining event
 * from Preparation. A state set by hand therefore lasts through events that do not move the state,
 * but is lost on any removal. The key lookups scan the lists from practiceStates() and
 * eventKinds(), so a value missing from those lists can never be read back from its key.
 */
#include "core/register/practicerecord.h"

namespace {

// Used in the Italian messages only; 12 March 2026 reads "12/03/2026".
QString dateText(QDate date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The events that wait for a reply: a request for documents, a notice of refusal.
bool opensAReply(EventKind kind) {
    return kind == EventKind::DocumentsRequest || kind == EventKind::RefusalNotice;
}

// The kinds that make sense only after a filing. Filing itself, the works events, the test
// certificate and notes are not among them, so they can be recorded on a practice that was never
// filed.
bool needsFiling(EventKind kind) {
    switch (kind) {
    case EventKind::DocumentsRequest:
    case EventKind::DocumentsSent:
    case EventKind::RefusalNotice:
    case EventKind::Authorisation:
    case EventKind::Refusal:
        return true;
    default:
        return false;
    }
}

// Exactly the kinds that stateAfter() moves to a new state. eventRefusal() keeps their dates from
// going backwards.
bool movesState(EventKind kind) {
    return kind == EventKind::Filing || needsFiling(kind);
}

// Whether a request or a notice still waits for its reply.
bool replyAwaited(const PracticeRecord& record) {
    // Walks back from the newest event, and the first reply or opener met decides. A reply
    // therefore answers every earlier request or notice at once. With request, reply, notice, the
    // notice is met first, so the result is true.
    for (auto it = record.events.crbegin(); it != record.events.crend(); ++it) {
        if (it->kind == EventKind::DocumentsSent)
            return false;
        if (opensAReply(it->kind))
            return true;
    }
    return false;
}

// Empty when the term is acceptable. A request with a due date is checked against its own date;
// every other case must give termDays in range, so a notice with termDays 0 is refused.
QString termRefusal(const PracticeEvent& event) {
    const QString outOfRange = QStringLiteral("Il termine deve essere compreso tra %1 e %2 giorni.")
                                   .arg(MinTermDays)
                                   .arg(MaxTermDays);
    // A request gives its term in days or as the date the office wrote.
    if (event.kind == EventKind::DocumentsRequest && !event.dueDate.isNull()) {
        if (event.termDays != 0)
            return QStringLiteral(
                "Indicare il termine in giorni oppure la data di scadenza, non entrambi.");
        if (!event.dueDate.isValid())
            return QStringLiteral("La data di scadenza non è valida.");
        if (event.dueDate <= event.date)
            return QStringLiteral("La data di scadenza deve seguire la data della richiesta.");
        // daysTo() counts whole days: a due date 365 days after the request passes, 366 is
        // refused.
        if (event.date.daysTo(event.dueDate) > MaxTermDays)
            return outOfRange;
        return {};
    }
    // Covers notices and requests without a due date; 0, meaning no term given, fails the lower
    // bound.
    if (event.termDays < MinTermDays || event.termDays > MaxTermDays)
        return outOfRange;
    return {};
}

} // namespace

// Same order as the enum; stateFromKey() depends on every state being listed here.
const QList<PracticeState>& practiceStates() {
    static const QList<PracticeState> states{
        PracticeState::Preparation,
        PracticeState::Filed,
        PracticeState::DocumentsRequested,
        PracticeState::DocumentsSent,
        PracticeState::RefusalNotice,
        PracticeState::Authorised,
        PracticeState::Refused,
        PracticeState::Archived,
    };
    return states;
}

// The final return is reached only for a value outside the enum.
QString stateCaption(PracticeState state) {
    switch (state) {
    case PracticeState::Preparation:
        return QStringLiteral("In preparazione");
    case PracticeState::Filed:
        return QStringLiteral("Depositata");
    case PracticeState::DocumentsRequested:
        return QStringLiteral("Integrazioni richieste");
    case PracticeState::DocumentsSent:
        return QStringLiteral("Integrazioni inviate");
    case PracticeState::RefusalNotice:
        return QStringLiteral("Preavviso di diniego");
    case PracticeState::Authorised:
        return QStringLiteral("Autorizzata");
    case PracticeState::Refused:
        return QStringLiteral("Respinta");
    case PracticeState::Archived:
        return QStringLiteral("Archiviata");
    }
    return {};
}

// Stored in work files as the record's state. Renaming a key makes stateFromKey(), and so
// practiceRecordFromJson(), reject files already written.
QString stateKey(PracticeState state) {
    switch (state) {
    case PracticeState::Preparation:
        return QStringLiteral("preparation");
    case PracticeState::Filed:
        return QStringLiteral("filed");
    case PracticeState::DocumentsRequested:
        return QStringLiteral("documentsRequested");
    case PracticeState::DocumentsSent:
        return QStringLiteral("documentsSent");
    case PracticeState::RefusalNotice:
        return QStringLiteral("refusalNotice");
    case PracticeState::Authorised:
        return QStringLiteral("authorised");
    case PracticeState::Refused:
        return QStringLiteral("refused");
    case PracticeState::Archived:
        return QStringLiteral("archived");
    }
    return {};
}

// Exact, case-sensitive match: "Filed" matches nothing, only "filed" does.
std::optional<PracticeState> stateFromKey(QStringView key) {
    for (const PracticeState state : practiceStates())
        if (key == stateKey(state))
            return state;
    return std::nullopt;
}

// eventFromKey() finds only the kinds listed here.
const QList<EventKind>& eventKinds() {
    static const QList<EventKind> kinds{
        EventKind::Filing,        EventKind::DocumentsRequest, EventKind::DocumentsSent,
        EventKind::RefusalNotice, EventKind::Authorisation,    EventKind::Refusal,
        EventKind::WorksStart,    EventKind::WorksEnd,         EventKind::TestCertificateFiled,
        EventKind::Note,
    };
    return kinds;
}

QString eventCaption(EventKind kind) {
    switch (kind) {
    case EventKind::Filing:
        return QStringLiteral("Deposito");
    case EventKind::DocumentsRequest:
        return QStringLiteral("Richiesta di integrazioni");
    case EventKind::DocumentsSent:
        return QStringLiteral("Integrazioni inviate");
    case EventKind::RefusalNotice:
        return QStringLiteral("Preavviso di diniego");
    case EventKind::Authorisation:
        return QStringLiteral("Autorizzazione");
    case EventKind::Refusal:
        return QStringLiteral("Diniego");
    case EventKind::WorksStart:
        return QStringLiteral("Inizio lavori");
    case EventKind::WorksEnd:
        return QStringLiteral("Fine lavori");
    case EventKind::TestCertificateFiled:
        return QStringLiteral("Deposito collaudo");
    case EventKind::Note:
        return QStringLiteral("Nota");
    }
    return {};
}

// Written as the "kind" member of each stored event; the same rule about renaming holds as for
// state keys.
QString eventKey(EventKind kind) {
    switch (kind) {
    case EventKind::Filing:
        return QStringLiteral("filing");
    case EventKind::DocumentsRequest:
        return QStringLiteral("documentsRequest");
    case EventKind::DocumentsSent:
        return QStringLiteral("documentsSent");
    case EventKind::RefusalNotice:
        return QStringLiteral("refusalNotice");
    case EventKind::Authorisation:
        return QStringLiteral("authorisation");
    case EventKind::Refusal:
        return QStringLiteral("refusal");
    case EventKind::WorksStart:
        return QStringLiteral("worksStart");
    case EventKind::WorksEnd:
        return QStringLiteral("worksEnd");
    case EventKind::TestCertificateFiled:
        return QStringLiteral("testCertificateFiled");
    case EventKind::Note:
        return QStringLiteral("note");
    }
    return {};
}

std::optional<EventKind> eventFromKey(QStringView key) {
    for (const EventKind kind : eventKinds())
        if (key == eventKey(kind))
            return kind;
    return std::nullopt;
}

// Only requests and notices of refusal carry a term.
bool eventHasTerm(EventKind kind) {
    return opensAReply(kind);
}

// The event's own kind decides, whatever the state before was. `before` comes back only for works,
// the test certificate and notes, so a note after an authorisation leaves Authorised. No event
// leads to Archived; that state is reached only when it is already stored.
PracticeState stateAfter(PracticeState before, const PracticeEvent& event) {
    switch (event.kind) {
    case EventKind::Filing:
        return PracticeState::Filed;
    case EventKind::DocumentsRequest:
        return PracticeState::DocumentsRequested;
    case EventKind::DocumentsSent:
        return PracticeState::DocumentsSent;
    case EventKind::RefusalNotice:
        return PracticeState::RefusalNotice;
    case EventKind::Authorisation:
        return PracticeState::Authorised;
    case EventKind::Refusal:
        return PracticeState::Refused;
    case EventKind::WorksStart:
    case EventKind::WorksEnd:
    case EventKind::TestCertificateFiled:
    case EventKind::Note:
        break;
    }
    return before;
}

// An empty list gives Preparation.
PracticeState stateAfterEvents(const QList<PracticeEvent>& events) {
    PracticeState state = PracticeState::Preparation;
    for (const PracticeEvent& event : events)
        state = stateAfter(state, event);
    return state;
}

// Works on a copy and does not check the event; any event is appended.
PracticeRecord withEvent(PracticeRecord record, const PracticeEvent& event) {
    record.state = stateAfter(record.state, event);
    record.events.append(event);
    return record;
}

// On an empty record the state is still recomputed, so it falls back to Preparation.
PracticeRecord withoutLastEvent(PracticeRecord record) {
    if (!record.events.isEmpty())
        record.events.removeLast();
    record.state = stateAfterEvents(record.events);
    return record;
}

// The first one in list order. eventRefusal() refuses a second filing, so records built through it
// hold at most one.
std::optional<PracticeEvent> filingOf(const PracticeRecord& record) {
    for (const PracticeEvent& event : record.events)
        if (event.kind == EventKind::Filing)
            return event;
    return std::nullopt;
}

// Checks run in order and the first failure is returned. With today 2026-03-12, an event dated
// 2027-03-12 passes and one dated 2027-03-13 is refused.
QString eventRefusal(const PracticeRecord& record, const PracticeEvent& event, QDate today) {
    if (!event.date.isValid())
        return QStringLiteral("La data dell'evento non è valida.");
    if (event.date > today.addYears(1))
        return QStringLiteral("La data dell'evento (%1) è oltre un anno dopo la data di oggi.")
            .arg(dateText(event.date));
    // The term is checked before anything that depends on the record, so a bad term is reported
    // even on a practice not yet filed.
    if (eventHasTerm(event.kind))
        if (const QString refusal = termRefusal(event); !refusal.isEmpty())
            return refusal;

    const std::optional<PracticeEvent> filing = filingOf(record);
    if (event.kind == EventKind::Filing && filing)
        return QStringLiteral("Il deposito della pratica è già registrato (%1).")
            .arg(dateText(filing->date));
    if (needsFiling(event.kind) && !filing)
        return QStringLiteral("Prima di questo evento occorre registrare il deposito della "
                              "pratica.");
    // Notes may carry any date. Every other kind, including works events, may not come before the
    // filing.
    if (filing && event.kind != EventKind::Note && event.date < filing->date)
        return QStringLiteral("La data dell'evento precede il deposito della pratica (%1).")
            .arg(dateText(filing->date));
    // The terms are counted from the events in the order they were added:
    // a step of the procedure cannot come before the one it follows.
    if (movesState(event.kind)) {
        // Compares only with the latest state-moving event in list order, and equal dates pass.
        // With a filing on 1 March and a request on 10 March, a reply dated 5 March is refused. A
        // works event dated 5 March is not checked here, since it does not move the state.
        for (auto it = record.events.crbegin(); it != record.events.crend(); ++it) {
            if (!movesState(it->kind))
                continue;
            if (event.date < it->date)
                return QStringLiteral("La data dell'evento precede quella dell'ultimo passaggio "
                                      "registrato (%1, %2).")
                    .arg(eventCaption(it->kind), dateText(it->date));
            break;
        }
    }
    // A second reply in a row is refused, because the latest opener has already been answered.
    if (event.kind == EventKind::DocumentsSent && !replyAwaited(record))
        return QStringLiteral("Nessuna richiesta di integrazioni o preavviso di diniego attende "
                              "risposta.");
    return {};
}
