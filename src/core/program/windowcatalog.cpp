#include "core/program/windowcatalog.h"

using namespace WindowNames;

const QList<WindowEntry>& windowEntries() {
    static const QList<WindowEntry> entries{
        {"mnuf0", "Nessuna finestra aperta", Information, "INFORMAZIONI"},
        {"mnuf1", "Autorizzazione - Informazioni comuni", CommonData,
         "Autorizzazioni - Dati comuni a più modelli"},
        {"mnuf2", "Autorizzazione - Modello D", ModelD,
         "Modello D - Denuncia dei Lavori per autorizzazione sismica"},
        {"mnuf3", "Autorizzazione - Modello A1", ModelA1,
         "Modello A1 - Dichiarazione dei committenti"},
        {"mnuf4", "Autorizzazione - Modello A2", ModelA2,
         "Modello A2 - Dichiarazione del costruttore"},
        {"mnuf5", "Autorizzazione - Modello A3", ModelA3,
         "Modello A3 - Asseverazione Progettista/Rilevatore architettonico"},
        {"mnuf6", "Autorizzazione - Modello A4", ModelA4,
         "Modello A4 - Asseverazione del progettista strutturale"},
        {"mnuf7", "Autorizzazione - Modello A5", ModelA5, "Modello A5 - Asseverazione Geologo"},
        {"mnuf8", "Autorizzazione - Modello A6", ModelA6,
         "Modello A6 - Accettazione incarico del Direttore dei Lavori"},
        {"mnuf9", "Autorizzazione - Modello A7", ModelA7,
         "Modello A7 - Accettazione incarico del Collaudatore"},
        {"mnuf10", "Autorizzazione - Modello A8", ModelA8,
         "Modello A8 - Asseverazione per lavori in variante"},
        {"mnuf11", "Autorizzazione - Modello A9", ModelA9,
         "Modello A9 - Asseverazione Calcolo contributo"},
        {"mnuf12", "Autorizzazione - Stampa completa", PrintAll,
         "Autorizzazioni - Stampa di tutti i Modelli per autorizzazione sismica"},
        {"mnuf13", "Lavori minori - Modello A10", ModelA10,
         "Lavori minori - Modello A10 - Asseverazione del collaudatore"},
        {"mnuf14", "Istanza Committenti Lavori minori", MinorWorksRequest,
         "Lavori minori - Istanza dei committenti"},
        {"mnuf15", "Modello geotecnico B9 e B10", ModelB9B10,
         "Modelli geotecnici B9 e B10 - Dichiarazione Committente e Progettista"},
        {"mnuf50", "Archivio Tecnici", Technicians, "Archivio dei tecnici"},
        {"mnuf51", "Archivio Imprese", Firms, "Archivio delle Ditte costruttrici"},
        {"mnuf52", "Archivio Committenti", Clients, "Archivio dei Committenti"},
        {"mnuf53", "Archivio Tavole", DrawingTitles, "Gestione archivi tavole grafiche"},
    };
    return entries;
}

const WindowEntry* windowEntry(const QString& windowName) {
    for (const WindowEntry& entry : windowEntries())
        if (entry.windowName == windowName)
            return &entry;
    return nullptr;
}

const QStringList& windowsDependingOnCommonData() {
    static const QStringList names{ModelD,  ModelA1, ModelA2, ModelA3, ModelA4, ModelA5,
                                   ModelA6, ModelA7, ModelA8, ModelA9, PrintAll};
    return names;
}
