/*
 * Builds the Model A8 registry entry. It sets the names for the window, menu command, toolbar
 * button and print-all row. It then wires shared helpers to this form's field table for loading,
 * printing, copying signers, facsimile pages, the missing-data line and findings. defineForm
 * receives atLoad, so a new window starts from the common data's authorisation numbers.
 */
#include "forms/a8/modela8form.h"

#include "forms/a8/modela8facsimile.h"
#include "forms/a8/modela8findings.h"
#include "forms/a8/modela8layout.h"

namespace {

// One statement with a block for each of them.
QStringList designersAndGeologist(const ModelA8State&, const CommonData&,
                                  const PracticeMemory& memory) {
    QStringList names;
    // Slots are read in the order architectural, structural, geologist. An empty slot is skipped
    // and a name already met is not added again, so slots holding A, A and B give "A, B".
    for (const int slot : {TechnicianSlot::ArchitecturalDesigner,
                           TechnicianSlot::StructuralDesigner, TechnicianSlot::Geologist})
        if (const QString name = signerInSlot(memory, ArchiveKind::Technicians, slot);
            !name.isEmpty() && !names.contains(name))
            names << name;
    return {names.join(QStringLiteral(", "))};
}

} // namespace

FormEntry ModelA8Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A8");
    form.windowCaption = QStringLiteral("Modello A8 - Asseverazione per lavori in variante");
    form.entryName = QStringLiteral("mnuf10");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A8");
    form.documentTitle = QStringLiteral("Modello A8");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopvariante");
    form.commandCaption = QStringLiteral("Mod. A8 - Asseverazione per Lavori in variante");
    form.toolbar = {QStringLiteral("Image8"),
                    9240,
                    375,
                    375,
                    QStringLiteral("Apri la finestra per la stampa del Modello A8 accettazione "
                                   "progettisti e geologo per lavori di variante."),
                    QStringLiteral("Modello A8"),
                    900,
                    QStringLiteral("A8")};
    form.printAll = {printAllRow(
        12, QStringLiteral("Mod. A8 - Asseverazione Progettisti e geologo per varianti"),
        QStringLiteral("A8"), ModelA8PageCount)};
    // These are the same three image names printModelA8 uses, in page order.
    form.pageImages = {ModelA8Page1Image, ModelA8Page2Image, ModelA8Page3Image};
    defineForm<ModelA8State>(form, modelA8Fields(), &ModelA8State::atLoad, printModelA8);
    defineCopySigners<ModelA8State>(form, modelA8Fields(), designersAndGeologist);
    form.facsimile = [](int page) { return modelA8Facsimile(page); };
    form.missing = stateRule(modelA8Fields(), modelA8Missing);
    // The check ignores the practice memory; only the common data is compared.
    form.findings = [](const FormValues& values, const CommonData& common, const PracticeMemory&) {
        return modelA8Findings(modelA8Fields().fromValues(values), common);
    };
    return form;
}
