/*
 * Drives the practice state window through its controls as a user would, checking the shown state,
 * the event list, the refusal line, the next deadline and the record the session keeps. Each test
 * builds its own Fixture, which opens the example work, opens the window from its menu entry and
 * takes it from the window registry, so tests share no window. The helpers fill in one kind of
 * event and press add. Refusals are compared with eventRefusal, so the window and the record apply
 * the same rule. The date edits start at 05/03/2026 in this fixture, and the deadline counts and
 * note dates rely on that day.
 */
#include "core/program/windowcatalog.h"
#include "core/register/practicerecord.h"
#include "support/programfixture.h"
#include "ui/register/practicestatewindow.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// The state of the practice as the user records it: from the Models menu,
// event by event, with the work that keeps it.
class TestPracticeStateWindow : public QObject {
    Q_OBJECT
private slots:
    void eventsMoveThePracticeOn();
    void aRefusedEventIsSaidInTheWindow_data();
    void aRefusedEventIsSaidInTheWindow();
    void theLastEventCanBeTakenBack();
    void archivedByHandAndReopened();
    void theNextDeadlineStandsOut_data();
    void theNextDeadlineStandsOut();
    void theEventsAreSavedWithTheWork();
};

namespace {

// The example work that each Fixture opens.
const QString Sample = QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia");

// Joins a working folder with the program fixture. After construction, state points at the
// practice state window of the sample work.
struct Fixture : WorkingFolder, ProgramFixture {
    PracticeStateWindow* state = nullptr;

    // The menu entry is triggered before the registry is asked, so the window fetched is the one
    // the menu opened.
    Fixture() {
        window.show();
        window.startUp();
        QVERIFY(session->openFile(Sample));
        window.entry(u"mnuopstato"_s)->trigger();
        state = static_cast<PracticeStateWindow*>(
            window.registry().window(WindowNames::PracticeStatus));
    }

    // Looks a control up by object name. A missing name stops the whole run with qFatal instead of
    // failing one check.
    template<typename T> T* control(const QString& name) const {
        T* found = state->findChild<T*>(name);
        if (!found)
            qFatal("No control %s", qPrintable(name));
        return found;
    }
    QString stateText() const { return control<QLabel>(u"lblStato"_s)->text(); }
    // The refusal line counts only while it is visible, so a hidden label holding an old message
    // reads as no refusal.
    QString refusal() const {
        auto* line = control<QLabel>(u"lblRifiuto"_s);
        return line->isVisible() ? line->text() : QString();
    }
    // Each row of the event list as date, kind and details joined by " | ", the form the tests
    // compare against.
    QStringList events() const {
        QStringList lines;
        const auto* list = control<QTreeWidget>(u"lstEventi"_s);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            lines << item->text(0) + u" | "_s + item->text(1) + u" | "_s + item->text(2);
        }
        return lines;
    }

    // The kind combo stores each EventKind as an int in its item data.
    void chooseKind(EventKind kind) const {
        auto* kinds = control<QComboBox>(u"cmbTipoEvento"_s);
        kinds->setCurrentIndex(kinds->findData(int(kind)));
    }
    // Clears the field, then types key by key, so the window sees the same edits as from a
    // keyboard.
    void type(const QString& name, const QString& text) const {
        auto* edit = control<QLineEdit>(name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void add() const { QTest::mouseClick(control<QPushButton>(u"cmdAggiungi"_s), Qt::LeftButton); }

    void file(QDate date, const QString& protocol, const QString& office) const {
        chooseKind(EventKind::Filing);
        control<QDateEdit>(u"datEvento"_s)->setDate(date);
        type(u"txtProtocollo"_s, protocol);
        type(u"txtUfficio"_s, office);
        add();
    }
    // Asks for documents with a term in days, choosing the term option before setting the spin
    // box.
    void requestDocuments(QDate date, int days) const {
        chooseKind(EventKind::DocumentsRequest);
        control<QDateEdit>(u"datEvento"_s)->setDate(date);
        control<QRadioButton>(u"optTermine"_s)->setChecked(true);
        control<QSpinBox>(u"spnTermine"_s)->setValue(days);
        add();
    }
};

} // namespace

// Follows a filing and a documents request through the form, and checks that the window and
// session->practice() agree.
void TestPracticeStateWindow::eventsMoveThePracticeOn() {
    Fixture f;
    QVERIFY(f.state && f.state->isVisible());
    QCOMPARE(f.window.registry().activeWindowName(), WindowNames::PracticeStatus);
    QVERIFY(f.window.entry(u"mnuf17"_s)->isVisible());
    QCOMPARE(f.stateText(), u"In preparazione"_s);
    QVERIFY(f.events().isEmpty());
    // Undo is disabled while there is no event.
    QVERIFY(!f.control<QPushButton>(u"cmdAnnullaUltimo"_s)->isEnabled());
    // Today, in the Italian way.
    QCOMPARE(f.control<QDateEdit>(u"datEvento"_s)->text(), u"05/03/2026"_s);

    // Only the fields the kind of event has are offered.
    f.chooseKind(EventKind::Filing);
    QVERIFY(f.control<QLineEdit>(u"txtProtocollo"_s)->isVisible());
    QVERIFY(f.control<QLineEdit>(u"txtUfficio"_s)->isVisible());
    QVERIFY(!f.control<QSpinBox>(u"spnTermine"_s)->isVisible());
    QVERIFY(!f.control<QLineEdit>(u"txtNota"_s)->isVisible());
    f.chooseKind(EventKind::RefusalNotice);
    QVERIFY(f.control<QSpinBox>(u"spnTermine"_s)->isVisible());
    QVERIFY(!f.control<QDateEdit>(u"datScadenza"_s)->isVisible());
    QVERIFY(!f.control<QLineEdit>(u"txtProtocollo"_s)->isVisible());

    f.file(QDate(2026, 2, 2), u"PG/2026/0012345"_s, u"Genio Civile di Salerno"_s);
    QCOMPARE(f.refusal(), QString());
    QCOMPARE(f.stateText(), u"Depositata"_s);
    QCOMPARE(f.events(), QStringList{u"02/02/2026 | Deposito | Protocollo PG/2026/0012345 — "
                                     u"Ufficio Genio Civile di Salerno"_s});
    // Added, the form is ready for the next event.
    QVERIFY(f.control<QLineEdit>(u"txtProtocollo"_s)->text().isEmpty());
    // A recorded event marks the session as modified.
    QVERIFY(f.session->isModified());

    // A request with the date the office wrote.
    f.chooseKind(EventKind::DocumentsRequest);
    f.control<QDateEdit>(u"datEvento"_s)->setDate(QDate(2026, 3, 2));
    f.control<QRadioButton>(u"optScadenza"_s)->setChecked(true);
    // Choosing a due date disables the term spin box, so only one of the two can be given.
    QVERIFY(!f.control<QSpinBox>(u"spnTermine"_s)->isEnabled());
    f.control<QDateEdit>(u"datScadenza"_s)->setDate(QDate(2026, 4, 1));
    f.add();
    QCOMPARE(f.refusal(), QString());
    QCOMPARE(f.stateText(), u"Integrazioni richieste"_s);
    QCOMPARE(f.events().last(), u"02/03/2026 | Richiesta di integrazioni | Scadenza 01/04/2026"_s);
    // 27 days is the count from today, 05/03/2026, to 01/04/2026.
    QCOMPARE(f.control<QLabel>(u"lblScadenza"_s)->text(),
             u"Prossima scadenza: Risposta alle integrazioni: 01/04/2026 (27 giorni)"_s);

    // What the window shows is the work's record.
    const PracticeRecord record = f.session->practice();
    QCOMPARE(record.events.size(), 2);
    QCOMPARE(record.state, PracticeState::DocumentsRequested);
    QCOMPARE(record.events.at(0).office, u"Genio Civile di Salerno"_s);
    QCOMPARE(record.events.at(1).dueDate, QDate(2026, 4, 1));
    // With a due date given, the stored term is 0.
    QCOMPARE(record.events.at(1).termDays, 0);
    // No dialog appeared during the whole sequence.
    QVERIFY(f.dialogs.shown.isEmpty());
}

// Each row says whether a filing on 2026-02-02 is recorded first, and gives the kind as an int,
// the event date and the message the window must show.
void TestPracticeStateWindow::aRefusedEventIsSaidInTheWindow_data() {
    QTest::addColumn<bool>("filedFirst");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("reply before any filing")
        << false << int(EventKind::DocumentsSent) << QDate(2026, 3, 1)
        << u"Prima di questo evento occorre registrare il deposito della pratica."_s;
    QTest::newRow("filed twice") << true << int(EventKind::Filing) << QDate(2026, 3, 1)
                                 << u"Il deposito della pratica è già registrato (02/02/2026)."_s;
    QTest::newRow("before the filing")
        << true << int(EventKind::Authorisation) << QDate(2026, 1, 20)
        << u"La data dell'evento precede il deposito della pratica (02/02/2026)."_s;
    // 2027-06-01 is more than a year after the fixture's today, 05/03/2026.
    QTest::newRow("more than a year ahead")
        << false << int(EventKind::Note) << QDate(2027, 6, 1)
        << u"La data dell'evento (01/06/2027) è oltre un anno dopo la data di oggi."_s;
}

void TestPracticeStateWindow::aRefusedEventIsSaidInTheWindow() {
    QFETCH(bool, filedFirst);
    QFETCH(int, kind);
    QFETCH(QDate, date);
    QFETCH(QString, refusal);
    Fixture f;
    if (filedFirst)
        f.file(QDate(2026, 2, 2), u"PG/1"_s, u"Genio Civile di Napoli"_s);
    const PracticeRecord before = f.session->practice();
    const bool modifiedBefore = f.session->isModified();

    f.chooseKind(EventKind(kind));
    f.control<QDateEdit>(u"datEvento"_s)->setDate(date);
    f.add();
    QCOMPARE(f.refusal(), refusal);
    // eventInForm gives the event the form holds. The window's message must equal eventRefusal for
    // the record before the add and today 2026-03-05.
    QCOMPARE(f.refusal(), eventRefusal(before, f.state->eventInForm(), QDate(2026, 3, 5)));
    // Said in the window, without a message box, and nothing recorded.
    QVERIFY(f.dialogs.shown.isEmpty());
    // The refused add leaves the record and the modified flag as they were.
    QCOMPARE(f.session->practice(), before);
    QCOMPARE(f.session->isModified(), modifiedBefore);
    // Mending the event takes the line away.
    f.control<QDateEdit>(u"datEvento"_s)->setDate(QDate(2026, 3, 4));
    QCOMPARE(f.refusal(), QString());
}

void TestPracticeStateWindow::theLastEventCanBeTakenBack() {
    Fixture f;
    f.file(QDate(2026, 2, 2), u"PG/1"_s, u"Genio Civile di Napoli"_s);
    f.requestDocuments(QDate(2026, 2, 20), 30);
    QCOMPARE(f.stateText(), u"Integrazioni richieste"_s);
    QCOMPARE(f.events().size(), 2);

    // Each click takes back the last event and moves the state back with it.
    auto* undo = f.control<QPushButton>(u"cmdAnnullaUltimo"_s);
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(f.stateText(), u"Depositata"_s);
    QCOMPARE(f.events().size(), 1);
    QCOMPARE(f.session->practice().events.size(), 1);
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(f.stateText(), u"In preparazione"_s);
    QVERIFY(f.events().isEmpty());
    // Undo disables itself once the list is empty.
    QVERIFY(!undo->isEnabled());
    // Back to what was opened: nothing left to save.
    QVERIFY(!f.session->isModified());
}

void TestPracticeStateWindow::archivedByHandAndReopened() {
    Fixture f;
    f.file(QDate(2026, 2, 2), u"PG/1"_s, u"Genio Civile di Napoli"_s);
    // One button both archives and reopens, and its text tells which it will do.
    auto* archive = f.control<QPushButton>(u"cmdArchivia"_s);
    QCOMPARE(archive->text(), u"Segna come archiviata"_s);
    QTest::mouseClick(archive, Qt::LeftButton);
    QCOMPARE(f.stateText(), u"Archiviata"_s);
    QCOMPARE(f.session->practice().state, PracticeState::Archived);
    // An archived practice waits for nothing.
    QCOMPARE(f.control<QLabel>(u"lblScadenza"_s)->text(), u"Nessuna scadenza in corso."_s);
    QCOMPARE(archive->text(), u"Riapri la pratica"_s);
    // Reopening returns to the state of the recorded filing.
    QTest::mouseClick(archive, Qt::LeftButton);
    QCOMPARE(f.stateText(), u"Depositata"_s);
}

void TestPracticeStateWindow::theNextDeadlineStandsOut_data() {
    QTest::addColumn<QDate>("requested");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("bold");
    // Thirty days from the request, moved to a working day.
    QTest::newRow("weeks away") << QDate(2026, 3, 2)
                                << u"Risposta alle integrazioni: 01/04/2026 (27 giorni)"_s << false
                                << false;
    // 10/02/2026 plus 30 days is 12/03/2026, seven days after today 05/03/2026, which turns the
    // line red but not bold. The row 27 days away stays plain.
    QTest::newRow("within a week")
        << QDate(2026, 2, 10) << u"Risposta alle integrazioni: 12/03/2026 (7 giorni)"_s << true
        << false;
    // 02/02/2026 plus 30 days is 04/03/2026, one day before today, so the deadline is past and
    // shown red and bold.
    QTest::newRow("passed") << QDate(2026, 2, 2)
                            << u"Risposta alle integrazioni: 04/03/2026 (scaduta da 1 giorno)"_s
                            << true << true;
}

// Files on 2026-02-02, requests documents with a 30-day term on the row's date, then checks the
// deadline label's text, colour and weight.
void TestPracticeStateWindow::theNextDeadlineStandsOut() {
    QFETCH(QDate, requested);
    QFETCH(QString, text);
    QFETCH(bool, red);
    QFETCH(bool, bold);
    Fixture f;
    f.file(QDate(2026, 2, 2), u"PG/1"_s, u"Genio Civile di Napoli"_s);
    f.requestDocuments(requested, 30);
    QCOMPARE(f.refusal(), QString());
    const auto* deadline = f.control<QLabel>(u"lblScadenza"_s);
    QCOMPARE(deadline->text(), u"Prossima scadenza: "_s + text);
    // Red means exactly the colour 190, 0, 0 in the label's WindowText role.
    QCOMPARE(deadline->palette().color(QPalette::WindowText) == QColor(190, 0, 0), red);
    QCOMPARE(deadline->font().bold(), bold);
}

void TestPracticeStateWindow::theEventsAreSavedWithTheWork() {
    Fixture f;
    f.file(QDate(2026, 2, 2), u"PG/2026/7"_s, u"Genio Civile di Avellino"_s);
    f.chooseKind(EventKind::Note);
    f.type(u"txtNota"_s, u"Telefonato al funzionario"_s);
    f.add();
    const QStringList shown = f.events();
    QCOMPARE(shown.size(), 2);
    // The note shows 05/03/2026, not the filing date set before it, so adding an event puts the
    // date back to today.
    QCOMPARE(shown.last(), u"05/03/2026 | Nota | Telefonato al funzionario"_s);

    const QString path = f.appDir.filePath(u"pratica.pratelia"_s);
    // Saving to a file in the fixture's folder clears the modified flag.
    QVERIFY(f.session->saveTo(path));
    QVERIFY(!f.session->isModified());

    // A new work starts with a practice in preparation...
    f.dialogs.questionAnswers.enqueue(true); // closing the windows of the work
    // newWork asks before closing the windows of the work, and the queued answer agrees.
    f.window.newWork();
    f.window.registry().show(WindowNames::PracticeStatus);
    QCOMPARE(f.stateText(), u"In preparazione"_s);
    QVERIFY(f.events().isEmpty());

    // ...and the saved one comes back with its events.
    f.dialogs.questionAnswers.enqueue(true);
    // Reopening the saved file brings back the record, and the window shows the same rows.
    QVERIFY(f.session->openRecent(path));
    f.window.registry().show(WindowNames::PracticeStatus);
    QCOMPARE(f.stateText(), u"Depositata"_s);
    QCOMPARE(f.events(), shown);
}

QTEST_MAIN(TestPracticeStateWindow)
#include "tst_practicestatewindow.moc"
