/*
 * Describes the technicians' archive window for ArchiveWindow. It has two combo boxes, for title
 * and professional order, with fixed entries, and text boxes for personal data, registration,
 * telephones, two addresses and an identity document. It places them in six frames and runs the
 * typing chain over all thirty controls. Unlike the clients and firms windows, it has four memory
 * buttons (one per role) set in two columns and a delete-all caption, and it sets
 * downLeavesLastBox to false.
 */
#include "ui/archives/technicianswindow.h"

#include "core/practice/practicememory.h"
#include "core/program/windowcatalog.h"

namespace {

ArchiveWindowDescription techniciansDescription() {
    ArchiveWindowDescription d;
    d.windowName = WindowNames::Technicians;
    d.kind = ArchiveKind::Technicians;
    d.listTitle = QStringLiteral("Elenco totale dei tecnici in archivio");
    d.placeholder = QStringLiteral("Nessun tecnico in elenco.");

    // The two combo-box entries carry a fourth member, the list of titles or orders offered, which
    // no text-box entry has; their number is 0.
    d.controls = {
        {"cmbtit",
         "titolo",
         0,
         {QStringLiteral("dott."), QStringLiteral("ing."), QStringLiteral("arch."),
          QStringLiteral("geom.")}},
        {"txtcognome", "cognome", 29},
        {"txtnome", "nome", 29},
        {"txtc3", "indirizzo", 40},
        {"txtc4", "citta", 35},
        {"txtc5", "prov", 2},
        {"txtc6", "cap", 5},
        {"txtcf", "cf", 16},
        {"txtiva", "iva", 12},
        {"Text5", "indirizzodom", 40},
        {"Text6", "cittadom", 35},
        {"Text7", "provdom", 2},
        {"Text8", "capdom", 5},
        {"txttel", "tel", 11},
        {"txtcell", "cell", 10},
        {"txtfax", "fax", 11},
        {"txtpec", "pec", 40},
        {"cmbordine",
         "ordine",
         0,
         {QStringLiteral("ingegneri"), QStringLiteral("architetti"), QStringLiteral("geometri"),
          QStringLiteral("geologi")}},
        {"txtsez", "sez", 5},
        {"txtsett", "sett", 5},
        {"txtprovincia", "provincia", 35},
        {"txtniscr", "niscr", 5},
        {"txtnascita", "nascita", 35},
        {"txtngiorno", "ngiorno", 2},
        {"txtnmese", "nmese", 2},
        {"txtnanno", "nanno", 4},
        {"txttipodoc", "tipodoc", 20},
        {"txtndoc", "ndoc", 10},
        {"txtdataril", "dataril", 0},
        {"txtdachi", "dachi", 0},
    };

    d.frames = {
        {"Dati principali del tecnico",
         {0, 0, 2},
         {{{}, {{"Titolo", "cmbtit"}}},
          {{}, {{"Cognome", "txtcognome"}}},
          {{}, {{"Nome", "txtnome"}}},
          {{}, {{"Luogo di nascita", "txtnascita"}}},
          {"Data di nascita",
           {{"Giorno", "txtngiorno"}, {"Mese", "txtnmese"}, {"Anno", "txtnanno"}}},
          {{}, {{"Codice Fiscale", "txtcf"}}},
          {{}, {{"Partita IVA", "txtiva"}}}}},
        {"Informazioni su Ordine professionale",
         {0, 1},
         {{{}, {{"Ordine professionale", "cmbordine"}}},
          {{}, {{"Sezione", "txtsez"}}},
          {{}, {{"Settore", "txtsett"}}},
          {{}, {{"Provincia", "txtprovincia"}}},
          {{}, {{"Numero iscrizione", "txtniscr"}}}}},
        {"Telefoni",
         {1, 1},
         {{{}, {{"Telefono", "txttel"}}},
          {{}, {{"Cellulare", "txtcell"}}},
          {{}, {{"Fax", "txtfax"}}},
          {{}, {{"Indirizzo di posta certificata", "txtpec"}}}}},
        {"Inform. Documento",
         {0, 2},
         {{{}, {{"Tipo documento", "txttipodoc"}}},
          {{}, {{"Numero documento", "txtndoc"}}},
          {{}, {{"Data rilascio", "txtdataril"}}},
          {{}, {{"Emittente", "txtdachi"}}}}},
        {"Indirizzo di residenza",
         {2, 0},
         {{{}, {{"Indirizzo", "txtc3"}}},
          {{}, {{"Città", "txtc4"}}},
          {{}, {{"CAP", "txtc6"}, {"Prov.", "txtc5"}}}}},
        {"Indirizzo di domicilio",
         {2, 1},
         {{{}, {{"Indirizzo", "Text5"}}},
          {{}, {{"Città", "Text6"}}},
          {{}, {{"CAP", "Text8"}, {"Prov.", "Text7"}}}}},
    };
    // The chain runs through main data, residence, professional order, telephones, domicile and
    // document, not the order in which the frames are listed above.
    d.chain = {"cmbtit",   "txtcognome", "txtnome",    "txtnascita", "txtngiorno",   "txtnmese",
               "txtnanno", "txtcf",      "txtiva",     "txtc3",      "txtc4",        "txtc6",
               "txtc5",    "cmbordine",  "txtsez",     "txtsett",    "txtprovincia", "txtniscr",
               "txttel",   "txtcell",    "txtfax",     "txtpec",     "Text5",        "Text6",
               "Text8",    "Text7",      "txttipodoc", "txtndoc",    "txtdataril",   "txtdachi"};
    // This is set only here; the clients and firms descriptions leave it unset.
    d.downLeavesLastBox = false;

    d.newCaption = QStringLiteral("Nuovo tecnico");
    d.deleteCaption = QStringLiteral("Cancella tecnico dall'elenco");
    d.insertCaption = QStringLiteral("Inserisci tecnico nell'elenco");
    // Only this window sets a delete-all caption.
    d.deleteAllCaption = QStringLiteral("Cancella intero elenco");
    d.memoryFrameCaption = QStringLiteral("Memorizzazione temporanea dei tecnici");
    // Builds a button whose caption and warning name the role through %1. For "geologo" the
    // caption reads "Inserimento in memoria del geologo senza salvataggio nell'elenco". Whatever
    // the role, the warning speaks of the technician's surname.
    const auto memoryButton = [](const char* name, const char* role, int slot) {
        return ArchiveWindowDescription::MemoryButton{
            QLatin1StringView(name),
            QStringLiteral("Inserimento in memoria del %1 senza salvataggio nell'elenco")
                .arg(QLatin1StringView(role)),
            slot,
            QStringLiteral("Non c'è il cognome del tecnico. Non sarà inserito il %1 in memoria. "
                           "Eventuale tecnico già in memoria sarà cancellato.")
                .arg(QLatin1StringView(role))};
    };
    // There are four buttons, each tied to a different TechnicianSlot.
    d.memoryButtons = {
        memoryButton("Command4", "progettista", TechnicianSlot::MemoryDesigner),
        memoryButton("Command5", "calcolatore", TechnicianSlot::MemoryStructuralDesigner),
        memoryButton("Command6", "collaudatore", TechnicianSlot::MemoryTester),
        memoryButton("Command8", "geologo", TechnicianSlot::MemoryGeologist),
    };
    d.memoryColumns = 2;

    // Surname, name and birth year are required to insert and are also the delete keys below, as
    // in the clients window.
    d.insertRequired = {
        {"txtcognome", QStringLiteral("Non c'è il cognome del tecnico, per cui non è possibile "
                                      "inserirlo nella lista.")},
        {"txtnome", QStringLiteral("Non c'è il nome del tecnico, per cui non è possibile "
                                   "inserirlo nella lista.")},
        {"txtnanno", QStringLiteral("Non c'è l'anno di nascita del tecnico, per cui non è "
                                    "possibile inserirlo nella lista.")},
    };
    d.deleteKeys = {"txtcognome", "txtnome", "txtnanno"};
    d.deleteKeysMessage = QStringLiteral("Per riconoscere e cancellare un tecnico dall'elenco "
                                         "c'è bisogno di cognome, nome e anno di nascita.");
    d.emptyArchiveMessage = QStringLiteral("Non ci sono tecnici inseriti nell'elenco.");
    d.deleteQuestion = QStringLiteral("Sei sicuro di voler cancellare il tecnico?");
    d.notStoredMessage =
        QStringLiteral("Il nome del tecnico da cancellare non è mai stato salvato nell'elenco");
    return d;
}

} // namespace

TechniciansWindow::TechniciansWindow(QWidget* parent)
    : ArchiveWindow(techniciansDescription(), parent) {}
