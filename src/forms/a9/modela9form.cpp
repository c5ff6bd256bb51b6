#include "forms/a9/modela9form.h"

#include "forms/a9/modela9facsimile.h"
#include "forms/a9/modela9layout.h"

#include "core/program/windowcatalog.h"

namespace {

QStringList signer(const ModelA9State& model, const CommonData&, const PracticeMemory& memory) {
    return {signerInSlot(memory, ArchiveKind::Technicians, modelA9SignerSlot(model))};
}

} // namespace

FormEntry modelA9Form() {
    FormEntry form;
    form.windowName = WindowNames::ModelA9;
    form.windowCaption = QStringLiteral("Modello A9 - Asseverazione Calcolo contributo");
    form.entryName = QStringLiteral("mnuf11");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A9");
    form.documentTitle = QStringLiteral("Modello A9");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopcontributo");
    form.commandCaption = QStringLiteral("Mod. A9 - Asseverazione calcolo contributo");
    form.toolbarButton = QStringLiteral("Image9");
    form.printAllRows = {13};
    form.pageImages = ModelA9PageImages;
    defineForm<ModelA9State>(form, modelA9Fields(), nullptr, printModelA9);
    defineCopySigners<ModelA9State>(form, modelA9Fields(), signer);
    form.facsimile = [](int page) { return modelA9Facsimile(page); };
    return form;
}
