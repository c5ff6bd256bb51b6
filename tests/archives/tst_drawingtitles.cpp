/*
 * Tests the drawing-title archives: the fixed-size record format and its readers, a store whose
 * failing save leaves the old file in place, and the window that edits three title lists. The
 * helpers record and fileOf build file bytes by hand, so each test compares against bytes it wrote
 * itself rather than bytes made by the code under test. Fixture starts a main window over a fresh
 * working folder and opens the titles window from its menu entry. FrameDriver then works one
 * list's frame through the object names that namesOf gives, filling the text field before clicking
 * a button, as a user would. The tests check dialogs through the fixture's shown list and
 * messages().
 */
#include "app/programwindows.h"
#include "core/archives/drawingtitles.h"
#include "core/program/windowcatalog.h"
#include "shell/mainwindow.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "ui/archives/drawingtitleswindow.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

// Lets DrawingTitleList travel through QTest data columns; addListRows and the QFETCH calls of the
// window tests need it.
Q_DECLARE_METATYPE(DrawingTitleList)

namespace {

// The warning the window gives when an added title is already listed; it is compared word for word
// with what the dialogs recorded, so it must match the window's text exactly.
const QString AlreadyListed = QStringLiteral("Voce già presente nell'elenco");

// One record as the file holds it: tag 8, length, text, zero filler.
QByteArray record(const QByteArray& windows1252Text, quint16 tag = 8, int length = -1) {
    QByteArray bytes;
    bytes.append(char(tag & 0xFF)).append(char(tag >> 8));
    const int n = length < 0 ? int(windows1252Text.size()) : length;
    bytes.append(char(n & 0xFF)).append(char(n >> 8));
    bytes.append(windows1252Text.left(46));
    // Never negative: the header is 4 bytes and the text was cut to 46.
    bytes.append(50 - bytes.size(), '\0');
    return bytes;
}

// A list file is only its records back to back, with no header or count, in the order given; an
// empty list gives an empty file.
QByteArray fileOf(const QList<QByteArray>& titles) {
    QByteArray bytes;
    for (const QByteArray& title : titles)
        bytes.append(record(title));
    return bytes;
}

// A started main window over a fresh working folder.
struct Fixture {
    // Declared first so the folder exists before MainWindow is built and is destroyed after it,
    // since members are destroyed in reverse order.
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    MainWindow main;

    Fixture() {
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        registerProgramWindows(main);
        main.show();
        main.startUp();
        // Drops whatever start-up showed, so each test sees only the dialogs its own steps raise.
        dialogs.clear();
    }

    // Opens the window through its menu entry and takes it from the registry. Returns null if no
    // such window was made or the main window never became active; callers QVERIFY the result.
    DrawingTitlesWindow* open() {
        main.entry(QStringLiteral("mnumtavole"))->trigger();
        auto* window =
            qobject_cast<DrawingTitlesWindow*>(main.registry().window(WindowNames::DrawingTitles));
        if (window && !QTest::qWaitForWindowActive(&main))
            return nullptr;
        return window;
    }
};

// The names of one frame's controls and its file.
struct FrameNames {
    // In order: the list, text field and add, remove and save buttons, then the file name in the
    // working folder and the caption of the frame's group box.
    QString list;
    QString text;
    QString add;
    QString remove;
    QString save;
    QString file;
    QString caption;
};

// Architectural leaves the switch and reaches the final return. The names must match the object
// names the window gives its controls, or the drivers find no control.
FrameNames namesOf(DrawingTitleList list) {
    switch (list) {
    case DrawingTitleList::Structural:
        return {"lstElenco2",
                "txtvoce2",
                "Command4",
                "Command8",
                "Command7",
                "archtavolestrut",
                "Tavole grafiche progetto strutturale"};
    case DrawingTitleList::Geological:
        return {"lstElenco3", "txtvoce3",      "Command10",        "Command1",
                "Command9",   "archtavolegeo", "Tavole geologiche"};
    case DrawingTitleList::Architectural:
        break;
    }
    return {"lstElenco",
            "txtvoce1",
            "Command3",
            "Command5",
            "Command6",
            "archtavoleprog",
            "Tavole grafiche progetto architettonico"};
}

// One frame of an open window, driven by its controls.
struct FrameDriver {
    // Not const, so a test can point the same driver at a reopened window, as
    // saveAndReloadByteExact does.
    QWidget* window;
    FrameNames names;

    // Controls are looked up by name on every call, so a driver keeps no pointer to a widget that
    // may have been deleted.
    QListWidget* list() const { return window->findChild<QListWidget*>(names.list); }
    QLineEdit* text() const { return window->findChild<QLineEdit*>(names.text); }
    QPushButton* button(const QString& name) const { return window->findChild<QPushButton*>(name); }
    // Rows in displayed order, which lets tests check the window's sorting.
    QStringList items() const {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts << list()->item(row)->text();
        return texts;
    }
    // The title goes into the text field before the click, because the window reads what it adds
    // from the field.
    void add(const QString& title) const {
        text()->setText(title);
        button(names.add)->click();
    }
    // Likewise the remove button acts on the field's text, not on the selected row.
    void remove(const QString& title) const {
        text()->setText(title);
        button(names.remove)->click();
    }
    void save() const { button(names.save)->click(); }
};

// Shared data for the tests run once per list: one row for each DrawingTitleList value.
void addListRows() {
    QTest::addColumn<DrawingTitleList>("list");
    QTest::newRow("architectural") << DrawingTitleList::Architectural;
    QTest::newRow("structural") << DrawingTitleList::Structural;
    QTest::newRow("geological") << DrawingTitleList::Geological;
}

} // namespace

// Each slot builds its own folder or fixture, so the tests share no state.
class TestDrawingTitles : public QObject {
    Q_OBJECT
private slots:
    // The file format and the readers.
    void recordBytes_data();
    void recordBytes();
    void titleFitsUpTo46Characters();
    void readingToleratesDamage_data();
    void readingToleratesDamage();
    void readerForModelWindows();
    void readersStopAtWhatAListShows_data();
    void readersStopAtWhatAListShows();
    void aPipeIsNoListFile();
    void storeSavesAtomically_data();
    void storeSavesAtomically();

    // The window.
    void windowAsDescribed_data();
    void windowAsDescribed();
    void missingFilesGiveEmptyLists();
    void aListCutShortIsSaidOnce();
    void listsLoadSortedFromTheirFiles_data();
    void listsLoadSortedFromTheirFiles();
    // Same rows as the other per-list window tests.
    void focusAloneChoosesNoTitle_data() { addListRows(); }
    void focusAloneChoosesNoTitle();
    void addPlacesTitleClearsAndRefocuses_data();
    void addPlacesTitleClearsAndRefocuses();
    void addRefusesDuplicates();
    void addEmptyTitleOnce();
    void addRefusesTitleTooLongForRecord();
    void choosingThenDeleting();
    void saveAndReloadByteExact_data();
    void saveAndReloadByteExact();
    void failedSaveKeepsPreviousFile();
    void unsavedChangesAreDiscarded();
    void keyboard();
};

// ---- format ----------------------------------------------------------------

void TestDrawingTitles::recordBytes_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << "Pianta piano terra" << QByteArray("Pianta piano terra");
    QTest::newRow("empty") << "" << QByteArray();
    // Each accented letter and the euro sign become one byte, so the length byte equals the
    // character count.
    QTest::newRow("accents and euro")
        << "Relazione è € °" << QByteArray("Relazione \xE8 \x80 \xB0");
    // Leading and trailing blanks are stored, not trimmed.
    QTest::newRow("blanks kept") << "  Sezioni " << QByteArray("  Sezioni ");
    QTest::newRow("46 characters") << QString(46, u'a') << QByteArray(46, 'a');
}

// One title checked four ways: the encoder against the helper's bytes, the header alone, decoding
// back to the same title, and a two-record file parsed back in order.
void TestDrawingTitles::recordBytes() {
    QFETCH(QString, title);
    QFETCH(QByteArray, text);
    const QByteArray bytes = DrawingTitleRecord{title}.toBytes();
    QCOMPARE(bytes, record(text));
    QCOMPARE(bytes.size(), 50);
    // Tag 8 with a zero high byte, then the length in byte 2; the high length byte stays zero,
    // since no title here is longer than 46.
    QByteArray header("\x08\x00\x00\x00", 4);
    header[2] = char(text.size());
    QCOMPARE(bytes.left(4), header);
    QCOMPARE(DrawingTitleRecord::fromBytes(bytes)->title, title);
    QCOMPARE(parseDrawingTitles(drawingTitlesFileBytes({title, "Altro"})),
             (QStringList{title, "Altro"}));
}

void TestDrawingTitles::titleFitsUpTo46Characters() {
    // The limit is 46 characters for accented letters too; 47 plain letters are too many and the
    // empty title fits.
    QVERIFY(DrawingTitleRecord::fits(QString(46, u'è')));
    QVERIFY(!DrawingTitleRecord::fits(QString(47, u'a')));
    QVERIFY(DrawingTitleRecord::fits(QString()));
}

void TestDrawingTitles::readingToleratesDamage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // A record cut to 49 bytes is dropped; the whole records before it are kept.
    QTest::newRow("incomplete last record")
        << fileOf({"Uno", "Due"}) + record("Tre").left(49) << QStringList{"Uno", "Due"};
    // Fewer than 50 bytes hold no whole record, so nothing is read.
    QTest::newRow("shorter than one record") << QByteArray("\x08\x00\x03\x00Uno") << QStringList();
    // A record with tag 2 instead of 8 is skipped, and reading goes on to the records after it.
    QTest::newRow("not text") << fileOf({"Uno"}) + record("Due", 2) + fileOf({"Tre"})
                              << QStringList{"Uno", "Tre"};
    // A length of 60000 is bounded to the 46 text bytes the record holds.
    QTest::newRow("length past the record")
        << record(QByteArray(46, 'x'), 8, 60000) << QStringList{QString(46, u'x')};
    // Byte 20 is in the filler, which for a 3-letter title spans bytes 7 to 49; the reader ignores
    // it.
    QByteArray filler = record("Uno");
    filler[20] = 'Z';
    QTest::newRow("filler not zero") << filler << QStringList{"Uno"};
    // A zero-length record is an empty title and still counts as an entry.
    QTest::newRow("zero length") << record("", 8, 0) << QStringList{""};
}

// The same bytes go through the parser, the file loader and the store, which must all give the
// same titles.
void TestDrawingTitles::readingToleratesDamage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, titles);
    QCOMPARE(parseDrawingTitles(bytes), titles);
    TempAppDir dir;
    dir.write("archtavolegeo", bytes);
    QCOMPARE(loadDrawingTitles(dir.filePath("archtavolegeo")), titles);
    QCOMPARE(DrawingTitleStore(dir.path()).load(DrawingTitleList::Geological)->titles, titles);
}

void TestDrawingTitles::readerForModelWindows() {
    TempAppDir dir;
    // A missing file gives nothing and is not created.
    QCOMPARE(loadDrawingTitles(dir.filePath("archtavoleprog")), QStringList());
    // The choices list starts with a single-blank entry even when there is nothing to read.
    QCOMPARE(drawingTitleChoices(dir.filePath("archtavoleprog")), QStringList{" "});
    QVERIFY(!dir.exists("archtavoleprog"));
    // Neither is a folder in its place a problem.
    QVERIFY(QDir(dir.path()).mkdir("archtavolegeo"));
    QCOMPARE(drawingTitleChoices(dir.filePath("archtavolegeo")), QStringList{" "});

    // Titles stored in reverse order: file order from the reader, the blank
    // entry and then alphabetical order for the boxes.
    dir.write("archtavoleprog", fileOf({"Sezioni", "prospetti", "Pianta", "\xC0trio"}));
    QCOMPARE(loadDrawingTitles(dir.filePath("archtavoleprog")),
             (QStringList{"Sezioni", "prospetti", "Pianta", "Àtrio"}));
    // Not code-point order: Àtrio comes first and lowercase prospetti sits between Pianta and
    // Sezioni, while loadDrawingTitles keeps the file's order.
    QCOMPARE(drawingTitleChoices(dir.filePath("archtavoleprog")),
             (QStringList{" ", "Àtrio", "Pianta", "prospetti", "Sezioni"}));
}

void TestDrawingTitles::readersStopAtWhatAListShows_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("read");
    QTest::addColumn<bool>("cut");
    // zeros is the size of one record, so each repetition adds one record-sized block of zero
    // bytes.
    const QByteArray title = record("Tavola");
    const QByteArray zeros(title.size(), '\0');
    QTest::newRow("as many as a list shows")
        << title.repeated(MaxDrawingTitles) << MaxDrawingTitles << false;
    QTest::newRow("one more") << title.repeated(MaxDrawingTitles + 1) << MaxDrawingTitles << true;
    // Far past the limit, only the first MaxDrawingTitles titles are read and cut is set.
    QTest::newRow("100,000") << title.repeated(100000) << MaxDrawingTitles << true;
    // Bytes that hold no title are no titles left out.
    QTest::newRow("zeros past a list's size") << zeros.repeated(MaxDrawingTitles + 5) << 0 << false;
    // Zero blocks after a full list are not titles beyond the limit, so cut stays false.
    QTest::newRow("a full list, then zeros")
        << title.repeated(MaxDrawingTitles) + zeros.repeated(3) << MaxDrawingTitles << false;
}

// loadDrawingTitles gives titles only; the store's result also reports whether the list was cut.
void TestDrawingTitles::readersStopAtWhatAListShows() {
    QFETCH(QByteArray, file);
    QFETCH(int, read);
    QFETCH(bool, cut);
    TempAppDir dir;
    dir.write("archtavoleprog", file);
    QCOMPARE(loadDrawingTitles(dir.filePath("archtavoleprog")).size(), read);
    const ArchiveResult<DrawingTitles> loaded =
        DrawingTitleStore(dir.path()).load(DrawingTitleList::Architectural);
    QVERIFY(loaded.ok());
    QCOMPARE(loaded->titles.size(), read);
    QCOMPARE(loaded->cut, cut);
}

void TestDrawingTitles::aPipeIsNoListFile() {
    // Opening a pipe would wait for ever for a writer.
    TempAppDir dir;
    // Needs a POSIX system with mkfifo; a nonzero result fails the test before any reader runs.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("archtavoleprog")).constData(), 0600) == 0);
    QCOMPARE(drawingTitleChoices(dir.filePath("archtavoleprog")), QStringList{" "});
    // The store reports a read failure, while the choices reader gives only the blank entry.
    QCOMPARE(DrawingTitleStore(dir.path()).load(DrawingTitleList::Architectural).error(),
             ArchiveError::ReadFailed);
}

void TestDrawingTitles::storeSavesAtomically_data() {
    QTest::addColumn<int>("failingStep"); // -1: none
    QTest::newRow("saved") << -1;
    // The hook is called for each step and returns true to make that step fail, so each row fails
    // exactly one step.
    QTest::newRow("creating fails") << int(IoStep::Create);
    QTest::newRow("writing fails") << int(IoStep::Write);
    QTest::newRow("replacing fails") << int(IoStep::Replace);
}

void TestDrawingTitles::storeSavesAtomically() {
    QFETCH(int, failingStep);
    TempAppDir dir;
    const QByteArray previous = fileOf({"Uno", "Due", "Tre"});
    dir.write("archtavolestrut", previous);
    DrawingTitleStore store(dir.path());
    store.setFailureHook(
        [failingStep](IoStep step, const QString&) { return int(step) == failingStep; });
    // The new list holds an empty title, which must be saved as a record of its own.
    const ArchiveStatus saved = store.save(DrawingTitleList::Structural, {"Nuova", ""});
    QCOMPARE(saved.ok(), failingStep < 0);
    QCOMPARE(dir.read("archtavolestrut"), failingStep < 0 ? fileOf({"Nuova", ""}) : previous);
    // Whichever step failed, the folder ends with the list file alone, hidden files included, so
    // no leftover of the save remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"archtavolestrut"});

    // A title that does not fit is never cut: nothing is written.
    store.setFailureHook({});
    QVERIFY(!store.save(DrawingTitleList::Structural, {"Corta", QString(47, u'x')}).ok());
    // The expected bytes are those of the first save, which the refused save must leave untouched.
    QCOMPARE(dir.read("archtavolestrut"), failingStep < 0 ? fileOf({"Nuova", ""}) : previous);
}

// ---- window ----------------------------------------------------------------

void TestDrawingTitles::windowAsDescribed_data() {
    addListRows();
}

void TestDrawingTitles::windowAsDescribed() {
    QFETCH(DrawingTitleList, list);
    Fixture f;
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Gestione archivi tavole grafiche"));
    const FrameNames names = namesOf(list);
    const FrameDriver frame{w, names};
    QVERIFY(frame.list());
    QVERIFY(frame.text());
    // 50 lets typing go past the 46 characters that fit, so long titles are refused by the add
    // check, not by the field.
    QCOMPARE(frame.text()->maxLength(), 50);
    QCOMPARE(frame.button(names.add)->text(), QStringLiteral("Aggiungi voce all'elenco"));
    QCOMPARE(frame.button(names.remove)->text(), QStringLiteral("Cancella voce dall'elenco"));
    QCOMPARE(frame.button(names.save)->text(), QStringLiteral("Salva elenco aggiornato"));
    QCOMPARE(w->findChild<QPushButton*>("Command2")->text(), QStringLiteral("Esci"));
    // The controls sit in the frame of their list.
    QGroupBox* box = nullptr;
    // The frame is found by its caption; a later match replaces an earlier one.
    for (QGroupBox* candidate : w->findChildren<QGroupBox*>())
        if (candidate->title() == names.caption)
            box = candidate;
    QVERIFY(box);
    QVERIFY(box->isAncestorOf(frame.list()) && box->isAncestorOf(frame.text()) &&
            box->isAncestorOf(frame.button(names.add)));
    // Three group boxes, one per list.
    QCOMPARE(w->findChildren<QGroupBox*>().size(), 3);
}

void TestDrawingTitles::missingFilesGiveEmptyLists() {
    Fixture f;
    // An empty geological file and absent other files all give empty lists with no message.
    f.appDir.write("archtavolegeo", QByteArray());
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    for (const DrawingTitleList list : AllDrawingTitleLists)
        QCOMPARE(w->titles(list), QStringList());
    QVERIFY(f.dialogs.shown.isEmpty());
    // Opening does not create missing files.
    QVERIFY(!f.appDir.exists("archtavoleprog"));
    // Focus starts in the architectural text field.
    QCOMPARE(QApplication::focusWidget(), w->findChild<QLineEdit*>("txtvoce1"));
}

void TestDrawingTitles::aListCutShortIsSaidOnce() {
    Fixture f;
    // Five records past the limit; messages() holding one entry shows the warning is given once
    // only.
    f.appDir.write("archtavolestrut", record("Tavola").repeated(MaxDrawingTitles + 5));
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    QCOMPARE(w->titles(DrawingTitleList::Structural).size(), MaxDrawingTitles);
    QCOMPARE(f.dialogs.messages(),
             QStringList{u"Il file dell'elenco contiene più di 32767 voci: sono mostrate solo le "
                         u"prime 32767. Salvando l'elenco, le voci in eccesso saranno eliminate "
                         u"dal file."_qs});
}

void TestDrawingTitles::listsLoadSortedFromTheirFiles_data() {
    addListRows();
}

void TestDrawingTitles::listsLoadSortedFromTheirFiles() {
    QFETCH(DrawingTitleList, list);
    Fixture f;
    // Titles are written unsorted, one differing only in case, and one starting with an accented
    // letter.
    f.appDir.write(namesOf(list).file, fileOf({"Sezioni", "pianta", "Pianta", "\xC8laborato"}));
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    // Both case variants are kept, lowercase first here, and È sorts among the E's, before p.
    const QStringList sorted{"Èlaborato", "pianta", "Pianta", "Sezioni"};
    for (const DrawingTitleList other : AllDrawingTitleLists)
        QCOMPARE(w->titles(other), other == list ? sorted : QStringList());
}

void TestDrawingTitles::focusAloneChoosesNoTitle() {
    QFETCH(DrawingTitleList, list);
    Fixture f;
    f.appDir.write(namesOf(list).file, fileOf({"Alfa", "Gamma"}));
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    const FrameDriver frame{w, namesOf(list)};
    frame.text()->setText(QStringLiteral("Sezioni"));
    // Tabbing into the list in either direction must not copy the current item over the field's
    // text.
    for (const Qt::FocusReason reason : {Qt::BacktabFocusReason, Qt::TabFocusReason}) {
        frame.list()->setFocus(reason);
        QCOMPARE(frame.text()->text(), QStringLiteral("Sezioni"));
    }
    // A title the user moves to with the keys is taken.
    QTest::keyClick(frame.list(), Qt::Key_Down);
    QCOMPARE(frame.text()->text(), QStringLiteral("Alfa"));
}

void TestDrawingTitles::addPlacesTitleClearsAndRefocuses_data() {
    addListRows();
}

void TestDrawingTitles::addPlacesTitleClearsAndRefocuses() {
    QFETCH(DrawingTitleList, list);
    Fixture f;
    f.appDir.write(namesOf(list).file, fileOf({"Alfa", "Gamma"}));
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    const FrameDriver frame{w, namesOf(list)};
    // Alfa and Gamma come from the file; Beta must land between them.
    frame.add("Beta");
    QCOMPARE(frame.items(), (QStringList{"Alfa", "Beta", "Gamma"}));
    QCOMPARE(frame.text()->text(), QString());
    // After an add the field is cleared and gets focus back, ready for the next title.
    QCOMPARE(QApplication::focusWidget(), frame.text());
    // Titles differing in letter case only are two titles.
    frame.add("beta");
    frame.add("BETA");
    QCOMPARE(frame.items(), (QStringList{"Alfa", "beta", "Beta", "BETA", "Gamma"}));
    QVERIFY(f.dialogs.shown.isEmpty());
    // Nothing reaches the file before it is saved.
    QCOMPARE(f.appDir.read(namesOf(list).file), fileOf({"Alfa", "Gamma"}));
}

void TestDrawingTitles::addRefusesDuplicates() {
    Fixture f;
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    const FrameDriver frame{w, namesOf(DrawingTitleList::Geological)};
    frame.add("Carta geologica");
    // The second add is refused with a warning titled ATTENZIONE, and the text stays in the field.
    frame.add("Carta geologica");
    QCOMPARE(f.dialogs.messages(), QStringList{AlreadyListed});
    QCOMPARE(f.dialogs.shown.first().title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(frame.items(), QStringList{"Carta geologica"});
    QCOMPARE(frame.text()->text(), QStringLiteral("Carta geologica"));
    // Blanks count: a title with a trailing blank is another title.
    frame.add("Carta geologica ");
    QCOMPARE(frame.items().size(), 2);
}

void TestDrawingTitles::addEmptyTitleOnce() {
    Fixture f;
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    const FrameDriver frame{w, namesOf(DrawingTitleList::Architectural)};
    frame.add("Pianta");
    // An empty title is a valid entry and sorts before the others; a second one counts as a
    // duplicate.
    frame.add("");
    QVERIFY(f.dialogs.shown.isEmpty());
    QCOMPARE(frame.items(), (QStringList{"", "Pianta"}));
    frame.add("");
    QCOMPARE(f.dialogs.messages(), QStringList{AlreadyListed});
    QCOMPARE(frame.items(), (QStringList{"", "Pianta"}));
    // The empty title is written as a zero-length record.
    frame.save();
    QCOMPARE(f.appDir.read("archtavoleprog"), fileOf({"", "Pianta"}));
}

void TestDrawingTitles::addRefusesTitleTooLongForRecord() {
    Fixture f;
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    const FrameDriver frame{w, namesOf(DrawingTitleList::Structural)};
    frame.add(QString(46, u'a'));
    QCOMPARE(frame.items(), QStringList{QString(46, u'a')});
    const QString tooLong = QString(47, u'b');
    frame.text()->setFocus();
    QTest::keyClicks(frame.text(), tooLong + "ccc" + QString(10, u'd'));
    // The field stops keys at 50 characters, so a 47-character title can still be typed and must
    // be refused by the add.
    QCOMPARE(frame.text()->text().size(), 50); // typing stops at 50
    // Refused: the list is unchanged and the field keeps the long title.
    frame.add(tooLong);
    QCOMPARE(f.dialogs.messages(),
             QStringList{"La voce è troppo lunga per essere salvata nell'elenco: può contenere "
                         "al massimo 46 caratteri."});
    QCOMPARE(f.dialogs.shown.first().title, QStringLiteral("ATTENZIONE"));
    QCOMPARE(frame.items(), QStringList{QString(46, u'a')});
    QCOMPARE(frame.text()->text(), tooLong);
}

void TestDrawingTitles::choosingThenDeleting() {
    Fixture f;
    // Both copies of Pianta in the file are loaded.
    f.appDir.write("archtavoleprog", fileOf({"Pianta", "Sezioni", "Pianta", "Prospetti"}));
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    const FrameDriver frame{w, namesOf(DrawingTitleList::Architectural)};
    QCOMPARE(frame.items(), (QStringList{"Pianta", "Pianta", "Prospetti", "Sezioni"}));
    // Choosing an item copies it into the text field...
    frame.list()->setCurrentRow(2);
    QCOMPARE(frame.text()->text(), QStringLiteral("Prospetti"));
    QTest::mouseClick(frame.list()->viewport(), Qt::LeftButton, {},
                      frame.list()->visualItemRect(frame.list()->item(3)).center());
    QCOMPARE(frame.text()->text(), QStringLiteral("Sezioni"));
    // Row 0 puts Pianta in the field, which is what the remove button acts on.
    frame.list()->setCurrentRow(0);
    // ...and deleting removes every item of that text; the text stays.
    frame.button(namesOf(DrawingTitleList::Architectural).remove)->click();
    QCOMPARE(frame.items(), (QStringList{"Prospetti", "Sezioni"}));
    QCOMPARE(frame.text()->text(), QStringLiteral("Pianta"));
    // A text that is no item, or differs in letter case: nothing happens.
    frame.remove("sezioni");
    frame.remove("Assente");
    QCOMPARE(frame.items(), (QStringList{"Prospetti", "Sezioni"}));
    QVERIFY(f.dialogs.shown.isEmpty());
    QCOMPARE(frame.text()->text(), QStringLiteral("Assente"));
}

void TestDrawingTitles::saveAndReloadByteExact_data() {
    addListRows();
}

void TestDrawingTitles::saveAndReloadByteExact() {
    QFETCH(DrawingTitleList, list);
    const FrameNames names = namesOf(list);
    Fixture f;
    // Written by another program: reverse order, filler not zero, a trailing fragment.
    QByteArray previous = fileOf({"Zeta", "Beta"});
    // Byte 30 is in the first record's filler, which starts after Zeta's four letters at byte 8.
    previous[30] = 'q';
    // xyz is shorter than a record and is dropped on load.
    f.appDir.write(names.file, previous + "xyz");
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    FrameDriver frame{w, names};
    // è is stored as one byte, as the \xE8 in expected shows.
    frame.add("Alfa è");
    frame.add(QString(46, u'm'));
    frame.add(" ");
    frame.save();
    QVERIFY(f.dialogs.shown.isEmpty());
    // Rewritten in sorted order with zero filler; the changed filler byte and the fragment are
    // gone.
    const QByteArray expected = fileOf({" ", "Alfa \xE8", "Beta", QByteArray(46, 'm'), "Zeta"});
    QCOMPARE(f.appDir.read(names.file), expected);
    // The other lists are not written.
    for (const DrawingTitleList other : AllDrawingTitleLists)
        if (other != list)
            QVERIFY(!f.appDir.exists(namesOf(other).file));

    // Reopened, the window shows the same list and saves the same bytes.
    w->findChild<QPushButton*>("Command2")->click();
    QVERIFY(!f.main.registry().isLoaded(WindowNames::DrawingTitles));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = f.open();
    QVERIFY(w);
    // Controls are looked up by name, so pointing the driver at the new window is all it needs.
    frame.window = w;
    QCOMPARE(frame.items(), (QStringList{" ", "Alfa è", "Beta", QString(46, u'm'), "Zeta"}));
    frame.save();
    QCOMPARE(f.appDir.read(names.file), expected);
    // An emptied list leaves an empty file.
    for (const QString& title : frame.items())
        frame.remove(title);
    frame.save();
    // An emptied list still writes its file, as zero bytes, rather than deleting it.
    QVERIFY(f.appDir.exists(names.file));
    QCOMPARE(f.appDir.read(names.file), QByteArray());
}

void TestDrawingTitles::failedSaveKeepsPreviousFile() {
    Fixture f;
    const QByteArray previous = fileOf({"Carta geologica"});
    f.appDir.write("archtavolegeo", previous);
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    const FrameDriver frame{w, namesOf(DrawingTitleList::Geological)};
    frame.add("Sezioni geologiche");
    // store() is the window's own store, so the hook makes its next save fail at the write step.
    w->store().setFailureHook([](IoStep step, const QString&) { return step == IoStep::Write; });
    frame.save();
    QCOMPARE(f.dialogs.messages(),
             QStringList{"Impossibile salvare l'elenco delle tavole: spazio su disco esaurito o "
                         "file protetto. L'elenco salvato in precedenza non è stato modificato."});
    // The old file is intact and the edited list is still shown, so the edits survive the failure.
    QCOMPARE(f.appDir.read("archtavolegeo"), previous);
    QCOMPARE(frame.items(), (QStringList{"Carta geologica", "Sezioni geologiche"}));
    // Once the disk is back, the same list is saved.
    w->store().setFailureHook({});
    frame.save();
    QCOMPARE(f.appDir.read("archtavolegeo"), fileOf({"Carta geologica", "Sezioni geologiche"}));
}

void TestDrawingTitles::unsavedChangesAreDiscarded() {
    Fixture f;
    f.appDir.write("archtavoleprog", fileOf({"Pianta"}));
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    FrameDriver frame{w, namesOf(DrawingTitleList::Architectural)};
    frame.add("Sezioni");
    frame.remove("Pianta");
    // Exit leaves the added and removed titles unsaved; the reopened window and the file still
    // hold only Pianta.
    w->findChild<QPushButton*>("Command2")->click();
    QVERIFY(!f.main.registry().isLoaded(WindowNames::DrawingTitles));
    QVERIFY(!f.main.entry("mnuf53")->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = f.open();
    QVERIFY(w);
    QCOMPARE(w->titles(DrawingTitleList::Architectural), QStringList{"Pianta"});
    QCOMPARE(f.appDir.read("archtavoleprog"), fileOf({"Pianta"}));
}

void TestDrawingTitles::keyboard() {
    Fixture f;
    DrawingTitlesWindow* w = f.open();
    QVERIFY(w);
    for (const DrawingTitleList list : AllDrawingTitleLists) {
        const FrameDriver frame{w, namesOf(list)};
        frame.text()->setText("Pianta");
        // Moving focus away and back makes the field select all its text.
        frame.list()->setFocus();
        frame.text()->setFocus();
        QCOMPARE(frame.text()->selectedText(), QStringLiteral("Pianta"));
        // Down in the field leaves focus there.
        QTest::keyClick(frame.text(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), frame.text());
        // Return moves focus to the add button; the final check shows nothing was added to the
        // architectural list.
        QTest::keyClick(frame.text(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), frame.button(namesOf(list).add));
    }
    QVERIFY(w->titles(DrawingTitleList::Architectural).isEmpty());
}

// Creates a full application object, which the window tests need.
QTEST_MAIN(TestDrawingTitles)
#include "tst_drawingtitles.moc"
