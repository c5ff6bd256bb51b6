#include "core/program/windowcatalog.h"

#include "forms/formregistry.h"

#include <algorithm>

namespace {

int entryNumber(const WindowEntry& entry) {
    return entry.entryName.mid(4).toInt(); // "mnuf12" -> 12
}

} // namespace

const QList<WindowEntry>& windowEntries() {
    static const QList<WindowEntry> entries = [] {
        // The windows that are no form of the dossier; the forms come from
        // their registry, and the menu lists all of them by entry number.
        QList<WindowEntry> all{
            {"mnuf0", "Nessuna finestra aperta", WindowNames::Information, "INFORMAZIONI"},
            {"mnuf1", "Autorizzazione - Informazioni comuni", WindowNames::CommonData,
             "Autorizzazioni - Dati comuni a più modelli"},
            {"mnuf12", "Autorizzazione - Stampa completa", WindowNames::PrintAll,
             "Autorizzazioni - Stampa di tutti i Modelli per autorizzazione sismica"},
            {"mnuf16", "Autorizzazione - Controllo completezza", WindowNames::Check,
             "Autorizzazioni - Controllo completezza del lavoro"},
            {"mnuf50", "Archivio Tecnici", WindowNames::Technicians, "Archivio dei tecnici"},
            {"mnuf51", "Archivio Imprese", WindowNames::Firms, "Archivio delle Ditte costruttrici"},
            {"mnuf52", "Archivio Committenti", WindowNames::Clients, "Archivio dei Committenti"},
            {"mnuf53", "Archivio Tavole", WindowNames::DrawingTitles,
             "Gestione archivi tavole grafiche"},
        };
        for (const FormEntry& form : formEntries())
            all.append({form.entryName, form.entryCaption, form.windowName, form.windowCaption});
        std::stable_sort(all.begin(), all.end(), [](const WindowEntry& a, const WindowEntry& b) {
            return entryNumber(a) < entryNumber(b);
        });
        return all;
    }();
    return entries;
}

const WindowEntry* windowEntry(const QString& windowName) {
    for (const WindowEntry& entry : windowEntries())
        if (entry.windowName == windowName)
            return &entry;
    return nullptr;
}

const QStringList& windowsDependingOnCommonData() {
    static const QStringList names = [] {
        // The forms of the authorisation dossier, those the print-all window
        // prints, then the print-all window; then the forms outside the
        // dossier (minor works, geotechnical works), which hold the work's
        // values as much as the others and go with it.
        QStringList forms;
        for (const FormEntry& form : formEntries())
            if (!form.printAllRows.isEmpty())
                forms << form.windowName;
        forms << WindowNames::PrintAll;
        for (const FormEntry& form : formEntries())
            if (form.printAllRows.isEmpty())
                forms << form.windowName;
        return forms;
    }();
    return names;
}
