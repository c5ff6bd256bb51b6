/*
 * Turns a PracticeRecord into a JSON object and back, using the stable state and event keys.
 * Writing stores each event's kind and date, the texts its kind keeps according to EventTexts, and
 * its term as termDays or dueDate. Reading applies the same table and accepts an event only when
 * every key its kind uses holds what writing would put there. A single bad event rejects the whole
 * record. The stored state is taken as given, not recomputed from the events.
 */
#include "core/register/practicerecord.h"

#include "core/program/formfields.h"

#include <QJsonArray>

#include <cmath>

namespace {

const QString StateKey = QStringLiteral("state");
const QString EventsKey = QStringLiteral("events");
const QString KindKey = QStringLiteral("kind");
const QString DateKey = QStringLiteral("date");
const QString ProtocolKey = QStringLiteral("protocol");
const QString OfficeKey = QStringLiteral("office");
const QString NumberKey = QStringLiteral("number");
const QString TermDaysKey = QStringLiteral("termDays");
const QString DueDateKey = QStringLiteral("dueDate");
const QString TextKey = QStringLiteral("text");

// The texts each kind of event keeps, by key.
struct EventText {
    EventKind kind;
    const QString* key;
    QString PracticeEvent::*member;
};
// Shared by writing and reading, so both handle the same members for each kind; a kind may have
// several rows, as Filing does. Kinds with no row keep no text, and a row added here is handled on
// both sides.
const EventText EventTexts[] = {
    {EventKind::Filing, &ProtocolKey, &PracticeEvent::protocol},
    {EventKind::Filing, &OfficeKey, &PracticeEvent::office},
    {EventKind::DocumentsSent, &ProtocolKey, &PracticeEvent::protocol},
    {EventKind::Authorisation, &NumberKey, &PracticeEvent::number},
    {EventKind::Note, &TextKey, &PracticeEvent::text},
};

// Qt::ISODate writes yyyy-MM-dd.
QString dateToJson(QDate date) {
    return date.toString(Qt::ISODate);
}

// A date as the program writes it, "2026-03-12", and nothing else.
std::optional<QDate> dateFromJson(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Any text that parses but does not come back identical from dateToJson() is refused, so only
    // the written form passes.
    if (!date.isValid() || dateToJson(date) != text)
        return std::nullopt;
    return date;
}

// JSON numbers arrive as doubles: 30.0 gives 30, while 30.5, 0 or the string "30" give nothing.
std::optional<int> termFromJson(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double days = value.toDouble();
    if (days != std::floor(days) || days < MinTermDays || days > MaxTermDays)
        return std::nullopt;
    return int(days);
}

QJsonObject eventToJson(const PracticeEvent& event) {
    QJsonObject object{{KindKey, eventKey(event.kind)}, {DateKey, dateToJson(event.date)}};
    for (const EventText& text : EventTexts)
        if (text.kind == event.kind)
            object.insert(*text.key, event.*text.member);
    // A term in days is written when set; a request without one is written with its due date
    // instead.
    if (eventHasTerm(event.kind)) {
        if (event.termDays != 0)
            object.insert(TermDaysKey, event.termDays);
        else if (event.kind == EventKind::DocumentsRequest)
            object.insert(DueDateKey, dateToJson(event.dueDate));
    }
    return object;
}

// Keys a kind does not use are ignored, as unknown keys are everywhere in a
// work file; a key it uses must hold what the program writes there.
std::optional<PracticeEvent> eventFromJson(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    // A missing or non-string kind becomes an empty string, which matches no event key.
    const std::optional<EventKind> kind = eventFromKey(object.value(KindKey).toString());
    const std::optional<QDate> date = dateFromJson(object.value(DateKey));
    if (!kind || !date)
        return std::nullopt;
    PracticeEvent event;
    event.kind = *kind;
    event.date = *date;
    for (const EventText& text : EventTexts) {
        if (text.kind != event.kind)
            continue;
        const QJsonValue stored = object.value(*text.key);
        // A missing text key leaves the member empty. A key that is present must be a string that
        // isTypedText() accepts.
        if (stored.isUndefined())
            continue;
        if (!stored.isString() || !isTypedText(stored.toString()))
            return std::nullopt;
        event.*text.member = stored.toString();
    }
    if (eventHasTerm(event.kind)) {
        const QJsonValue days = object.value(TermDaysKey);
        const QJsonValue due = event.kind == EventKind::DocumentsRequest
                                   ? object.value(DueDateKey)
                                   : QJsonValue(QJsonValue::Undefined);
        // A term is given one way: in days or, for a request, as a date.
        if (days.isUndefined() == due.isUndefined())
            return std::nullopt;
        if (!days.isUndefined()) {
            const std::optional<int> term = termFromJson(days);
            if (!term)
                return std::nullopt;
            event.termDays = *term;
        } else {
            const std::optional<QDate> dueDate = dateFromJson(due);
            // The due date must follow the event's own date, as termRefusal() requires.
            if (!dueDate || *dueDate <= event.date)
                return std::nullopt;
            event.dueDate = *dueDate;
        }
    }
    return event;
}

} // namespace

QJsonObject practiceRecordToJson(const PracticeRecord& record) {
    QJsonArray events;
    for (const PracticeEvent& event : record.events)
        events.append(eventToJson(event));
    return {{StateKey, stateKey(record.state)}, {EventsKey, events}};
}

std::optional<PracticeRecord> practiceRecordFromJson(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    // A missing state key gives an empty key, which stateFromKey() rejects.
    const std::optional<PracticeState> state = stateFromKey(object.value(StateKey).toString());
    if (!state)
        return std::nullopt;
    PracticeRecord record{*state, {}};
    const QJsonValue events = object.value(EventsKey);
    // A missing events key reads as a record with no events; any value other than an array is
    // refused.
    if (events.isUndefined())
        return record;
    if (!events.isArray())
        return std::nullopt;
    for (const QJsonValue& stored : events.toArray()) {
        std::optional<PracticeEvent> event = eventFromJson(stored);
        if (!event)
            return std::nullopt;
        record.events.append(std::move(*event));
    }
    return record;
}
