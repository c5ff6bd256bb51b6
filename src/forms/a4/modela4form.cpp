#include "forms/a4/modela4form.h"

#include "forms/a4/modela4facsimile.h"
#include "forms/a4/modela4layout.h"

#include "core/program/windowcatalog.h"

namespace {

// The statement a print-all row asks for: row 7 the designer's, row 8 the
// verifier's.
void printRow(Sheet& sheet, int row, const ModelA4State& model, const CommonData& common,
              const PracticeMemory& memory) {
    printModelA4Statements(sheet, row == 8 ? ModelA4Kind::Verifier : ModelA4Kind::Designer, model,
                           common, memory);
}

QStringList declarants(const ModelA4State&, const CommonData& common,
                       const PracticeMemory& memory) {
    QStringList names;
    for (const ModelA4Declarant& declarant : modelA4Declarants(common, memory))
        names << signerInSlot(memory, ArchiveKind::Technicians, declarant.slot);
    return names;
}

} // namespace

FormEntry modelA4Form() {
    FormEntry form;
    form.windowName = WindowNames::ModelA4;
    form.windowCaption = QStringLiteral("Modello A4 - Asseverazione del progettista strutturale");
    form.entryName = QStringLiteral("mnuf6");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A4");
    form.documentTitle = QStringLiteral("Modello A4");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopstrutt");
    form.commandCaption = QStringLiteral("Mod. A4 - Asseverazione progettista strutturale");
    form.toolbarButton = QStringLiteral("Image4");
    form.printAllRows = {7, 8};
    form.pageImages =
        modelA4PageImages(ModelA4Kind::Designer) + modelA4PageImages(ModelA4Kind::Verifier);
    defineForm<ModelA4State>(form, modelA4Fields(), &ModelA4State::atLoad, printModelA4);
    definePrintAllRow<ModelA4State>(form, modelA4Fields(), printRow);
    form.takesFrom = WindowNames::ModelD;
    form.takenValues = modelA4ChoicesOfModelD;
    defineCopySigners<ModelA4State>(form, modelA4Fields(), declarants);
    form.facsimile = [](int page) {
        // The pages of A4.1, then those of A4.2.
        return page <= ModelA4PageCount
                   ? modelA4Facsimile(ModelA4Kind::Designer, page)
                   : modelA4Facsimile(ModelA4Kind::Verifier, page - ModelA4PageCount);
    };
    return form;
}
