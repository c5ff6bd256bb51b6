#pragma once

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// Where a practice stands with the office, in the order a practice usually
// goes through them.
enum class PracticeState {
    Preparation,        // "In preparazione"
    Filed,              // "Depositata"
    DocumentsRequested, // "Integrazioni richieste"
    DocumentsSent,      // "Integrazioni inviate"
    RefusalNotice,      // "Preavviso di diniego"
    Authorised,         // "Autorizzata"
    Refused,            // "Respinta"
    Archived,           // "Archiviata"
};

// Every state, in order.
const QList<PracticeState>& practiceStates();
// The state as the user reads it.
QString stateCaption(PracticeState state);
// The state as a work file stores it: ASCII that never changes.
QString stateKey(PracticeState state);
std::optional<PracticeState> stateFromKey(QStringView key);

// What can happen to a filed practice.
enum class EventKind {
    Filing,               // "Deposito"
    DocumentsRequest,     // "Richiesta di integrazioni"
    DocumentsSent,        // "Integrazioni inviate"
    RefusalNotice,        // "Preavviso di diniego"
    Authorisation,        // "Autorizzazione"
    Refusal,              // "Diniego"
    WorksStart,           // "Inizio lavori"
    WorksEnd,             // "Fine lavori"
    TestCertificateFiled, // "Deposito collaudo"
    Note,                 // "Nota"
};

const QList<EventKind>& eventKinds();
QString eventCaption(EventKind kind);
QString eventKey(EventKind kind);
std::optional<EventKind> eventFromKey(QStringView key);

// One event of a practice. Every event has its date; the other members are
// used by some kinds only and stay empty for the others:
//   Filing            protocol, office
//   DocumentsRequest  termDays, or dueDate when the office gave a date
//   DocumentsSent     protocol
//   RefusalNotice     termDays
//   Authorisation     number
//   Note              text
struct PracticeEvent {
    EventKind kind = EventKind::Note;
    QDate date;
    QString protocol;
    QString office;
    QString number;
    int termDays = 0; // 0 when the kind has no term or the term is a due date
    QDate dueDate;
    QString text;

    friend bool operator==(const PracticeEvent&, const PracticeEvent&) = default;
};

// Whether the kind of event gives a term in days (a request may give a due
// date instead).
bool eventHasTerm(EventKind kind);

// A practice's own record: where it stands and what happened to it, in the
// order the events were added.
struct PracticeRecord {
    PracticeState state = PracticeState::Preparation;
    QList<PracticeEvent> events;

    // A record that says nothing: a work that never had one keeps none.
    bool isEmpty() const { return state == PracticeState::Preparation && events.isEmpty(); }

    friend bool operator==(const PracticeRecord&, const PracticeRecord&) = default;
};

// The state an event moves the practice to: filing, request, reply, notice,
// authorisation and refusal each have their state; the other events leave it.
PracticeState stateAfter(PracticeState before, const PracticeEvent& event);
// The state the events lead to from a practice in preparation.
PracticeState stateAfterEvents(const QList<PracticeEvent>& events);

// The record with the event added and the state moved on. Check the event
// with eventRefusal() first.
PracticeRecord withEvent(PracticeRecord record, const PracticeEvent& event);
// The record without its last event, its state recomputed from the events
// that are left: a state set by hand is not kept.
PracticeRecord withoutLastEvent(PracticeRecord record);

// The filing event, if the practice has one.
std::optional<PracticeEvent> filingOf(const PracticeRecord& record);

// Why the event cannot be added to the record, in one Italian line; empty
// when it can. `today` bounds how far ahead a date may be.
QString eventRefusal(const PracticeRecord& record, const PracticeEvent& event, QDate today);

// Terms are whole days, from one to a year.
inline constexpr int MinTermDays = 1;
inline constexpr int MaxTermDays = 365;

// The record as a work file stores it, and back. Reading gives nothing when
// the value is not a record the program could have written: wrong types, an
// unknown state or event, a date that is no date, a term out of range. A
// record whose every event eventRefusal() accepted is always read back whole.
QJsonObject practiceRecordToJson(const PracticeRecord& record);
std::optional<PracticeRecord> practiceRecordFromJson(const QJsonValue& value);
