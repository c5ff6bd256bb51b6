/*
 * Registers Model A5 with the program's form registry by filling one FormEntry. The entry carries
 * the names and captions of the window, menu entry, command, toolbar button and print-all row, and
 * the form's single page image. defineForm then attaches the field table and the print routine.
 * The entry also gets the copy signer, the built-in facsimile and the rule for which archived
 * person this form prints.
 */
#include "forms/a5/modela5form.h"

#include "forms/a5/modela5facsimile.h"
#include "forms/a5/modela5layout.h"

namespace {

// The copy signer comes only from the geologist's technician slot. The window's values and the
// common data play no part in it.
QStringList geologist(const ModelA5State&, const CommonData&, const PracticeMemory& memory) {
    return {signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::Geologist)};
}

} // namespace

FormEntry ModelA5Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A5");
    form.windowCaption = QStringLiteral("Modello A5 - Asseverazione Geologo");
    form.entryName = QStringLiteral("mnuf7");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A5");
    form.documentTitle = QStringLiteral("Modello A5");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopgeologo");
    form.commandCaption = QStringLiteral("Mod. A5 - Asseverazione geologo");
    form.toolbar = {
        QStringLiteral("Image5"),
        7800,
        375,
        375,
        QStringLiteral("Apri la finestra per la stampa del Modello A5 asseverazione del geologo."),
        QStringLiteral("Modello A5"),
        900,
        QStringLiteral("A5")};
    form.printsFromFileMenu = true;
    form.printAll = {printAllRow(9, QStringLiteral("Mod. A5 - Asseverazione del geologo"),
                                 QStringLiteral("A5"), 1, QStringLiteral("cmb5"))};
    form.pageImages = {ModelA5PageImage};
    defineForm<ModelA5State>(form, modelA5Fields(), nullptr, printModelA5);
    defineCopySigners<ModelA5State>(form, modelA5Fields(), geologist);
    // The page number is ignored because Model A5 has a single page image, so every page gets the
    // same drawing.
    form.facsimile = [](int) { return modelA5Facsimile(); };
    // Only the geologist's slot in the technicians' archive makes this form print a person. Any
    // other archive or slot gives false.
    form.printsPerson = [](ArchiveKind archive, int slot) {
        return archive == ArchiveKind::Technicians && slot == TechnicianSlot::Geologist;
    };
    return form;
}
