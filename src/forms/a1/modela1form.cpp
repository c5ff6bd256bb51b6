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
