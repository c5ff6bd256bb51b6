#include "forms/printall/printallrules.h"

#include "forms/a2/modela2state.h"
#include "forms/a3/modela3layout.h"
#include "forms/a4/modela4layout.h"
#include "forms/a7/modela7layout.h"
#include "forms/a8/modela8layout.h"
#include "forms/d/modeldlayout.h"
#include "forms/formregistry.h"

const QList<PrintAllRow>& printAllRows() {
    static const QList<PrintAllRow> rows = [] {
        QList<PrintAllRow> table{
            {1, "Check1", "Mod. D - Denuncia lavori", "Label1", "Label14", {}, 0},
            {2,
             "Check2",
             "Mod. A1.1 - Dichiarazione del Committente privato",
             "Label2",
             "Label15",
             {},
             1},
            {3,
             "Check3",
             "Mod. A1.2 - Dichiarazione del committente pubblico",
             "Label3",
             "Label16",
             {},
             1},
            {4,
             "Check4",
             "Mod. A1.3 - Dichiarazione del Collaudatore d'ufficio",
             "Label4",
             "Label17",
             {},
             1},
            {5, "Check5", "Mod. A2 - Dichiarazione del Costruttore", "Label5", "Label18", {}, 0},
            {6,
             "Check6",
             "Mod. A3 - Asseverazione del Progettista/rilevatore architettonico",
             "Label6",
             "Label19",
             {},
             0},
            {7,
             "Check7",
             "Mod. A4.1 - Asseverazione del Progettista strutturale",
             "Label7",
             "Label20",
             {},
             2},
            {8,
             "Check8",
             "Mod. A4.1 - Asseverazione del Verificatore strutturale",
             "Label8",
             "Label21",
             {},
             2},
            {9, "Check9", "Mod. A5 - Asseverazione del geologo", "Label9", "Label22", {}, 0},
            {10,
             "Check10",
             "Mod. A6 - Accettazione incarico del Direttore dei Lavori",
             "Label10",
             "Label23",
             {},
             0},
            {11,
             "Check11",
             "Mod. A7 - Accettazione incarico Collaudatore",
             "Label11",
             "Label24",
             {},
             0},
            {12,
             "Check12",
             "Mod. A8 - Asseverazione Progettisti e geologo per varianti",
             "Label12",
             "Label25",
             {},
             0},
            {13,
             "Check13",
             "Mod. A9 - Calcolo del contributo per istruttoria",
             "Label13",
             "Label26",
             {},
             0},
        };
        // Each row prints the form that names it.
        for (PrintAllRow& row : table)
            for (const FormEntry& form : formEntries())
                if (form.printAllRows.contains(row.number))
                    row.windowName = form.windowName;
        return table;
    }();
    return rows;
}

namespace {

QString copies(int count, const QString& model, int pagesEach) {
    if (count == 1)
        return QStringLiteral("1 Modello %1 (%2 %3)")
            .arg(model, QString::number(pagesEach),
                 pagesEach == 1 ? QStringLiteral("pagina") : QStringLiteral("pagine"));
    return QStringLiteral("%1 Modelli %2 (tutto %3 pagine)")
        .arg(QString::number(count), model, QString::number(count * pagesEach));
}

} // namespace

int architecturalCount(const CommonData& common, const PracticeMemory& memory) {
    // What Model A3 prints decides: one statement a person.
    return int(modelA3Declarants(common, memory).size());
}

int structuralCount(const CommonData& common, const PracticeMemory& memory) {
    // What Model A4 prints decides: one statement a person, whichever of
    // the structural roles they hold.
    return int(modelA4Declarants(common, memory).size());
}

QString assemblyLine(int row, const CommonData& common, const PracticeMemory& memory) {
    switch (row) {
    case 1:
        // What Model D prints decides: its list of clients comes out when
        // two lists name someone, whichever they are.
        return modelDClientCount(common) < 2
                   ? QStringLiteral("1 Modello D (4 pagine)")
                   : QStringLiteral(
                         "1 Modello D + 1 Modello D foglio integrativo (tutto 5 pagine)");
    case 2:
        return copies(1, QStringLiteral("A1.1"), 3);
    case 3:
        return copies(1, QStringLiteral("A1.2"), 2);
    case 4:
        return copies(1, QStringLiteral("A1.3"), 1);
    case 5:
        // What Model A2 prints decides: one declaration a firm.
        return copies(int(modelA2Firms(common).size()), QStringLiteral("A2"), 2);
    case 6:
        return copies(architecturalCount(common, memory), QStringLiteral("A3"), 2);
    case 7:
        return copies(structuralCount(common, memory), QStringLiteral("A4.1"), ModelA4PageCount);
    case 8:
        return copies(structuralCount(common, memory), QStringLiteral("A4.2"), ModelA4PageCount);
    case 9:
        return copies(1, QStringLiteral("A5"), 1);
    case 10:
        return copies(1, QStringLiteral("A6"), 2);
    case 11:
        return copies(1, QStringLiteral("A7"), ModelA7PageCount);
    case 12:
        return copies(1, QStringLiteral("A8"), ModelA8PageCount);
    case 13:
        return copies(1, QStringLiteral("A9"), 2);
    default:
        return {};
    }
}

QStringList windowsToPrint(const QList<int>& tickedRows) {
    QStringList windows;
    for (const PrintAllRow& row : printAllRows())
        if (tickedRows.contains(row.number) && !windows.contains(row.windowName))
            windows << row.windowName;
    return windows;
}
