#include "forms/a2/modela2form.h"

#include "forms/a2/modela2facsimile.h"
#include "forms/a2/modela2layout.h"

#include "core/program/windowcatalog.h"

namespace {

// Each firm's declaration is signed by its legal representative.
QStringList representatives(const ModelA2State&, const CommonData& common,
                            const PracticeMemory& memory) {
    QStringList names;
    for (const int firm : modelA2Firms(common))
        names << signerInSlot(memory, ArchiveKind::Firms, firm);
    return names;
}

} // namespace

FormEntry modelA2Form() {
    FormEntry form;
    form.windowName = WindowNames::ModelA2;
    form.windowCaption = QStringLiteral("Modello A2 - Dichiarazione del costruttore");
    form.entryName = QStringLiteral("mnuf4");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A2");
    form.documentTitle = QStringLiteral("Modello A2");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopfattura");
    form.commandCaption = QStringLiteral("Mod. A2 - Dichiarazione del costruttore");
    form.toolbarButton = QStringLiteral("Image2");
    form.printAllRows = {5};
    form.pageImages = {ModelA2Page1Image, ModelA2Page2Image};
    defineForm<ModelA2State>(form, modelA2Fields(), nullptr, printModelA2);
    defineCopySigners<ModelA2State>(form, modelA2Fields(), representatives);
    form.facsimile = [](int page) { return modelA2Facsimile(page); };
    return form;
}
