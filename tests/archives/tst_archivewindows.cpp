/*
 * Drives the technicians, firms and clients archive windows through a real MainWindow over a
 * temporary folder. Dialogs are scripted so that messages and questions are recorded and answered
 * from a queue. Each test builds a Fixture, stores records through an ArchiveStore that shares the
 * program's archive counts, and opens a window through its menu entry. It then works the boxes,
 * buttons and list, and checks the screen, the recorded dialogs, the files and the practice
 * memory. Expected captions, messages and key boxes come from the Facts table rather than from the
 * windows, so a changed text shows up as a failure.
 */
#include "app/programwindows.h"
#include "core/archives/archivestore.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/forms.h"
#include "shell/mainwindow.h"
#include "support/formnames.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "ui/archives/archivewindow.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace WindowNames;

namespace {

// Title of every warning box. DeletionTitle is the title of the confirmation questions.
const QString Attention = QStringLiteral("ATTENZIONE");
const QString DeletionTitle = QStringLiteral("Conferma di cancellazione");

// What each window is expected to show and say, written out here rather than
// taken from the windows.
struct Facts {
    ArchiveKind kind;
    QString openingEntry; // the menu entry that opens the window
    QString windowEntry;  // its Window-menu entry
    // The single line the list shows while the archive holds no record.
    QString placeholder;
    QString listTitle;
    // The boxes that identify a record, in the order insertion tests them.
    QStringList keyBoxes;
    // One warning per key box, in the same order as keyBoxes, so insertMessages[i] is the message
    // for an empty keyBoxes[i].
    QStringList insertMessages;
    // The deletion texts: keys missing, archive empty, the confirmation question, and the warning
    // when no stored record matches the typed keys.
    QString deleteKeysMessage;
    QString emptyArchiveMessage;
    QString deleteQuestion;
    QString notStoredMessage;
};

// Any name other than Technicians or Firms gets the clients facts. Firms have a single key box,
// the name.
Facts facts(const QString& window) {
    if (window == Technicians)
        return {ArchiveKind::Technicians,
                "mnumaz",
                "mnuf50",
                "Nessun tecnico in elenco.",
                "Elenco totale dei tecnici in archivio",
                {"txtcognome", "txtnome", "txtnanno"},
                {"Non c'è il cognome del tecnico, per cui non è possibile inserirlo nella lista.",
                 "Non c'è il nome del tecnico, per cui non è possibile inserirlo nella lista.",
                 "Non c'è l'anno di nascita del tecnico, per cui non è possibile inserirlo nella "
                 "lista."},
                "Per riconoscere e cancellare un tecnico dall'elenco c'è bisogno di cognome, nome "
                "e anno di nascita.",
                "Non ci sono tecnici inseriti nell'elenco.",
                "Sei sicuro di voler cancellare il tecnico?",
                "Il nome del tecnico da cancellare non è mai stato salvato nell'elenco"};
    if (window == Firms)
        return {ArchiveKind::Firms,
                "mnumcat",
                "mnuf51",
                "Nessuna ditta in elenco.",
                "Elenco totale delle Ditte in archivio",
                {"txtcognome"},
                {"Non c'è il cognome della ditta, per cui non è possibile inserirlo nella lista."},
                "Per riconoscere e cancellare una ditta costruttrice dall'elenco c'è bisogno "
                "della denominazione.",
                "Non ci sono ditte inseriti nell'elenco.",
                "Sei sicuro di voler cancellare la ditta?",
                "Il nome della ditta da cancellare non è mai stato salvato nell'elenco"};
    return {
        ArchiveKind::Clients,
        "mnumcom",
        "mnuf52",
        "Nessun committente in elenco.",
        "Elenco totale dei Committenti in archivio",
        {"txtcognome", "txtnome", "txtnanno"},
        {"Non c'è il cognome del committente, per cui non è possibile inserirlo nella lista.",
         "Non c'è il nome del committente, per cui non è possibile inserirlo nella lista.",
         "Non c'è l'anno di nascita del committente, per cui non è possibile inserirlo nella "
         "lista."},
        "Per riconoscere e cancellare un committente dall'elenco c'è bisogno di cognome, nome e "
        "anno di nascita.",
        "Non ci sono committenti inseriti nell'elenco.",
        "Sei sicuro di voler cancellare il committente?",
        "Il nome del committente da cancellare non è mai stato salvato nell'elenco"};
}

// A record with its identifying fields; `city` tells apart records with equal keys.
ArchiveRecord makeRecord(ArchiveKind kind, const QString& surname, const QString& name = {},
                         const QString& year = {}, const QString& city = {}) {
    // Unlike the store tests' person helper, this one also sets citta. The window shows that value
    // in txtc4, which is how the tests tell which record a window loaded.
    ArchiveRecord record(kind);
    if (kind == ArchiveKind::Firms) {
        record.setField(u"denominazione", surname);
    } else {
        record.setField(u"cognome", surname);
        record.setField(u"nome", name);
        record.setField(u"nanno", year);
    }
    record.setField(u"citta", city);
    return record;
}

// The list entry the window shows for makeRecord(kind, surname, name, year).
QString lineOf(ArchiveKind kind, const QString& surname, const QString& name, const QString& year) {
    // A firm line is the name alone. A person line joins surname, name and year with three blanks,
    // so an empty name leaves six blanks in a row.
    return kind == ArchiveKind::Firms ? surname : surname + "   " + name + "   " + year;
}

// A started main window over a fresh working folder, with the program's windows.
struct Fixture {
    // appDir is declared first because store is built from its path. store shares
    // programValues().archiveCounts, so records added through it are counted by the windows, and
    // count() reads the same numbers.
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    MainWindow main;
    ArchiveStore store{appDir.path(), programValues().archiveCounts};

    Fixture() {
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        registerProgramWindows(main);
        main.resize(1280, 1000);
    }

    // Appends straight to the files, bypassing the window. Call it before open() so the window
    // lists the record when it loads.
    void add(const ArchiveRecord& record) { QVERIFY(store.appendRecord(record).ok()); }

    // Starts the main window, triggers the menu entry for the named window and looks the window up
    // in the registry. It returns nullptr if the window is missing or the main window never
    // becomes active. It clears the recorded dialogs so anything shown while starting does not
    // count against the test.
    ArchiveWindow* open(const QString& name) {
        main.show();
        main.startUp();
        main.entry(facts(name).openingEntry)->trigger();
        auto* window = qobject_cast<ArchiveWindow*>(main.registry().window(name));
        if (window && !QTest::qWaitForWindowActive(&main))
            return nullptr;
        dialogs.clear();
        return window;
    }

    // Reads the program-wide count, which the windows update as they store and delete records.
    int count(ArchiveKind kind) const { return programValues().archiveCounts.count(kind); }
    // Reads every record from 1 to the current count in file order, which is the order of storing,
    // not the sorted order of the list.
    QList<ArchiveRecord> stored(ArchiveKind kind) {
        QList<ArchiveRecord> records;
        for (int n = 1; n <= count(kind); ++n)
            records.append(*store.readRecord(kind, n));
        return records;
    }
};

// A combo box answers with its editable line edit, so combos and plain boxes are filled and read
// the same way. A combo that is not editable gives nullptr.
QLineEdit* edit(QWidget* window, const QString& name) {
    if (auto* combo = window->findChild<QComboBox*>(name))
        return combo->lineEdit();
    return window->findChild<QLineEdit*>(name);
}

// Returns the widget itself, combo box included, for focus and label checks.
QWidget* control(QWidget* window, const QString& name) {
    return window->findChild<QWidget*>(name);
}

// A missing button fails with its name as the message. QVERIFY2 returns only from this helper, so
// the caller goes on and fails at its own checks.
void click(QWidget* window, const QString& button) {
    auto* pushButton = window->findChild<QPushButton*>(button);
    QVERIFY2(pushButton, qPrintable(button));
    pushButton->click();
}

QListWidget* list(QWidget* window) {
    return window->findChild<QListWidget*>(QStringLiteral("lstElenco"));
}

// The search box above the list, which is no box of the record.
constexpr auto SearchBox = "txtCerca";

// The texts of every box of the record, by name.
QMap<QString, QString> boxTexts(QWidget* window) {
    // Keys each text by its box name. A combo's inner line edit is filed under the combo's name,
    // so the tests can compare by the names used in the form.
    QMap<QString, QString> texts;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->objectName() == QLatin1String(SearchBox))
            continue;
        const QString name = qobject_cast<QComboBox*>(box->parentWidget())
                                 ? box->parentWidget()->objectName()
                                 : box->objectName();
        texts.insert(name, box->text());
    }
    return texts;
}

// Always sets the surname box. Name and year are set only where a txtnanno box exists and the
// window is not Firms, because the firms window has name and year boxes of its own that are not
// keys. For firms the extra arguments are ignored.
void fillKeys(QWidget* window, const QString& surname, const QString& name = {},
              const QString& year = {}) {
    edit(window, "txtcognome")->setText(surname);
    if (QLineEdit* box = edit(window, "txtnanno"); box && window->objectName() != Firms) {
        edit(window, "txtnome")->setText(name);
        box->setText(year);
    }
}

// The box of each record field, in field order.
QStringList controlsInFieldOrder(ArchiveKind kind) {
    // Index n - 1 names the box that holds record field n. copyIntoMemory checks this list's size
    // against the layout's field count before relying on it. The clients case breaks out of the
    // switch to the final return.
    switch (kind) {
    case ArchiveKind::Technicians:
        return QStringLiteral("cmbtit txtcognome txtnome txtc3 txtc4 txtc5 txtc6 txtcf txtiva "
                              "Text5 Text6 Text7 Text8 txttel txtcell txtfax txtpec cmbordine "
                              "txtsez txtsett txtprovincia txtniscr txtnascita txtngiorno "
                              "txtnmese txtnanno txttipodoc txtndoc txtdataril txtdachi")
            .split(u' ');
    case ArchiveKind::Firms:
        return QStringLiteral("txtcognome txtc3 txtc4 txtc5 txtc6 txttel txtcell txtfax txtpec "
                              "txtpec2 txtprovincia txtniscr txtnome txtnascita txtngiorno "
                              "txtnmese txtnanno txtcf txttipodoc txtndoc txtdataril txtdachi")
            .split(u' ');
    case ArchiveKind::Clients:
        break;
    }
    return QStringLiteral("txtcognome txtnome txtc3 txtc4 txtc5 txtc6 txtcf Text5 Text6 Text7 "
                          "Text8 txttel txtcell txtfax txtpec txtpec2 txtnascita txtngiorno "
                          "txtnmese txtnanno")
        .split(u' ');
}

// The shared one-column data for tests that run once for each window.
void addWindowRows() {
    QTest::addColumn<QString>("window");
    QTest::newRow("technicians") << Technicians;
    QTest::newRow("firms") << Firms;
    QTest::newRow("clients") << Clients;
}

} // namespace

// Each _data slot defined inline only reuses addWindowRows.
class TestArchiveWindows : public QObject {
    Q_OBJECT
private slots:
    void controlsAsDescribed_data();
    void controlsAsDescribed();
    void buttonsAndFrames_data();
    void buttonsAndFrames();
    void openingShowsPlaceholderOrSortedLines_data();
    void openingShowsPlaceholderOrSortedLines();
    void listUsesItalianOrder();
    void insertRefusedWithoutKey_data();
    void insertRefusedWithoutKey();
    void insertStoresSortsClearsAndFocuses_data();
    void insertStoresSortsClearsAndFocuses();
    void insertTakesBlankKeysAndTrimsValues();
    void valuesComeBackAsStored();
    void choosingLineShowsFirstMatchingRecord_data();
    void choosingLineShowsFirstMatchingRecord();
    void clickingChosenLineAgainShowsItAgain();
    void choosingEmptyLineClearsBoxes();
    void choosingPlaceholderChangesNothing_data();
    void choosingPlaceholderChangesNothing();
    void enterPressesTheFocusedButton_data() { addWindowRows(); }
    void enterPressesTheFocusedButton();
    void focusAloneChoosesNoLine_data();
    void focusAloneChoosesNoLine();
    void newClearsEveryBox_data();
    void newClearsEveryBox();
    void searchKeepsTheLinesWithEveryWord_data() { addWindowRows(); }
    void searchKeepsTheLinesWithEveryWord();
    void deleteRefusals_data();
    void deleteRefusals();
    void deleteOfNeverStoredRecordAfterQuestion_data();
    void deleteOfNeverStoredRecordAfterQuestion();
    void deleteReachesFirstDuplicate_data();
    void deleteReachesFirstDuplicate();
    void deleteOfLastRecordLeavesPlaceholder_data();
    void deleteOfLastRecordLeavesPlaceholder();
    void deleteWholeTechniciansArchive();
    void emailAddressesExcludeEachOther_data();
    void emailAddressesExcludeEachOther();
    void recordWithBothAddressesShowsOrdinaryOnly_data();
    void recordWithBothAddressesShowsOrdinaryOnly();
    void copyIntoMemory_data();
    void copyIntoMemory();
    void copyIntoMemoryWithoutKeyEmptiesSlot_data();
    void copyIntoMemoryWithoutKeyEmptiesSlot();
    void keyboardChain_data();
    void keyboardChain();
    void lastBoxLeadsToInsertButton_data();
    void lastBoxLeadsToInsertButton();
    void selectsWholeTextOnFocus();
    void storeFailuresAreReported_data();
    void storeFailuresAreReported();
    void insertIntoFullArchiveRefused();
    void closeButtonUnloadsWindow_data();
    void closeButtonUnloadsWindow();
};

// ---- what the windows hold -------------------------------------------------

void TestArchiveWindows::controlsAsDescribed_data() {
    // One row per window and box: the box's expected maximum length, with 0 meaning no limit, and
    // the text of the label that names it.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("maxLength"); // 0: no limit
    QTest::addColumn<QString>("label");
    // Names each row after its window and box, so a failure points at both.
    const auto rows = [](const QString& window,
                         const QList<std::tuple<QString, int, QString>>& boxes) {
        for (const auto& [box, max, label] : boxes)
            QTest::addRow("%s %s", qPrintable(window), qPrintable(box))
                << window << box << max << label;
    };
    rows(Technicians, {{"cmbtit", 0, "Titolo"},
                       {"txtcognome", 29, "Cognome"},
                       {"txtnome", 29, "Nome"},
                       {"txtnascita", 35, "Luogo di nascita"},
                       {"txtngiorno", 2, "Giorno"},
                       {"txtnmese", 2, "Mese"},
                       {"txtnanno", 4, "Anno"},
                       {"txtcf", 16, "Codice Fiscale"},
                       {"txtiva", 12, "Partita IVA"},
                       {"txtc3", 40, "Indirizzo"},
                       {"txtc4", 35, "Città"},
                       {"txtc6", 5, "CAP"},
                       {"txtc5", 2, "Prov."},
                       {"cmbordine", 0, "Ordine professionale"},
                       {"txtsez", 5, "Sezione"},
                       {"txtsett", 5, "Settore"},
                       {"txtprovincia", 35, "Provincia"},
                       {"txtniscr", 5, "Numero iscrizione"},
                       {"txttel", 11, "Telefono"},
                       {"txtcell", 10, "Cellulare"},
                       {"txtfax", 11, "Fax"},
                       {"txtpec", 40, "Indirizzo di posta certificata"},
                       {"Text5", 40, "Indirizzo"},
                       {"Text6", 35, "Città"},
                       {"Text8", 5, "CAP"},
                       {"Text7", 2, "Prov."},
                       {"txttipodoc", 20, "Tipo documento"},
                       {"txtndoc", 10, "Numero documento"},
                       {"txtdataril", 0, "Data rilascio"},
                       {"txtdachi", 0, "Emittente"}});
    rows(Firms, {{"txtcognome", 40, "Denominazione"},
                 {"txtc3", 40, "Indirizzo"},
                 {"txtc4", 35, "Città"},
                 {"txtc6", 5, "CAP"},
                 {"txtc5", 2, "Prov."},
                 {"txtnome", 29, "Cognome e nome"},
                 {"txtnascita", 35, "Luogo di nascita"},
                 {"txtngiorno", 2, "Giorno"},
                 {"txtnmese", 2, "Mese"},
                 {"txtnanno", 4, "Anno"},
                 {"txtcf", 16, "Codice Fiscale"},
                 {"txtprovincia", 20, "Iscritta alla C.C.I.A.A. di"},
                 {"txtniscr", 15, "Numero iscrizione"},
                 {"txttel", 11, "Telefono"},
                 {"txtcell", 10, "Cellulare"},
                 {"txtfax", 11, "Fax"},
                 {"txtpec", 40, "Indirizzo di posta certificata"},
                 {"txtpec2", 40, "Indirizzo e-mail"},
                 {"txttipodoc", 20, "Tipo documento"},
                 {"txtndoc", 10, "Numero documento"},
                 {"txtdataril", 0, "Data rilascio"},
                 {"txtdachi", 0, "Emittente"}});
    rows(Clients, {{"txtcognome", 29, "Cognome"},
                   {"txtnome", 29, "Nome"},
                   {"txtnascita", 35, "Luogo di nascita"},
                   {"txtngiorno", 2, "Giorno"},
                   {"txtnmese", 2, "Mese"},
                   {"txtnanno", 4, "Anno"},
                   {"txtcf", 16, "Codice Fiscale"},
                   {"txtc3", 40, "Indirizzo"},
                   {"txtc4", 35, "Città"},
                   {"txtc6", 5, "CAP"},
                   {"txtc5", 2, "Prov."},
                   {"txttel", 11, "Telefono"},
                   {"txtcell", 10, "Cellulare"},
                   {"txtfax", 11, "Fax"},
                   {"txtpec", 40, "Indirizzo di posta certificata"},
                   {"txtpec2", 40, "Indirizzo e-mail"},
                   {"Text5", 40, "Indirizzo"},
                   {"Text6", 35, "Città"},
                   {"Text8", 5, "CAP"},
                   {"Text7", 2, "Prov."}});
}

// Checks the box's length limit, that some label both carries the expected text and has the box as
// its buddy, and that typing stops at the limit.
void TestArchiveWindows::controlsAsDescribed() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(int, maxLength);
    QFETCH(QString, label);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    QLineEdit* text = edit(w, box);
    QVERIFY(text);
    // An unlimited box keeps the QLineEdit default maximum of 32767, so that is the value expected
    // for a 0 in the table.
    QCOMPARE(text->maxLength(), maxLength > 0 ? maxLength : 32767);
    QWidget* boxWidget = control(w, box);
    bool labelled = false;
    for (QLabel* candidate : w->findChildren<QLabel*>())
        labelled = labelled || (candidate->buddy() == boxWidget && candidate->text() == label);
    QVERIFY2(labelled, qPrintable(label));
    // Typing stops at the maximum length.
    text->setFocus();
    // 45 exceeds the longest limit in the table, 40, so every limited box is seen to stop, while
    // an unlimited one takes all 45 characters.
    QTest::keyClicks(text, QString(45, u'x'));
    QCOMPARE(text->text().size(), maxLength > 0 ? maxLength : 45);
}

void TestArchiveWindows::buttonsAndFrames_data() {
    // Buttons are given as objectName=caption pairs, frames as group-box titles. Both lists are
    // sorted before comparing, so their order here does not matter.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("buttons"); // objectName=caption
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("technicians")
        << Technicians
        << QStringList{"Command1=Nuovo tecnico",
                       "Command2=Cancella tecnico dall'elenco",
                       "Command3=Inserisci tecnico nell'elenco",
                       "Command9=Cancella intero elenco",
                       "Command4=Inserimento in memoria del progettista senza salvataggio "
                       "nell'elenco",
                       "Command5=Inserimento in memoria del calcolatore senza salvataggio "
                       "nell'elenco",
                       "Command6=Inserimento in memoria del collaudatore senza salvataggio "
                       "nell'elenco",
                       "Command8=Inserimento in memoria del geologo senza salvataggio nell'elenco",
                       "Command7=Chiudi finestra"}
        << QStringList{"Pulsanti di gestione elenco",
                       "Dati principali del tecnico",
                       "Indirizzo di residenza",
                       "Informazioni su Ordine professionale",
                       "Telefoni",
                       "Indirizzo di domicilio",
                       "Inform. Documento",
                       "Memorizzazione temporanea dei tecnici"};
    QTest::newRow("firms") << Firms
                           << QStringList{"Command1=Nuova Ditta",
                                          "Command2=Cancella Ditta dall'elenco",
                                          "Command3=Inserisci Ditta nell'elenco",
                                          "Command4=Inserimento in memoria della Ditta "
                                          "costruttrice senza salvataggio nell'elenco",
                                          "Command7=Chiudi finestra"}
                           << QStringList{
                                  "Pulsanti di gestione elenco",
                                  "Dati della Ditta esecutrice",
                                  "Dati del Responsabile della Ditta",
                                  "Informazioni su Camera di Commercio",
                                  "Telefoni",
                                  "Informazioni Documento",
                                  "Memorizzazione temporanea dell'Impresa esecutrice dei lavori"};
    QTest::newRow("clients") << Clients
                             << QStringList{"Command1=Nuovo committente",
                                            "Command2=Cancella committente dall'elenco",
                                            "Command3=Inserisci committente nell'elenco",
                                            "Command4=Inserimento in memoria del committente senza "
                                            "salvataggio nell'elenco",
                                            "Command7=Chiudi finestra"}
                             << QStringList{"Pulsanti di gestione elenco",
                                            "Dati principali del Committente",
                                            "Telefoni",
                                            "Indirizzo di residenza",
                                            "Indirizzo di domicilio",
                                            "Memorizzazione temporanea dei committenti"};
}

// Besides names and captions, every group-box title must be bold and the text boxes inside it must
// not be. A label with the list title must have the list as its buddy. For technicians, the two
// combos carry fixed choices, are editable, and the title combo starts empty.
void TestArchiveWindows::buttonsAndFrames() {
    QFETCH(QString, window);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, frames);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    // The expected window title comes from the program's form catalogue, not from Facts.
    QCOMPARE(w->windowTitle(), programForms().windowEntry(window)->windowCaption);
    QStringList shownButtons;
    for (const QPushButton* button : w->findChildren<QPushButton*>())
        shownButtons << button->objectName() + "=" + button->text();
    shownButtons.sort();
    buttons.sort();
    QCOMPARE(shownButtons, buttons);

    QStringList shownFrames;
    for (const QGroupBox* frame : w->findChildren<QGroupBox*>()) {
        shownFrames << frame->title();
        QVERIFY2(frame->font().bold(), qPrintable(frame->title()));
        for (const QLineEdit* box : frame->findChildren<QLineEdit*>())
            QVERIFY(!box->font().bold());
    }
    shownFrames.sort();
    frames.sort();
    QCOMPARE(shownFrames, frames);

    bool titled = false;
    for (const QLabel* label : w->findChildren<QLabel*>())
        titled = titled || (label->text() == facts(window).listTitle && label->buddy() == list(w));
    QVERIFY(titled);

    if (window == Technicians) {
        const auto entries = [](const QComboBox* combo) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            return items;
        };
        auto* title = w->findChild<QComboBox*>("cmbtit");
        auto* order = w->findChild<QComboBox*>("cmbordine");
        // Both combos are editable, so text outside these choices can still be typed, as
        // valuesComeBackAsStored does.
        QCOMPARE(entries(title), (QStringList{"dott.", "ing.", "arch.", "geom."}));
        QCOMPARE(entries(order), (QStringList{"ingegneri", "architetti", "geometri", "geologi"}));
        QVERIFY(title->isEditable() && order->isEditable());
        QCOMPARE(title->currentText(), QString());
    }
}

// ---- the list ---------------------------------------------------------------

void TestArchiveWindows::openingShowsPlaceholderOrSortedLines_data() {
    addWindowRows();
}

// Runs twice. First, records exist only in the other two archives; then the window's own kind gets
// three records added out of order. The window must list only its own kind, sorted, with no line
// chosen.
void TestArchiveWindows::openingShowsPlaceholderOrSortedLines() {
    QFETCH(QString, window);
    const Facts facts = ::facts(window);
    {
        Fixture f;
        // Records of the other archives do not count.
        for (const ArchiveKind other : AllArchiveKinds)
            if (other != facts.kind)
                f.add(makeRecord(other, "Altro", "Nome", "1950"));
        ArchiveWindow* w = f.open(window);
        QVERIFY(w);
        // Only the placeholder line shows, although the other archives hold records. The window
        // becomes the active one, and its Window-menu entry is visible and checked.
        QCOMPARE(w->listLines(), QStringList{facts.placeholder});
        QVERIFY(w->showsPlaceholder());
        QCOMPARE(f.main.registry().activeWindowName(), window);
        QVERIFY(f.main.entry(facts.windowEntry)->isVisible());
        QVERIFY(f.main.entry(facts.windowEntry)->isChecked());
    }
    Fixture f;
    f.add(makeRecord(facts.kind, "Verdi", "Luca", "1970"));
    f.add(makeRecord(facts.kind, "Bianchi", "Anna", "1980"));
    f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    QCOMPARE(w->listLines(), (QStringList{lineOf(facts.kind, "Bianchi", "Anna", "1980"),
                                          lineOf(facts.kind, "Rossi", "Mario", "1960"),
                                          lineOf(facts.kind, "Verdi", "Luca", "1970")}));
    QVERIFY(!w->showsPlaceholder());
    // Opening leaves every line unchosen.
    QCOMPARE(list(w)->currentRow(), -1);
}

// Nine firms differ by letter case, accents and apostrophes. The expected order puts Èrcole right
// after Eco and lowercase rossi before Rossi, so case and accents count only between otherwise
// equal letters.
void TestArchiveWindows::listUsesItalianOrder() {
    Fixture f;
    for (const char* surname :
         {"Zeta", "rossi", "Èrcole", "Rossi", "de Luca", "Abate", "Eco", "D'Amico", "Rossini"})
        f.add(makeRecord(ArchiveKind::Firms, QString::fromUtf8(surname)));
    ArchiveWindow* w = f.open(Firms);
    QVERIFY(w);
    // Letter case and accents give way to the letters themselves.
    QCOMPARE(w->listLines(), (QStringList{"Abate", "D'Amico", "de Luca", "Eco", "Èrcole", "rossi",
                                          "Rossi", "Rossini", "Zeta"}));
    // A line inserted later takes its place in the same order.
    fillKeys(w, "ercole");
    click(w, "Command3");
    // The typed ercole lands at index 4, between Eco and Èrcole, so insertion uses the same order
    // as loading.
    QCOMPARE(w->listLines().indexOf("ercole"), 4);
}

// ---- insertion ---------------------------------------------------------------

void TestArchiveWindows::insertRefusedWithoutKey_data() {
    // One row per key box of each window. The row's index names the box left empty and picks its
    // message from insertMessages.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("missing"); // index of the empty key box
    for (const QString& window : {Technicians, Firms, Clients}) {
        const QStringList keys = facts(window).keyBoxes;
        for (int i = 0; i < keys.size(); ++i)
            QTest::addRow("%s without %s", qPrintable(window), qPrintable(keys.at(i)))
                << window << i;
    }
}

// Every key is filled but one, and a city is typed. Insertion must show exactly that box's warning
// under ATTENZIONE and store nothing: no count, no file, the placeholder still listed, and every
// box unchanged.
void TestArchiveWindows::insertRefusedWithoutKey() {
    QFETCH(QString, window);
    QFETCH(int, missing);
    const Facts facts = ::facts(window);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    fillKeys(w, "Rossi", "Mario", "1960");
    edit(w, "txtc4")->setText("Napoli");
    edit(w, facts.keyBoxes.at(missing))->clear();
    const auto before = boxTexts(w);

    click(w, "Command3");
    QCOMPARE(f.dialogs.messages(), QStringList{facts.insertMessages.at(missing)});
    QCOMPARE(f.dialogs.shown.first().title, Attention);
    QCOMPARE(f.count(facts.kind), 0);
    QVERIFY(!QFile::exists(f.store.filePath(facts.kind)));
    QCOMPARE(w->listLines(), QStringList{facts.placeholder});
    QCOMPARE(boxTexts(w), before);
}

void TestArchiveWindows::insertStoresSortsClearsAndFocuses_data() {
    addWindowRows();
}

// A line is chosen first, so the boxes hold another record, then new keys and a city are typed
// over it. The insertion must store the typed keys, keep the list sorted, and leave no line
// current or selected. It must also empty every box and give the focus back to the surname box.
void TestArchiveWindows::insertStoresSortsClearsAndFocuses() {
    QFETCH(QString, window);
    const Facts facts = ::facts(window);
    {
        Fixture f;
        f.add(makeRecord(facts.kind, "Bianchi", "Anna", "1980"));
        f.add(makeRecord(facts.kind, "Verdi", "Luca", "1970"));
        ArchiveWindow* w = f.open(window);
        QVERIFY(w);
        // Row 1 is Verdi's line. Choosing it loads his record into the boxes before the keys are
        // overwritten.
        list(w)->setCurrentRow(1);
        fillKeys(w, "Rossi", "Mario", "1960");
        edit(w, "txtc4")->setText("Napoli");

        click(w, "Command3");
        QVERIFY(f.dialogs.shown.isEmpty());
        QCOMPARE(f.count(facts.kind), 3);
        const ArchiveRecord stored = f.stored(facts.kind).last();
        QCOMPARE(listEntryOf(stored), lineOf(facts.kind, "Rossi", "Mario", "1960"));
        QCOMPARE(stored.field(u"citta"), QStringLiteral("Napoli"));
        QCOMPARE(w->listLines(), (QStringList{lineOf(facts.kind, "Bianchi", "Anna", "1980"),
                                              lineOf(facts.kind, "Rossi", "Mario", "1960"),
                                              lineOf(facts.kind, "Verdi", "Luca", "1970")}));
        // The new line is not the chosen one, nor does the line chosen
        // before stay marked.
        QVERIFY(!list(w)->currentItem());
        QVERIFY(list(w)->selectedItems().isEmpty());
        for (const QString& text : boxTexts(w))
            QVERIFY(text.isEmpty());
        QCOMPARE(QApplication::focusWidget(), edit(w, "txtcognome"));
    }

    // Into an empty archive: the placeholder gives way to the line.
    Fixture empty;
    ArchiveWindow* w = empty.open(window);
    QVERIFY(w);
    fillKeys(w, "Rossi", "Mario", "1960");
    click(w, "Command3");
    QCOMPARE(w->listLines(), QStringList{lineOf(facts.kind, "Rossi", "Mario", "1960")});
    QVERIFY(!w->showsPlaceholder());
    QCOMPARE(empty.count(facts.kind), 1);
    // The counts file on disk records the first record too, not only the in-memory count.
    QCOMPARE(parseCountsFile(empty.appDir.read("impost")).counts.count(facts.kind), 1);
}

// The emptiness check looks at the text as typed, so a name of two blanks passes. The stored
// values are trimmed, which gives an empty name and the six-blank line for Neri.
void TestArchiveWindows::insertTakesBlankKeysAndTrimsValues() {
    Fixture f;
    ArchiveWindow* w = f.open(Clients);
    QVERIFY(w);
    // A key of blanks passes the test on the text as typed and is stored empty.
    fillKeys(w, "  Neri ", "  ", "1977");
    edit(w, "txtc4")->setText("  Salerno  ");
    click(w, "Command3");
    QVERIFY(f.dialogs.shown.isEmpty());
    const ArchiveRecord stored = f.stored(ArchiveKind::Clients).first();
    QCOMPARE(stored.field(u"cognome"), QStringLiteral("Neri"));
    QCOMPARE(stored.field(u"nome"), QString());
    QCOMPARE(stored.field(u"citta"), QStringLiteral("Salerno"));
    QCOMPARE(w->listLines(), QStringList{"Neri      1977"});
    // Such a line still finds its record.
    list(w)->setCurrentRow(0);
    // Choosing that six-blank line loads the trimmed city back, so an entry with an empty name
    // still leads to its record.
    QCOMPARE(edit(w, "txtc4")->text(), QStringLiteral("Salerno"));

    // No test for duplicates: the same keys are stored again.
    fillKeys(w, "Neri", "", "1977");
    // A single blank as name passes again, and identical keys are stored as a second record.
    edit(w, "txtnome")->setText(" ");
    click(w, "Command3");
    QCOMPARE(f.count(ArchiveKind::Clients), 2);
}

// Values pass through the record's fixed field widths. Short ones come back intact; text longer
// than its field comes back cut, architettura to ten characters and prof. ing. to five, whatever
// limit the box itself has.
void TestArchiveWindows::valuesComeBackAsStored() {
    Fixture f;
    ArchiveWindow* w = f.open(Technicians);
    QVERIFY(w);
    fillKeys(w, "Rossi", "Mario", "1960");
    edit(w, "Text8")->setText("80121");
    edit(w, "Text7")->setText("NA");
    edit(w, "cmbordine")->setText("architettura");
    edit(w, "cmbtit")->setText("prof. ing.");
    edit(w, "txtdachi")->setText("Comune di Castellammare di Stabia");
    click(w, "Command3");
    list(w)->setCurrentRow(0);
    QCOMPARE(edit(w, "Text8")->text(), QStringLiteral("80121"));
    QCOMPARE(edit(w, "Text7")->text(), QStringLiteral("NA"));
    // Text longer than its record field comes back cut at the field's width.
    QCOMPARE(edit(w, "cmbordine")->text(), QStringLiteral("architettu"));
    // boxText reports the same cut value as the combo's line edit.
    QCOMPARE(w->boxText("cmbordine"), QStringLiteral("architettu"));
    QCOMPARE(edit(w, "cmbtit")->text(), QStringLiteral("prof."));
    // txtdachi has no length limit as a box, yet its field holds 20 characters, so Comune di
    // Castellamm is what comes back.
    QCOMPARE(edit(w, "txtdachi")->text(), QStringLiteral("Comune di Castellamm"));
}

// ---- choosing a line -----------------------------------------------------------

void TestArchiveWindows::choosingLineShowsFirstMatchingRecord_data() {
    addWindowRows();
}

// Two Rossi records share their keys and differ in city. Whichever of the two equal lines is
// chosen, the window shows the first one stored, Napoli.
void TestArchiveWindows::choosingLineShowsFirstMatchingRecord() {
    QFETCH(QString, window);
    const Facts facts = ::facts(window);
    Fixture f;
    f.add(makeRecord(facts.kind, "Bianchi", "Anna", "1980", "Avellino"));
    f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960", "Napoli"));
    f.add(makeRecord(facts.kind, "Conti", "Ugo", "1990", "Caserta"));
    f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960", "Salerno"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    const QString rossi = lineOf(facts.kind, "Rossi", "Mario", "1960");
    QCOMPARE(w->listLines().count(rossi), 2);

    // Either of two equal lines shows the first stored.
    for (const int row : {3, 2}) {
        // txtc4 is cleared before each choice, so a value left by the previous choice cannot pass
        // the check. Rows 2 and 3 are the two Rossi lines, after Bianchi and Conti.
        edit(w, "txtc4")->clear();
        list(w)->setCurrentRow(row);
        QCOMPARE(list(w)->item(row)->text(), rossi);
        QCOMPARE(edit(w, "txtc4")->text(), QStringLiteral("Napoli"));
        QCOMPARE(edit(w, "txtcognome")->text(), QStringLiteral("Rossi"));
    }
    // Another line shows its own record, every box being rewritten.
    list(w)->setCurrentRow(1);
    // Row 1 is Conti, so city, surname and, for persons, the year all switch to his record.
    QCOMPARE(edit(w, "txtc4")->text(), QStringLiteral("Caserta"));
    QCOMPARE(edit(w, "txtcognome")->text(), QStringLiteral("Conti"));
    if (facts.kind != ArchiveKind::Firms)
        QCOMPARE(edit(w, "txtnanno")->text(), QStringLiteral("1990"));
    QVERIFY(f.dialogs.shown.isEmpty());
}

// New clears the boxes but leaves row 0 current. Clicking the same row again must still reload the
// record, so the window reacts to the click and not only to a change of current row.
void TestArchiveWindows::clickingChosenLineAgainShowsItAgain() {
    Fixture f;
    f.add(makeRecord(ArchiveKind::Technicians, "Rossi", "Mario", "1960", "Napoli"));
    ArchiveWindow* w = f.open(Technicians);
    QVERIFY(w);
    QListWidget* lines = list(w);
    const QPoint first = lines->visualItemRect(lines->item(0)).center();
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(edit(w, "txtc4")->text(), QStringLiteral("Napoli"));
    click(w, "Command1");
    QCOMPARE(edit(w, "txtc4")->text(), QString());
    QCOMPARE(lines->currentRow(), 0);
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(edit(w, "txtc4")->text(), QStringLiteral("Napoli"));
}

// The blank-named firm lists as an empty line, sorted first. Choosing it empties every box even
// though that record holds Napoli as its city, so an empty line loads no record.
void TestArchiveWindows::choosingEmptyLineClearsBoxes() {
    Fixture f;
    // A firm name of blanks passes the insertion test and is stored empty.
    f.add(makeRecord(ArchiveKind::Firms, "   ", {}, {}, "Napoli"));
    f.add(makeRecord(ArchiveKind::Firms, "Edil Sud", {}, {}, "Salerno"));
    ArchiveWindow* w = f.open(Firms);
    QVERIFY(w);
    QCOMPARE(w->listLines(), (QStringList{"", "Edil Sud"}));
    list(w)->setCurrentRow(1);
    QCOMPARE(edit(w, "txtc4")->text(), QStringLiteral("Salerno"));
    list(w)->setCurrentRow(0);
    for (const QString& text : boxTexts(w))
        QCOMPARE(text, QString());
}

void TestArchiveWindows::choosingPlaceholderChangesNothing_data() {
    addWindowRows();
}

// With no records, the only line is the placeholder. Making it current and clicking it must leave
// the typed keys untouched and show no dialog.
void TestArchiveWindows::choosingPlaceholderChangesNothing() {
    QFETCH(QString, window);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    fillKeys(w, "Rossi", "Mario", "1960");
    const auto before = boxTexts(w);
    list(w)->setCurrentRow(0);
    QTest::mouseClick(list(w)->viewport(), Qt::LeftButton, {},
                      list(w)->visualItemRect(list(w)->item(0)).center());
    QCOMPARE(boxTexts(w), before);
    QVERIFY(f.dialogs.shown.isEmpty());
}

// Return on the focused insert button stores the typed record, with no warning.
void TestArchiveWindows::enterPressesTheFocusedButton() {
    QFETCH(QString, window);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    fillKeys(w, "Rossi", "Mario", "1960");
    control(w, "Command3")->setFocus();
    QTest::keyClick(control(w, "Command3"), Qt::Key_Return);
    QCOMPARE(f.count(facts(window).kind), 1);
    QVERIFY(f.dialogs.shown.isEmpty());
}

// Each window appears twice, with the focus arriving by Tab and by Shift+Tab. The reason passes
// through the data as an int.
void TestArchiveWindows::focusAloneChoosesNoLine_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("reason");
    for (const QString& window : {Technicians, Firms, Clients}) {
        QTest::addRow("%s, Tab", qPrintable(window)) << window << int(Qt::TabFocusReason);
        QTest::addRow("%s, Shift+Tab", qPrintable(window)) << window << int(Qt::BacktabFocusReason);
    }
}

// Giving the list the focus by keyboard must not choose a line or overwrite the typed boxes. Only
// an arrow key that moves onto a line chooses it; here Down reaches Bianchi's record, whose city
// is Napoli.
void TestArchiveWindows::focusAloneChoosesNoLine() {
    QFETCH(QString, window);
    QFETCH(int, reason);
    Fixture f;
    const ArchiveKind kind = facts(window).kind;
    f.add(makeRecord(kind, "Bianchi", "Anna", "1970", "Napoli"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    // What the user has just typed survives the list getting the focus.
    fillKeys(w, "Rossi", "Mario", "1960");
    edit(w, "txtc4")->setText(QStringLiteral("Salerno"));
    const auto typed = boxTexts(w);
    list(w)->setFocus(Qt::FocusReason(reason));
    QVERIFY(list(w)->hasFocus());
    QCOMPARE(boxTexts(w), typed);
    // A line the user moves to with the keys is chosen.
    QTest::keyClick(list(w), Qt::Key_Down);
    QCOMPARE(edit(w, "txtc4")->text(), QStringLiteral("Napoli"));
}

void TestArchiveWindows::newClearsEveryBox_data() {
    addWindowRows();
}

// Every box is set to x, then row 0 is chosen, loading the record. New must empty every box while
// keeping the list, the current row and the widget that had the focus.
void TestArchiveWindows::newClearsEveryBox() {
    QFETCH(QString, window);
    Fixture f;
    f.add(makeRecord(facts(window).kind, "Rossi", "Mario", "1960", "Napoli"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    for (QLineEdit* box : w->findChildren<QLineEdit*>())
        if (box->objectName() != QLatin1String(SearchBox))
            box->setText("x");
    list(w)->setCurrentRow(0);
    QWidget* focused = QApplication::focusWidget();
    click(w, "Command1");
    for (const QString& text : boxTexts(w))
        QCOMPARE(text, QString());
    QCOMPARE(w->listLines().size(), 1);
    QCOMPARE(list(w)->currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// ---- deletion ------------------------------------------------------------------

void TestArchiveWindows::deleteRefusals_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("missing"); // index of the empty key box; -1: the archive is empty
    // For each window: one row per key box left empty, and a last row for an empty archive.
    for (const QString& window : {Technicians, Firms, Clients}) {
        const QStringList keys = facts(window).keyBoxes;
        for (int i = 0; i < keys.size(); ++i)
            QTest::addRow("%s without %s", qPrintable(window), qPrintable(keys.at(i)))
                << window << i;
        QTest::addRow("%s empty archive", qPrintable(window)) << window << -1;
    }
}

// Either one key box is empty over a stored Rossi, or all keys are typed over an empty archive.
// The delete button must warn under ATTENZIONE without asking the question, and leave the list,
// the file, the count and the boxes as they were.
void TestArchiveWindows::deleteRefusals() {
    QFETCH(QString, window);
    QFETCH(int, missing);
    const Facts facts = ::facts(window);
    Fixture f;
    if (missing >= 0)
        f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    const QStringList linesBefore = w->listLines();
    const QByteArray fileBefore = f.appDir.read(archiveFileName(facts.kind));
    fillKeys(w, "Rossi", "Mario", "1960");
    if (missing >= 0)
        edit(w, facts.keyBoxes.at(missing))->clear();
    const auto boxesBefore = boxTexts(w);
    // A Yes is queued so that the deletion would go ahead if the question were asked. An empty
    // questions() then proves it never was.
    f.dialogs.questionAnswers.enqueue(true);

    click(w, "Command2");
    QCOMPARE(f.dialogs.messages(),
             QStringList{missing >= 0 ? facts.deleteKeysMessage : facts.emptyArchiveMessage});
    QCOMPARE(f.dialogs.shown.first().title, Attention);
    QVERIFY(f.dialogs.questions().isEmpty());
    QCOMPARE(w->listLines(), linesBefore);
    QCOMPARE(f.appDir.read(archiveFileName(facts.kind)), fileBefore);
    QCOMPARE(f.count(facts.kind), missing >= 0 ? 1 : 0);
    QCOMPARE(boxTexts(w), boxesBefore);
}

void TestArchiveWindows::deleteOfNeverStoredRecordAfterQuestion_data() {
    addWindowRows();
}

// The stored Rossi is offered for deletion twice. The first time the answer is No. The second time
// the surname is in capitals and the answer is Yes, but no record is reached because keys compare
// with letter case.
void TestArchiveWindows::deleteOfNeverStoredRecordAfterQuestion() {
    QFETCH(QString, window);
    const Facts facts = ::facts(window);
    Fixture f;
    f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    const QByteArray fileBefore = f.appDir.read(archiveFileName(facts.kind));

    // Answered No: nothing happens.
    fillKeys(w, "Rossi", "Mario", "1960");
    // A No answer cancels everything: no message follows and the count stays 1.
    f.dialogs.questionAnswers.enqueue(false);
    click(w, "Command2");
    // The question names who would go.
    QCOMPARE(f.dialogs.questions(),
             QStringList{facts.deleteQuestion + "\n\n" +
                         lineOf(facts.kind, "Rossi", "Mario", "1960").simplified()});
    // The question shows the line with each three-blank gap reduced to one blank by simplified(),
    // Rossi Mario 1960 for persons or just the name for a firm, under the deletion title.
    QCOMPARE(f.dialogs.shown.first().title, DeletionTitle);
    QVERIFY(f.dialogs.messages().isEmpty());
    QCOMPARE(f.count(facts.kind), 1);

    // Names differ only in letter case: not the stored one.
    f.dialogs.clear();
    fillKeys(w, "ROSSI", "Mario", "1960");
    f.dialogs.questionAnswers.enqueue(true);
    click(w, "Command2");
    QCOMPARE(f.dialogs.questions(),
             QStringList{facts.deleteQuestion + "\n\n" +
                         lineOf(facts.kind, "ROSSI", "Mario", "1960").simplified()});
    // The question is still asked before the lookup. The not-stored warning comes only after the
    // Yes, and the boxes keep the capitals as typed.
    QCOMPARE(f.dialogs.messages(), QStringList{facts.notStoredMessage});
    QCOMPARE(f.dialogs.shown.last().title, Attention);
    QCOMPARE(f.count(facts.kind), 1);
    QCOMPARE(f.appDir.read(archiveFileName(facts.kind)), fileBefore);
    QCOMPARE(w->listLines(), QStringList{lineOf(facts.kind, "Rossi", "Mario", "1960")});
    QCOMPARE(edit(w, "txtcognome")->text(), QStringLiteral("ROSSI"));
}

void TestArchiveWindows::deleteReachesFirstDuplicate_data() {
    addWindowRows();
}

// Row 0 is Bianchi, so the chosen line and the typed keys disagree, and the boxes decide. With the
// surrounding blanks trimmed they name the first Rossi, whose Napoli record is deleted while
// Salerno stays.
void TestArchiveWindows::deleteReachesFirstDuplicate() {
    QFETCH(QString, window);
    const Facts facts = ::facts(window);
    Fixture f;
    f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960", "Napoli"));
    f.add(makeRecord(facts.kind, "Bianchi", "Anna", "1980", "Avellino"));
    f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960", "Salerno"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    // The boxes name the record, not the chosen line; blanks around them do not count.
    list(w)->setCurrentRow(0);
    fillKeys(w, " Rossi ", "Mario ", "1960");
    f.dialogs.questionAnswers.enqueue(true);
    click(w, "Command2");
    // No message at all, so the deletion went through without a warning.
    QCOMPARE(f.dialogs.messages(), QStringList());
    QCOMPARE(f.count(facts.kind), 2);
    const QList<ArchiveRecord> left = f.stored(facts.kind);
    QCOMPARE(left.at(0).field(u"citta"), QStringLiteral("Avellino"));
    QCOMPARE(left.at(1).field(u"citta"), QStringLiteral("Salerno"));
    QCOMPARE(w->listLines(), (QStringList{lineOf(facts.kind, "Bianchi", "Anna", "1980"),
                                          lineOf(facts.kind, "Rossi", "Mario", "1960")}));
    // The one deleted is no longer on screen; the focus returns to the first key.
    QCOMPARE(edit(w, "txtcognome")->text(), QString());
    QCOMPARE(edit(w, "txtnanno")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), edit(w, "txtcognome"));
    QVERIFY(!f.appDir.exists("canc"));
}

// The search text filters the shown lines while listLines keeps the full list. Matching ignores
// case and accents, so ross finds Rossi and d'amato finds D'ÀMATO.
void TestArchiveWindows::searchKeepsTheLinesWithEveryWord() {
    QFETCH(QString, window);
    const Facts facts = ::facts(window);
    Fixture f;
    f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960"));
    f.add(makeRecord(facts.kind, "Bianchi", "Anna", "1980"));
    f.add(makeRecord(facts.kind, "D'ÀMATO", "Nicolò", "1975"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    auto* search = w->findChild<QLineEdit*>(QStringLiteral("txtCerca"));
    QVERIFY(search);
    QVERIFY(search->isVisible());
    const QString rossi = lineOf(facts.kind, "Rossi", "Mario", "1960");
    const QString amato = lineOf(facts.kind, "D'ÀMATO", "Nicolò", "1975");

    // Typed as the user types, whatever the case and the accents.
    QTest::keyClicks(search, QStringLiteral("ross"));
    QCOMPARE(w->shownLines(), QStringList{rossi});
    search->setText(QStringLiteral("d'amato"));
    QCOMPARE(w->shownLines(), QStringList{amato});
    search->setText(QStringLiteral("zzz"));
    QVERIFY(w->shownLines().isEmpty());
    // The list itself is whole: the search only hides lines.
    QCOMPARE(w->listLines().size(), 3);

    // A record stored while searching comes into sight.
    fillKeys(w, "Verdi", "Luca", "1970");
    click(w, "Command3");
    // With zzz still in the search box, the newly stored Verdi line shows while the three older
    // lines stay hidden.
    QCOMPARE(w->shownLines(), QStringList{lineOf(facts.kind, "Verdi", "Luca", "1970")});
    search->clear();
    // Clearing the search shows every line again, four now that Verdi is stored.
    QCOMPARE(w->shownLines(), w->listLines());
    QCOMPARE(w->shownLines().size(), 4);
}

void TestArchiveWindows::deleteOfLastRecordLeavesPlaceholder_data() {
    addWindowRows();
}

// Choosing the only line fills the keys from its record, so Yes deletes it. The placeholder
// returns, the archive file is removed and the counts file shows zero. A further attempt with
// typed keys is then refused as an empty archive.
void TestArchiveWindows::deleteOfLastRecordLeavesPlaceholder() {
    QFETCH(QString, window);
    const Facts facts = ::facts(window);
    Fixture f;
    f.add(makeRecord(facts.kind, "Rossi", "Mario", "1960"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    list(w)->setCurrentRow(0);
    f.dialogs.questionAnswers.enqueue(true);
    click(w, "Command2");
    QVERIFY(f.dialogs.messages().isEmpty());
    QCOMPARE(w->listLines(), QStringList{facts.placeholder});
    QVERIFY(w->showsPlaceholder());
    QCOMPARE(f.count(facts.kind), 0);
    QVERIFY(!QFile::exists(f.store.filePath(facts.kind)));
    QCOMPARE(parseCountsFile(f.appDir.read("impost")).counts.count(facts.kind), 0);

    // A second deletion finds the archive empty.
    f.dialogs.clear();
    fillKeys(w, "Rossi", "Mario", "1960");
    click(w, "Command2");
    QCOMPARE(f.dialogs.messages(), QStringList{facts.emptyArchiveMessage});
}

// With no answer queued, the first question is answered No. Two Yes runs follow, the second on an
// archive already empty. Each time only the technicians go, the clients stay, and the typed Neri
// keys remain in the boxes.
void TestArchiveWindows::deleteWholeTechniciansArchive() {
    Fixture f;
    f.add(makeRecord(ArchiveKind::Technicians, "Rossi", "Mario", "1960"));
    f.add(makeRecord(ArchiveKind::Technicians, "Bianchi", "Anna", "1980"));
    f.add(makeRecord(ArchiveKind::Clients, "Verdi", "Luca", "1970"));
    ArchiveWindow* w = f.open(Technicians);
    QVERIFY(w);
    fillKeys(w, "Neri", "Ugo", "1950");

    click(w, "Command9"); // answered No
    QCOMPARE(f.dialogs.questions(), QStringList{"Sei sicuro di voler cancellare l'intero elenco?"});
    QCOMPARE(f.dialogs.shown.first().title, DeletionTitle);
    QCOMPARE(f.count(ArchiveKind::Technicians), 2);
    QCOMPARE(w->listLines().size(), 2);

    for (int run = 0; run < 2; ++run) { // the second time on an empty archive
        f.dialogs.clear();
        f.dialogs.questionAnswers.enqueue(true);
        click(w, "Command9");
        QCOMPARE(f.dialogs.questions().size(), 1);
        QVERIFY(f.dialogs.messages().isEmpty());
        QCOMPARE(w->listLines(), QStringList{"Nessun tecnico in elenco."});
        QCOMPARE(f.count(ArchiveKind::Technicians), 0);
        QVERIFY(!f.appDir.exists("archtecnici"));
        QCOMPARE(f.count(ArchiveKind::Clients), 1);
        QCOMPARE(edit(w, "txtcognome")->text(), QStringLiteral("Neri"));
    }
    // The window goes on working from the empty archive.
    click(w, "Command3");
    // Insertion from the same window still works on the empty archive, using the Neri keys left in
    // the boxes.
    QCOMPARE(w->listLines(), QStringList{"Neri   Ugo   1950"});
}

// ---- e-mail addresses ---------------------------------------------------------------

void TestArchiveWindows::emailAddressesExcludeEachOther_data() {
    // Only the firms and clients windows have both a certified and an ordinary e-mail box.
    QTest::addColumn<QString>("window");
    QTest::newRow("firms") << Firms;
    QTest::newRow("clients") << Clients;
}

// Putting text in either address box, typed or set, empties the other. Each later clear() finds
// the other box already emptied by the setText before it, so those checks show that clearing
// refills nothing. The final Backspace on an empty box changes no text, so the certified address
// stays.
void TestArchiveWindows::emailAddressesExcludeEachOther() {
    QFETCH(QString, window);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    QLineEdit* pec = edit(w, "txtpec");
    QLineEdit* email = edit(w, "txtpec2");
    pec->setFocus();
    QTest::keyClicks(pec, "ditta@pec.it");
    email->setFocus();
    QTest::keyClicks(email, "i");
    QCOMPARE(pec->text(), QString());
    QCOMPARE(email->text(), QStringLiteral("i"));
    pec->setFocus();
    QTest::keyClicks(pec, "p");
    QCOMPARE(email->text(), QString());
    // Emptying one leaves the other as it is.
    email->setText("info@ditta.it");
    QCOMPARE(pec->text(), QString());
    pec->setText("x");
    pec->clear();
    QCOMPARE(email->text(), QString());
    email->setText("info@ditta.it");
    email->clear();
    QCOMPARE(pec->text(), QString());
    pec->setText("ditta@pec.it");
    email->setFocus();
    QTest::keyClick(email, Qt::Key_Backspace); // no change of text: nothing happens
    QCOMPARE(pec->text(), QStringLiteral("ditta@pec.it"));
}

void TestArchiveWindows::recordWithBothAddressesShowsOrdinaryOnly_data() {
    emailAddressesExcludeEachOther_data();
}

// Rossi holds both addresses, Bianchi only the certified one. Bianchi sorts first, so row 1 is
// Rossi, shown with only the ordinary address, and row 0 is Bianchi, whose certified address shows
// as stored.
void TestArchiveWindows::recordWithBothAddressesShowsOrdinaryOnly() {
    QFETCH(QString, window);
    const ArchiveKind kind = facts(window).kind;
    Fixture f;
    ArchiveRecord both = makeRecord(kind, "Rossi", "Mario", "1960");
    both.setField(u"pec", "rossi@pec.it");
    both.setField(u"email", "rossi@mail.it");
    ArchiveRecord certified = makeRecord(kind, "Bianchi", "Anna", "1980");
    certified.setField(u"pec", "bianchi@pec.it");
    f.add(both);
    f.add(certified);
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    list(w)->setCurrentRow(1);
    QCOMPARE(edit(w, "txtpec")->text(), QString());
    QCOMPARE(edit(w, "txtpec2")->text(), QStringLiteral("rossi@mail.it"));
    list(w)->setCurrentRow(0);
    QCOMPARE(edit(w, "txtpec")->text(), QStringLiteral("bianchi@pec.it"));
    QCOMPARE(edit(w, "txtpec2")->text(), QString());
}

// ---- copying into memory -------------------------------------------------------------

void TestArchiveWindows::copyIntoMemory_data() {
    // Each row pairs a window with one of its copy buttons, the practice-memory slot that button
    // fills, and the warning shown when the surname or firm name is empty. For technicians, %1 in
    // the shared text is replaced by the word the button names.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("message"); // shown when the key box is empty
    const QString technician = "Non c'è il cognome del tecnico. Non sarà inserito il %1 in "
                               "memoria. Eventuale tecnico già in memoria sarà cancellato.";
    QTest::newRow("designer") << Technicians << "Command4" << 10 << technician.arg("progettista");
    QTest::newRow("structural") << Technicians << "Command5" << 11 << technician.arg("calcolatore");
    QTest::newRow("tester") << Technicians << "Command6" << 12 << technician.arg("collaudatore");
    QTest::newRow("geologist") << Technicians << "Command8" << 13 << technician.arg("geologo");
    QTest::newRow("firm") << Firms << "Command4" << 3
                          << "Non c'è la denominazione della ditta. Non sarà inserita la ditta "
                             "in memoria. Eventuale ditta già in memoria sarà cancellata.";
    QTest::newRow("client") << Clients << "Command4" << 8
                            << "Non c'è il cognome del committente. Non sarà inserito il "
                               "committente in memoria. Eventuale committente già in memoria "
                               "sarà cancellato.";
}

// Every box, combo line edits included, gets its own name, 45 x's and a blank at each end, which
// overflows every field width. The slot must then hold each field as the trimmed box text, uncut,
// mapped through controlsInFieldOrder. Nothing else may change: not the other slots, the files or
// the screen.
void TestArchiveWindows::copyIntoMemory() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, slot);
    const ArchiveKind kind = facts(window).kind;
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    // Every box gets a text of its own, with blanks around it and longer
    // than its record field where the box allows it.
    const RecordLayout& layout = recordLayout(kind);
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
        // Lifts each box's limit so the long text goes in whole.
        box->setMaxLength(32767);
        const QString name = qobject_cast<QComboBox*>(box->parentWidget())
                                 ? box->parentWidget()->objectName()
                                 : box->objectName();
        box->setText(" " + name + QString(45, u'x') + " ");
    }
    // Of the two exclusive addresses, the one typed last stays.
    if (window != Technicians)
        edit(w, "txtpec2")->setText(" txtpec2" + QString(45, u'x') + " ");
    // A copy of the whole memory taken before the click, used afterwards to check that the other
    // slots did not change.
    const PracticeMemory before = programValues().practiceMemory;

    click(w, button);
    QVERIFY(f.dialogs.shown.isEmpty());
    const PracticeMemory& memory = programValues().practiceMemory;
    QVERIFY(memory.slotFilled(kind, slot));
    const QStringList controls = controlsInFieldOrder(kind);
    // The box list must cover every field, or the loop below would compare the wrong boxes.
    QCOMPARE(controls.size(), layout.fieldCount());
    for (int number = 1; number <= layout.fieldCount(); ++number) {
        const QString box = controls.at(number - 1);
        // The firm's and client's certified address gave way to the ordinary one.
        const QString expected = box == "txtpec" && kind != ArchiveKind::Technicians
                                     ? QString()
                                     : QString(box + QString(45, u'x'));
        // Memory keeps each text trimmed but not cut to the field width, unlike the archive
        // records in valuesComeBackAsStored.
        QCOMPARE(memory.field(kind, slot, number), expected);
    }
    // Nothing else changes: not the other slots, the archive or the boxes.
    for (const ArchiveKind table : AllArchiveKinds)
        for (int other = 1; other <= PracticeMemory::slotCount(table); ++other)
            if (table != kind || other != slot)
                QCOMPARE(memory.field(table, other, 1), before.field(table, other, 1));
    // The archive stays empty and the surname box keeps its untrimmed text, so copying reads the
    // boxes without clearing them.
    QCOMPARE(f.count(kind), 0);
    QCOMPARE(w->listLines(), QStringList{facts(window).placeholder});
    QCOMPARE(edit(w, "txtcognome")->text(), " txtcognome" + QString(45, u'x') + " ");
}

void TestArchiveWindows::copyIntoMemoryWithoutKeyEmptiesSlot_data() {
    copyIntoMemory_data();
}

// First fills the slot from complete keys, then copies again with the surname empty. The warning
// appears under ATTENZIONE and the slot is marked unfilled, yet the other boxes are still copied,
// Salerno included.
void TestArchiveWindows::copyIntoMemoryWithoutKeyEmptiesSlot() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, slot);
    QFETCH(QString, message);
    const ArchiveKind kind = facts(window).kind;
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    fillKeys(w, "Rossi", "Mario", "1960");
    edit(w, "txtc4")->setText("Napoli");
    click(w, button);
    QVERIFY(programValues().practiceMemory.slotFilled(kind, slot));

    edit(w, "txtcognome")->clear();
    edit(w, "txtc4")->setText("Salerno");
    click(w, button);
    QCOMPARE(f.dialogs.messages(), QStringList{message});
    QCOMPARE(f.dialogs.shown.first().title, Attention);
    // The copy goes on all the same: the slot holds nobody, and the other boxes.
    const PracticeMemory& memory = programValues().practiceMemory;
    QVERIFY(!memory.slotFilled(kind, slot));
    QCOMPARE(memory.field(kind, slot, u"citta"), QStringLiteral("Salerno"));
}

// ---- keyboard -----------------------------------------------------------------------

void TestArchiveWindows::keyboardChain_data() {
    // For each window, the boxes in the order Enter, Up, Down and Tab walk them; the insert button
    // Command3 follows the last.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("technicians")
        << Technicians
        << QStringList{"cmbtit",   "txtcognome",   "txtnome",  "txtnascita", "txtngiorno",
                       "txtnmese", "txtnanno",     "txtcf",    "txtiva",     "txtc3",
                       "txtc4",    "txtc6",        "txtc5",    "cmbordine",  "txtsez",
                       "txtsett",  "txtprovincia", "txtniscr", "txttel",     "txtcell",
                       "txtfax",   "txtpec",       "Text5",    "Text6",      "Text8",
                       "Text7",    "txttipodoc",   "txtndoc",  "txtdataril", "txtdachi"};
    QTest::newRow("firms") << Firms
                           << QStringList{"txtcognome", "txtc3",    "txtc4",      "txtc6",
                                          "txtc5",      "txtnome",  "txtnascita", "txtngiorno",
                                          "txtnmese",   "txtnanno", "txtcf",      "txtprovincia",
                                          "txtniscr",   "txttel",   "txtcell",    "txtfax",
                                          "txtpec",     "txtpec2",  "txttipodoc", "txtndoc",
                                          "txtdataril", "txtdachi"};
    QTest::newRow("clients") << Clients
                             << QStringList{"txtcognome", "txtnome",  "txtnascita", "txtngiorno",
                                            "txtnmese",   "txtnanno", "txtcf",      "txtc3",
                                            "txtc4",      "txtc6",    "txtc5",      "txttel",
                                            "txtcell",    "txtfax",   "txtpec",     "txtpec2",
                                            "Text5",      "Text6",    "Text8",      "Text7"};
}

// Starts from the box that has the focus on opening, then walks the chain with Return, Up, Down
// and Tab in turn.
void TestArchiveWindows::keyboardChain() {
    QFETCH(QString, window);
    QFETCH(QStringList, chain);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    // Reports a combo's name when its inner line edit has the focus, so the chain can list combos
    // by name.
    const auto focusedName = [] {
        QWidget* focused = QApplication::focusWidget();
        if (focused && qobject_cast<QComboBox*>(focused->parentWidget()))
            focused = focused->parentWidget();
        return focused ? focused->objectName() : QString();
    };
    // The first box has the focus when the window opens.
    QCOMPARE(focusedName(), chain.first());

    // Enter walks the whole chain to the insert button.
    for (qsizetype i = 1; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(focusedName(), i < chain.size() ? chain.at(i) : QStringLiteral("Command3"));
    }
    // Up walks it back, except in drop-down lists, whose arrows change the
    // choice; the first box has no Up move.
    for (qsizetype i = chain.size() - 1; i >= 0; --i) {
        // Each step sets the focus itself rather than following on from the previous step, so one
        // wrong move does not shift all the later checks.
        QWidget* box = control(w, chain.at(i));
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        const bool combo = qobject_cast<QComboBox*>(box) != nullptr;
        QCOMPARE(focusedName(), combo || i == 0 ? chain.at(i) : chain.at(i - 1));
    }
    // Down moves on in text boxes, not in drop-down lists.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        control(w, chain.at(i))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        const bool combo = qobject_cast<QComboBox*>(control(w, chain.at(i))) != nullptr;
        QCOMPARE(focusedName(), combo ? chain.at(i) : chain.at(i + 1));
    }
    // Tab follows the same order, on to the insert button.
    control(w, chain.first())->setFocus();
    for (qsizetype i = 1; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedName(), i < chain.size() ? chain.at(i) : QStringLiteral("Command3"));
    }
}

// Per window: its last box, the box before it, and whether Down in the last box moves to the
// insert button. In the technicians window it does not.
void TestArchiveWindows::lastBoxLeadsToInsertButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("beforeLast");
    QTest::addColumn<bool>("downMoves");
    QTest::newRow("technicians") << Technicians << "txtdachi"
                                 << "txtdataril" << false;
    QTest::newRow("firms") << Firms << "txtdachi"
                           << "txtdataril" << true;
    QTest::newRow("clients") << Clients << "Text7"
                             << "Text8" << true;
}

// In every window, Return and Up from the last box reach the insert button and the previous box.
// Only Down differs, as the data row says.
void TestArchiveWindows::lastBoxLeadsToInsertButton() {
    QFETCH(QString, window);
    QFETCH(QString, last);
    QFETCH(QString, beforeLast);
    QFETCH(bool, downMoves);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    QWidget* box = control(w, last);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), downMoves ? control(w, "Command3") : box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), control(w, "Command3"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), control(w, beforeLast));
}

// On opening, the focus is in cmbtit. Two Returns move it through txtcognome to txtnome, which
// must select all of Mario, and a combo's line edit selects its whole text on focus too.
void TestArchiveWindows::selectsWholeTextOnFocus() {
    Fixture f;
    ArchiveWindow* w = f.open(Technicians);
    QVERIFY(w);
    edit(w, "txtnome")->setText("Mario");
    edit(w, "cmbordine")->setText("geologi");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(edit(w, "txtnome")->selectedText(), QStringLiteral("Mario"));
    control(w, "cmbordine")->setFocus();
    QCOMPARE(edit(w, "cmbordine")->selectedText(), QStringLiteral("geologi"));
    // No help texts in the status line.
    QCOMPARE(f.main.statusLine()->text(), QString());
}

// ---- storage failures -------------------------------------------------------------

void TestArchiveWindows::storeFailuresAreReported_data() {
    // Rows name the action, the I/O step at which the hook fails, and the error whose message must
    // appear. Insertion fails while writing, deletion while replacing the file or, in the
    // unreadable case, while opening it. Choosing a line fails while reading, and clearing the
    // technicians while removing the file.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    for (const QString& window : {Technicians, Firms, Clients}) {
        QTest::addRow("%s insert", qPrintable(window))
            << window << "Command3" << int(IoStep::Write) << int(ArchiveError::WriteFailed);
        QTest::addRow("%s delete", qPrintable(window))
            << window << "Command2" << int(IoStep::Replace) << int(ArchiveError::WriteFailed);
        QTest::addRow("%s delete unreadable", qPrintable(window))
            << window << "Command2" << int(IoStep::Open) << int(ArchiveError::ReadFailed);
        QTest::addRow("%s choose", qPrintable(window))
            << window << "lstElenco" << int(IoStep::Read) << int(ArchiveError::ReadFailed);
    }
    QTest::newRow("delete all") << Technicians << "Command9" << int(IoStep::Remove)
                                << int(ArchiveError::WriteFailed);
}

// Two records and typed keys with another city are in place before the hook is armed. Whatever
// fails, its error message must show last under ATTENZIONE, and the file, counts file, count, list
// and boxes must all be as before.
void TestArchiveWindows::storeFailuresAreReported() {
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(int, step);
    QFETCH(int, error);
    const ArchiveKind kind = facts(window).kind;
    Fixture f;
    f.add(makeRecord(kind, "Rossi", "Mario", "1960", "Napoli"));
    f.add(makeRecord(kind, "Bianchi", "Anna", "1980", "Avellino"));
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    fillKeys(w, "Rossi", "Mario", "1960");
    edit(w, "txtc4")->setText("Caserta");
    const QByteArray fileBefore = f.appDir.read(archiveFileName(kind));
    const QByteArray countsBefore = f.appDir.read("impost");
    const QStringList linesBefore = w->listLines();
    const auto boxesBefore = boxTexts(w);
    // The hook goes on the window's own store, not the fixture's. Returning true at the chosen
    // step makes that step fail.
    w->store().setFailureHook([step](IoStep at, const QString&) { return int(at) == step; });
    // A Yes is queued for the deletion question, so a deletion fails only after confirmation. That
    // is why the message is checked as the last dialog shown.
    f.dialogs.questionAnswers.enqueue(true);

    // Row 1 is Rossi's line. Choosing it triggers the failing read, and the typed Caserta must
    // survive.
    if (command == "lstElenco")
        list(w)->setCurrentRow(1);
    else
        click(w, command);
    QCOMPARE(f.dialogs.messages(), QStringList{errorMessage(ArchiveError(error))});
    QCOMPARE(f.dialogs.shown.last().title, Attention);
    QCOMPARE(f.appDir.read(archiveFileName(kind)), fileBefore);
    QCOMPARE(f.appDir.read("impost"), countsBefore);
    QCOMPARE(f.count(kind), 2);
    QCOMPARE(w->listLines(), linesBefore);
    QCOMPARE(boxTexts(w), boxesBefore);
}

// Builds MaxArchiveRecords firm records into one file, then writes their count to the counts file
// and to the program's counts. The window opens listing them all. One more insertion must be
// refused with the ArchiveFull message, change nothing on disk, and keep the typed name in its
// box.
void TestArchiveWindows::insertIntoFullArchiveRefused() {
    Fixture f;
    QByteArray full;
    for (int n = 0; n < MaxArchiveRecords; ++n)
        full.append(makeRecord(ArchiveKind::Firms, "Ditta " + QString::number(n)).toBytes());
    f.appDir.write(archiveFileName(ArchiveKind::Firms), full);
    QVERIFY(writeCountRecord(f.appDir.path(), ArchiveKind::Firms, MaxArchiveRecords).ok());
    programValues().archiveCounts.setCount(ArchiveKind::Firms, MaxArchiveRecords);
    const QByteArray countsBefore = f.appDir.read("impost");
    ArchiveWindow* w = f.open(Firms);
    QVERIFY(w);
    QCOMPARE(w->listLines().size(), MaxArchiveRecords);
    fillKeys(w, "Ditta nuova");
    click(w, "Command3");
    QCOMPARE(f.dialogs.messages(), QStringList{errorMessage(ArchiveError::ArchiveFull)});
    QCOMPARE(f.count(ArchiveKind::Firms), MaxArchiveRecords);
    QCOMPARE(f.appDir.read(archiveFileName(ArchiveKind::Firms)).size(), full.size());
    QCOMPARE(f.appDir.read("impost"), countsBefore);
    QCOMPARE(w->listLines().size(), MaxArchiveRecords);
    QCOMPARE(edit(w, "txtcognome")->text(), QStringLiteral("Ditta nuova"));
}

// ---- closing ----------------------------------------------------------------------

void TestArchiveWindows::closeButtonUnloadsWindow_data() {
    addWindowRows();
}

// The close button unloads the window from the registry, hides its Window-menu entry and leaves
// the Information window active.
void TestArchiveWindows::closeButtonUnloadsWindow() {
    QFETCH(QString, window);
    Fixture f;
    ArchiveWindow* w = f.open(window);
    QVERIFY(w);
    click(w, "Command7");
    QVERIFY(!f.main.registry().isLoaded(window));
    QVERIFY(!f.main.entry(facts(window).windowEntry)->isVisible());
    QCOMPARE(f.main.registry().activeWindowName(), Information);
}

// Unlike the store tests, a full QApplication is needed here because real widgets are shown and
// given the focus.
QTEST_MAIN(TestArchiveWindows)
#include "tst_archivewindows.moc"
