/*
 * Tests the whole-work check. Work builds an in-memory work from archive records, common data and
 * the values of the loaded windows. It then runs checkWork over the program's forms and turns each
 * Finding into one line of text. A clean work must give no lines. Each eachFault row changes one
 * thing through a Change callback and lists the exact lines expected, in their order. Other slots
 * check where a finding points (its window, control and person record) and run the check on the
 * sample work files in the examples folder.
 */
#include "core/check/workcheck.h"
#include "core/program/windowcatalog.h"
#include "core/work/workfile.h"
#include "forms/forms.h"
#include "support/formnames.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

namespace {

// A small work that a filing office would accept: one client, the
// architectural designer, the site, Model D loaded.
struct Work {
    // Archive records of people, addressed by archive kind and slot, with fields set by name.
    PracticeMemory memory;
    // Fields of the common data window, set through the members named after its controls.
    CommonData common;
    // Loaded windows by name, each with its control values; a model absent from this map counts as
    // not loaded.
    QMap<QString, FormValues> windows;

    Work() {
        // Writes each name and value pair into one archive slot; values are given as UTF-8 bytes.
        const auto set =
            [this](ArchiveKind table, int slot,
                   std::initializer_list<std::pair<const char16_t*, const char*>> fields) {
                for (const auto& [name, value] : fields)
                    memory.setField(table, slot, name, QString::fromUtf8(value));
            };
        set(ArchiveKind::Clients, ClientSlot::FirstClient,
            {{u"cognome", "Rossi"},
             {u"nome", "Mario"},
             {u"nascita", "Roma"},
             {u"ngiorno", "1"},
             {u"nmese", "1"},
             {u"nanno", "1980"},
             {u"cf", "RSSMRA80A01H501U"},
             {u"citta", "Pozzuoli"},
             {u"indirizzo", "Via Napoli 3"},
             {u"cap", "80078"},
             {u"pec", "mario.rossi@pec.it"}});
        set(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner,
            {{u"titolo", "arch."},
             {u"cognome", "Moretti"},
             {u"nome", "Matteo"},
             {u"nascita", "Milano"},
             {u"ngiorno", "8"},
             {u"nmese", "4"},
             {u"nanno", "1991"},
             {u"cf", "MRTMTT91D08F205J"},
             {u"iva", "12345670652"},
             {u"citta", "Napoli"},
             {u"indirizzo", "Via Toledo 1"},
             {u"ordine", "architetti"},
             {u"provincia", "Napoli"},
             {u"niscr", "1234"}});
        common.cmbgenio = QStringLiteral("Napoli");
        common.txtcomune = QStringLiteral("Pozzuoli");
        common.txtcap = QStringLiteral("80078");
        common.txtoggetto = QStringLiteral("ampliamento di un edificio");
        common.txtf1 = QStringLiteral("7");
        common.txtp1 = QStringLiteral("412");
        common.txtgiorno = QStringLiteral("5");
        common.txtmese = QStringLiteral("3");
        common.txtanno = QStringLiteral("2024");
        // These choose the client and the designer for the work; a finding about a person's record
        // points back to the list that chose them, as findingsLeadToTheirField shows.
        common.Combo1 = QStringLiteral("Rossi   Mario   1980");
        common.cmb1 = QStringLiteral("Moretti   Matteo   1991");
        // Model D lists only the annexes of the people this work names.
        windows.insert(WindowNames::ModelD, {{QStringLiteral("Check28"), false},
                                             {QStringLiteral("Check30"), false},
                                             {QStringLiteral("Check32"), false},
                                             {QStringLiteral("Check33"), false},
                                             {QStringLiteral("Check34"), false}});
    }

    // One line per finding, in the order checkWork returns them, so rows can compare exact lists.
    QStringList lines() const {
        QStringList result;
        for (const Finding& f : checkWork(programForms(), memory, common, windows))
            result << findingLine(f);
        return result;
    }
};

using Change = std::function<void(Work&)>;

// Sets one field of the first client's record.
void client(Work& w, const char16_t* field, const char* value) {
    w.memory.setField(ArchiveKind::Clients, ClientSlot::FirstClient, field,
                      QString::fromUtf8(value));
}

// Sets one field of the architectural designer's record.
void designer(Work& w, const char16_t* field, const char* value) {
    w.memory.setField(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner, field,
                      QString::fromUtf8(value));
}

} // namespace

// Lets QTest carry a Change callback in a data column.
Q_DECLARE_METATYPE(Change)

class TestWorkCheck : public QObject {
    Q_OBJECT
private slots:
    void completeWorkChecksClean();
    void eachFault_data();
    void eachFault();
    void findingsLeadToTheirField();
    void sampleWorksCheck_data();
    void sampleWorksCheck();
};

void TestWorkCheck::completeWorkChecksClean() {
    // The base work must pass, so each eachFault row can credit its lines to its own change alone.
    QCOMPARE(Work().lines(), QStringList());
}

void TestWorkCheck::eachFault_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("lines");
    // Adds one row with its name, the change to apply, and the lines expected after it.
    const auto row = [](const char* name, Change change, QStringList lines) {
        QTest::newRow(name) << change << lines;
    };
    row("wrong check character", [](Work& w) { client(w, u"cf", "RSSMRA80A01H501X"); },
        {"Modello D — Committente — Codice Fiscale: carattere di controllo errato"});
    // The code is otherwise right, so only its casing is reported, with wording of its own instead
    // of the Pattern text.
    row("code in lower case, otherwise right",
        [](Work& w) { client(w, u"cf", "rssmra80a01h501u"); },
        {"Modello D — Committente — Codice Fiscale: scritto con minuscole o spazi: va scritto "
         "in maiuscolo, senza spazi"});
    // A new surname leaves a well-formed code that no longer fits the person.
    row("code of someone else", [](Work& w) { client(w, u"cognome", "Bianchi"); },
        {"Modello D — Committente — Codice Fiscale: non corrisponde a cognome"});
    // Clearing all three parts gives one missing line, not one line per part.
    row("birth date missing",
        [](Work& w) {
            client(w, u"ngiorno", "");
            client(w, u"nmese", "");
            client(w, u"nanno", "");
        },
        {"Modello D — Committente — Data di nascita: manca"});
    // The impossible date is echoed day-month-year, with month 13 as typed.
    row("impossible birth date", [](Work& w) { designer(w, u"nmese", "13"); },
        {"Modello D — Progettista architettonico — Data di nascita: data impossibile "
         "(8-13-1991)"});
    // A single space counts as empty.
    row("register number empty", [](Work& w) { designer(w, u"niscr", " "); },
        {"Modello D — Progettista architettonico — Numero iscrizione: manca"});
    // A wrong check digit gives the general rule text, while the office fault below names the
    // office code it read.
    row("partita IVA wrong", [](Work& w) { designer(w, u"iva", "12345670651"); },
        {"Modello D — Progettista architettonico — Partita IVA: deve avere 11 cifre, l'ultima "
         "di controllo"});
    row("partita IVA of no office", [](Work& w) { designer(w, u"iva", "12345678903"); },
        {"Modello D — Progettista architettonico — Partita IVA: il codice dell'ufficio (890) "
         "non esiste"});
    row("code with 29 February of a year that is not a leap year",
        [](Work& w) { client(w, u"cf", "RSSMRA81B29H501R"); },
        {"Modello D — Committente — Codice Fiscale: data di nascita impossibile: 29 febbraio di "
         "un anno non bisestile"});
    row("CAP of four digits", [](Work& w) { client(w, u"cap", "8007"); },
        {"Modello D — Committente — CAP: deve avere 5 cifre"});
    row("PEC that is no address", [](Work& w) { client(w, u"pec", "mario.rossi.pec.it"); },
        {"Modello D — Committente — Indirizzo di posta certificata: non è un indirizzo valido"});
    row("site without Comune", [](Work& w) { w.common.txtcomune.clear(); },
        {"Dati comuni — Comune: manca"});
    // With both sheet and parcel cleared, the single finding is placed on the sheet field.
    row("no cadastral reference",
        [](Work& w) {
            w.common.txtf1.clear();
            w.common.txtp1.clear();
        },
        {"Dati comuni — C.T.: Foglio: nessun riferimento catastale (foglio e particelle)"});
    row("31 February",
        [](Work& w) {
            w.common.txtgiorno = QStringLiteral("31");
            w.common.txtmese = QStringLiteral("2");
        },
        {"Dati comuni — Data: data impossibile (31-2-2024)"});
    // With Check1 false the date is not checked, so clearing the day gives nothing.
    row("date not printed: not checked",
        [](Work& w) {
            w.common.Check1 = false;
            w.common.txtgiorno.clear();
        },
        {});
    // Without Model D the person belongs to the forms that print them.
    row("designer under Model A3",
        [](Work& w) {
            // With Model D removed, the client's code is reported under the common data and the
            // designer's order under Model A3.
            w.windows.remove(WindowNames::ModelD);
            w.windows.insert(WindowNames::ModelA3, {});
            designer(w, u"ordine", "");
            client(w, u"cf", "");
        },
        {"Dati comuni — Committente — Codice Fiscale: manca",
         "Modello A3 — Progettista architettonico — Ordine professionale: manca"});
    row("code C ticked without amount",
        [](Work& w) {
            w.windows.insert(WindowNames::ModelA9, {{QStringLiteral("Check1"), true},
                                                    {QStringLiteral("Option15"), true},
                                                    {QStringLiteral("Option16"), false}});
        },
        {"Modello A9 — Codice identificativo C: selezionato senza importo"});
    // The check reads 1.250 as 1.25 and warns that the dot is not a thousands separator.
    row("volume written the Italian way",
        [](Work& w) {
            w.windows.insert(WindowNames::ModelA9, {{QStringLiteral("txtvolume1"), "1.250"},
                                                    {QStringLiteral("Option5"), true},
                                                    {QStringLiteral("txtcontr"),
                                                     QJsonArray{"50", "", "", "", "", "", ""}},
                                                    {QStringLiteral("Option15"), true},
                                                    {QStringLiteral("Option16"), false}});
        },
        {"Modello A9 — Codice identificativo A: Attenzione: 1.250 viene letto come 1,25. Per "
         "indicare 1250 scriverlo senza punto."});
    // Both expected lines concern Mod. A6: its window is absent from the map, and no one is chosen
    // for its role.
    row("print-all: ticked model not loaded, role filled by nobody",
        [](Work& w) {
            w.windows.insert(WindowNames::PrintAll,
                             {{QStringLiteral("Check1"), true}, {QStringLiteral("Check10"), true}});
        },
        {"Stampa di tutti i modelli — Mod. A6 - Accettazione incarico del Direttore dei Lavori "
         "— Finestra del modello: non è caricata",
         "Stampa di tutti i modelli — Mod. A6 - Accettazione incarico del Direttore dei Lavori "
         "— Direttore dei Lavori: nessuno indicato, ma il modello lo richiede"});
    // Model A4 is signed by the further technician in the designer's role.
    const auto structural = [](const char* role) {
        return [role](Work& w) {
            w.memory.copySlot(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalDesigner,
                              TechnicianSlot::OtherTechnician1);
            w.common.cmb8 = w.common.cmb1;
            w.common.cmbinc1 = QString::fromUtf8(role);
            w.windows.insert(WindowNames::ModelA4, {});
            w.windows.insert(WindowNames::PrintAll, {{QStringLiteral("Check7"), true}});
        };
    };
    // With the structural role filled, A4.1 has its signer and no line is expected.
    row("print-all: A4.1 signed by a further structural designer",
        structural("Progettista strutturale"), {});
    // Any other role leaves A4 without a structural technician, which gives both A4's own
    // missing-data line and the print-all line for the role.
    row("print-all: A4.1 and a further technician in another role",
        structural("Rilevatore architettonico"),
        {"Modello A4 — Dati mancanti: Nessun tecnico strutturale indicato nella finestra dei dati "
         "comuni: l'asseverazione sarà stampata senza i dati del dichiarante.",
         "Stampa di tutti i modelli — Mod. A4.1 - Asseverazione del Progettista strutturale — "
         "Progettista strutturale: nessuno indicato, ma il modello lo richiede"});
    // What the windows' own red lines say, the check says too.
    row("a form's missing data", [](Work& w) { w.windows.insert(WindowNames::ModelA7, {}); },
        {"Modello A7 — Dati mancanti: Nessun collaudatore indicato nella finestra dei dati "
         "comuni: l'accettazione sarà stampata senza i dati del collaudatore."});
    // Each ticked annex whose signer is missing from the common data gives its own line.
    row("an annex of Model D that nobody signs",
        [](Work& w) {
            w.windows[WindowNames::ModelD].insert(QStringLiteral("Check34"), true);
            w.windows[WindowNames::ModelD].insert(QStringLiteral("Check28"), true);
        },
        {"Modello D — Allegati — Dichiarazione costruttore: nessun costruttore indicato nei dati "
         "comuni",
         "Modello D — Allegati — Accettazione collaudatore: nessun collaudatore indicato nei dati "
         "comuni"});
    // Model D's Option10 and A4's Option7 disagree, so A4 reports that its choices taken from D
    // differ; the missing-data line comes too, since A4 is loaded.
    row("Model A4's works and structure against Model D's",
        [](Work& w) {
            w.windows[WindowNames::ModelD].insert(QStringLiteral("Option10"), true);
            w.windows.insert(WindowNames::ModelA4, {{QStringLiteral("Option6"), false},
                                                    {QStringLiteral("Option7"), true}});
        },
        {"Modello A4 — Dati mancanti: Nessun tecnico strutturale indicato nella finestra dei dati "
         "comuni: l'asseverazione sarà stampata senza i dati del dichiarante.",
         "Modello A4 — Scelte riprese da \"Modello D\": diverse da quelle scelte in \"Modello "
         "D\""});
    // Matching choices leave only A4's own missing-data line.
    row("Model A4 as Model D chose",
        [](Work& w) {
            w.windows[WindowNames::ModelD].insert(QStringLiteral("Option10"), true);
            w.windows.insert(WindowNames::ModelA4, {{QStringLiteral("Option6"), true},
                                                    {QStringLiteral("Option7"), false},
                                                    {QStringLiteral("Option8"), false},
                                                    {QStringLiteral("Option9"), false}});
        },
        {"Modello A4 — Dati mancanti: Nessun tecnico strutturale indicato nella finestra dei dati "
         "comuni: l'asseverazione sarà stampata senza i dati del dichiarante."});
    // A8's original number is compared as text with the common data: two swapped digits are enough
    // for a finding.
    row("Model A8's original authorisation against the common data",
        [](Work& w) {
            w.common.txtnorigine = QStringLiteral("2019/118");
            w.windows.insert(WindowNames::ModelA8, {{QStringLiteral("txtnorigine"), "2019/181"},
                                                    {QStringLiteral("txtnprec1"), "2021/7"}});
        },
        {"Modello A8 — Provvedimento sismico originario: \"2019/181\" non corrisponde a "
         "\"2019/118\" dei dati comuni"});
}

void TestWorkCheck::eachFault() {
    QFETCH(Change, change);
    QFETCH(QStringList, lines);
    // Each row starts from a fresh clean Work, so no change leaks into another row.
    Work work;
    change(work);
    QCOMPARE(work.lines(), lines);
}

void TestWorkCheck::findingsLeadToTheirField() {
    Work work;
    client(work, u"cf", "");
    work.common.txtcap = QStringLiteral("800");
    // Two faults: the client's code cleared and a CAP of three digits. The CAP finding comes
    // first.
    const QList<Finding> findings =
        checkWork(programForms(), work.memory, work.common, work.windows);
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings.at(0).windowName, WindowNames::CommonData);
    QCOMPARE(findings.at(0).control, QStringLiteral("txtcap"));
    // A person is chosen in the common data window, in the list of their role.
    QCOMPARE(findings.at(1).windowName, WindowNames::CommonData);
    // Both findings lead to the common data window, the person's to the list that chose the
    // client.
    QCOMPARE(findings.at(1).control, QStringLiteral("Combo1"));
    QCOMPARE(findings.at(1).severity, Finding::Severity::Error);
    // It is the first client's code: where that can be mended.
    QCOMPARE(findings.at(1).person,
             std::optional(Finding::Person{ArchiveKind::Clients, ClientSlot::FirstClient,
                                           QStringLiteral("cf")}));
    // The CAP is a common-data field with no person record behind it.
    QVERIFY(!findings.at(0).person);
}

void TestWorkCheck::sampleWorksCheck_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("lines");
    // The sample of an authorisation keeps two faults a filing office would
    // query, which the check must find: Model D left at new construction
    // while Model A4 declares a seismic upgrade, and the tester's acceptance
    // listed with no tester named.
    QTest::newRow("authorisation")
        << QStringLiteral("esempio.pratelia")
        << QStringList{"Modello D — Allegati — Accettazione collaudatore: nessun collaudatore "
                       "indicato nei dati comuni",
                       "Modello A4 — Scelte riprese da \"Modello D\": diverse da quelle scelte in "
                       "\"Modello D\""};
    // The minor-works sample must check with no findings at all.
    QTest::newRow("minor works") << QStringLiteral("lavori-minori.pratelia") << QStringList();
}

void TestWorkCheck::sampleWorksCheck() {
    QFETCH(QString, sample);
    QFETCH(QStringList, lines);
    const WorkFileResult read =
        readWorkFile(QStringLiteral(PRATELIA_SOURCE_DIR "/examples/") + sample);
    QVERIFY(read.work);
    QStringList found;
    // checkWorkFile takes the read work as a whole instead of separate memory, common data and
    // windows.
    for (const Finding& f : checkWorkFile(programForms(), *read.work))
        found << findingLine(f);
    QCOMPARE(found, lines);
}

// QTEST_MAIN creates the application object the slots run under.
QTEST_MAIN(TestWorkCheck)
#include "forms/a3/modela3form.h"
#include "forms/a4/modela4form.h"
#include "forms/a9/modela9form.h"
#include "forms/d/modeldform.h"
#include "tst_workcheck.moc"
