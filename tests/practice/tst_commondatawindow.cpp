/*
 * Tests the common data window through the main window it lives in. Each test builds its own
 * `Fixture`, which may write archives or practice memory in `prepare` before start-up, then opens
 * the window and drives its controls with QTest key presses and mouse clicks. It checks the
 * window's `CommonData` state, the slots of the shared `PracticeMemory`, the status line and the
 * dialogs that `ScriptedDialogs` recorded. The `_data` functions supply rows to the test of the
 * same name, which runs once per row. Tests read and write the global `programValues()`, so a
 * test's prepare lambda and its checks act on the same memory and counters.
 */
#include "archivefixture.h"

#include "app/programwindows.h"
#include "core/practice/rolelists.h"
#include "core/program/clock.h"
#include "core/program/windowcatalog.h"
#include "shell/mainwindow.h"
#include "support/formnames.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "support/testchildwindow.h"
#include "ui/practice/choicelist.h"
#include "ui/practice/commondatawindow.h"
#include "ui/twips.h"
#include "ui/windowregistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <functional>

using WindowNames::ModelD;
using WindowNames::PrintAll;
using WindowNames::Technicians;
// The struct CommonData and the window's name would clash under one name.
const QString& CommonDataName = WindowNames::CommonData;
// Registers `ArchiveKind` with Qt's meta-type system so it can be a QTest data column, as in
// `memoryEntriesFollowTheSlots_data`.
Q_DECLARE_METATYPE(ArchiveKind)

namespace {

// The fixed load day. The date boxes are expected to show it as "5", "3" and "2024", with no
// leading zeros, and `CommonData::atLoad(LoadDay)` is the state a freshly loaded window must
// equal.
const QDate LoadDay(2024, 3, 5);
// Entry that a technician list appends last when the technician slot it follows was filled before
// the window loaded.
const QString TechnicianInMemory = QStringLiteral("Tecnico in memoria");
// Same text as a firm in `writeSomeArchives`, so a list can hold it twice: row 1 is the archive's
// firm and the last row is the firm in memory. `choicesWriteRoleSlots` tells them apart by the
// city each one stores.
const QString FirmInMemory = QStringLiteral("Ditta in memoria");
const QString ClientInMemory = QStringLiteral("Committente in memoria");
// Message shown when a chosen text names nobody the archive still holds. Tests compare it against
// the scripted dialogs' messages.
const QString NotFound = QStringLiteral("Il nominativo richiesto non è presente nell'archivio.");

// The program's main window over a fresh working folder, started on the 5th of
// March 2024 with the real common data window and stand-ins for Model D, the
// print-all window and the technicians archive. `prepare` runs before start-up,
// so that the archives it writes are counted as the program counts them.
struct Fixture {
    // Members are built in declaration order. The working folder, the scripted dialogs and the
    // fixed day therefore exist before `MainWindow` is constructed, and they are destroyed only
    // after it.
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    FixedToday day{LoadDay};
    MainWindow window;

    // `prepare` defaults to an empty function, which the `if` below skips, so `Fixture f;` starts
    // the program over empty archives.
    explicit Fixture(const std::function<void()>& prepare = {}) {
        // Written on every fixture before `prepare` and start-up, so the working folder always
        // holds this file when the program starts.
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        if (prepare)
            prepare();
        registerProgramWindows(window);
        for (const QString& name : {ModelD, PrintAll, Technicians})
            window.registry().setFactory(name, [name] { return new TestChildWindow(name); });
        window.show();
        // `startUp` runs after `show`. Making the window active afterwards lets focus tests wait
        // for it with `qWaitForWindowActive`.
        window.startUp();
        QApplication::setActiveWindow(&window);
    }

    // The main window does not survive a field's help text being cleared
    // while it is being destroyed: take the focus away while it is whole.
    ~Fixture() {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    }

    // Shows the window by name through the main window, then fetches it from the registry. If
    // nothing was loaded under that name, the result is null.
    CommonDataWindow* open() {
        window.showWindow(CommonDataName);
        return common();
    }
    // The `static_cast` relies on the registry holding a `CommonDataWindow` under the common data
    // name. It is used by `open`, `child` and by tests that read `state()` after a reload.
    CommonDataWindow* common() const {
        return static_cast<CommonDataWindow*>(window.registry().window(CommonDataName));
    }
    // Looks a control up by object name below the common data window. It returns null and logs a
    // warning when either the window or the control is missing, so a wrong name shows up in the
    // test output.
    template<typename T> T* child(const QString& name) const {
        T* found = common() ? common()->findChild<T*>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    ChoiceList* list(const QString& name) const { return child<ChoiceList>(name); }
    QLineEdit* text(const QString& name) const { return child<QLineEdit>(name); }
    QCheckBox* check(const QString& name) const { return child<QCheckBox>(name); }
    QString status() const { return window.statusLine()->text(); }
    PracticeMemory& memory() const { return programValues().practiceMemory; }
    // Reads one field of a memory slot. The field name is given as a Latin-1 literal, for example
    // `slotField(T, 1, "citta")` reads the city of technician slot 1.
    QString slotField(ArchiveKind table, int slot, const char* field) const {
        return memory().field(table, slot, QString::fromLatin1(field));
    }
};

// Collects every entry's text in list order, the leading blank " " entry included, so a comparison
// also checks order and duplicates.
QStringList entriesOf(const ChoiceList* list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->itemText(row);
    return entries;
}

// Chooses an entry as the user does in the open list, with Enter.
void chooseWithKeyboard(ChoiceList* list, int row) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    // Moving the view's current index alone chooses nothing. The Return key on the open popup
    // commits it the way a user's choice does, and only that writes a memory slot.
    view->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Chooses an entry with a click in the open list.
void chooseWithMouse(ChoiceList* list, int row) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex index = list->model()->index(row, 0);
    // Scrolls the entry into view first so that its `visualRect` lies inside the viewport. The
    // click then lands at x 10 on the row's vertical centre.
    view->scrollTo(index);
    // The list ignores a release that comes too soon after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(10, view->visualRect(index).center().y()));
}

// Two technicians share the keys "Rossi Mario 1960" and differ only in city (Napoli, Salerno). One
// firm bears the firm memory entry's name. These cases are used by the duplicate-key, memory-entry
// and lookup checks below.
void writeSomeArchives() {
    writeArchive(ArchiveKind::Technicians, {technician("Rossi", "Mario", "1960", "Napoli"),
                                            technician("Bianchi", "Anna", "1970", "Caserta"),
                                            technician("Rossi", "Mario", "1960", "Salerno")});
    writeArchive(ArchiveKind::Firms,
                 {firm("Ditta in memoria", "Caserta"), firm("Edil Sud s.r.l.", "Avellino")});
    writeArchive(ArchiveKind::Clients, {client("Russo", "Pia", "2001", "Benevento"),
                                        client("Conte", "Rita", "1940", "Ariano")});
}

} // namespace

// Each private slot is one test. A slot whose name has a `_data` twin runs once for each row that
// twin adds.
class TestCommonDataWindow : public QObject {
    Q_OBJECT
private slots:
    void loadShowsFreshValues();
    void textBoxLimits_data();
    void textBoxLimits();
    void framesLabelsAndCaptions();
    void nothingIsClipped();
    void loadFillsTheLists();
    void emptyArchivesGiveBlankOnly();
    void memoryEntriesFollowTheSlots_data();
    void memoryEntriesFollowTheSlots();
    void memoryFilledAfterLoadWaitsForReload();
    void unreadableArchiveIsReported();
    void checkBoxPairsExcludeEachOther_data();
    void checkBoxPairsExcludeEachOther();
    void helpTextsWhileFocused_data();
    void helpTextsWhileFocused();
    void fieldsWithoutHelpLeaveStatusLine();
    void keyboardMovement_data();
    void keyboardMovement();
    void closeButtonAsks_data();
    void closeButtonAsks();
    void choicesWriteRoleSlots();
    void arrowKeysChooseToo();
    void vanishedRecordIsReported();
    void restoreRoundTrip();
    void restoredTextActsByItsText();
    void activationMarksWindowKind();
    void newWorkReopensFresh_data();
    void newWorkReopensFresh();
};

// Checks a freshly opened window with empty archives: title, window kind, menu tick, load state,
// date boxes, the office list and the unselected state of every list.
void TestCommonDataWindow::loadShowsFreshValues() {
    Fixture f;
    CommonDataWindow* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->objectName(), CommonDataName);
    QCOMPARE(w->windowTitle(), QStringLiteral("Autorizzazioni - Dati comuni a più modelli"));
    // Loading the window sets the program's active window kind to 1 and ticks the `mnuf1` menu
    // entry.
    QCOMPARE(programValues().activeWindowKind, 1);
    QVERIFY(f.window.entry(QStringLiteral("mnuf1"))->isChecked());

    const CommonData expected = CommonData::atLoad(LoadDay);
    QCOMPARE(w->state(), expected);
    QCOMPARE(f.text("txtgiorno")->text(), QStringLiteral("5"));
    QCOMPARE(f.text("txtmese")->text(), QStringLiteral("3"));
    QCOMPARE(f.text("txtanno")->text(), QStringLiteral("2024"));
    QVERIFY(f.check("Check1")->isChecked());
    for (const char* name : {"txtgiorno", "txtmese", "txtanno"}) {
        QLineEdit* date = f.text(name);
        QVERIFY(date->alignment() & Qt::AlignRight);
        // The three date boxes are right-aligned on a pale yellow background of RGB 255, 255, 192.
        QCOMPARE(date->palette().color(QPalette::Base), QColor(255, 255, 192));
    }

    // The office list holds the five provinces in alphabetical order and, unlike the people lists,
    // has no blank " " entry.
    ChoiceList* office = f.list("cmbgenio");
    QCOMPARE(entriesOf(office),
             (QStringList{"Avellino", "Benevento", "Caserta", "Napoli", "Salerno"}));
    // No list starts with a choice: each one has index -1 and empty text, and none is editable, so
    // only its entries can be chosen.
    for (ChoiceList* list : w->findChildren<ChoiceList*>()) {
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(list->currentText().isEmpty());
        QVERIFY(!list->isEditable());
    }
    QCOMPARE(f.child<QPushButton>("Command1")->text(), QStringLiteral("Chiudi finestra"));
    QCOMPARE(f.window.registry().activeWindowName(), CommonDataName);
}

// Each row is named after its control and pairs it with its maximum length.
void TestCommonDataWindow::textBoxLimits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxLength");
    const QList<std::pair<const char*, int>> limits{
        {"txtcomune", 75}, {"txtcap", 5},     {"txtoggetto", 90},  {"txtvia", 80},
        {"txtf1", 3},      {"txtp1", 45},     {"txtf2", 3},        {"txtp2", 45},
        {"txtf3", 3},      {"txtp3", 5},      {"txts1", 45},       {"txtf4", 3},
        {"txtp4", 5},      {"txts2", 45},     {"txtnorigine", 25}, {"txtnprec1", 25},
        {"txtnprec2", 25}, {"txtnprec3", 25}, {"txtnprec4", 25},   {"txtgiorno", 2},
        {"txtmese", 2},    {"txtanno", 4},
    };
    for (const auto& [name, length] : limits)
        QTest::newRow(name) << QString::fromLatin1(name) << length;
}

void TestCommonDataWindow::textBoxLimits() {
    QFETCH(QString, name);
    QFETCH(int, maxLength);
    Fixture f;
    f.open();
    QLineEdit* edit = f.text(name);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), maxLength);
    edit->setFocus();
    // Types three characters past the limit. For `txtcap`, whose limit is 5, eight sevens are
    // typed and only five must remain.
    QTest::keyClicks(edit, QString(maxLength + 3, QLatin1Char('7')));
    QCOMPARE(edit->text(), QString(maxLength, QLatin1Char('7')));
}

// Frames are compared as an ordered list, so they must come back from `findChildren` in exactly
// this order.
void TestCommonDataWindow::framesLabelsAndCaptions() {
    Fixture f;
    CommonDataWindow* w = f.open();
    QStringList frames;
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>())
        frames << frame->title();
    QCOMPARE(
        frames,
        (QStringList{"Oggetto e Ubicazione", "Caso di sopraelevazione", "Caso di ampliamento",
                     "Caso di variante/integrazione", "Data", "Nominativi dei tecnici incaricati",
                     "Nominativi delle Ditte incaricate", "Nominativi dei Committenti"}));
    // Every frame title is drawn in bold.
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>())
        QVERIFY(frame->font().bold());

    QStringList labels;
    for (const QLabel* label : w->findChildren<QLabel*>())
        labels << label->text();
    // Captions are only checked for presence, so order and extra labels do not matter. Captions
    // that repeat are counted separately below.
    const QStringList expected{"GENIO CIVILE DI",
                               "Comune",
                               "CAP",
                               "Lavori di",
                               "Indirizzo",
                               "C.T.: Foglio",
                               "Particelle",
                               "Foglio",
                               "C.U.: Foglio",
                               "Sub",
                               "Provvedimento sismico originario numero",
                               "Precedenti provvedimenti sismici in variante/integrazione",
                               "Progettista architettonico",
                               "Rilevatore architettonico",
                               "Progettista strutturale",
                               "Verificatore strutturale",
                               "Geologo",
                               "Direttore dei Lavori",
                               "Collaudatore",
                               "Eventuale altro tecnico",
                               "Tipo incarico",
                               "Costruttore principale",
                               "Eventuale altra Ditta",
                               "Committente",
                               "Committente n. 2",
                               "Committente n. 7"};
    for (const QString& text : expected)
        QVERIFY2(labels.contains(text), qPrintable(text));
    // "Particelle" appears on four labels, while "Tipo incarico" and "Eventuale altro tecnico"
    // each appear on two.
    QCOMPARE(labels.count(QStringLiteral("Particelle")), 4);
    QCOMPARE(labels.count(QStringLiteral("Tipo incarico")), 2);
    QCOMPARE(labels.count(QStringLiteral("Eventuale altro tecnico")), 2);
    // The first stands level with its list (y 2880), the second a little below
    // its own (list at 3600, label at 3720).
    QList<int> furtherTechnicianRows;
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Eventuale altro tecnico"))
            furtherTechnicianRows << label->y();
    // Sorting makes the check independent of `findChildren` order. The twip positions are
    // converted with `twipsToPixels`, the same conversion the window's layout is compared in.
    std::sort(furtherTechnicianRows.begin(), furtherTechnicianRows.end());
    QCOMPARE(furtherTechnicianRows, (QList<int>{twipsToPixels(2880), twipsToPixels(3720)}));

    const QList<std::pair<const char*, const char*>> checks{
        {"Check20", "Edificio NON in muratura portante"},
        {"Check21", "Edificio in muratura portante"},
        {"Check22", "Intervento che NON comporta ampliamento"},
        {"Check23", "Intervento che comporta ampliamento ultimo piano"},
        {"Check1", "Indicare la data"},
    };
    // Captions are built with `fromUtf8` so any non-ASCII characters in them compare correctly.
    for (const auto& [name, caption] : checks)
        QCOMPARE(f.check(name)->text(), QString::fromUtf8(caption));
    // Each check box lies in the frame of its pair.
    QCOMPARE(f.check("Check21")->parentWidget(), f.check("Check20")->parentWidget());
    QCOMPARE(f.check("Check23")->parentWidget(), f.check("Check22")->parentWidget());
    // The cast assumes the check box's parent is a `QGroupBox`. Its title ties the pair 22/23 to
    // the "Caso di ampliamento" frame.
    QCOMPARE(static_cast<QGroupBox*>(f.check("Check22")->parentWidget())->title(),
             QStringLiteral("Caso di ampliamento"));
}

// Checks the layout geometrically: frames inside the client area, controls inside their frames,
// and every caption fitting the space it is given.
void TestCommonDataWindow::nothingIsClipped() {
    Fixture f;
    CommonDataWindow* w = f.open();
    // Every frame inside the window's client area, every control inside its frame.
    const QRect client(0, 0, 992, 633);
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>()) {
        QVERIFY2(client.contains(frame->geometry()), qPrintable(frame->title()));
        // Only direct children are tested, so each control is measured against its own frame
        // rather than an outer one.
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(frame->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
    }
    // Every caption fits its control.
    for (const QLabel* label : w->findChildren<QLabel*>()) {
        // Uses the label's own alignment and word-wrap flags so that the measured text box matches
        // the way the label lays the text out.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        QVERIFY2(label->contentsRect().contains(needed), qPrintable(label->text()));
    }
    for (const QCheckBox* box : w->findChildren<QCheckBox*>()) {
        // The first 22 pixels of each check box are left to the tick indicator, so the caption
        // must fit in the rest.
        const QRect text = box->rect().adjusted(22, 0, 0, 0);
        const QRect needed = box->fontMetrics().boundingRect(
            text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, box->text());
        QVERIFY2(text.contains(needed), qPrintable(box->text()));
    }
    const QPushButton* close = f.child<QPushButton>("Command1");
    // The button caption must be narrower than the button by more than 8 pixels.
    QVERIFY(close->fontMetrics().horizontalAdvance(close->text()) < close->width() - 8);
}

void TestCommonDataWindow::loadFillsTheLists() {
    // Fills technician slot 10 and firm slot 3 before start-up, so the lists that follow those
    // slots offer their memory entries from the first load.
    Fixture f([] {
        writeSomeArchives();
        programValues().practiceMemory.setField(ArchiveKind::Technicians, 10, u"cognome",
                                                QStringLiteral("Verdi"));
        programValues().practiceMemory.setField(ArchiveKind::Firms, 3, u"denominazione",
                                                QStringLiteral("Costruzioni Rapide"));
    });
    f.open();
    // Archive entries read "surname   name   year", joined by three spaces, after the blank " "
    // entry. Both Rossi records appear, since they differ only in a field the entry does not show.
    const QStringList technicians{" ", "Rossi   Mario   1960", "Bianchi   Anna   1970",
                                  "Rossi   Mario   1960"};
    // Only `cmb1` and `cmb2` follow technician slot 10, so only they end with the memory entry.
    // `cmb3` to `cmb9` get the archive alone.
    QCOMPARE(entriesOf(f.list("cmb1")), technicians + QStringList{TechnicianInMemory});
    QCOMPARE(entriesOf(f.list("cmb2")), technicians + QStringList{TechnicianInMemory});
    for (const char* name : {"cmb3", "cmb4", "cmb5", "cmb6", "cmb7", "cmb8", "cmb9"})
        QCOMPARE(entriesOf(f.list(name)), technicians);
    const QStringList firms{" ", "Ditta in memoria", "Edil Sud s.r.l."};
    QCOMPARE(entriesOf(f.list("cmb10")), firms + QStringList{FirmInMemory});
    QCOMPARE(entriesOf(f.list("cmb11")), firms + QStringList{FirmInMemory});
    const QStringList clients{" ", "Russo   Pia   2001", "Conte   Rita   1940"};
    // No client slot is filled, so none of `Combo1` to `Combo7` has a memory entry.
    for (int n = 1; n <= 7; ++n)
        QCOMPARE(entriesOf(f.list(QStringLiteral("Combo%1").arg(n))), clients);
    // The two assignment lists hold the fixed entries of `assignmentListEntries`, not archive
    // records.
    for (const char* name : {"cmbinc1", "cmbinc2"})
        QCOMPARE(entriesOf(f.list(name)), assignmentListEntries());
    // Loading wrote no slot.
    QVERIFY(!f.memory().slotFilled(ArchiveKind::Technicians, 1));
    QVERIFY(f.dialogs.shown.isEmpty());
}

// With no archives and empty memory, every people list holds only the blank entry.
void TestCommonDataWindow::emptyArchivesGiveBlankOnly() {
    Fixture f;
    f.open();
    for (const PeopleList& roleList : peopleLists())
        QCOMPARE(entriesOf(f.list(roleList.name)), QStringList{" "});
}

// Which lists follow which memory slot. Technician 10 feeds `cmb1` and `cmb2`, 11 feeds `cmb3` and
// `cmb4`, 12 feeds `cmb7`, 13 feeds `cmb5`, firm 3 feeds `cmb10` and `cmb11`, and client 8 feeds
// `Combo1`.
void TestCommonDataWindow::memoryEntriesFollowTheSlots_data() {
    QTest::addColumn<ArchiveKind>("table");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("offering");
    QTest::newRow("technician 10") << ArchiveKind::Technicians << 10 << QStringList{"cmb1", "cmb2"};
    QTest::newRow("technician 11") << ArchiveKind::Technicians << 11 << QStringList{"cmb3", "cmb4"};
    QTest::newRow("technician 12") << ArchiveKind::Technicians << 12 << QStringList{"cmb7"};
    QTest::newRow("technician 13") << ArchiveKind::Technicians << 13 << QStringList{"cmb5"};
    QTest::newRow("firm 3") << ArchiveKind::Firms << 3 << QStringList{"cmb10", "cmb11"};
    QTest::newRow("client 8") << ArchiveKind::Clients << 8 << QStringList{"Combo1"};
}

void TestCommonDataWindow::memoryEntriesFollowTheSlots() {
    QFETCH(ArchiveKind, table);
    QFETCH(int, slot);
    QFETCH(QStringList, offering);
    Fixture f([&] {
        writeSomeArchives();
        // Firm slots are filled through `denominazione`, technician and client slots through
        // `cognome`.
        programValues().practiceMemory.setField(
            table, slot, table == ArchiveKind::Firms ? u"denominazione" : u"cognome",
            QStringLiteral("Tizio"));
    });
    f.open();
    for (const PeopleList& roleList : peopleLists()) {
        const QStringList entries = entriesOf(f.list(roleList.name));
        const bool offered = offering.contains(roleList.name);
        // A list ends with its own memory entry exactly when it is one of the row's offering
        // lists.
        QCOMPARE(entries.last() == roleList.memoryEntry, offered);
        // Only the technician and client memory texts are counted. The firm memory text is also an
        // archive firm's name, so counting it would include the archive entry, and firm rows
        // therefore expect 0.
        QCOMPARE(entries.count(TechnicianInMemory) + entries.count(ClientInMemory),
                 offered && table != ArchiveKind::Firms ? 1 : 0);
    }
}

void TestCommonDataWindow::memoryFilledAfterLoadWaitsForReload() {
    Fixture f;
    f.open();
    // The slot is filled only after the window has loaded, so `cmb5` still offers the blank entry
    // alone.
    f.memory().setField(ArchiveKind::Technicians, 13, u"cognome", QStringLiteral("Geo"));
    QCOMPARE(entriesOf(f.list("cmb5")), QStringList{" "});
    // Queues a "yes" for the close confirmation that the button click asks for.
    f.dialogs.questionAnswers.enqueue(true);
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    // Polls until the window has left the registry, then reopens it so that its lists are rebuilt
    // from the current memory.
    QTRY_VERIFY(!f.window.registry().isLoaded(CommonDataName));
    f.open();
    QCOMPARE(entriesOf(f.list("cmb5")), (QStringList{" ", TechnicianInMemory}));
}

void TestCommonDataWindow::unreadableArchiveIsReported() {
    // Replaces the technicians archive file with a folder of the same name, so reading it as a
    // file fails.
    Fixture f([] {
        writeSomeArchives();
        // An archive that cannot be opened as a file.
        const QString path = dataFilePath(QStringLiteral("archtecnici"));
        QFile::remove(path);
        QDir().mkdir(path);
    });
    f.open();
    // A single warning titled "ATTENZIONE" is shown. The technician lists fall back to the blank
    // entry, while the client list still loads its three entries and the window stays active.
    QCOMPARE(f.dialogs.messages(),
             QStringList{"Impossibile leggere l'archivio: il file è protetto o non accessibile."});
    QCOMPARE(f.dialogs.shown.first().title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(entriesOf(f.list("cmb1")), QStringList{" "});
    QCOMPARE(f.list("Combo1")->count(), 3);
    QCOMPARE(f.window.registry().activeWindowName(), CommonDataName);
}

void TestCommonDataWindow::checkBoxPairsExcludeEachOther_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each pair is tried in both orders.
    QTest::newRow("20 then 21") << "Check20"
                                << "Check21";
    QTest::newRow("21 then 20") << "Check21"
                                << "Check20";
    QTest::newRow("22 then 23") << "Check22"
                                << "Check23";
    QTest::newRow("23 then 22") << "Check23"
                                << "Check22";
}

void TestCommonDataWindow::checkBoxPairsExcludeEachOther() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    Fixture f;
    f.open();
    QCheckBox* a = f.check(first);
    QCheckBox* b = f.check(second);
    // Ticking one box of a pair unticks its partner. Ticking the partner then unticks the first.
    QTest::mouseClick(a, Qt::LeftButton);
    QVERIFY(a->isChecked() && !b->isChecked());
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!a->isChecked() && b->isChecked());
    // Unticking never ticks the partner; both may stay unticked.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!a->isChecked() && !b->isChecked());
    // The space bar is a click too.
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Space);
    QVERIFY(a->isChecked());
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    QVERIFY(!a->isChecked() && b->isChecked());
    // The other pair is not touched.
    int ticked = 0;
    for (const char* name : {"Check20", "Check21", "Check22", "Check23"})
        ticked += f.check(name)->isChecked();
    QCOMPARE(ticked, 1);
}

void TestCommonDataWindow::helpTextsWhileFocused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("help");
    const QString sheet =
        QStringLiteral("Indicare il foglio catastale della particella di terreno.");
    const QString land = QStringLiteral("Indicare i numeri delle particelle di terreno.");
    const QString buildings =
        QStringLiteral("Indicare i numeri delle particelle del Catasto Fabbricati.");
    const QString sub = QStringLiteral("Indicare i numeri dei subalterni.");
    const QString raising =
        QStringLiteral("Indicare soltanto in caso di sopraelevazione di un edificio esistente.");
    const QString variant = QStringLiteral("Indicare il provvedimento sismico in variante.");
    const QString technician = QStringLiteral(
        "Selezionare un tecnico dall'elenco. Per aggiungere i tecnici all'elenco utilizzare la "
        "finestra ARCHIVIO TECNICI.");
    const QString assignment =
        QStringLiteral("Selezionare dall'elenco il tipo di incarico conferito al tecnico.");
    const QString clientHelp = QStringLiteral(
        "Selezionare un committente dall'elenco. Per aggiungere i committenti all'elenco "
        "utilizzare la finestra ARCHIVIO COMMITTENTI.");
    // Each row gives the status line text expected while that control has focus. Lists that share
    // a text are sampled rather than listed in full.
    QTest::newRow("txtcomune") << "txtcomune"
                               << "Indicare il nome del Comune dove sorgerà l'immobile.";
    QTest::newRow("txtcap") << "txtcap"
                            << "Indicare il CAP del Comune dove sorgerà l'immobile.";
    QTest::newRow("txtoggetto") << "txtoggetto"
                                << "Indicare l'oggetto dei lavori.";
    QTest::newRow("txtvia") << "txtvia"
                            << "Indicare l'indirizzo del luogo dove sorgerà l'immobile.";
    for (const char* name : {"txtf1", "txtf2", "txtf3", "txtf4"})
        QTest::newRow(name) << name << sheet;
    QTest::newRow("txtp1") << "txtp1" << land;
    QTest::newRow("txtp2") << "txtp2" << land;
    QTest::newRow("txtp3") << "txtp3" << buildings;
    QTest::newRow("txtp4") << "txtp4" << buildings;
    QTest::newRow("txts1") << "txts1" << sub;
    QTest::newRow("txts2") << "txts2" << sub;
    QTest::newRow("Check20") << "Check20" << raising;
    QTest::newRow("Check21") << "Check21" << raising;
    QTest::newRow("Check22") << "Check22"
                             << "Indicare soltanto in caso che l'intervento non comporti un "
                                "ampliamento dell'ultimo piano dell'edificio.";
    QTest::newRow("Check23") << "Check23"
                             << "Indicare soltanto in caso che l'intervento comporti un "
                                "ampliamento dell'ultimo piano dell'edificio.";
    QTest::newRow("txtnorigine") << "txtnorigine"
                                 << "Indicare il provvedimento sismico originario.";
    for (const char* name : {"txtnprec1", "txtnprec2", "txtnprec3", "txtnprec4"})
        QTest::newRow(name) << name << variant;
    QTest::newRow("Check1") << "Check1"
                            << "Se la casella è selezionata la data soprastante sarà sempre "
                               "inserita nella stampa dei moduli.";
    for (const char* name : {"cmb1", "cmb5", "cmb8", "cmb9"})
        QTest::newRow(name) << name << technician;
    QTest::newRow("cmbinc1") << "cmbinc1" << assignment;
    QTest::newRow("cmbinc2") << "cmbinc2" << assignment;
    QTest::newRow("cmb10") << "cmb10"
                           << "Selezionare una ditta dall'elenco. Per aggiungere le ditte "
                              "all'elenco utilizzare la finestra ARCHIVIO IMPRESE.";
    QTest::newRow("cmb11") << "cmb11"
                           << "Selezionare una ditta dall'elenco solo nel caso che si sia dato "
                              "incarico ad una seconda ditta. Per aggiungere le ditte all'elenco "
                              "utilizzare la finestra ARCHIVIO IMPRESE.";
    QTest::newRow("Combo1") << "Combo1" << clientHelp;
    QTest::newRow("Combo7") << "Combo7" << clientHelp;
}

void TestCommonDataWindow::helpTextsWhileFocused() {
    QFETCH(QString, field);
    QFETCH(QString, help);
    Fixture f;
    f.open();
    // `hasFocus` only turns true once the top-level window is active, so the test waits for that
    // before giving focus.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* widget = f.child<QWidget>(field);
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    QCOMPARE(f.status(), help);
    // For text boxes, focus is moved away and back with tab focus to check that returning selects
    // the whole text, here "12".
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(QStringLiteral("12"));
        f.child<QWidget>("Command1")->setFocus(Qt::TabFocusReason);
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->selectedText(), QStringLiteral("12"));
    }
    // Leaving for a control without help empties the status line.
    f.child<QWidget>("Command1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.status(), QString());
}

// The office list and the date boxes have no help text. Entering and leaving them must leave an
// existing status text, here "prima", as it was.
void TestCommonDataWindow::fieldsWithoutHelpLeaveStatusLine() {
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    for (const char* name : {"cmbgenio", "txtgiorno", "txtmese", "txtanno"}) {
        f.window.setStatusText(QStringLiteral("prima"));
        QWidget* widget = f.child<QWidget>(name);
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        QCOMPARE(f.status(), QStringLiteral("prima"));
        // The date boxes still select their whole text on tab focus.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(edit->selectedText(), edit->text());
        f.child<QWidget>("Command1")->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.status(), QStringLiteral("prima"));
    }
}

void TestCommonDataWindow::keyboardMovement_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Keys are stored as `int` so they fit a QTest column, and are cast back to `Qt::Key` when
    // pressed.
    const int enter = Qt::Key_Return;
    const int down = Qt::Key_Down;
    const int up = Qt::Key_Up;
    const QStringList site{"txtcomune", "txtcap", "txtoggetto", "txtvia", "txtf1",
                           "txtp1",     "txtf2",  "txtp2",      "txtf3",  "txtp3",
                           "txts1",     "txtf4",  "txtp4",      "txts2"};
    QTest::newRow("cmbgenio Enter") << "cmbgenio" << enter << "txtcomune";
    QTest::newRow("txtcomune Up") << "txtcomune" << up << "cmbgenio";
    // For each neighbouring pair, Enter and Down go forward and Up goes back. For example,
    // `txtcomune` Enter leads to `txtcap`, and `txtcap` Up leads to `txtcomune`.
    for (qsizetype i = 0; i + 1 < site.size(); ++i) {
        QTest::addRow("%s Enter", qPrintable(site[i])) << site[i] << enter << site[i + 1];
        QTest::addRow("%s Down", qPrintable(site[i])) << site[i] << down << site[i + 1];
        QTest::addRow("%s Up", qPrintable(site[i + 1])) << site[i + 1] << up << site[i];
    }
    // From the last site field, Enter and Down both lead into the first technician list.
    QTest::newRow("txts2 Enter") << "txts2" << enter << "cmb1";
    QTest::newRow("txts2 Down") << "txts2" << down << "cmb1";
    const QStringList lists{"cmb1",   "cmb2",    "cmb3",   "cmb4",    "cmb5",   "cmb6",  "cmb7",
                            "cmb8",   "cmbinc1", "cmb9",   "cmbinc2", "cmb10",  "cmb11", "Combo1",
                            "Combo2", "Combo3",  "Combo4", "Combo5",  "Combo6", "Combo7"};
    // In the lists only Enter moves on. The order places each assignment list straight after its
    // technician list: `cmb8`, `cmbinc1`, `cmb9`, `cmbinc2`.
    for (qsizetype i = 0; i + 1 < lists.size(); ++i)
        QTest::addRow("%s Enter", qPrintable(lists[i])) << lists[i] << enter << lists[i + 1];
    // Enter in the last client list keeps the focus where it is.
    QTest::newRow("Combo7 Enter") << "Combo7" << enter << "Combo7";
    // Arrows keep their meaning in the lists.
    QTest::newRow("cmb1 Up") << "cmb1" << up << "cmb1";
    QTest::newRow("cmb3 Down") << "cmb3" << down << "cmb3";
    QTest::newRow("cmbgenio Down") << "cmbgenio" << down << "cmbgenio";
    const QStringList variant{"txtnorigine", "txtnprec1", "txtnprec2", "txtnprec3", "txtnprec4"};
    for (qsizetype i = 0; i + 1 < variant.size(); ++i) {
        QTest::addRow("%s Enter", qPrintable(variant[i])) << variant[i] << enter << variant[i + 1];
        QTest::addRow("%s Down", qPrintable(variant[i])) << variant[i] << down << variant[i + 1];
        QTest::addRow("%s Up", qPrintable(variant[i + 1])) << variant[i + 1] << up << variant[i];
    }
    // The variant fields stop at both ends: Enter and Down on the last one, and Up on the first,
    // stay in place.
    QTest::newRow("txtnprec4 Enter") << "txtnprec4" << enter << "txtnprec4";
    QTest::newRow("txtnprec4 Down") << "txtnprec4" << down << "txtnprec4";
    QTest::newRow("txtnorigine Up") << "txtnorigine" << up << "txtnorigine";
    // Tab takes the same way through the lists.
    QTest::newRow("cmb8 Tab") << "cmb8" << int(Qt::Key_Tab) << "cmbinc1";
    QTest::newRow("cmbinc1 Tab") << "cmbinc1" << int(Qt::Key_Tab) << "cmb9";
    QTest::newRow("cmbinc2 Tab") << "cmbinc2" << int(Qt::Key_Tab) << "cmb10";
    QTest::newRow("txts2 Tab") << "txts2" << int(Qt::Key_Tab) << "cmb1";
    // The date boxes and check boxes have no movement of their own.
    QTest::newRow("txtgiorno Enter") << "txtgiorno" << enter << "txtgiorno";
    QTest::newRow("Check1 Enter") << "Check1" << enter << "Check1";
}

void TestCommonDataWindow::keyboardMovement() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    // Archives are written so that the arrow keys in lists have entries to move through.
    Fixture f([] { writeSomeArchives(); });
    CommonDataWindow* w = f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* start = f.child<QWidget>(from);
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    // Snapshots the window state and memory so the key press can be shown to change neither.
    const CommonData before = w->state();
    const PracticeMemory memoryBefore = f.memory();
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), f.child<QWidget>(to));
    // Moving writes nothing; only an arrow in a list changes the choice.
    if (!(qobject_cast<ChoiceList*>(start) && (key == Qt::Key_Up || key == Qt::Key_Down))) {
        QCOMPARE(w->state(), before);
        QCOMPARE(f.memory(), memoryBefore);
    }
}

void TestCommonDataWindow::closeButtonAsks_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// Model D and the technicians archive are opened first, so the test can show which windows the
// close takes along and which it leaves.
void TestCommonDataWindow::closeButtonAsks() {
    QFETCH(bool, answer);
    Fixture f;
    f.window.openModelWindow(ModelD);
    f.window.showWindow(Technicians);
    f.open();
    f.text("txtcomune")->setText(QStringLiteral("Avellino"));
    // The unload counter is taken before the click, so it can still be read after the Model D
    // window has been unloaded.
    const auto modelUnloads =
        static_cast<TestChildWindow*>(f.window.registry().window(ModelD))->unloads;
    f.dialogs.questionAnswers.enqueue(answer);
    QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(f.dialogs.questions(),
             QStringList{"Sei sicuro di voler continuare e chiudere anche la finestra dei dati "
                         "comuni?"});
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("Conferma di chiusura"));
    // "Yes" unloads both the common data window and Model D, counts one Model D unload and hides
    // `mnuf1` and `mnuf2`. The technicians window stays loaded either way.
    QCOMPARE(f.window.registry().isLoaded(CommonDataName), !answer);
    QCOMPARE(f.window.registry().isLoaded(ModelD), !answer);
    QCOMPARE(*modelUnloads, answer ? 1 : 0);
    QVERIFY(f.window.registry().isLoaded(Technicians));
    QCOMPARE(f.window.entry(QStringLiteral("mnuf1"))->isVisible(), !answer);
    QCOMPARE(f.window.entry(QStringLiteral("mnuf2"))->isVisible(), !answer);
    if (!answer) {
        // "No" keeps the typed text and the common data window stays active. After "yes", the
        // technicians window becomes the active one.
        QCOMPARE(f.text("txtcomune")->text(), QStringLiteral("Avellino"));
        QCOMPARE(f.window.registry().activeWindowName(), CommonDataName);
    } else {
        QCOMPARE(f.window.registry().activeWindowName(), Technicians);
    }
}

void TestCommonDataWindow::choicesWriteRoleSlots() {
    // Stores whole records in technician slot 10 and firm slot 3 before start-up, so the lists
    // that follow them offer memory entries that carry a city.
    Fixture f([] {
        writeSomeArchives();
        programValues().practiceMemory.storeRecordInSlot(
            ArchiveKind::Technicians, 10, technician("Verdi", "Luca", "1975", "Salerno"));
        programValues().practiceMemory.storeRecordInSlot(ArchiveKind::Firms, 3,
                                                         firm("Costruzioni Rapide", "Nola"));
    });
    f.open();
    // Each technician list writes the technician slot of its own number: `cmb1` writes slot 1,
    // `cmb3` writes slot 3.
    const auto T = ArchiveKind::Technicians;

    // An archive entry stores its record, by mouse.
    chooseWithMouse(f.list("cmb1"), 1);
    QCOMPARE(f.list("cmb1")->currentText(), QStringLiteral("Rossi   Mario   1960"));
    QCOMPARE(f.slotField(T, 1, "citta"), QStringLiteral("Napoli"));
    // The second of two records with the same keys finds the first.
    chooseWithKeyboard(f.list("cmb3"), 3);
    QCOMPARE(f.slotField(T, 3, "citta"), QStringLiteral("Napoli"));
    // The memory entry copies slot 10, into both lists that offer it, independently.
    chooseWithKeyboard(f.list("cmb2"), 4);
    chooseWithKeyboard(f.list("cmb1"), 4);
    QCOMPARE(f.slotField(T, 1, "cognome"), QStringLiteral("Verdi"));
    // Changing slot 1 afterwards leaves slot 2 at Salerno, so the two lists received separate
    // copies of slot 10.
    f.memory().setField(T, 1, u"citta", QStringLiteral("Avellino"));
    QCOMPARE(f.slotField(T, 2, "citta"), QStringLiteral("Salerno"));
    // The blank entry empties the slot.
    chooseWithKeyboard(f.list("cmb1"), 0);
    QVERIFY(!f.memory().slotFilled(T, 1));
    QCOMPARE(f.slotField(T, 1, "citta"), QString());

    // A firm named like the memory entry is still the archive's firm; the
    // memory entry at the end is the firm held in memory.
    chooseWithKeyboard(f.list("cmb10"), 1);
    QCOMPARE(f.slotField(ArchiveKind::Firms, 1, "citta"), QStringLiteral("Caserta"));
    chooseWithKeyboard(f.list("cmb11"), 3);
    QCOMPARE(f.list("cmb11")->currentText(), FirmInMemory);
    QCOMPARE(f.slotField(ArchiveKind::Firms, 2, "citta"), QStringLiteral("Nola"));

    // Each client list writes the slot of its own number.
    chooseWithKeyboard(f.list("Combo2"), 2);
    QCOMPARE(f.slotField(ArchiveKind::Clients, 2, "cognome"), QStringLiteral("Conte"));
    QVERIFY(!f.memory().slotFilled(ArchiveKind::Clients, 1));
    chooseWithKeyboard(f.list("Combo2"), 0);
    QVERIFY(!f.memory().slotFilled(ArchiveKind::Clients, 2));
    // Once `Combo2` is blanked, no client slot is filled and the state counts no clients.
    QCOMPARE(clientCount(f.common()->state()), 0);

    // The role lists write no slot; their text is kept.
    const PracticeMemory before = f.memory();
    // Row 5 of the assignment list is "Geologo". It is stored in the window state as text only.
    chooseWithKeyboard(f.list("cmbinc1"), 5);
    QCOMPARE(f.common()->state().cmbinc1, QStringLiteral("Geologo"));
    QCOMPARE(f.memory(), before);
    QVERIFY(f.dialogs.shown.isEmpty());
}

// Arrow keys on a focused list choose just as Enter in the popup does, and each one writes the
// slot at once.
void TestCommonDataWindow::arrowKeysChooseToo() {
    Fixture f([] { writeSomeArchives(); });
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const auto T = ArchiveKind::Technicians;
    // Filled after loading, so `cmb5` offers no memory entry. The first Down, from no choice to
    // the blank entry, must then empty this slot.
    f.memory().storeRecordInSlot(T, 5, technician("Prima", "Di", "1900"));
    ChoiceList* geologist = f.list("cmb5");
    geologist->setFocus(Qt::TabFocusReason);
    QTest::keyClick(geologist, Qt::Key_Down);
    QCOMPARE(geologist->currentText(), BlankEntry);
    QVERIFY(!f.memory().slotFilled(T, 5));
    // Down steps through the archive rows: first Rossi of Napoli, then Bianchi. Up returns to
    // Rossi.
    QTest::keyClick(geologist, Qt::Key_Down);
    QCOMPARE(f.slotField(T, 5, "citta"), QStringLiteral("Napoli"));
    QTest::keyClick(geologist, Qt::Key_Down);
    QCOMPARE(f.slotField(T, 5, "cognome"), QStringLiteral("Bianchi"));
    QTest::keyClick(geologist, Qt::Key_Up);
    QCOMPARE(f.slotField(T, 5, "cognome"), QStringLiteral("Rossi"));
    // Setting the list from code is no choice.
    CommonData data = f.common()->state();
    // `restore` selects Bianchi in the list without writing slot 5, which keeps Rossi.
    data.cmb5 = QStringLiteral("Bianchi   Anna   1970");
    f.common()->restore(data);
    QCOMPARE(f.slotField(T, 5, "cognome"), QStringLiteral("Rossi"));
}

void TestCommonDataWindow::vanishedRecordIsReported() {
    Fixture f([] { writeSomeArchives(); });
    f.open();
    const auto T = ArchiveKind::Technicians;
    // Row 1 of `cmb6` is Rossi, stored in technician slot 6.
    chooseWithKeyboard(f.list("cmb6"), 1);
    QCOMPARE(f.slotField(T, 6, "cognome"), QStringLiteral("Rossi"));
    // Bianchi leaves the archive while the window is open.
    ArchiveStore store(programValues().appDir, programValues().archiveCounts);
    QVERIFY(store.deleteRecord(T, 2));
    // Choosing the vanished Bianchi leaves slot 6 unchanged and shows the not-found warning.
    chooseWithKeyboard(f.list("cmb6"), 2);
    QCOMPARE(f.slotField(T, 6, "cognome"), QStringLiteral("Rossi"));
    QCOMPARE(f.dialogs.messages(), QStringList{NotFound});
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("ATTENZIONE"));
    // The list still offers it until the window is loaded again.
    QCOMPARE(f.list("cmb6")->count(), 4);
}

void TestCommonDataWindow::restoreRoundTrip() {
    Fixture f([] {
        writeSomeArchives();
        programValues().practiceMemory.setField(ArchiveKind::Technicians, 10, u"cognome",
                                                QStringLiteral("Verdi"));
    });
    CommonDataWindow* w = f.open();
    // Entry count before any restore: the blank entry plus the two clients.
    const int baseCount = f.list("Combo3")->count();

    CommonData data;
    int n = 0;
    // Gives each text field a distinct number, 1 to 19 in the listed order, so a field restored
    // into the wrong box would not compare equal.
    for (QString CommonData::*field :
         {&CommonData::txtcomune, &CommonData::txtcap, &CommonData::txtoggetto, &CommonData::txtvia,
          &CommonData::txtf1, &CommonData::txtp1, &CommonData::txtf2, &CommonData::txtp2,
          &CommonData::txtf3, &CommonData::txtp3, &CommonData::txts1, &CommonData::txtf4,
          &CommonData::txtp4, &CommonData::txts2, &CommonData::txtnorigine, &CommonData::txtnprec1,
          &CommonData::txtnprec2, &CommonData::txtnprec3, &CommonData::txtnprec4})
        data.*field = QString::number(++n);
    // The date texts are kept as given. "31" and "02" come back unchanged in the state.
    data.txtgiorno = QStringLiteral("31");
    data.txtmese = QStringLiteral("02");
    data.txtanno = QStringLiteral("2024");
    // Both boxes of a pair: put back as they were, not put right.
    data.Check20 = true;
    data.Check21 = true;
    data.Check23 = true;
    data.Check1 = false;
    data.cmbgenio = QStringLiteral("Napoli");
    data.cmb1 = QStringLiteral("Bianchi   Anna   1970");
    // `cmb2` offers the memory entry because slot 10 is filled. `cmb3` follows slot 11, which is
    // empty, so its text needs an extra entry.
    data.cmb2 = TechnicianInMemory;
    data.cmb3 = TechnicianInMemory; // not offered in cmb3 at this load
    data.cmb4 = BlankEntry;
    data.cmbinc1 = QStringLiteral("Geologo");
    data.cmbinc2 = BlankEntry;
    data.cmb9 = QStringLiteral("Rossi   Mario   1960");
    data.cmb10 = FirmInMemory;
    data.Combo1 = QStringLiteral("Conte   Rita   1940");
    // A client the archive does not hold. Its text comes back as an extra entry.
    data.Combo3 = QStringLiteral("Sconosciuto   Ignoto   1900");

    // Restoring writes no memory slot and shows no dialog.
    const PracticeMemory memoryBefore = f.memory();
    w->restore(data);
    QCOMPARE(w->state(), data);
    QCOMPARE(f.memory(), memoryBefore);
    QVERIFY(f.check("Check20")->isChecked() && f.check("Check21")->isChecked());
    QVERIFY(f.dialogs.shown.isEmpty());
    // Texts that are none of the entries come back as an extra last entry.
    QCOMPARE(f.list("Combo3")->count(), baseCount + 1);
    QCOMPARE(f.list("Combo3")->currentIndex(), baseCount);
    QCOMPARE(f.list("cmb3")->itemText(f.list("cmb3")->count() - 1), TechnicianInMemory);
    // `cmb2` keeps 5 entries: blank, three archive rows and its own memory entry, with no extra
    // one added.
    QCOMPARE(f.list("cmb2")->count(), 5);

    // Restoring the loaded state takes the extra entries away again.
    const CommonData fresh = CommonData::atLoad(LoadDay);
    // Restoring the load state removes the extra entries (`Combo3` back to its base count, `cmb3`
    // back to 4) and clears the office choice to -1.
    w->restore(fresh);
    QCOMPARE(w->state(), fresh);
    QCOMPARE(f.list("Combo3")->count(), baseCount);
    QCOMPARE(f.list("cmb3")->count(), 4);
    QCOMPARE(f.list("cmbgenio")->currentIndex(), -1);
    QCOMPARE(f.memory(), memoryBefore);
}

void TestCommonDataWindow::restoredTextActsByItsText() {
    Fixture f([] {
        writeSomeArchives();
        programValues().practiceMemory.storeRecordInSlot(
            ArchiveKind::Technicians, 11, technician("Strutti", "Ivo", "1966", "Capua"));
    });
    CommonDataWindow* w = f.open();
    // Slot 11 was filled at load, so cmb3 offers it; cmb8 has no memory entry.
    CommonData data = w->state();
    // `cmb8` follows no slot, so the memory text is appended as an extra last entry. Choosing it
    // searches the archive for that text as a name.
    data.cmb8 = TechnicianInMemory;
    // The trailing space makes this text differ from every entry, so it is appended too. Choosing
    // it still finds Conte Rita 1940 by the keys it holds and stores her city, Ariano, in client
    // slot 5.
    data.Combo5 = QStringLiteral("Conte   Rita   1940 "); // not quite an entry
    w->restore(data);
    chooseWithKeyboard(f.list("cmb8"), f.list("cmb8")->count() - 1);
    // Not a memory entry of cmb8: looked up in the archive, where nobody has that name.
    QCOMPARE(f.dialogs.messages(), QStringList{NotFound});
    QVERIFY(!f.memory().slotFilled(ArchiveKind::Technicians, 8));
    // A restored person is looked up by the keys the text holds.
    chooseWithKeyboard(f.list("Combo5"), f.list("Combo5")->count() - 1);
    QCOMPARE(f.slotField(ArchiveKind::Clients, 5, "citta"), QStringLiteral("Ariano"));
    // The memory text in a list that has it copies the memory slot.
    data = w->state();
    // `cmb4` follows slot 11, which was filled before start-up. The memory text selects the list's
    // own last entry, and choosing it copies slot 11's city, Capua, into slot 4.
    data.cmb4 = TechnicianInMemory;
    w->restore(data);
    QCOMPARE(f.list("cmb4")->count(), 5); // no extra entry: it is the list's own
    chooseWithKeyboard(f.list("cmb4"), 4);
    QCOMPARE(f.slotField(ArchiveKind::Technicians, 4, "citta"), QStringLiteral("Capua"));
}

// The window kind is 0 before the window is loaded. Loading the window sets it to 1, and showing
// the window again after the value has been reset sets it back to 1.
void TestCommonDataWindow::activationMarksWindowKind() {
    Fixture f;
    QCOMPARE(programValues().activeWindowKind, 0);
    f.window.registry().load(CommonDataName);
    QCOMPARE(programValues().activeWindowKind, 1);
    f.window.showWindow(Technicians);
    programValues().activeWindowKind = 0;
    f.window.showWindow(CommonDataName);
    QCOMPARE(programValues().activeWindowKind, 1);
}

void TestCommonDataWindow::newWorkReopensFresh_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// Starts a new work from the `mnufnuovo` menu entry after typing, ticking and choosing in the
// window, then checks what the answer keeps or clears.
void TestCommonDataWindow::newWorkReopensFresh() {
    QFETCH(bool, answer);
    Fixture f([] { writeSomeArchives(); });
    f.window.openModelWindow(ModelD);
    f.window.showWindow(Technicians);
    // `QPointer` becomes null when the old window is deleted, which lets the test tell whether the
    // window was replaced.
    QPointer<CommonDataWindow> used = f.open();
    f.text("txtcomune")->setText(QStringLiteral("Ariano Irpino"));
    QTest::mouseClick(f.check("Check21"), Qt::LeftButton);
    // Row 2 of `cmb1` is Bianchi, stored in technician slot 1. Row 1 of `Combo1` is Russo, stored
    // in client slot 1.
    chooseWithKeyboard(f.list("cmb1"), 2);
    chooseWithKeyboard(f.list("Combo1"), 1);
    // Someone the archives do not hold, placed in the surveyor's slot.
    programValues().practiceMemory.setField(ArchiveKind::Technicians, 2, u"cognome",
                                            QStringLiteral("Verdi"));
    programValues().practiceMemory.setField(ArchiveKind::Technicians, 2, u"nome",
                                            QStringLiteral("Luca"));
    // Memory and state as they stand before the question, compared again after "no".
    const PracticeMemory memory = f.memory();
    QVERIFY(memory.slotFilled(ArchiveKind::Technicians, 1));
    const CommonData typed = used->state();

    f.dialogs.questionAnswers.enqueue(answer);
    f.window.entry(QStringLiteral("mnufnuovo"))->trigger();
    QCOMPARE(
        f.dialogs.questions(),
        QStringList{"L'operazione chiuderà tutte le finestre. Sei sicuro di voler continuare?"});
    QCOMPARE(f.dialogs.shown.last().title, QStringLiteral("Conferma di nuovo lavoro"));
    // In both cases the technicians window stays loaded and the common data window is the active
    // one.
    QVERIFY(f.window.registry().isLoaded(Technicians));
    QCOMPARE(f.window.registry().activeWindowName(), CommonDataName);
    if (answer) {
        // Polls until the old window object is deleted, since a new one replaces it.
        QTRY_VERIFY(!used);
        // A new work names nobody: neither the memory nor the lists keep
        // the people of the last work, who would otherwise be saved with the
        // new one and printed on its forms.
        QCOMPARE(f.memory(), PracticeMemory());
        QCOMPARE(f.common()->state(), CommonData::atLoad(LoadDay));
        QVERIFY(!f.window.registry().isLoaded(ModelD));
        QVERIFY(f.common()->isVisible());
        // The archives' people are offered again, chosen by none.
        QCOMPARE(f.list("cmb1")->count(), 4);
        QVERIFY(f.list("cmb1")->currentText().trimmed().isEmpty());
        QCOMPARE(f.list("cmb2")->count(), 4);
        QVERIFY(f.list("cmb2")->currentText().trimmed().isEmpty());
        QCOMPARE(f.list("cmb3")->currentIndex(), -1);
    } else {
        // After "no", the same window object keeps its typed state, the memory is untouched and
        // Model D stays loaded.
        QCOMPARE(f.memory(), memory);
        QCOMPARE(f.common(), used.data());
        QCOMPARE(f.common()->state(), typed);
        QVERIFY(f.window.registry().isLoaded(ModelD));
    }
}

// Creates the application object and runs every private slot of the test class in order.
QTEST_MAIN(TestCommonDataWindow)
#include "forms/d/modeldform.h"
#include "tst_commondatawindow.moc"
