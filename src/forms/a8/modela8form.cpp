#include "forms/a8/modela8form.h"

#include "forms/a8/modela8facsimile.h"
#include "forms/a8/modela8layout.h"

#include "core/program/windowcatalog.h"

namespace {

// One statement with a block for each of them.
QStringList designersAndGeologist(const ModelA8State&, const CommonData&,
                                  const PracticeMemory& memory) {
    QStringList names;
    for (const int slot : {TechnicianSlot::ArchitecturalDesigner,
                           TechnicianSlot::StructuralDesigner, TechnicianSlot::Geologist})
        if (const QString name = signerInSlot(memory, ArchiveKind::Technicians, slot);
            !name.isEmpty() && !names.contains(name))
            names << name;
    return {names.join(QStringLiteral(", "))};
}

} // namespace

FormEntry modelA8Form() {
    FormEntry form;
    form.windowName = WindowNames::ModelA8;
    form.windowCaption = QStringLiteral("Modello A8 - Asseverazione per lavori in variante");
    form.entryName = QStringLiteral("mnuf10");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A8");
    form.documentTitle = QStringLiteral("Modello A8");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopvariante");
    form.commandCaption = QStringLiteral("Mod. A8 - Asseverazione per Lavori in variante");
    form.toolbarButton = QStringLiteral("Image8");
    form.printAllRows = {12};
    form.pageImages = {ModelA8Page1Image, ModelA8Page2Image, ModelA8Page3Image};
    defineForm<ModelA8State>(form, modelA8Fields(), &ModelA8State::atLoad, printModelA8);
    defineCopySigners<ModelA8State>(form, modelA8Fields(), designersAndGeologist);
    form.facsimile = [](int page) { return modelA8Facsimile(page); };
    return form;
}
