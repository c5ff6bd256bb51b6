/*
 * Drives the register window through the main window as a user would. A fixture writes three works
 * and one unreadable file into the working folder, starts the program and opens the register from
 * the File menu. Each test then reads the table's model through the fixture's helpers, which find
 * rows by the stored path rather than by position, so sorting and filtering do not break the
 * lookups. Searches are typed into the search box and buttons are clicked by object name. Dialogs
 * are answered from the fixture's scripted queues, which must be filled before the click that
 * asks.
 */
#include "core/program/windowcatalog.h"
#include "core/register/registerfiles.h"
#include "core/register/registermodel.h"
#include "core/register/registertexts.h"
#include "core/work/workfile.h"
#include "support/programfixture.h"
#include "ui/register/registerwindow.h"
#include "ui/register/reminderdialog.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The register of practices as the user meets it: from the File menu, over
// the works of the working folder and of the folders added to it.
class TestRegisterWindow : public QObject {
    Q_OBJECT
private slots:
    void listsTheWorksOfTheFolders();
    void searchesAsOneTypes_data();
    void searchesAsOneTypes();
    void sortsByDaysLeft();
    void exportsWhatItShows();
    void doubleClickOpensTheWork();
    void foldersAreChosenAndRemembered();
    void aVariantStartsFromTheAuthorisedPractice();
    void remindsOfDeadlinesAtStartUp();
};

namespace {

// The sample work kept with the sources; every work the fixture writes starts from it, so the
// written works and the plain copy share its clients.
const QString Sample = QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia");

// Sets only kind and date; callers add a protocol, term or number where the case needs one.
PracticeEvent practiceEvent(EventKind kind, QDate date) {
    PracticeEvent made;
    made.kind = kind;
    made.date = date;
    return made;
}

// The sample work, in another municipality, for other works, with a record.
WorkFile sampleWork(const QString& comune, const QString& works, const PracticeRecord& record) {
    // The sample must read successfully, since the result's work is taken as it is.
    WorkFile work = *readWorkFile(Sample).work;
    QJsonObject common = work.windows.value(WindowNames::CommonData);
    common.insert(u"txtcomune"_s, comune);
    common.insert(u"txtoggetto"_s, works);
    work.windows.insert(WindowNames::CommonData, common);
    // The record replaces the sample's own practice, so the state and deadlines shown come only
    // from the events passed in.
    work.practice = record;
    return work;
}

// Three works and a file that is none, in the working folder; today is
// 5 March 2026.
struct Fixture : WorkingFolder, ProgramFixture {
    // Taken from the window registry once the File menu entry has opened the register.
    RegisterWindow* reg = nullptr;
    QString asked;  // deadline within a week
    QString late;   // deadline passed
    QString fresh;  // in preparation
    QString broken; // cannot be read

    Fixture() {
        PracticeEvent filing = practiceEvent(EventKind::Filing, QDate(2026, 2, 2));
        filing.protocol = u"PG/2026/0001"_s;
        PracticeEvent request = practiceEvent(EventKind::DocumentsRequest, QDate(2026, 2, 10));
        // 10 February plus 30 days is 12 March 2026, February 2026 having 28 days, which leaves 7
        // days after 5 March.
        request.termDays = 30;
        asked = appDir.filePath(u"nocera.pratelia"_s);
        QCOMPARE(writeWorkFile(asked, sampleWork(u"Nocera Inferiore"_s,
                                                 u"ristrutturazione di un'unità immobiliare"_s,
                                                 withEvent(withEvent({}, filing), request))),
                 QString());

        // Only a filing, on 1 December 2025; the register's next deadline for it is 30 January
        // 2026, 34 days before today, hence -34.
        PracticeEvent oldFiling = practiceEvent(EventKind::Filing, QDate(2025, 12, 1));
        oldFiling.protocol = u"PG/2025/0999"_s;
        late = appDir.filePath(u"scafati.pratelia"_s);
        QCOMPARE(writeWorkFile(late, sampleWork(u"Scafati"_s, u"nuova costruzione; due piani"_s,
                                                withEvent({}, oldFiling))),
                 QString());

        // A plain copy of the sample, shown as in preparation with no deadline.
        fresh = appDir.filePath(u"vietri.pratelia"_s);
        QVERIFY(QFile::copy(Sample, fresh));
        broken = appDir.filePath(u"rotto.pratelia"_s);
        // Text that is no work file, so the register lists it by file name with the damage
        // message.
        appDir.write(u"rotto.pratelia"_s, "non è un lavoro");

        // Shown and started before the menu entry is triggered, as in the running program.
        window.show();
        window.startUp();
        window.entry(u"mnufregistro"_s)->trigger();
        // The registry's Register window is taken to be a RegisterWindow.
        reg = static_cast<RegisterWindow*>(window.registry().window(WindowNames::Register));
    }

    // Every helper below reads the view's model, so it sees the rows as sorted and filtered now.
    QTableView* table() const { return reg->table(); }
    int rows() const { return table()->model()->rowCount(); }
    // Display text of one cell; an empty string when the cell has no data.
    QString cell(int row, RegisterColumn column) const {
        return table()->model()->index(row, int(column)).data().toString();
    }
    // The row of a work as the table shows it now.
    int rowOf(const QString& path) const {
        // Walks the rows in their current order and compares the path stored on column 0, so the
        // answer stays right after a sort or a search; -1 when the path is not shown.
        for (int r = 0; r < rows(); ++r)
            if (table()->model()->index(r, 0).data(RegisterModel::PathRole).toString() == path)
                return r;
        return -1;
    }
    QStringList column(RegisterColumn which) const {
        QStringList texts;
        // Texts top to bottom in the current sort and filter.
        for (int r = 0; r < rows(); ++r)
            texts << cell(r, which);
        return texts;
    }
    void search(const QString& text) const {
        auto* box = reg->findChild<QLineEdit*>(u"txtCerca"_s);
        // Cleared first so each search replaces the previous text; an empty text leaves the box
        // empty.
        box->clear();
        // Typed key by key; the test's keyboard knows ASCII keys only.
        for (const QChar c : text) {
            // Characters above 127, such as the accented one in a query, are inserted directly
            // because no key click can type them.
            if (c.unicode() < 128)
                QTest::keyClick(box, c.toLatin1());
            else
                box->insert(QString(c));
        }
    }
    void click(const QString& button) const {
        QTest::mouseClick(reg->findChild<QPushButton*>(button), Qt::LeftButton);
    }
};

// Fields of a CSV text as spreadsheets read it: ";" separated, quoted
// fields with doubled quotes, CR LF between records.
QList<QStringList> parseCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    // True between an opening quote and its closing one; inside, ';' and CR LF are kept as text.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes inside a quoted field stand for one quote character in the field.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            record << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

} // namespace

void TestRegisterWindow::listsTheWorksOfTheFolders() {
    Fixture f;
    QVERIFY(f.reg && f.reg->isVisible());
    QCOMPARE(f.window.registry().activeWindowName(), WindowNames::Register);
    QVERIFY(f.window.entry(u"mnuf18"_s)->isVisible());
    // With no folders chosen, the register covers only the working folder, given as an absolute
    // path.
    QCOMPARE(f.reg->folders(), QStringList{QDir(f.appDir.path()).absolutePath()});
    // Three works plus the unreadable file.
    QCOMPARE(f.rows(), 4);
    QStringList headers;
    for (int c = 0; c < f.table()->model()->columnCount(); ++c)
        headers << f.table()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{u"Comune"_s, u"Committenti"_s, u"Lavori"_s, u"Stato"_s,
                                   u"Depositata il"_s, u"Protocollo"_s, u"Prossima scadenza"_s,
                                   u"Giorni"_s}));

    // Rows are found by path because the table's order is not set by the test.
    const int asked = f.rowOf(f.asked);
    QCOMPARE(f.cell(asked, RegisterColumn::Comune), u"Nocera Inferiore"_s);
    QCOMPARE(f.cell(asked, RegisterColumn::Clients), u"Amato Lucia, Amato Carlo"_s);
    QCOMPARE(f.cell(asked, RegisterColumn::State), u"Integrazioni richieste"_s);
    QCOMPARE(f.cell(asked, RegisterColumn::FilingDate), u"02/02/2026"_s);
    QCOMPARE(f.cell(asked, RegisterColumn::Protocol), u"PG/2026/0001"_s);
    QCOMPARE(f.cell(asked, RegisterColumn::NextDeadline),
             u"Risposta alle integrazioni 12/03/2026"_s);
    // 12 March minus 5 March.
    QCOMPARE(f.cell(asked, RegisterColumn::DaysLeft), u"7"_s);

    const int late = f.rowOf(f.late);
    QCOMPARE(f.cell(late, RegisterColumn::State), u"Depositata"_s);
    // 30 January to 5 March 2026: 29 days to the end of February, plus 5.
    QCOMPARE(f.cell(late, RegisterColumn::DaysLeft), u"-34"_s);

    const int fresh = f.rowOf(f.fresh);
    QCOMPARE(f.cell(fresh, RegisterColumn::State), u"In preparazione"_s);
    // With no deadline pending the days column is empty.
    QVERIFY(f.cell(fresh, RegisterColumn::DaysLeft).isEmpty());

    const int broken = f.rowOf(f.broken);
    // An unreadable file shows its file name in the municipality column.
    QCOMPARE(f.cell(broken, RegisterColumn::Comune), u"rotto.pratelia"_s);
    QCOMPARE(f.cell(broken, RegisterColumn::Works), DamagedWorkMessage);

    // Within a week red, past also bold, unreadable grey; the rest as usual.
    const auto look = [&f](int row, int role) {
        return f.table()->model()->index(row, int(RegisterColumn::DaysLeft)).data(role);
    };
    // The red of both the near and the passed deadline; only the font tells them apart.
    const QColor red(190, 0, 0);
    QCOMPARE(look(asked, Qt::ForegroundRole).value<QBrush>().color(), red);
    QVERIFY(!look(asked, Qt::FontRole).value<QFont>().bold());
    QCOMPARE(look(late, Qt::ForegroundRole).value<QBrush>().color(), red);
    QVERIFY(look(late, Qt::FontRole).value<QFont>().bold());
    // No foreground set: the view's default colour is used.
    QVERIFY(!look(fresh, Qt::ForegroundRole).isValid());
    QCOMPARE(look(broken, Qt::ForegroundRole).value<QBrush>().color(), QColor(128, 128, 128));
    // The 2 are the rows with 7 and -34 days left; the fresh and broken rows have no deadline.
    QCOMPARE(f.reg->findChild<QLabel*>(u"lblRiepilogo"_s)->text(),
             u"4 pratiche; 2 con una scadenza entro 7 giorni o passata. Doppio clic su una riga "
             u"per aprire il lavoro."_s);
}

// Each row gives a query and the municipality column expected after it, in table order.
void TestRegisterWindow::searchesAsOneTypes_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("comuni");
    QTest::newRow("municipality, other case") << u"NOCERA"_s << QStringList{u"Nocera Inferiore"_s};
    // Matches "unità" in Nocera's works, so the search ignores accents; the next row, with the
    // accent typed, finds the same.
    QTest::newRow("without the accent") << u"unita"_s << QStringList{u"Nocera Inferiore"_s};
    QTest::newRow("with the accent") << u"unità"_s << QStringList{u"Nocera Inferiore"_s};
    // Part of a protocol matches inside the text.
    QTest::newRow("protocol") << u"2025/0999"_s << QStringList{u"Scafati"_s};
    QTest::newRow("state") << u"preparazione"_s << QStringList{u"Vietri sul Mare"_s};
    // Words are matched separately and may hit different columns: "amato" is in the clients of
    // every sample-based work, "depositata" only in Scafati's state.
    QTest::newRow("two words, two columns") << u"amato depositata"_s << QStringList{u"Scafati"_s};
    // The damage text of the unreadable file is searchable too.
    QTest::newRow("the reason a file is unreadable")
        << u"danneggiato"_s << QStringList{u"rotto.pratelia"_s};
    QTest::newRow("nothing") << u"Avellino"_s << QStringList{};
}

void TestRegisterWindow::searchesAsOneTypes() {
    QFETCH(QString, query);
    QFETCH(QStringList, comuni);
    Fixture f;
    f.search(query);
    QCOMPARE(f.column(RegisterColumn::Comune), comuni);
    // The summary keeps the total of 4 and counts only the rows shown.
    QVERIFY(f.reg->findChild<QLabel*>(u"lblRiepilogo"_s)
                ->text()
                .startsWith(u"4 pratiche, %1 mostrate"_s.arg(comuni.size())));
    // Clearing the search brings every row back.
    f.search({});
    QCOMPARE(f.rows(), 4);
}

void TestRegisterWindow::sortsByDaysLeft() {
    Fixture f;
    // As the user does: a click on the column's header.
    auto* header = f.table()->horizontalHeader();
    // The middle of the days column's header section, in viewport coordinates.
    const int x = header->sectionViewportPosition(int(RegisterColumn::DaysLeft)) +
                  header->sectionSize(int(RegisterColumn::DaysLeft)) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QCOMPARE(f.table()->horizontalHeader()->sortIndicatorSection(), int(RegisterColumn::DaysLeft));
    // Numbers, not texts: -34 before 7; nothing pending goes last.
    QCOMPARE(f.column(RegisterColumn::DaysLeft).mid(0, 2), (QStringList{u"-34"_s, u"7"_s}));
    // The two rows with no days left, fresh and broken, follow both numbers.
    QCOMPARE(f.column(RegisterColumn::DaysLeft).mid(2), (QStringList{QString(), QString()}));
    // Descending by municipality puts "rotto.pratelia" between "Scafati" and "Nocera Inferiore",
    // so case is ignored; by character codes the lower-case r would come before the capital V.
    f.table()->sortByColumn(int(RegisterColumn::Comune), Qt::DescendingOrder);
    QCOMPARE(f.column(RegisterColumn::Comune),
             (QStringList{u"Vietri sul Mare"_s, u"Scafati"_s, u"rotto.pratelia"_s,
                          u"Nocera Inferiore"_s}));
}

void TestRegisterWindow::exportsWhatItShows() {
    Fixture f;
    // Sorted and filtered before the export, so the file must hold only the shown rows in the
    // shown order.
    f.table()->sortByColumn(int(RegisterColumn::Comune), Qt::AscendingOrder);
    // Only Scafati's state reads "Depositata", so one data row is expected.
    f.search(u"depositata"_s);
    const QString path = f.appDir.filePath(u"esportato"_s);
    // The save dialog's answer must be queued before the click that opens it.
    f.dialogs.fileAnswers.enqueue(path);
    f.click(u"cmdEsporta"_s);
    // No message means the export reported no error.
    QCOMPARE(f.dialogs.messages(), QStringList());

    // Named by the user without a suffix, the table gets one.
    QFile file(path + u".csv"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // UTF-8 byte order mark, skipped before parsing.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> records = parseCsv(QString::fromUtf8(bytes.mid(3)));
    // Header plus the single row left by the search.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0), (QStringList{u"Comune"_s, u"Committenti"_s, u"Lavori"_s, u"Stato"_s,
                                         u"Depositata il"_s, u"Protocollo"_s,
                                         u"Prossima scadenza"_s, u"Giorni"_s}));
    QCOMPARE(records.at(1),
             (QStringList{u"Scafati"_s, u"Amato Lucia, Amato Carlo"_s,
                          u"nuova costruzione; due piani"_s, u"Depositata"_s, u"01/12/2025"_s,
                          u"PG/2025/0999"_s, u"Decisione dell'ufficio 30/01/2026"_s, u"-34"_s}));
    // The field with a ";" is quoted, the others are not.
    QVERIFY(bytes.contains("Scafati;Amato Lucia, Amato Carlo;\"nuova costruzione; due piani\";"));
}

void TestRegisterWindow::doubleClickOpensTheWork() {
    Fixture f;
    // Setting a practice marks the open work modified, so opening another must ask first.
    f.session->setPractice(withEvent({}, practiceEvent(EventKind::Note, QDate(2026, 3, 1))));
    QVERIFY(f.session->isModified());
    // With No queued, the work opens after the question.
    f.dialogs.choiceAnswers.enqueue(Dialogs::Choice::No);

    const QModelIndex index = f.table()->model()->index(f.rowOf(f.asked), 0);
    const QPoint place = f.table()->visualRect(index).center();
    // A click then a double click, as a real mouse sends them.
    QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(f.table()->viewport(), Qt::LeftButton, {}, place);

    // The unsaved changes were asked about first, then the work opened.
    QCOMPARE(f.dialogs.choices(), QStringList{UnsavedChangesQuestion});
    QCOMPARE(f.session->currentPath(), f.asked);
    // Nocera's practice, with its documents request, is now the session's.
    QCOMPARE(f.session->practice().state, PracticeState::DocumentsRequested);

    // Annulla keeps the current work.
    f.session->setPractice({});
    f.dialogs.choiceAnswers.enqueue(Dialogs::Choice::Cancel);
    const QModelIndex other = f.table()->model()->index(f.rowOf(f.late), 0);
    QTest::mouseDClick(f.table()->viewport(), Qt::LeftButton, {},
                       f.table()->visualRect(other).center());
    QCOMPARE(f.session->currentPath(), f.asked);
}

void TestRegisterWindow::aVariantStartsFromTheAuthorisedPractice() {
    Fixture f;
    PracticeEvent filing = practiceEvent(EventKind::Filing, QDate(2026, 1, 10));
    PracticeEvent authorisation = practiceEvent(EventKind::Authorisation, QDate(2026, 2, 20));
    authorisation.number = u"2026/123"_s;
    const QString authorised = f.appDir.filePath(u"amalfi.pratelia"_s);
    QCOMPARE(writeWorkFile(authorised, sampleWork(u"Amalfi"_s, u"ampliamento"_s,
                                                  withEvent(withEvent({}, filing), authorisation))),
             QString());
    // The file was written after the register was filled; Aggiorna reloads the folders so the row
    // exists before rowOf looks for it.
    f.click(u"cmdAggiorna"_s);

    // A practice not authorised yet has no variant: the user is told why.
    f.table()->setCurrentIndex(f.table()->model()->index(f.rowOf(f.asked), 0));
    f.click(u"cmdVariante"_s);
    QCOMPARE(f.dialogs.messages(),
             QStringList{u"La pratica scelta non è stata ancora autorizzata: una variante si "
                         u"prepara da una pratica autorizzata."_s});
    // The refused variant leaves the session as it was: no path, nothing modified.
    QVERIFY(f.session->currentPath().isEmpty());
    QVERIFY(!f.session->isModified());

    f.table()->setCurrentIndex(f.table()->model()->index(f.rowOf(authorised), 0));
    f.click(u"cmdVariante"_s);
    // A new work, not saved yet, where the common data name the authorisation.
    QVERIFY(f.session->currentPath().isEmpty());
    // An unsaved new work: no path yet, modified, with an empty practice.
    QVERIFY(f.session->isModified());
    QVERIFY(f.session->practice().isEmpty());
    const WorkFile variant = f.session->currentWork();
    const QJsonObject common = variant.windows.value(WindowNames::CommonData);
    // The authorisation's number and its date as dd/MM/yyyy, joined with "del".
    QCOMPARE(common.value(u"txtnorigine"_s).toString(), u"2026/123 del 20/02/2026"_s);
    // The municipality comes over from the authorised work; the check below reads the file again
    // to find its two events still there.
    QCOMPARE(common.value(u"txtcomune"_s).toString(), u"Amalfi"_s);
    // The practice itself is untouched.
    QCOMPARE(readWorkFile(authorised).work->practice.events.size(), 2);
}

void TestRegisterWindow::foldersAreChosenAndRemembered() {
    Fixture f;
    QTemporaryDir other;
    QVERIFY(QFile::copy(Sample, QDir(other.path()).filePath(u"altra.pratelia"_s)));

    // Cartelle opens the folder panel whose buttons are used below.
    f.click(u"cmdCartelle"_s);
    QVERIFY(f.reg->findChild<QWidget*>(u"fraCartelle"_s)->isVisible());
    // The folder chooser's answer, queued before the click.
    f.dialogs.fileAnswers.enqueue(other.path());
    f.click(u"cmdAggiungiCartella"_s);
    QCOMPARE(f.reg->folders(), (QStringList{QDir(f.appDir.path()).absolutePath(),
                                            QDir(other.path()).absolutePath()}));
    QCOMPARE(f.reg->findChild<QListWidget*>(u"lstCartelle"_s)->count(), 2);
    // Four from the working folder plus the copy in the other folder.
    QCOMPARE(f.rows(), 5);
    // One absolute path per line, each ending with a newline.
    QCOMPARE(f.appDir.read(RegisterFoldersName), (QDir(f.appDir.path()).absolutePath() + u"\n"_s +
                                                  QDir(other.path()).absolutePath() + u"\n"_s)
                                                     .toUtf8());
    // Remembered for the next time.
    QCOMPARE(readRegisterFolders(), f.reg->folders());

    // Removed, the working folder stays.
    auto* list = f.reg->findChild<QListWidget*>(u"lstCartelle"_s);
    // Row 0 is the working folder, first in the list.
    list->setCurrentRow(0);
    f.click(u"cmdRimuoviCartella"_s);
    QCOMPARE(f.reg->folders(), QStringList{QDir(other.path()).absolutePath()});
    QCOMPARE(f.rows(), 1);
    // With none left, the register goes back to the working folder.
    list->setCurrentRow(0);
    f.click(u"cmdRimuoviCartella"_s);
    QCOMPARE(f.reg->folders(), QStringList{QDir(f.appDir.path()).absolutePath()});
    QCOMPARE(f.rows(), 4);
}

void TestRegisterWindow::remindsOfDeadlinesAtStartUp() {
    Fixture f;
    const auto reminders = [&f] {
        // Closed reminders are deleted later; flushing the deferred deletes first keeps them out
        // of findChildren.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return f.window.findChildren<ReminderDialog*>();
    };
    // Called directly, as the program does at start-up.
    remindDeadlines(f.window);
    QCOMPARE(reminders().size(), 1);
    ReminderDialog* reminder = reminders().constFirst();
    QVERIFY(reminder->isVisible());
    // Not modal, so the program stays usable while it is open.
    QVERIFY(!reminder->isModal());
    // The practices due within a week or late, the latest first.
    const QAbstractItemModel* rows = reminder->table()->model();
    QCOMPARE(rows->rowCount(), 2);
    // Scafati, 34 days late, before Nocera, due in 7.
    QCOMPARE(rows->index(0, int(RegisterColumn::Comune)).data().toString(), u"Scafati"_s);
    QCOMPARE(rows->index(1, int(RegisterColumn::Comune)).data().toString(), u"Nocera Inferiore"_s);

    // Closed without the tick, it comes back at the next start.
    QTest::mouseClick(reminder->findChild<QPushButton*>(u"cmdChiudi"_s), Qt::LeftButton);
    QVERIFY(reminders().isEmpty());
    // Closing without the tick writes no quiet file.
    QVERIFY(!f.appDir.exists(ReminderQuietName));
    remindDeadlines(f.window);
    QCOMPARE(reminders().size(), 1);

    // Quiet for the rest of the day...
    reminder = reminders().constFirst();
    QTest::mouseClick(reminder->findChild<QCheckBox*>(u"chkNonRicordare"_s), Qt::LeftButton);
    QTest::mouseClick(reminder->findChild<QPushButton*>(u"cmdChiudi"_s), Qt::LeftButton);
    // Today's date in ISO form and a newline.
    QCOMPARE(f.appDir.read(ReminderQuietName), QByteArray("2026-03-05\n"));
    remindDeadlines(f.window);
    QVERIFY(reminders().isEmpty());
    // ...but not the next.
    {
        // Today moves to 6 March only inside this block, so the stored date no longer matches.
        FixedToday tomorrow(QDate(2026, 3, 6));
        remindDeadlines(f.window);
        QCOMPARE(reminders().size(), 1);
    }

    // Double-click opens the work, as the register does.
    reminder = reminders().constFirst();
    // Row 0 is Scafati, the late work.
    const QModelIndex late = reminder->table()->model()->index(0, 0);
    const QPoint place = reminder->table()->visualRect(late).center();
    QTest::mouseClick(reminder->table()->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(reminder->table()->viewport(), Qt::LeftButton, {}, place);
    QCOMPARE(f.session->currentPath(), f.late);
    // Opening a work also closes the reminder.
    QVERIFY(reminders().isEmpty());

    // Nothing due, nothing shown.
    QFile::remove(f.asked);
    QFile::remove(f.late);
    // The quiet file goes too, so nothing but the dates decides.
    QFile::remove(f.appDir.filePath(ReminderQuietName));
    remindDeadlines(f.window);
    QVERIFY(reminders().isEmpty());
}

QTEST_MAIN(TestRegisterWindow)
#include "tst_registerwindow.moc"
