/*
 * Registers Model A1 with the program. entry() fills a FormEntry with the window's names and
 * captions, the three print-all rows, the page images and the missing-data rule. It also sets the
 * callbacks for printing, copy signers and the facsimile. Print-all rows become declarations
 * through printRow and start ticked or not through declarationAtOpen, which reads the values of
 * windows already loaded. The copy signers hold one entry per declaration that modelA1Kinds picks.
 * Page counts, images and drawing all come from the layout functions.
 */
#include "forms/a1/modela1form.h"

#include "forms/a1/modela1facsimile.h"
#include "forms/a1/modela1layout.h"
#include "forms/d/modeldform.h"

#include <algorithm>
#include <iterator>

namespace {

// The declaration a print-all row asks for: rows 2, 3 and 4.
void printRow(Sheet& sheet, int row, const ModelA1State& model, const CommonData& common,
              const PracticeMemory& memory) {
    // Any row other than 3 or 4, row 2 included, falls through to the private clients'
    // declaration.
    const ModelA1Kind kind = row == 4   ? ModelA1Kind::OfficeTester
                             : row == 3 ? ModelA1Kind::PublicClient
                                        : ModelA1Kind::PrivateClients;
    printModelA1Declaration(sheet, kind, model, common, memory);
}

// The private clients sign their declaration together; the first client
// signs for the public body; the work's tester signs his own.
QStringList signers(const ModelA1State& model, const CommonData& common,
                    const PracticeMemory& memory) {
    // One string per declaration the window prints, in modelA1Kinds order, which is also the order
    // printModelA1 draws them in.
    QStringList names;
    for (const ModelA1Kind kind : modelA1Kinds(model)) {
        QStringList people;
        if (kind == ModelA1Kind::PrivateClients)
            for (const int slot : clientsOnRecord(common, memory))
                people << signerInSlot(memory, ArchiveKind::Clients, slot);
        else if (kind == ModelA1Kind::PublicClient)
            people << signerInSlot(memory, ArchiveKind::Clients, ClientSlot::FirstClient);
        else
            people << signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::Tester);
        // Slots without a signer give empty names, and dropping them keeps the joined line free of
        // stray commas. A declaration with nobody on record still adds an empty string.
        people.removeAll(QString());
        names << people.join(QStringLiteral(", "));
    }
    return names;
}

// The kind of the clients' declaration print-all starts with: the kind of
// client chosen on Model D when its window is loaded, otherwise the boxes of
// the Model A1 window that ask for the public client's or the office
// tester's declaration.
bool declarationAtOpen(int row, const QMap<QString, FormValues>& loaded) {
    // When Model D is loaded it alone decides and the Model A1 boxes are not read. Option32 or
    // Option33 ticks row 2, Option34 row 3 and Option35 row 4.
    if (const auto modelD = loaded.constFind(ModelDForm::WindowName); modelD != loaded.cend()) {
        const std::pair<const char*, int> kinds[] = {
            {"Option32", 2}, {"Option33", 2}, {"Option34", 3}, {"Option35", 4}};
        return std::any_of(std::begin(kinds), std::end(kinds), [&](const auto& kind) {
            return kind.second == row && modelD->value(QLatin1String(kind.first)).toBool();
        });
    }
    // Without Model D, a Model A1 window that is not loaded gives default values, so only row 2 is
    // ticked.
    const FormValues modelA1 = loaded.value(ModelA1Form::WindowName);
    const auto filled = [&modelA1](const char* name) {
        return !modelA1.value(QLatin1String(name)).toString().trimmed().isEmpty();
    };
    // Row 2 is always ticked here. The boxes are trimmed first, so unlike modelA1Kinds a text of
    // blanks does not tick rows 3 or 4.
    return row == 2 || (row == 3 && filled("txtPA")) || (row == 4 && filled("txta21"));
}

} // namespace

FormEntry ModelA1Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A1");
    form.windowCaption = QStringLiteral("Modello A1 - Dichiarazione dei committenti");
    form.entryName = QStringLiteral("mnuf3");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A1");
    form.documentTitle = QStringLiteral("Modello A1");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuoptutti");
    form.commandCaption = QStringLiteral("Mod. A1 - Dichiarazione committenti ");
    form.toolbar = {
        QStringLiteral("Image1"),
        5880,
        375,
        375,
        QStringLiteral("Apri la finestra per la stampa del Modello A1 (dichiarazione committenti."),
        QStringLiteral("Modello A1"),
        900,
        QStringLiteral("A1")};
    form.printAll = {
        printAllRow(2, QStringLiteral("Mod. A1.1 - Dichiarazione del Committente privato"),
                    QStringLiteral("A1.1"), 3, QStringLiteral("Combo1"), 1),
        printAllRow(3, QStringLiteral("Mod. A1.2 - Dichiarazione del committente pubblico"),
                    QStringLiteral("A1.2"), 2, QStringLiteral("Combo1"), 1),
        printAllRow(4, QStringLiteral("Mod. A1.3 - Dichiarazione del Collaudatore d'ufficio"),
                    QStringLiteral("A1.3"), 1, QString(), 1),
    };
    // Each row's callback captures its own row number by value and ignores the common data source.
    for (PrintAllPart& part : form.printAll)
        part.tickedAtOpen = [row = part.row](const QMap<QString, FormValues>& loaded,
                                             const CommonDataSource&) {
            return declarationAtOpen(row, loaded);
        };
    form.pageImages = modelA1PageImages();
    defineForm<ModelA1State>(form, modelA1Fields(), nullptr, printModelA1);
    definePrintAllRow<ModelA1State>(form, modelA1Fields(), printRow);
    form.copyFirstPages = {modelA1PageImage(ModelA1Kind::PublicClient, 1),
                           modelA1PageImage(ModelA1Kind::OfficeTester, 1)};
    defineCopySigners<ModelA1State>(form, modelA1Fields(), signers);
    // Page numbers run across all six pages. Page 4 fails 4 <= 3, becomes 4 - 3 = 1 and gives A1.2
    // page 1. Page 6 gives A1.3 page 1. Page 7 or more leaves the loop and gets an empty
    // Facsimile.
    form.facsimile = [](int page) {
        // The pages of A1.1, then those of A1.2, then A1.3.
        for (const ModelA1Kind kind :
             {ModelA1Kind::PrivateClients, ModelA1Kind::PublicClient, ModelA1Kind::OfficeTester}) {
            if (page <= modelA1PageCount(kind))
                return modelA1Facsimile(kind, page);
            page -= modelA1PageCount(kind);
        }
        return Facsimile();
    };
    // The same rule the window's missing-data line runs.
    form.missing = stateRule(modelA1Fields(), modelA1Missing);
    return form;
}
