#include "forms/a5/modela5form.h"

#include "forms/a5/modela5facsimile.h"
#include "forms/a5/modela5layout.h"

#include "core/program/windowcatalog.h"

namespace {

QStringList geologist(const ModelA5State&, const CommonData&, const PracticeMemory& memory) {
    return {signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::Geologist)};
}

} // namespace

FormEntry modelA5Form() {
    FormEntry form;
    form.windowName = WindowNames::ModelA5;
    form.windowCaption = QStringLiteral("Modello A5 - Asseverazione Geologo");
    form.entryName = QStringLiteral("mnuf7");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A5");
    form.documentTitle = QStringLiteral("Modello A5");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopgeologo");
    form.commandCaption = QStringLiteral("Mod. A5 - Asseverazione geologo");
    form.toolbarButton = QStringLiteral("Image5");
    form.printAllRows = {9};
    form.pageImages = {ModelA5PageImage};
    defineForm<ModelA5State>(form, modelA5Fields(), nullptr, printModelA5);
    defineCopySigners<ModelA5State>(form, modelA5Fields(), geologist);
    form.facsimile = [](int) { return modelA5Facsimile(); };
    return form;
}
