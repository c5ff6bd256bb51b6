/*
 * Tests the deadline rules for a practice record: the Easter date, public holidays and working
 * days, term ends moved to the next working day, and the deadlines a record still awaits on a
 * given day. Helpers in the anonymous namespace build dated events and fold them into a record
 * through withEvent, in list order. pendingDeadlines is checked against a table of event histories
 * by comparing each deadline's caption, date and days left. nextDeadline is checked for picking
 * the earliest deadline and for an archived record.
 */
#include "core/register/deadlines.h"
#include "core/register/workingdays.h"

#include <QTest>

namespace {

// Parses an ISO date; malformed text gives a null QDate.
QDate day(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Unlike the other helpers, a filing event also gets a protocol number.
PracticeEvent filing(const char* date) {
    PracticeEvent event;
    event.kind = EventKind::Filing;
    event.date = day(date);
    event.protocol = QStringLiteral("2026/1234");
    return event;
}

// termDays is the answer period the event opens, counted in calendar days from its date.
PracticeEvent withTerm(EventKind kind, const char* date, int termDays) {
    PracticeEvent event;
    event.kind = kind;
    event.date = day(date);
    event.termDays = termDays;
    return event;
}

PracticeEvent dated(EventKind kind, const char* date) {
    PracticeEvent event;
    event.kind = kind;
    event.date = day(date);
    return event;
}

// Events are added one at a time in list order, so each later event sees the record the earlier
// ones built.
PracticeRecord recordOf(const QList<PracticeEvent>& events) {
    PracticeRecord record;
    for (const PracticeEvent& event : events)
        record = withEvent(record, event);
    return record;
}

} // namespace

class TestDeadlines : public QObject {
    Q_OBJECT
private slots:
    void easterSundays_data();
    void easterSundays();
    void holidaysAndWorkingDays_data();
    void holidaysAndWorkingDays();
    void termsEndOnWorkingDays_data();
    void termsEndOnWorkingDays();
    void pendingDeadlines_data();
    void pendingDeadlines();
    void nextDeadlineIsTheEarliest();
};

void TestDeadlines::easterSundays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("easter");
    QTest::newRow("2024") << 2024 << day("2024-03-31");
    QTest::newRow("2025") << 2025 << day("2025-04-20");
    QTest::newRow("2026") << 2026 << day("2026-04-05");
    QTest::newRow("2027") << 2027 << day("2027-03-28");
    // The rows include both ends of the range: 22 March is the earliest Easter and 25 April the
    // latest.
    QTest::newRow("2038, on 25 April") << 2038 << day("2038-04-25");
    QTest::newRow("2000") << 2000 << day("2000-04-23");
    QTest::newRow("2008, early") << 2008 << day("2008-03-23");
    QTest::newRow("1818, earliest possible") << 1818 << day("1818-03-22");
    QTest::newRow("1943, latest possible") << 1943 << day("1943-04-25");
    QTest::newRow("2285, earliest possible") << 2285 << day("2285-03-22");
}

void TestDeadlines::easterSundays() {
    QFETCH(int, year);
    QFETCH(QDate, easter);
    QCOMPARE(easterSunday(year), easter);
    // Every result must also fall on a Sunday.
    QCOMPARE(easterSunday(year).dayOfWeek(), int(Qt::Sunday));
}

void TestDeadlines::holidaysAndWorkingDays_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<bool>("working");
    // Weekends are not public holidays, but they are not working days either; every holiday is a
    // non-working day.
    QTest::newRow("ordinary Thursday") << day("2026-03-12") << false << true;
    QTest::newRow("Saturday") << day("2026-03-07") << false << false;
    QTest::newRow("Sunday") << day("2026-03-08") << false << false;
    QTest::newRow("New Year") << day("2027-01-01") << true << false;
    QTest::newRow("Epiphany") << day("2027-01-06") << true << false;
    QTest::newRow("Easter Sunday 2025") << day("2025-04-20") << true << false;
    QTest::newRow("Easter Monday 2024") << day("2024-04-01") << true << false;
    QTest::newRow("Easter Monday 2025") << day("2025-04-21") << true << false;
    QTest::newRow("Easter Monday 2026") << day("2026-04-06") << true << false;
    QTest::newRow("Easter Monday 2027") << day("2027-03-29") << true << false;
    QTest::newRow("Easter Monday 2038") << day("2038-04-26") << true << false;
    QTest::newRow("Tuesday after Easter") << day("2026-04-07") << false << true;
    // 6 April 2025 is a Sunday and the date of the 2026 Easter Monday, which counts only in its
    // own year.
    QTest::newRow("Easter Monday of another year") << day("2025-04-06") << false << false;
    QTest::newRow("Liberation Day") << day("2025-04-25") << true << false;
    QTest::newRow("Labour Day") << day("2026-05-01") << true << false;
    QTest::newRow("Republic Day") << day("2026-06-02") << true << false;
    QTest::newRow("Assumption") << day("2025-08-15") << true << false;
    QTest::newRow("All Saints on a Sunday") << day("2026-11-01") << true << false;
    QTest::newRow("Immaculate Conception") << day("2026-12-08") << true << false;
    QTest::newRow("Christmas") << day("2026-12-25") << true << false;
    QTest::newRow("Saint Stephen") << day("2025-12-26") << true << false;
    QTest::newRow("New Year's Eve") << day("2027-12-31") << false << true;
    // A null date is neither a holiday nor a working day.
    QTest::newRow("no date") << QDate() << false << false;
}

void TestDeadlines::holidaysAndWorkingDays() {
    QFETCH(QDate, date);
    QFETCH(bool, holiday);
    QFETCH(bool, working);
    QCOMPARE(isPublicHoliday(date), holiday);
    QCOMPARE(isWorkingDay(date), working);
}

void TestDeadlines::termsEndOnWorkingDays_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("end");
    // The end is the start plus the days in calendar days, then moved forward past weekends and
    // holidays: 12 March 2026 plus 30 is Saturday 11 April, which becomes Monday 13 April.
    QTest::newRow("on a Monday") << day("2026-03-12") << 60 << day("2026-05-11");
    QTest::newRow("Saturday moves to Monday") << day("2026-03-12") << 30 << day("2026-04-13");
    QTest::newRow("Sunday moves to Monday") << day("2026-03-07") << 1 << day("2026-03-09");
    // 2 March 2024 plus 30 lands on Easter Sunday, 31 March, and Easter Monday follows, so the
    // term ends on Tuesday 2 April.
    QTest::newRow("Easter Monday 2024") << day("2024-03-02") << 30 << day("2024-04-02");
    QTest::newRow("Easter Monday 2025") << day("2025-04-11") << 10 << day("2025-04-22");
    QTest::newRow("Easter Monday 2026") << day("2026-03-07") << 30 << day("2026-04-07");
    QTest::newRow("Easter Monday 2027") << day("2027-03-19") << 10 << day("2027-03-30");
    QTest::newRow("Easter Monday 2038") << day("2038-04-16") << 10 << day("2038-04-27");
    QTest::newRow("25 April on a Friday, then the weekend")
        << day("2025-04-15") << 10 << day("2025-04-28");
    QTest::newRow("1 May on a Friday") << day("2026-04-21") << 10 << day("2026-05-04");
    QTest::newRow("2 June") << day("2026-05-23") << 10 << day("2026-06-03");
    QTest::newRow("15 August on a Friday") << day("2025-08-05") << 10 << day("2025-08-18");
    QTest::newRow("8 December") << day("2026-11-28") << 10 << day("2026-12-09");
    QTest::newRow("31 December on a Friday stays") << day("2027-12-01") << 30 << day("2027-12-31");
    // 25 December 2026 is a Friday and 26 December a Saturday, then comes Sunday, so the term ends
    // on Monday 28.
    QTest::newRow("Christmas, Saint Stephen and the weekend")
        << day("2026-11-25") << 30 << day("2026-12-28");
    QTest::newRow("New Year and Epiphany across the year")
        << day("2026-12-02") << 30 << day("2027-01-04");
    // A plain calendar year: 365 days after 12 March 2026 is Friday 12 March 2027, already a
    // working day.
    QTest::newRow("a year") << day("2026-03-12") << 365 << day("2027-03-12");
}

void TestDeadlines::termsEndOnWorkingDays() {
    QFETCH(QDate, start);
    QFETCH(int, days);
    QFETCH(QDate, end);
    QCOMPARE(termEnd(start, days), end);
    QVERIFY(isWorkingDay(end));
}

void TestDeadlines::pendingDeadlines_data() {
    QTest::addColumn<QList<PracticeEvent>>("events");
    QTest::addColumn<int>("decisionDays");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<Deadline>>("expected");

    // daysLeft counts calendar days from today to the deadline date and is negative once the date
    // has passed.
    const auto due = [](DeadlineKind kind, const char* date, int daysLeft) {
        return Deadline{kind, day(date), daysLeft};
    };
    using K = EventKind;
    using D = DeadlineKind;
    const QDate april10 = day("2026-04-10");

    QTest::newRow("in preparation") << QList<PracticeEvent>{} << 60 << april10 << QList<Deadline>{};
    QTest::newRow("note before the filing")
        << QList<PracticeEvent>{dated(K::Note, "2026-03-01")} << 60 << april10 << QList<Deadline>{};
    // Filing starts the decision term: 12 March plus 60 is Monday 11 May, 31 days after 10 April.
    QTest::newRow("filed: the office decides in 60 days")
        << QList<PracticeEvent>{filing("2026-03-12")} << 60 << april10
        << QList<Deadline>{due(D::Decision, "2026-05-11", 31)};
    QTest::newRow("a shorter decision term, ending on a Saturday")
        << QList<PracticeEvent>{filing("2026-03-12")} << 30 << april10
        << QList<Deadline>{due(D::Decision, "2026-04-13", 3)};
    QTest::newRow("works started leave the term running")
        << QList<PracticeEvent>{filing("2026-03-12"), dated(K::WorksStart, "2026-04-01")} << 60
        << april10 << QList<Deadline>{due(D::Decision, "2026-05-11", 31)};
    // While a request awaits its reply, the decision term is suspended and not listed. The reply
    // is due 30 days after 1 April, which is the 1 May holiday, and moves past the weekend to 4
    // May.
    QTest::newRow("a request suspends the decision and wants a reply by 1 May, moved")
        << QList<PracticeEvent>{filing("2026-03-12"),
                                withTerm(K::DocumentsRequest, "2026-04-01", 30)}
        << 60 << april10 << QList<Deadline>{due(D::DocumentsReply, "2026-05-04", 24)};
    // An explicit dueDate is used as given and only moved onto a working day, so Saturday 2 May
    // becomes Monday 4 May.
    PracticeEvent requestWithDate = dated(K::DocumentsRequest, "2026-04-01");
    requestWithDate.dueDate = day("2026-05-02");
    QTest::newRow("a due date on a Saturday moves to Monday")
        << QList<PracticeEvent>{filing("2026-03-12"), requestWithDate} << 60 << april10
        << QList<Deadline>{due(D::DocumentsReply, "2026-05-04", 24)};
    // From 12 March to the request on 1 April, 20 of the 60 days ran, leaving 40. These restart
    // from the reply on 20 April and end on Saturday 30 May, which moves to 1 June, two days
    // before today.
    QTest::newRow("the reply restarts the decision for the 40 days left")
        << QList<PracticeEvent>{filing("2026-03-12"),
                                withTerm(K::DocumentsRequest, "2026-04-01", 30),
                                dated(K::DocumentsSent, "2026-04-20")}
        << 60 << day("2026-06-03") << QList<Deadline>{due(D::Decision, "2026-06-01", -2)};
    QTest::newRow("a notice suspends the decision and wants an answer")
        << QList<PracticeEvent>{filing("2026-03-12"), withTerm(K::RefusalNotice, "2026-05-04", 10)}
        << 60 << day("2026-05-04") << QList<Deadline>{due(D::RefusalAnswer, "2026-05-14", 10)};
    // From 12 March to 4 May, 53 days ran, so 7 remain from the answer on 14 May.
    QTest::newRow("the answer restarts the decision for the 7 days left")
        << QList<PracticeEvent>{filing("2026-03-12"), withTerm(K::RefusalNotice, "2026-05-04", 10),
                                dated(K::DocumentsSent, "2026-05-14")}
        << 60 << day("2026-05-14") << QList<Deadline>{due(D::Decision, "2026-05-21", 7)};
    // The later notice replaces the pending reply, so only its answer is listed: 20 May plus 10 is
    // Saturday 30 May, which moves to 1 June.
    QTest::newRow("a notice after an unanswered request: only the latest waits")
        << QList<PracticeEvent>{filing("2026-03-12"),
                                withTerm(K::DocumentsRequest, "2026-04-01", 30),
                                withTerm(K::RefusalNotice, "2026-05-20", 10)}
        << 60 << day("2026-05-20") << QList<Deadline>{due(D::RefusalAnswer, "2026-06-01", 12)};
    // The days left are those at the first suspension, 40, not at the notice: 25 May plus 40 is
    // Saturday 4 July, which moves to Monday 6 July.
    QTest::newRow("suspended once only: the decision resumes with the days of the first")
        << QList<PracticeEvent>{filing("2026-03-12"),
                                withTerm(K::DocumentsRequest, "2026-04-01", 30),
                                withTerm(K::RefusalNotice, "2026-05-20", 10),
                                dated(K::DocumentsSent, "2026-05-25")}
        << 60 << day("2026-05-25") << QList<Deadline>{due(D::Decision, "2026-07-06", 42)};
    // 7 January plus 60 ends on Sunday 8 March, which moves to 9 March, before the request. The
    // expired decision stays listed, ahead of the reply.
    QTest::newRow("a request after the term ran out does not revive it")
        << QList<PracticeEvent>{filing("2026-01-07"),
                                withTerm(K::DocumentsRequest, "2026-04-01", 30)}
        << 60 << april10
        << QList<Deadline>{due(D::Decision, "2026-03-09", -32),
                           due(D::DocumentsReply, "2026-05-04", 24)};
    // An authorisation or a refusal leaves no pending deadline, even when later events follow.
    QTest::newRow("authorised: nothing pending")
        << QList<PracticeEvent>{filing("2026-03-12"), dated(K::Authorisation, "2026-04-30"),
                                dated(K::WorksStart, "2026-05-10")}
        << 60 << april10 << QList<Deadline>{};
    QTest::newRow("refused: nothing pending")
        << QList<PracticeEvent>{filing("2026-03-12"), withTerm(K::RefusalNotice, "2026-04-01", 10),
                                dated(K::Refusal, "2026-04-30")}
        << 60 << april10 << QList<Deadline>{};
}

void TestDeadlines::pendingDeadlines() {
    QFETCH(QList<PracticeEvent>, events);
    QFETCH(int, decisionDays);
    QFETCH(QDate, today);
    QFETCH(QList<Deadline>, expected);
    const QList<Deadline> pending =
        ::pendingDeadlines(recordOf(events), DeadlineSettings{decisionDays}, today);
    // Deadlines are compared in the order returned, by caption, date and days left.
    QCOMPARE(pending.size(), expected.size());
    for (qsizetype i = 0; i < pending.size(); ++i) {
        QCOMPARE(pending.at(i).caption(), expected.at(i).caption());
        QCOMPARE(pending.at(i).date, expected.at(i).date);
        QCOMPARE(pending.at(i).daysLeft, expected.at(i).daysLeft);
    }
}

void TestDeadlines::nextDeadlineIsTheEarliest() {
    // An expired decision is still the earliest deadline, so it is picked with its negative days
    // left.
    PracticeRecord record =
        recordOf({filing("2026-01-07"), withTerm(EventKind::DocumentsRequest, "2026-04-01", 30)});
    const DeadlineSettings settings;
    const std::optional<Deadline> next = nextDeadline(record, settings, day("2026-04-10"));
    QVERIFY(next);
    QCOMPARE(next->caption(), QStringLiteral("Decisione dell'ufficio"));
    QCOMPARE(next->daysLeft, -32);

    // With the decision suspended by the request, the reply is the deadline: 1 April plus 15 is
    // Thursday 16 April.
    record =
        recordOf({filing("2026-03-12"), withTerm(EventKind::DocumentsRequest, "2026-04-01", 15)});
    QCOMPARE(nextDeadline(record, settings, day("2026-04-10"))->caption(),
             QStringLiteral("Risposta alle integrazioni"));
    QCOMPARE(nextDeadline(record, settings, day("2026-04-10"))->date, day("2026-04-16"));

    // Archived by hand: nothing is awaited any more.
    record.state = PracticeState::Archived;
    QVERIFY(!nextDeadline(record, settings, day("2026-04-10")));
}

QTEST_APPLESS_MAIN(TestDeadlines)
#include "tst_deadlines.moc"
