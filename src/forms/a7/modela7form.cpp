/*
 * Builds the program's entry for Model A7. It sets the window and menu names, the toolbar button,
 * a row of the "print all" list and the two page images. It also wires in the field table with
 * printModelA7, the tester as the signer for copies, the built-in facsimile and the rule that
 * warns when the tester is absent.
 */
#include "forms/a7/modela7form.h"

#include "forms/a7/modela7facsimile.h"
#include "forms/a7/modela7layout.h"

namespace {

// The copy signer list has a single name: the signer stored in the tester slot of the technicians
// archive.
QStringList tester(const ModelA7State&, const CommonData&, const PracticeMemory& memory) {
    return {signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::Tester)};
}

} // namespace

FormEntry ModelA7Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A7");
    form.windowCaption = QStringLiteral("Modello A7 - Accettazione incarico del Collaudatore");
    form.entryName = QStringLiteral("mnuf9");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A7");
    form.documentTitle = QStringLiteral("Modello A7");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopcollaudo");
    form.commandCaption = QStringLiteral("Mod. A7 - Accettazione Collaudatore");
    form.toolbar = {
        QStringLiteral("Image7"),
        8760,
        375,
        375,
        QStringLiteral(
            "Apri la finestra per la stampa del Modello A7 accettazione incarico collaudatore."),
        QStringLiteral("Modello A7"),
        900,
        QStringLiteral("A7")};
    form.printAll = {printAllRow(11, QStringLiteral("Mod. A7 - Accettazione incarico Collaudatore"),
                                 QStringLiteral("A7"), ModelA7PageCount, QStringLiteral("cmb7"))};
    // The order must match the pages, because printModelA7 opens page 1 with ModelA7Page1Image and
    // page 2 with ModelA7Page2Image.
    form.pageImages = {ModelA7Page1Image, ModelA7Page2Image};
    // nullptr is passed where another form would give a rule or hook, so printing goes straight to
    // printModelA7.
    defineForm<ModelA7State>(form, modelA7Fields(), nullptr, printModelA7);
    defineCopySigners<ModelA7State>(form, modelA7Fields(), tester);
    form.facsimile = [](int page) { return modelA7Facsimile(page); };
    form.missing = stateRule(modelA7Fields(), modelA7Missing);
    return form;
}
