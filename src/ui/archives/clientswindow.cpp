/*
 * Builds the description of the clients' archive window and hands it to ArchiveWindow through the
 * constructor; the file holds only this data. The description ties each control's object name to a
 * field name and a number, places the controls in four captioned frames, and sets the order of the
 * typing chain. It also gives the captions and messages of the buttons, one memory button, and the
 * boxes that insertion requires and deletion matches on.
 */
#include "ui/archives/clientswindow.h"

#include "core/practice/practicememory.h"
#include "core/program/windowcatalog.h"

namespace {

// Returns a fresh value on each call, so each ClientsWindow is built from its own description.
ArchiveWindowDescription clientsDescription() {
    ArchiveWindowDescription d;
    d.windowName = WindowNames::Clients;
    d.kind = ArchiveKind::Clients;
    d.listTitle = QStringLiteral("Elenco totale dei Committenti in archivio");
    d.placeholder = QStringLiteral("Nessun committente in elenco.");

    // Each entry is an object name, a field name and a number. The object names are the keys that
    // the frames, the chain, the memory button and the required lists below refer to, so a name
    // changed here must change in all of them.
    d.controls = {
        {"txtcognome", "cognome", 29}, {"txtnome", "nome", 29},       {"txtc3", "indirizzo", 40},
        {"txtc4", "citta", 35},        {"txtc5", "prov", 2},          {"txtc6", "cap", 5},
        {"txtcf", "cf", 16},           {"Text5", "indirizzodom", 40}, {"Text6", "cittadom", 35},
        {"Text7", "provdom", 2},       {"Text8", "capdom", 5},        {"txttel", "tel", 11},
        {"txtcell", "cell", 10},       {"txtfax", "fax", 11},         {"txtpec", "pec", 40},
        {"txtpec2", "email", 40},      {"txtnascita", "nascita", 35}, {"txtngiorno", "ngiorno", 2},
        {"txtnmese", "nmese", 2},      {"txtnanno", "nanno", 4},
    };
    // Each frame has a caption, a pair of numbers and its rows. A row whose first member is empty
    // has no caption of its own, while the birth date row groups day, month and year under one
    // caption.
    d.frames = {
        {"Dati principali del Committente",
         {0, 0},
         {{{}, {{"Cognome", "txtcognome"}}},
          {{}, {{"Nome", "txtnome"}}},
          {{}, {{"Luogo di nascita", "txtnascita"}}},
          {"Data di nascita",
           {{"Giorno", "txtngiorno"}, {"Mese", "txtnmese"}, {"Anno", "txtnanno"}}},
          {{}, {{"Codice Fiscale", "txtcf"}}}}},
        {"Telefoni",
         {0, 1},
         {{{}, {{"Telefono", "txttel"}}},
          {{}, {{"Cellulare", "txtcell"}}},
          {{}, {{"Fax", "txtfax"}}},
          {{}, {{"Indirizzo di posta certificata", "txtpec"}}},
          {{}, {{"Indirizzo e-mail", "txtpec2"}}}}},
        {"Indirizzo di residenza",
         {1, 0},
         {{{}, {{"Indirizzo", "txtc3"}}},
          {{}, {{"Città", "txtc4"}}},
          {{}, {{"CAP", "txtc6"}, {"Prov.", "txtc5"}}}}},
        {"Indirizzo di domicilio",
         {1, 1},
         {{{}, {{"Indirizzo", "Text5"}}},
          {{}, {{"Città", "Text6"}}},
          {{}, {{"CAP", "Text8"}, {"Prov.", "Text7"}}}}},
    };
    // The chain follows the frames rather than the controls list: main data, then residence, then
    // telephones, then domicile. In each address row it takes CAP before Prov., as the rows show
    // them, though the controls list gives prov before cap.
    d.chain = {"txtcognome", "txtnome", "txtnascita", "txtngiorno", "txtnmese",
               "txtnanno",   "txtcf",   "txtc3",      "txtc4",      "txtc6",
               "txtc5",      "txttel",  "txtcell",    "txtfax",     "txtpec",
               "txtpec2",    "Text5",   "Text6",      "Text8",      "Text7"};

    d.newCaption = QStringLiteral("Nuovo committente");
    d.deleteCaption = QStringLiteral("Cancella committente dall'elenco");
    d.insertCaption = QStringLiteral("Inserisci committente nell'elenco");
    d.memoryFrameCaption = QStringLiteral("Memorizzazione temporanea dei committenti");
    d.memoryButtons = {
        {"Command4",
         QStringLiteral("Inserimento in memoria del committente senza salvataggio nell'elenco"),
         ClientSlot::MemoryClient,
         QStringLiteral("Non c'è il cognome del committente. Non sarà inserito il committente in "
                        "memoria. Eventuale committente già in memoria sarà cancellato.")},
    };

    // Each required box is paired with the message shown when it is empty; surname, name and birth
    // year are also the three deleteKeys below.
    d.insertRequired = {
        {"txtcognome", QStringLiteral("Non c'è il cognome del committente, per cui non è "
                                      "possibile inserirlo nella lista.")},
        {"txtnome", QStringLiteral("Non c'è il nome del committente, per cui non è possibile "
                                   "inserirlo nella lista.")},
        {"txtnanno", QStringLiteral("Non c'è l'anno di nascita del committente, per cui non è "
                                    "possibile inserirlo nella lista.")},
    };
    d.deleteKeys = {"txtcognome", "txtnome", "txtnanno"};
    d.deleteKeysMessage = QStringLiteral("Per riconoscere e cancellare un committente "
                                         "dall'elenco c'è bisogno di cognome, nome e anno di "
                                         "nascita.");
    d.emptyArchiveMessage = QStringLiteral("Non ci sono committenti inseriti nell'elenco.");
    d.deleteQuestion = QStringLiteral("Sei sicuro di voler cancellare il committente?");
    d.notStoredMessage =
        QStringLiteral("Il nome del committente da cancellare non è mai stato salvato nell'elenco");
    // The clients and firms windows set this, and each has both a certified mail box (txtpec) and
    // an e-mail box (txtpec2).
    d.exclusiveEmails = true;
    return d;
}

} // namespace

ClientsWindow::ClientsWindow(QWidget* parent)
    : ArchiveWindow(clientsDescription(), parent) {}
