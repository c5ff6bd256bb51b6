/*
 * Checks the practice record of a work without any window. It covers the captions and keys of
 * states and events, how each event moves the state, undo, the rules eventRefusal applies to a new
 * event, how the record is written into a work file and read back, and how a variant work is
 * prepared from an authorised practice. The helpers in the unnamed namespace build events and
 * whole records through withEvent, so each record under test is one the program could build
 * itself. Each check of eventRefusal in this file passes the fixed today 2026-04-10, so the date
 * limits give the same answer on any day the tests run.
 */
#include "core/program/windowcatalog.h"
#include "core/register/practicerecord.h"
#include "core/register/variantwork.h"
#include "core/work/workfile.h"
#include "forms/forms.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Parses a yyyy-MM-dd text. An empty or malformed text gives an invalid QDate, which the "no date"
// row relies on.
QDate day(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Builds an event with just its kind and date. Requests and refusal notices get a 30-day term
// because a notice read from a file without a term is refused (see the "notice without a term"
// row). A caller that wants a due date instead must set termDays back to 0.
PracticeEvent eventOn(EventKind kind, const char* date) {
    PracticeEvent e;
    e.kind = kind;
    e.date = day(date);
    if (kind == EventKind::DocumentsRequest || kind == EventKind::RefusalNotice)
        e.termDays = 30;
    return e;
}

// A filing with both protocol and office filled in, so the written form of a filing carries each
// of its text fields.
PracticeEvent filing(const char* date) {
    PracticeEvent e = eventOn(EventKind::Filing, date);
    e.protocol = u"PG/2026/0012345"_s;
    e.office = u"Genio Civile di Salerno"_s;
    return e;
}

// A practice that went through every kind of event, each with its data.
PracticeRecord fullRecord() {
    PracticeRecord record;
    // Starts with a note dated before the filing, which the record accepts for notes.
    record = withEvent(record, eventOn(EventKind::Note, "2026-02-20"));
    // The text holds a newline and a tab, so the round trip proves they survive writing and
    // reading; an escape character in a note instead makes the file damaged.
    record.events.last().text = u"Chiamare l'ufficio:\nchiedere di\tRossi"_s;
    record = withEvent(record, filing("2026-03-12"));
    PracticeEvent request = eventOn(EventKind::DocumentsRequest, "2026-04-01");
    // The request gives a due date instead of a term. eventOn set 30 days, and a request with both
    // is refused.
    request.termDays = 0;
    request.dueDate = day("2026-04-30");
    record = withEvent(record, request);
    PracticeEvent sent = eventOn(EventKind::DocumentsSent, "2026-04-20");
    sent.protocol = u"PG/2026/0019999"_s;
    record = withEvent(record, sent);
    // The refusal notice keeps the 30-day term from eventOn, so the record has one deadline given
    // in each of the two ways.
    record = withEvent(record, eventOn(EventKind::RefusalNotice, "2026-05-04"));
    // A reply to the notice. The earlier request already has its reply, so this one is accepted
    // only because the notice is pending.
    record = withEvent(record, eventOn(EventKind::DocumentsSent, "2026-05-10"));
    PracticeEvent authorisation = eventOn(EventKind::Authorisation, "2026-05-20");
    authorisation.number = u"1234/SA"_s;
    record = withEvent(record, authorisation);
    record = withEvent(record, eventOn(EventKind::WorksStart, "2026-06-01"));
    // The last two events fall in 2027, but within a year of the fixed today 2026-04-10 that
    // undoRemovesTheLastEvent passes when it checks each event.
    record = withEvent(record, eventOn(EventKind::WorksEnd, "2027-01-15"));
    record = withEvent(record, eventOn(EventKind::TestCertificateFiled, "2027-02-01"));
    return record;
}

// Wraps a practice block in a minimal work with no windows, so when reading fails the cause can
// only be the block.
QByteArray workWithPractice(const QByteArray& practice) {
    return R"({"format": "pratelia-lavoro", "version": 1, "windows": {}, "practice": )" + practice +
           "}";
}

// A work as the program saved it before works had a record.
QByteArray workSavedEarlier() {
    // PRATELIA_SOURCE_DIR names the source tree. If the file cannot be opened the result is empty,
    // and the first check of aWorkWithoutARecordKeepsItsBytes fails.
    QFile file(QStringLiteral(PRATELIA_SOURCE_DIR "/tests/register/works/saved-earlier.pratelia"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows, and its
// namesake runs once per row.
class TestPracticeRecord : public QObject {
    Q_OBJECT
private slots:
    void captionsAndKeys();
    void eventsMoveTheState_data();
    void eventsMoveTheState();
    void undoRemovesTheLastEvent();
    void refusedEvents_data();
    void refusedEvents();
    void acceptedEvents_data();
    void acceptedEvents();
    void recordRoundTripsThroughTheWork();
    void aWorkWithoutARecordKeepsItsBytes();
    void damagedRecordsRefuseTheWork_data();
    void damagedRecordsRefuseTheWork();
    void aVariantCarriesTheAuthorisations_data();
    void aVariantCarriesTheAuthorisations();
};

// Checks that practiceStates lists eight states in the order of the captions below, that each key
// reads back to its state, and that no two keys are equal.
void TestPracticeRecord::captionsAndKeys() {
    const QStringList captions{
        u"In preparazione"_s,
        u"Depositata"_s,
        u"Integrazioni richieste"_s,
        u"Integrazioni inviate"_s,
        u"Preavviso di diniego"_s,
        u"Autorizzata"_s,
        u"Respinta"_s,
        u"Archiviata"_s,
    };
    QCOMPARE(practiceStates().size(), captions.size());
    QStringList keys;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const PracticeState state = practiceStates().at(i);
        QCOMPARE(stateCaption(state), captions.at(i));
        QCOMPARE(stateFromKey(stateKey(state)), state);
        keys << stateKey(state);
    }
    // Removing duplicates shrinks the list only if two states share a key.
    keys.removeDuplicates();
    QCOMPARE(keys.size(), captions.size());
    // Event kinds are checked for a non-empty caption and a key that reads back.
    for (const EventKind kind : eventKinds()) {
        QVERIFY(!eventCaption(kind).isEmpty());
        QCOMPARE(eventFromKey(eventKey(kind)), kind);
    }
    // A caption is not a key. The Italian word for filed reads as no state, the same rule that
    // makes the "unknown state" file row damaged.
    QVERIFY(!stateFromKey(u"Depositata"));
    QVERIFY(!eventFromKey(u""));
}

// Each row gives a state, an event kind and the state the event leads to. In the last five rows
// the event leaves the state as it was.
void TestPracticeRecord::eventsMoveTheState_data() {
    QTest::addColumn<PracticeState>("before");
    QTest::addColumn<EventKind>("kind");
    QTest::addColumn<PracticeState>("after");
    using S = PracticeState;
    using K = EventKind;
    QTest::newRow("filing") << S::Preparation << K::Filing << S::Filed;
    QTest::newRow("request") << S::Filed << K::DocumentsRequest << S::DocumentsRequested;
    QTest::newRow("reply") << S::DocumentsRequested << K::DocumentsSent << S::DocumentsSent;
    QTest::newRow("notice") << S::DocumentsSent << K::RefusalNotice << S::RefusalNotice;
    QTest::newRow("authorisation") << S::DocumentsSent << K::Authorisation << S::Authorised;
    QTest::newRow("refusal") << S::RefusalNotice << K::Refusal << S::Refused;
    QTest::newRow("works start") << S::Authorised << K::WorksStart << S::Authorised;
    QTest::newRow("works end") << S::Authorised << K::WorksEnd << S::Authorised;
    QTest::newRow("test certificate") << S::Authorised << K::TestCertificateFiled << S::Authorised;
    QTest::newRow("note while in preparation") << S::Preparation << K::Note << S::Preparation;
    QTest::newRow("note on an archived practice") << S::Archived << K::Note << S::Archived;
}

// Checks that the transition stateAfter and withEvent agree, and that withEvent appends the event
// and nothing else.
void TestPracticeRecord::eventsMoveTheState() {
    QFETCH(PracticeState, before);
    QFETCH(EventKind, kind);
    QFETCH(PracticeState, after);
    // Only the kind is set. An event with no date could not pass eventRefusal, so this shows that
    // withEvent moves the state without checking the event.
    PracticeEvent e;
    e.kind = kind;
    QCOMPARE(stateAfter(before, e), after);
    PracticeRecord record;
    record.state = before;
    const PracticeRecord added = withEvent(record, e);
    QCOMPARE(added.state, after);
    QCOMPARE(added.events, QList<PracticeEvent>{e});
}

void TestPracticeRecord::undoRemovesTheLastEvent() {
    // fullRecord ends in Authorised because works start, works end and the test certificate leave
    // Authorised as it is. stateAfterEvents, given only the list, must reach the same state.
    const PracticeRecord full = fullRecord();
    QCOMPARE(full.state, PracticeState::Authorised);
    QCOMPARE(stateAfterEvents(full.events), PracticeState::Authorised);

    // Undoing each event in turn goes back through every state it passed.
    PracticeRecord record;
    // steps keeps the record after each event, starting from the empty one, so each undo can be
    // compared with the record one event earlier.
    QList<PracticeRecord> steps{record};
    for (const PracticeEvent& e : full.events) {
        // Each event is one the program accepts, so the round trip below
        // covers what a user can store.
        QCOMPARE(eventRefusal(record, e, day("2026-04-10")), QString());
        steps << (record = withEvent(record, e));
    }
    // Stops at one element: the empty record at the front is what the last undo must give.
    while (steps.size() > 1) {
        steps.removeLast();
        record = withoutLastEvent(record);
        QCOMPARE(record, steps.last());
    }
    QVERIFY(record.isEmpty());
    // Undo on an empty record gives back the empty record rather than failing.
    QCOMPARE(withoutLastEvent(record), record);

    // A state set by hand does not survive an undo: the events decide.
    PracticeRecord archived = full;
    archived.state = PracticeState::Archived;
    // Undo keeps the nine remaining events and gives their state, Authorised, so the hand-set
    // Archived is lost.
    QCOMPARE(withoutLastEvent(archived).state, PracticeState::Authorised);
}

// Each row pairs a record, an event to add and the exact Italian message eventRefusal must return.
// Dates in the messages are written dd/MM/yyyy.
void TestPracticeRecord::refusedEvents_data() {
    QTest::addColumn<PracticeRecord>("record");
    QTest::addColumn<PracticeEvent>("added");
    QTest::addColumn<QString>("message");

    const PracticeRecord none;
    const PracticeRecord filed = withEvent(none, filing("2026-03-12"));
    const PracticeRecord requested =
        withEvent(filed, eventOn(EventKind::DocumentsRequest, "2026-04-01"));
    using K = EventKind;
    const QString beforeFiling =
        u"La data dell'evento precede il deposito della pratica (12/03/2026)."_s;
    const QString needsFiling =
        u"Prima di questo evento occorre registrare il deposito della pratica."_s;
    const QString termOutOfRange = u"Il termine deve essere compreso tra 1 e 365 giorni."_s;

    // eventOn with an empty date gives an invalid QDate.
    QTest::newRow("no date") << filed << eventOn(K::WorksStart, "")
                             << u"La data dell'evento non è valida."_s;
    // 2027-04-11 is one year and one day after today 2026-04-10. The accepted row "filing a year
    // ahead" uses 2027-04-10, so a date exactly one year ahead still passes.
    QTest::newRow("more than a year ahead")
        << filed << eventOn(K::WorksStart, "2027-04-11")
        << u"La data dell'evento (11/04/2027) è oltre un anno dopo la data di oggi."_s;
    // These five kinds need a filing in the record. The works events and notes are not among them.
    for (const K kind :
         {K::DocumentsRequest, K::DocumentsSent, K::RefusalNotice, K::Authorisation, K::Refusal})
        QTest::addRow("%s without a filing", qPrintable(eventKey(kind)))
            << none << eventOn(kind, "2026-04-01") << needsFiling;
    // 2026-03-11 is the day before the filing of 2026-03-12. The accepted WorksStart row on
    // 2026-03-12 shows that the filing day itself is allowed.
    for (const K kind : {K::DocumentsRequest, K::Authorisation, K::WorksStart, K::WorksEnd,
                         K::TestCertificateFiled})
        QTest::addRow("%s before the filing", qPrintable(eventKey(kind)))
            << filed << eventOn(kind, "2026-03-11") << beforeFiling;
    QTest::newRow("a second filing")
        << filed << filing("2026-04-01")
        << u"Il deposito della pratica è già registrato (12/03/2026)."_s;
    // An authorisation dated 2026-03-20 is after the filing but before the request of 2026-04-01.
    // The message names that last step by its caption and date.
    QTest::newRow("a step before the last one")
        << requested << eventOn(K::Authorisation, "2026-03-20")
        << u"La data dell'evento precede quella dell'ultimo passaggio registrato "
           u"(Richiesta di integrazioni, 01/04/2026)."_s;
    // A reply needs a pending request or refusal notice. The second-reply row shows that one reply
    // uses up the pending request.
    QTest::newRow("a reply nobody asked for")
        << filed << eventOn(K::DocumentsSent, "2026-04-01")
        << u"Nessuna richiesta di integrazioni o preavviso di diniego attende risposta."_s;
    QTest::newRow("a second reply")
        << withEvent(requested, eventOn(K::DocumentsSent, "2026-04-05"))
        << eventOn(K::DocumentsSent, "2026-04-06")
        << u"Nessuna richiesta di integrazioni o preavviso di diniego attende risposta."_s;

    // Zero, negative terms and anything above 365 are refused. The accepted rows use 1 and 365.
    for (const int days : {0, -5, 366, 1000}) {
        PracticeEvent request = eventOn(K::DocumentsRequest, "2026-04-01");
        request.termDays = days;
        PracticeEvent notice = eventOn(K::RefusalNotice, "2026-04-01");
        notice.termDays = days;
        QTest::addRow("request with a term of %d days", days) << filed << request << termOutOfRange;
        QTest::addRow("notice with a term of %d days", days) << filed << notice << termOutOfRange;
    }
    // eventOn already gave the request a 30-day term, so adding a due date gives it both.
    PracticeEvent request = eventOn(K::DocumentsRequest, "2026-04-01");
    request.dueDate = day("2026-04-30");
    QTest::newRow("request with both a term and a due date")
        << filed << request
        << u"Indicare il termine in giorni oppure la data di scadenza, non entrambi."_s;
    // With the term cleared, the due date alone decides, and a due date on the same day as the
    // request is refused.
    request.termDays = 0;
    request.dueDate = day("2026-04-01");
    QTest::newRow("due on the day of the request")
        << filed << request << u"La data di scadenza deve seguire la data della richiesta."_s;
    // 2027-04-02 is 366 days after 2026-04-01 and gets the same message as a term over 365. The
    // accepted row uses 2027-04-01, 365 days later.
    request.dueDate = day("2027-04-02");
    QTest::newRow("due more than a year after the request") << filed << request << termOutOfRange;
}

void TestPracticeRecord::refusedEvents() {
    QFETCH(PracticeRecord, record);
    QFETCH(PracticeEvent, added);
    QFETCH(QString, message);
    // The same fixed today as the rest of the file, so "more than a year ahead" is measured from
    // 2026-04-10.
    QCOMPARE(eventRefusal(record, added, day("2026-04-10")), message);
}

// Each row is a record and an event that eventRefusal must accept with an empty message. Several
// rows sit exactly on a limit that refusedEvents_data crosses by one step.
void TestPracticeRecord::acceptedEvents_data() {
    QTest::addColumn<PracticeRecord>("record");
    QTest::addColumn<PracticeEvent>("added");

    const PracticeRecord none;
    const PracticeRecord filed = withEvent(none, filing("2026-03-12"));
    using K = EventKind;
    QTest::newRow("filing") << none << filing("2026-03-12");
    QTest::newRow("filing a year ahead") << none << filing("2027-04-10");
    // Notes are exempt from the date order: they may be dated before the filing, and even when no
    // filing exists.
    QTest::newRow("note before the filing") << filed << eventOn(K::Note, "2026-01-01");
    QTest::newRow("note before any filing") << none << eventOn(K::Note, "2025-01-01");
    QTest::newRow("works start on the day of the filing")
        << filed << eventOn(K::WorksStart, "2026-03-12");
    // A refusal on the filing day passes even with no refusal notice before it.
    QTest::newRow("refusal on the day of the filing") << filed << eventOn(K::Refusal, "2026-03-12");
    PracticeEvent request = eventOn(K::DocumentsRequest, "2026-04-01");
    request.termDays = 1;
    QTest::newRow("a term of one day") << filed << request;
    request.termDays = 365;
    QTest::newRow("a term of a year") << filed << request;
    request.termDays = 0;
    request.dueDate = day("2027-04-01");
    QTest::newRow("due a year after the request") << filed << request;
    // The notice of 2026-03-30 is pending, so a reply on 2026-04-08 is accepted.
    QTest::newRow("answer to a notice") << withEvent(filed, eventOn(K::RefusalNotice, "2026-03-30"))
                                        << eventOn(K::DocumentsSent, "2026-04-08");
    // Even after a later step, a note may carry an earlier date: here 2026-03-15, before the
    // notice of 2026-03-30.
    QTest::newRow("a note on any day before the last step")
        << withEvent(filed, eventOn(K::RefusalNotice, "2026-03-30"))
        << eventOn(K::Note, "2026-03-15");
}

void TestPracticeRecord::acceptedEvents() {
    QFETCH(PracticeRecord, record);
    QFETCH(PracticeEvent, added);
    QCOMPARE(eventRefusal(record, added, day("2026-04-10")), QString());
}

// Writes a work holding one window and fullRecord, then reads it back. Writing the read work must
// give the same bytes, so reading loses nothing and writing is repeatable.
void TestPracticeRecord::recordRoundTripsThroughTheWork() {
    WorkFile work;
    work.windows.insert(u"frmAutComuni"_s, QJsonObject{{"txtcomune", "Vietri sul Mare"}});
    work.practice = fullRecord();
    const QByteArray bytes = workFileBytes(work);
    const WorkFileResult read = parseWorkFile(bytes);
    QVERIFY2(read.work, qPrintable(read.error));
    QCOMPARE(read.work->practice, work.practice);
    QCOMPARE(read.work->windows, work.windows);
    QCOMPARE(workFileBytes(*read.work), bytes);

    // The block is as the format says, with stable keys.
    const QJsonObject practice =
        QJsonDocument::fromJson(bytes).object().value("practice").toObject();
    // States are stored by key, not by caption.
    QCOMPARE(practice.value("state").toString(), u"authorised"_s);
    // The filing is the second event, after the note. Its stored object has exactly the keys for
    // kind, date, protocol and office, so fields left empty are not written.
    const QJsonObject stored = practice.value("events").toArray().at(1).toObject();
    QCOMPARE(stored, (QJsonObject{{"kind", "filing"},
                                  {"date", "2026-03-12"},
                                  {"protocol", "PG/2026/0012345"},
                                  {"office", "Genio Civile di Salerno"}}));
    // The request, the third event, stores its due date as yyyy-MM-dd.
    QCOMPARE(practice.value("events").toArray().at(2).toObject().value("dueDate").toString(),
             u"2026-04-30"_s);

    // A state set by hand with no event is a record too.
    work.practice = PracticeRecord{PracticeState::Archived, {}};
    // A hand-set Archived with no events must still be written, or it would not read back as
    // Archived.
    QCOMPARE(parseWorkFile(workFileBytes(work)).work->practice, work.practice);
}

// A file saved before works had a record must open with an empty record and be written back byte
// for byte, so opening and saving an older work leaves it as it was.
void TestPracticeRecord::aWorkWithoutARecordKeepsItsBytes() {
    const QByteArray earlier = workSavedEarlier();
    QVERIFY(earlier.contains("\"frmAutComuni\""));
    QVERIFY(!earlier.contains("\"practice\""));
    const WorkFileResult read = parseWorkFile(earlier);
    QVERIFY2(read.work, qPrintable(read.error));
    QVERIFY(read.work->practice.isEmpty());
    QCOMPARE(workFileBytes(*read.work), earlier);

    // A work made now, with nothing in its record, writes no block.
    WorkFile fresh;
    // An empty record adds no practice key at all.
    QVERIFY(!workFileBytes(fresh).contains("practice"));
}

// Each row is a practice block that makes the whole work unreadable. The rows cover wrong JSON
// types, unknown state or event keys, invalid or non-ISO dates, an escape character in a note, and
// terms or due dates outside what eventRefusal allows.
void TestPracticeRecord::damagedRecordsRefuseTheWork_data() {
    QTest::addColumn<QByteArray>("practice");
    const auto row = [](const char* name, const char* json) {
        QTest::newRow(name) << QByteArray(json);
    };
    row("not an object", R"([])");
    row("no state", R"({"events": []})");
    row("unknown state", R"({"state": "Depositata"})");
    row("state as a number", R"({"state": 1})");
    row("events not a list", R"({"state": "filed", "events": {}})");
    row("event not an object", R"({"state": "filed", "events": ["filing"]})");
    row("unknown event",
        R"({"state": "filed", "events": [{"kind": "appeal", "date": "2026-03-12"}]})");
    row("event without a date", R"({"state": "filed", "events": [{"kind": "filing"}]})");
    row("impossible date",
        R"({"state": "filed", "events": [{"kind": "filing", "date": "2026-02-30"}]})");
    row("date written otherwise",
        R"({"state": "filed", "events": [{"kind": "filing", "date": "12/03/2026"}]})");
    row("date as a number",
        R"({"state": "filed", "events": [{"kind": "filing", "date": 20260312}]})");
    row("protocol as a number",
        R"({"state": "filed", "events": [{"kind": "filing", "date": "2026-03-12", "protocol": 12345}]})");
    row("escape in a note",
        R"({"state": "filed", "events": [{"kind": "note", "date": "2026-03-12", "text": "a\u001bb"}]})");
    row("notice without a term",
        R"({"state": "refusalNotice", "events": [{"kind": "refusalNotice", "date": "2026-03-12"}]})");
    row("term of 0 days",
        R"({"state": "refusalNotice", "events": [{"kind": "refusalNotice", "date": "2026-03-12", "termDays": 0}]})");
    row("term of 366 days",
        R"({"state": "refusalNotice", "events": [{"kind": "refusalNotice", "date": "2026-03-12", "termDays": 366}]})");
    row("term not whole",
        R"({"state": "refusalNotice", "events": [{"kind": "refusalNotice", "date": "2026-03-12", "termDays": 10.5}]})");
    row("term as text",
        R"({"state": "refusalNotice", "events": [{"kind": "refusalNotice", "date": "2026-03-12", "termDays": "10"}]})");
    row("request with a term and a due date",
        R"({"state": "documentsRequested", "events": [{"kind": "documentsRequest", "date": "2026-03-12", "termDays": 30, "dueDate": "2026-04-11"}]})");
    row("due before the request",
        R"({"state": "documentsRequested", "events": [{"kind": "documentsRequest", "date": "2026-03-12", "dueDate": "2026-03-01"}]})");
}

void TestPracticeRecord::damagedRecordsRefuseTheWork() {
    QFETCH(QByteArray, practice);
    const WorkFileResult read = parseWorkFile(workWithPractice(practice));
    QVERIFY(!read.work);
    // Each damaged block gives the same DamagedWorkMessage, not a message for each fault.
    QCOMPARE(read.error, DamagedWorkMessage);
    // The same work with a sound block opens: the refusal is the block's.
    const WorkFileResult sound = parseWorkFile(workWithPractice(
        R"({"state": "filed", "events": [{"kind": "filing", "date": "2026-03-12",
            "protocol": "1", "unknown": true}], "later": 1})"));
    // The sound block carries an unknown key in its event and another at record level. Both are
    // ignored, so unknown fields do not make a work unreadable.
    QVERIFY2(sound.work, qPrintable(sound.error));
    QCOMPARE(sound.work->practice.events.size(), 1);
}

// QTEST_APPLESS_MAIN builds main without a QApplication. The two methods below are declared in the
// class, so their place after the macro does not matter.
QTEST_APPLESS_MAIN(TestPracticeRecord)
void TestPracticeRecord::aVariantCarriesTheAuthorisations_data() {
    QTest::addColumn<QStringList>("before"); // txtnorigine, txtnprec1 .. txtnprec4
    QTest::addColumn<QString>("number");     // the practice's authorisation; "" for none
    QTest::addColumn<QStringList>("after");  // empty: refused
    QTest::addColumn<QString>("error");
    const QStringList none{"", "", "", "", ""};
    // The authorisation event is dated 2026-02-20 in the test, and the variant writes the number
    // followed by this text.
    const QString date = QStringLiteral(" del 20/02/2026");
    // With no box filled, the number goes into the original box.
    QTest::newRow("an original authorisation")
        << none << "123" << QStringList{"123" + date, "", "", "", ""} << "";
    // The number goes into the first empty box after those in use, here the second variant box.
    QTest::newRow("a variant of a variant")
        << QStringList{"45 del 01/02/2020", "77", "", "", ""} << "123"
        << QStringList{"45 del 01/02/2020", "77", "123" + date, "", ""} << "";
    // A box already holds this number with its date, so the variant changes nothing, and preparing
    // twice from one practice does not add it twice.
    QTest::newRow("made twice from one practice")
        << QStringList{"45", "123" + date, "", "", ""} << "123"
        << QStringList{"45", "123" + date, "", "", ""} << "";
    // The 21-character number plus the 15 characters of " del 20/02/2026" would be 36, over the 25
    // a box holds, so the number goes in alone. "123" plus the date is 18 characters and fits.
    QTest::newRow("a long number keeps its number alone")
        << none << "PG/2026/0000123456/GC" << QStringList{"PG/2026/0000123456/GC", "", "", "", ""}
        << "";
    QTest::newRow("not authorised")
        << none << "" << QStringList{}
        << "La pratica scelta non è stata ancora autorizzata: una variante si prepara da una "
           "pratica autorizzata.";
    // With all five boxes in use there is no place, and the variant is refused.
    QTest::newRow("no box left") << QStringList{"1", "2", "3", "4", "5"} << "123" << QStringList{}
                                 << "I dati comuni della pratica hanno già il provvedimento "
                                    "originario e quattro varianti: non c'è posto per un'altra "
                                    "variante.";
    // Thirty digits exceed the 25-character box even without a date, so the variant is refused
    // with the number quoted.
    QTest::newRow("a number longer than the box")
        << none << QString(30, QLatin1Char('9')) << QStringList{}
        << "Il numero dell'autorizzazione (\"" + QString(30, QLatin1Char('9')) +
               "\") è più lungo dei 25 caratteri che i dati comuni riservano al provvedimento "
               "sismico.";
}

// Starts from the example work, sets the five boxes, marks a filing choice and records a filing,
// then adds an authorisation when the row gives a number.
void TestPracticeRecord::aVariantCarriesTheAuthorisations() {
    QFETCH(QStringList, before);
    QFETCH(QString, number);
    QFETCH(QStringList, after);
    QFETCH(QString, error);
    const QStringList boxes{"txtnorigine", "txtnprec1", "txtnprec2", "txtnprec3", "txtnprec4"};
    WorkFile practice =
        *readWorkFile(QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia")).work;
    QJsonObject common = practice.windows.value(WindowNames::CommonData);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        common.insert(boxes[i], before[i]);
    practice.windows.insert(WindowNames::CommonData, common);
    // A filing choice is set so that the check further down shows the variant drops it.
    practice.filing = QStringList{QStringLiteral("D")};
    PracticeEvent filing;
    filing.kind = EventKind::Filing;
    filing.date = QDate(2026, 1, 10);
    // withEvent on an empty record gives a filed record dated 2026-01-10, before the authorisation
    // date.
    practice.practice = withEvent({}, filing);
    if (!number.isEmpty()) {
        PracticeEvent authorisation;
        authorisation.kind = EventKind::Authorisation;
        authorisation.date = QDate(2026, 2, 20);
        authorisation.number = number;
        practice.practice = withEvent(practice.practice, authorisation);
    }

    // variantOf reads the program's forms and the practice and returns either a work or an error
    // message. Both are checked together.
    const VariantWork variant = variantOf(programForms(), practice);
    QCOMPARE(variant.error, error);
    // A work exists exactly when the row expects boxes.
    QCOMPARE(variant.work.has_value(), !after.isEmpty());
    if (!variant.work)
        return;
    const QJsonObject made = variant.work->windows.value(WindowNames::CommonData);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QCOMPARE(made.value(boxes[i]).toString(), after[i]);
    // A new practice: nothing happened to it yet, nothing chosen to file, the
    // date is the day it is prepared; the site and the people are the same.
    QVERIFY(variant.work->practice.isEmpty());
    QVERIFY(!variant.work->filing);
    QVERIFY(!made.contains(QStringLiteral("txtanno")));
    QCOMPARE(made.value(QStringLiteral("txtcomune")), common.value(QStringLiteral("txtcomune")));
    QCOMPARE(variant.work->memory, practice.memory);
    // Model D, which shows the original authorisation, follows it when it
    // is new.
    if (before[0].isEmpty())
        QCOMPARE(
            variant.work->windows.value(QStringLiteral("frmModDA")).value(QStringLiteral("Text13")),
            QJsonValue(after[0]));
}

#include "tst_practicerecord.moc"
