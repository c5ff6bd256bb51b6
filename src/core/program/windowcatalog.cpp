/*
 * Lists the fixed Window-menu entries for the program's own windows. Each entry pairs the
 * objectName and caption of the menu entry with the objectName of the window, taken from
 * WindowNames, and the window's caption. The list is built once, on the first call, in a
 * function-local static and returned by reference, so every caller shares one list that stays
 * valid for the whole run.
 */
#include "core/program/windowcatalog.h"

const QList<WindowEntry>& programWindowEntries() {
    // The first entry pairs the caption for no open window with the information window.
    static const QList<WindowEntry> entries{
        {"mnuf0", "Nessuna finestra aperta", WindowNames::Information, "INFORMAZIONI"},
        {"mnuf1", "Autorizzazione - Informazioni comuni", WindowNames::CommonData,
         "Autorizzazioni - Dati comuni a più modelli"},
        {"mnuf12", "Autorizzazione - Stampa completa", WindowNames::PrintAll,
         "Autorizzazioni - Stampa di tutti i Modelli per autorizzazione sismica"},
        {"mnuf16", "Autorizzazione - Controllo completezza", WindowNames::Check,
         "Autorizzazioni - Controllo completezza del lavoro"},
        {"mnuf17", "Autorizzazione - Stato della pratica", WindowNames::PracticeStatus,
         "Autorizzazioni - Stato della pratica"},
        {"mnuf18", "Registro pratiche", WindowNames::Register, "Registro delle pratiche"},
        {"mnuf50", "Archivio Tecnici", WindowNames::Technicians, "Archivio dei tecnici"},
        {"mnuf51", "Archivio Imprese", WindowNames::Firms, "Archivio delle Ditte costruttrici"},
        {"mnuf52", "Archivio Committenti", WindowNames::Clients, "Archivio dei Committenti"},
        {"mnuf53", "Archivio Tavole", WindowNames::DrawingTitles,
         "Gestione archivi tavole grafiche"},
    };
    return entries;
}
