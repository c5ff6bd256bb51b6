/*
 * Describes the archive window of construction firms and hands the description to ArchiveWindow. A
 * firm is kept by its name in txtcognome, along with its address, its chamber of commerce entry,
 * its telephones, and a responsible person with birth data and an identity document. The controls
 * list links each object name to a field name and a number, and the frames and the chain refer
 * back to those names.
 */
#include "ui/archives/firmswindow.h"

#include "core/practice/practicememory.h"
#include "core/program/windowcatalog.h"

namespace {

ArchiveWindowDescription firmsDescription() {
    ArchiveWindowDescription d;
    d.windowName = WindowNames::Firms;
    d.kind = ArchiveKind::Firms;
    d.listTitle = QStringLiteral("Elenco totale delle Ditte in archivio");
    d.placeholder = QStringLiteral("Nessuna ditta in elenco.");

    // Some object names carry other fields than they say: txtcognome holds the firm's name and
    // txtnome the responsible person's surname and name. These are the same object names the
    // clients window uses for surname and name.
    d.controls = {
        {"txtcognome", "denominazione", 40},
        {"txtc3", "indirizzo", 40},
        {"txtc4", "citta", 35},
        {"txtc5", "prov", 2},
        {"txtc6", "cap", 5},
        {"txttel", "tel", 11},
        {"txtcell", "cell", 10},
        {"txtfax", "fax", 11},
        {"txtpec", "pec", 40},
        {"txtpec2", "email", 40},
        {"txtprovincia", "provincia", 20},
        {"txtniscr", "niscr", 15},
        {"txtnome", "responsabile", 29},
        {"txtnascita", "nascita", 35},
        {"txtngiorno", "ngiorno", 2},
        {"txtnmese", "nmese", 2},
        {"txtnanno", "nanno", 4},
        {"txtcf", "cf", 16},
        {"txttipodoc", "tipodoc", 20},
        {"txtndoc", "ndoc", 10},
        {"txtdataril", "dataril", 0},
        {"txtdachi", "dachi", 0},
    };
    // There are five frames: firm, responsible person, chamber of commerce, telephones and
    // document; only the responsible person's frame gives three numbers.
    d.frames = {
        {"Dati della Ditta esecutrice",
         {0, 0},
         {{{}, {{"Denominazione", "txtcognome"}}},
          {{}, {{"Indirizzo", "txtc3"}}},
          {{}, {{"Città", "txtc4"}}},
          {{}, {{"CAP", "txtc6"}, {"Prov.", "txtc5"}}}}},
        {"Dati del Responsabile della Ditta",
         {1, 0, 2},
         {{{}, {{"Cognome e nome", "txtnome"}}},
          {{}, {{"Luogo di nascita", "txtnascita"}}},
          {"Data di nascita",
           {{"Giorno", "txtngiorno"}, {"Mese", "txtnmese"}, {"Anno", "txtnanno"}}},
          {{}, {{"Codice Fiscale", "txtcf"}}}}},
        {"Informazioni su Camera di Commercio",
         {0, 1},
         {{{}, {{"Iscritta alla C.C.I.A.A. di", "txtprovincia"}}},
          {{}, {{"Numero iscrizione", "txtniscr"}}}}},
        {"Telefoni",
         {1, 1},
         {{{}, {{"Telefono", "txttel"}}},
          {{}, {{"Cellulare", "txtcell"}}},
          {{}, {{"Fax", "txtfax"}}},
          {{}, {{"Indirizzo di posta certificata", "txtpec"}}},
          {{}, {{"Indirizzo e-mail", "txtpec2"}}}}},
        {"Informazioni Documento",
         {2, 1},
         {{{}, {{"Tipo documento", "txttipodoc"}}},
          {{}, {{"Numero documento", "txtndoc"}}},
          {{}, {{"Data rilascio", "txtdataril"}}},
          {{}, {{"Emittente", "txtdachi"}}}}},
    };
    // The chain takes the firm's address before the responsible person, then chamber of commerce,
    // telephones and document; in the address row it takes CAP before Prov., as the row shows
    // them.
    d.chain = {"txtcognome", "txtc3",      "txtc4",      "txtc6",    "txtc5",  "txtnome",
               "txtnascita", "txtngiorno", "txtnmese",   "txtnanno", "txtcf",  "txtprovincia",
               "txtniscr",   "txttel",     "txtcell",    "txtfax",   "txtpec", "txtpec2",
               "txttipodoc", "txtndoc",    "txtdataril", "txtdachi"};

    d.newCaption = QStringLiteral("Nuova Ditta");
    d.deleteCaption = QStringLiteral("Cancella Ditta dall'elenco");
    d.insertCaption = QStringLiteral("Inserisci Ditta nell'elenco");
    d.memoryFrameCaption =
        QStringLiteral("Memorizzazione temporanea dell'Impresa esecutrice dei lavori");
    // The button's warning speaks of a missing name, which is the one box insertion requires
    // below.
    d.memoryButtons = {
        {"Command4",
         QStringLiteral("Inserimento in memoria della Ditta costruttrice senza salvataggio "
                        "nell'elenco"),
         FirmSlot::MemoryFirm,
         QStringLiteral("Non c'è la denominazione della ditta. Non sarà inserita la ditta in "
                        "memoria. Eventuale ditta già in memoria sarà cancellata.")},
    };

    // Only the name is required here, where the clients and technicians windows also require first
    // name and birth year.
    d.insertRequired = {
        {"txtcognome", QStringLiteral("Non c'è il cognome della ditta, per cui non è possibile "
                                      "inserirlo nella lista.")},
    };
    // Deletion matches on the name alone, the same single box insertion requires.
    d.deleteKeys = {"txtcognome"};
    d.deleteKeysMessage = QStringLiteral("Per riconoscere e cancellare una ditta costruttrice "
                                         "dall'elenco c'è bisogno della denominazione.");
    d.emptyArchiveMessage = QStringLiteral("Non ci sono ditte inseriti nell'elenco.");
    d.deleteQuestion = QStringLiteral("Sei sicuro di voler cancellare la ditta?");
    d.notStoredMessage =
        QStringLiteral("Il nome della ditta da cancellare non è mai stato salvato nell'elenco");
    // This is set as in the clients window, which also has both a certified mail box (txtpec) and
    // an e-mail box (txtpec2).
    d.exclusiveEmails = true;
    return d;
}

} // namespace

FirmsWindow::FirmsWindow(QWidget* parent)
    : ArchiveWindow(firmsDescription(), parent) {}
