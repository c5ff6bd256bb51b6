/*
 * Registers Model A6 with the form registry. The entry holds the names and captions of the window,
 * menu entry, command, toolbar button and print-all row, plus both page images in order.
 * defineForm attaches the field table and the two-page print routine. The entry also gets the copy
 * signer, the facsimile and the rule for which archived person the form prints.
 */
#include "forms/a6/modela6form.h"

#include "forms/a6/modela6facsimile.h"
#include "forms/a6/modela6layout.h"

namespace {

// The copy signer is read from the works director's technician slot only.
QStringList director(const ModelA6State&, const CommonData&, const PracticeMemory& memory) {
    return {signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::WorksDirector)};
}

} // namespace

FormEntry ModelA6Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A6");
    form.windowCaption =
        QStringLiteral("Modello A6 - Accettazione incarico del Direttore dei Lavori");
    form.entryName = QStringLiteral("mnuf8");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A6");
    form.documentTitle = QStringLiteral("Modello A6");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopdl");
    form.commandCaption = QStringLiteral("Mod. A6 - Accettazione Direttore Lavori");
    form.toolbar = {QStringLiteral("Image6"),
                    8280,
                    375,
                    375,
                    QStringLiteral("Apri la finestra per la stampa del Modello A6 accettazione "
                                   "incarico Direttore dei lavori."),
                    QStringLiteral("Modello A6"),
                    900,
                    QStringLiteral("A6")};
    form.printAll = {
        printAllRow(10, QStringLiteral("Mod. A6 - Accettazione incarico del Direttore dei Lavori"),
                    QStringLiteral("A6"), 2, QStringLiteral("cmb6"))};
    form.pageImages = {ModelA6Page1Image, ModelA6Page2Image};
    defineForm<ModelA6State>(form, modelA6Fields(), nullptr, printModelA6);
    defineCopySigners<ModelA6State>(form, modelA6Fields(), director);
    // The page number is passed straight on, so page 2 gets the second drawing and any other
    // number gets the first.
    form.facsimile = [](int page) { return modelA6Facsimile(page); };
    // Only the works director's slot in the technicians' archive makes this form print a person.
    form.printsPerson = [](ArchiveKind archive, int slot) {
        return archive == ArchiveKind::Technicians && slot == TechnicianSlot::WorksDirector;
    };
    return form;
}
