#include "forms/a1/modela1form.h"

#include "forms/a1/modela1facsimile.h"
#include "forms/a1/modela1layout.h"

#include "core/program/windowcatalog.h"

namespace {

// The declaration a print-all row asks for: rows 2, 3 and 4.
void printRow(Sheet& sheet, int row, const ModelA1State& model, const CommonData& common,
              const PracticeMemory& memory) {
    const ModelA1Kind kind = row == 4   ? ModelA1Kind::OfficeTester
                             : row == 3 ? ModelA1Kind::PublicClient
                                        : ModelA1Kind::PrivateClients;
    printModelA1Declaration(sheet, kind, model, common, memory);
}

// The private clients sign their declaration together; the first client
// signs for the public body; the work's tester signs his own.
QStringList signers(const ModelA1State& model, const CommonData& common,
                    const PracticeMemory& memory) {
    QStringList names;
    for (const ModelA1Kind kind : modelA1Kinds(model)) {
        QStringList people;
        if (kind == ModelA1Kind::PrivateClients)
            for (const int slot : modelA1PrivateClients(common, memory))
                people << signerInSlot(memory, ArchiveKind::Clients, slot);
        else if (kind == ModelA1Kind::PublicClient)
            people << signerInSlot(memory, ArchiveKind::Clients, ClientSlot::FirstClient);
        else
            people << signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::Tester);
        people.removeAll(QString());
        names << people.join(QStringLiteral(", "));
    }
    return names;
}

} // namespace

FormEntry modelA1Form() {
    FormEntry form;
    form.windowName = WindowNames::ModelA1;
    form.windowCaption = QStringLiteral("Modello A1 - Dichiarazione dei committenti");
    form.entryName = QStringLiteral("mnuf3");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A1");
    form.documentTitle = QStringLiteral("Modello A1");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuoptutti");
    form.commandCaption = QStringLiteral("Mod. A1 - Dichiarazione committenti ");
    form.toolbarButton = QStringLiteral("Image1");
    form.printAllRows = {2, 3, 4};
    form.pageImages = modelA1PageImages();
    defineForm<ModelA1State>(form, modelA1Fields(), nullptr, printModelA1);
    definePrintAllRow<ModelA1State>(form, modelA1Fields(), printRow);
    form.copyFirstPages = {modelA1PageImage(ModelA1Kind::PublicClient, 1),
                           modelA1PageImage(ModelA1Kind::OfficeTester, 1)};
    defineCopySigners<ModelA1State>(form, modelA1Fields(), signers);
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
    return form;
}
