/*
 * Registers Model A2, the constructor's declaration, with the program: names, toolbar button,
 * print-all row, page images, field table with print routine, signers and the missing-data rule.
 * Both the number of copies and the signers follow the list of firms that modelA2Firms reads from
 * the common data.
 */
#include "forms/a2/modela2form.h"

#include "forms/a2/modela2facsimile.h"
#include "forms/a2/modela2layout.h"
#include "forms/a2/modela2state.h"

namespace {

// Each firm's declaration is signed by its legal representative.
QStringList representatives(const ModelA2State&, const CommonData& common,
                            const PracticeMemory& memory) {
    QStringList names;
    // One name per firm, in the order modelA2Firms gives them, so the names line up with the
    // declarations printModelA2 prints in the same order.
    for (const int firm : modelA2Firms(common))
        names << signerInSlot(memory, ArchiveKind::Firms, firm);
    return names;
}

} // namespace

FormEntry ModelA2Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A2");
    form.windowCaption = QStringLiteral("Modello A2 - Dichiarazione del costruttore");
    form.entryName = QStringLiteral("mnuf4");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A2");
    form.documentTitle = QStringLiteral("Modello A2");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopfattura");
    form.commandCaption = QStringLiteral("Mod. A2 - Dichiarazione del costruttore");
    form.toolbar = {
        QStringLiteral("Image2"),
        6360,
        375,
        375,
        QStringLiteral("Apri la finestra per la stampa del Modello A2 dichiarazione costruttore."),
        QStringLiteral("Modello A2"),
        900,
        QStringLiteral("A2")};
    // One declaration a firm.
    const FormRule declarations = [](const FormValues&, const CommonData& common,
                                     const PracticeMemory&) {
        // Asks print-all for one copy per firm: with three firms the count is 3, and with none it
        // is 0.
        return printAllCopies(int(modelA2Firms(common).size()), QStringLiteral("A2"), 2);
    };
    form.printAll = {printAllRow(5, QStringLiteral("Mod. A2 - Dichiarazione del Costruttore"),
                                 declarations, QStringLiteral("cmb10"))};
    form.pageImages = {ModelA2Page1Image, ModelA2Page2Image};
    defineForm<ModelA2State>(form, modelA2Fields(), nullptr, printModelA2);
    defineCopySigners<ModelA2State>(form, modelA2Fields(), representatives);
    form.facsimile = [](int page) { return modelA2Facsimile(page); };
    form.missing = stateRule(modelA2Fields(), modelA2Missing);
    return form;
}
