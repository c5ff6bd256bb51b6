/*
 * Registers Model A9 with the program. ModelA9Form::entry fills a FormEntry with the window, menu,
 * toolbar and print-all names, and binds the field table, the print routine, the facsimile and the
 * findings check to it. It also declares which technician slots the form prints. The copy signer
 * and the unsigned-role rule both follow the role option chosen in the window (Option15 to
 * Option18). Copying signers, printing and the print-all check therefore agree on who signs.
 */
#include "forms/a9/modela9form.h"

#include "forms/a9/modela9facsimile.h"
#include "forms/a9/modela9findings.h"
#include "forms/a9/modela9layout.h"

namespace {

// The single copy signer is whoever the practice memory holds in the technician slot derived from
// the chosen role.
QStringList signer(const ModelA9State& model, const CommonData&, const PracticeMemory& memory) {
    return {signerInSlot(memory, ArchiveKind::Technicians, modelA9SignerSlot(model))};
}

// Model A9 is signed by whom its window names.
QString unsignedRole(const ModelA9State& a9, const CommonData& common, const PracticeMemory&) {
    // The options are tested in the same order as modelA9SignerSlot, so when two are set, both
    // rules settle on the same role. The list names do not follow option order: Option16 maps to
    // cmb3 and Option17 to cmb2. With no role chosen, an empty string is returned.
    if (a9.Option15)
        return unsignedList(common, QStringLiteral("cmb1"));
    if (a9.Option16)
        return unsignedList(common, QStringLiteral("cmb3"));
    if (a9.Option17)
        return unsignedList(common, QStringLiteral("cmb2"));
    if (a9.Option18)
        return unsignedList(common, QStringLiteral("cmb4"));
    return {};
}

} // namespace

FormEntry ModelA9Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A9");
    form.windowCaption = QStringLiteral("Modello A9 - Asseverazione Calcolo contributo");
    form.entryName = QStringLiteral("mnuf11");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A9");
    form.documentTitle = QStringLiteral("Modello A9");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopcontributo");
    form.commandCaption = QStringLiteral("Mod. A9 - Asseverazione calcolo contributo");
    form.toolbar = {
        QStringLiteral("Image9"),
        9720,
        375,
        375,
        QStringLiteral("Apre la finestra per la stampa del Modello A9 calcolo contributo."),
        QStringLiteral("Modello A9"),
        900,
        QStringLiteral("A9")};
    form.printAll = {printAllRow(13,
                                 QStringLiteral("Mod. A9 - Calcolo del contributo per istruttoria"),
                                 QStringLiteral("A9"), 2)};
    // printAll holds just the one row built above, so index 0 is the A9 row that receives the role
    // rule.
    form.printAll[0].unsignedRole = stateRule(modelA9Fields(), unsignedRole);
    form.pageImages = ModelA9PageImages;
    defineForm<ModelA9State>(form, modelA9Fields(), nullptr, printModelA9);
    defineCopySigners<ModelA9State>(form, modelA9Fields(), signer);
    form.facsimile = [](int page) { return modelA9Facsimile(page); };
    // Signed by a designer or a verifier, whom it names.
    form.printsPerson = [](ArchiveKind archive, int slot) {
        return archive == ArchiveKind::Technicians &&
               (slot == TechnicianSlot::ArchitecturalDesigner ||
                slot == TechnicianSlot::ArchitecturalSurveyor ||
                slot == TechnicianSlot::StructuralDesigner ||
                slot == TechnicianSlot::StructuralChecker);
    };
    form.findings = [](const FormValues& values, const CommonData&, const PracticeMemory&) {
        // The raw window values are turned back into a typed ModelA9State through the same field
        // table before checking.
        return modelA9Findings(modelA9Fields().fromValues(values));
    };
    return form;
}
