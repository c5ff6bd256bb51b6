#include "forms/a10/modela10form.h"

#include "forms/a10/modela10facsimile.h"
#include "forms/a10/modela10layout.h"
#include "forms/istanza/istanzaform.h"

namespace {

// Copies are signed by one person only: whoever fills the tester slot of the technicians archive.
QStringList tester(const ModelA10State&, const CommonData&, const PracticeMemory& memory) {
    return {signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::Tester)};
}

} // namespace

FormEntry ModelA10Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A10");
    form.windowCaption =
        QStringLiteral("Lavori minori - Modello A10 - Asseverazione del collaudatore");
    form.entryName = QStringLiteral("mnuf13");
    form.entryCaption = QStringLiteral("Lavori minori - Modello A10");
    form.documentTitle = QStringLiteral("Modello A10");
    form.menuName = QStringLiteral("mnumin");
    form.commandName = QStringLiteral("mnumina10");
    form.commandCaption = QStringLiteral("Mod. A10 - Asseverazione del collaudatore");
    form.procedure = FilingProcedure::MinorWorks;
    form.printAll = {printAllRow(15, QStringLiteral("Mod. A10 - Asseverazione del collaudatore"),
                                 QStringLiteral("A10"), 2, QStringLiteral("cmb7"))};
    form.pageImages = {ModelA10Page1Image, ModelA10Page2Image};
    defineForm<ModelA10State>(form, modelA10Fields(), nullptr, printModelA10);
    defineCopySigners<ModelA10State>(form, modelA10Fields(), tester);
    form.takesFrom = IstanzaForm::WindowName;
    // Only the list item and, when one is chosen there, the use class pass over from the request
    // window.
    form.takenValues = modelA10ItemOfIstanza;
    form.facsimile = [](int page) { return modelA10Facsimile(page); };
    form.missing = stateRule(modelA10Fields(), modelA10Missing);
    return form;
}
