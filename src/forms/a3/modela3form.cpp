#include "forms/a3/modela3form.h"

#include "forms/a3/modela3facsimile.h"
#include "forms/a3/modela3layout.h"

#include "core/program/windowcatalog.h"

namespace {

QStringList declarants(const ModelA3State&, const CommonData& common,
                       const PracticeMemory& memory) {
    QStringList names;
    for (const ModelA3Declarant& declarant : modelA3Declarants(common, memory))
        names << signerInSlot(memory, ArchiveKind::Technicians, declarant.slot);
    return names;
}

} // namespace

FormEntry modelA3Form() {
    FormEntry form;
    form.windowName = WindowNames::ModelA3;
    form.windowCaption =
        QStringLiteral("Modello A3 - Asseverazione Progettista/Rilevatore architettonico");
    form.entryName = QStringLiteral("mnuf5");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A3");
    form.documentTitle = QStringLiteral("Modello A3");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopclienti");
    form.commandCaption = QStringLiteral("Mod. A3 - Asseverazione Progettista architettonico");
    form.toolbarButton = QStringLiteral("Image3");
    form.printAllRows = {6};
    form.pageImages = {ModelA3Page1Image, ModelA3Page2Image};
    defineForm<ModelA3State>(form, modelA3Fields(), &ModelA3State::atLoad, printModelA3);
    defineCopySigners<ModelA3State>(form, modelA3Fields(), declarants);
    form.facsimile = [](int page) { return modelA3Facsimile(page); };
    return form;
}
