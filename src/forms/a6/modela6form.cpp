#include "forms/a6/modela6form.h"

#include "forms/a6/modela6facsimile.h"
#include "forms/a6/modela6layout.h"

#include "core/program/windowcatalog.h"

namespace {

QStringList director(const ModelA6State&, const CommonData&, const PracticeMemory& memory) {
    return {signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::WorksDirector)};
}

} // namespace

FormEntry modelA6Form() {
    FormEntry form;
    form.windowName = WindowNames::ModelA6;
    form.windowCaption =
        QStringLiteral("Modello A6 - Accettazione incarico del Direttore dei Lavori");
    form.entryName = QStringLiteral("mnuf8");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A6");
    form.documentTitle = QStringLiteral("Modello A6");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopdl");
    form.commandCaption = QStringLiteral("Mod. A6 - Accettazione Direttore Lavori");
    form.toolbarButton = QStringLiteral("Image6");
    form.printAllRows = {10};
    form.pageImages = {ModelA6Page1Image, ModelA6Page2Image};
    defineForm<ModelA6State>(form, modelA6Fields(), nullptr, printModelA6);
    defineCopySigners<ModelA6State>(form, modelA6Fields(), director);
    form.facsimile = [](int page) { return modelA6Facsimile(page); };
    return form;
}
