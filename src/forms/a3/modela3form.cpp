/*
 * Registers Model A3 with the program: its names and captions, menu, toolbar and print-all row,
 * its controls, load values and print routine, its facsimile, and which archived people it prints.
 * The copy signers and the print-all count both come from modelA3Declarants, the same list
 * printModelA3 loops over, so the number of statements announced matches the number drawn.
 */
#include "forms/a3/modela3form.h"

#include "forms/a3/modela3facsimile.h"
#include "forms/a3/modela3layout.h"

namespace {

// One name per statement, in printing order, each read from the technicians archive at that
// declarant's slot.
QStringList declarants(const ModelA3State&, const CommonData& common,
                       const PracticeMemory& memory) {
    QStringList names;
    for (const ModelA3Declarant& declarant : modelA3Declarants(common, memory))
        names << signerInSlot(memory, ArchiveKind::Technicians, declarant.slot);
    return names;
}

// What Model A3 prints decides: one statement a person.
QString assemblyLine(const FormValues&, const CommonData& common, const PracticeMemory& memory) {
    // For example, a designer and a different surveyor give 2 statements; one person holding both
    // roles gives 1; a work with nobody named still gives 1.
    return printAllCopies(int(modelA3Declarants(common, memory).size()), QStringLiteral("A3"), 2);
}

// The architectural designer or the surveyor signs it.
QString unsignedRole(const FormValues&, const CommonData& common, const PracticeMemory&) {
    // Returns "cmb1" only when neither the designer list nor the surveyor list names anyone. The
    // empty string means someone signs.
    return listNamesSomeone(common.cmb1) || listNamesSomeone(common.cmb2) ? QString()
                                                                          : QStringLiteral("cmb1");
}

} // namespace

FormEntry ModelA3Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A3");
    form.windowCaption =
        QStringLiteral("Modello A3 - Asseverazione Progettista/Rilevatore architettonico");
    form.entryName = QStringLiteral("mnuf5");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A3");
    form.documentTitle = QStringLiteral("Modello A3");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopclienti");
    form.commandCaption = QStringLiteral("Mod. A3 - Asseverazione Progettista architettonico");
    form.toolbar = {
        QStringLiteral("Image3"),
        6840,
        375,
        375,
        QStringLiteral("Apri la finestra per la stampa del Modello A3 asseverazione del "
                       "progettista architettonico."),
        QStringLiteral("Modello A3"),
        900,
        QStringLiteral("A3")};
    form.printAll = {printAllRow(
        6, QStringLiteral("Mod. A3 - Asseverazione del Progettista/rilevatore architettonico"),
        assemblyLine)};
    // There is a single print-all row, so the unsigned check goes on row 0.
    form.printAll[0].unsignedRole = unsignedRole;
    form.pageImages = {ModelA3Page1Image, ModelA3Page2Image};
    // atLoad is passed so that the window opens with the raising and extension cases taken over
    // from the common data window.
    defineForm<ModelA3State>(form, modelA3Fields(), &ModelA3State::atLoad, printModelA3);
    defineCopySigners<ModelA3State>(form, modelA3Fields(), declarants);
    form.facsimile = [](int page) { return modelA3Facsimile(page); };
    // True only for the four technician slots that modelA3Declarants considers as candidates.
    form.printsPerson = [](ArchiveKind archive, int slot) {
        return archive == ArchiveKind::Technicians &&
               (slot == TechnicianSlot::ArchitecturalDesigner ||
                slot == TechnicianSlot::ArchitecturalSurveyor ||
                slot == TechnicianSlot::OtherTechnician1 ||
                slot == TechnicianSlot::OtherTechnician2);
    };
    return form;
}
