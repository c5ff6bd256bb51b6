/*
 * Registers Models B9 and B10 with the program in one FormEntry: window and menu names, captions,
 * filing procedure, page images, printing, copy signers, facsimile and the rule for missing data.
 * The fields, print function and missing-data check come from the state and layout files, and
 * signers() tells which names sign each copy.
 */
#include "forms/b9b10/modelb9b10form.h"

#include "core/practice/commondata.h"
#include "forms/b9b10/modelb9b10facsimile.h"
#include "forms/b9b10/modelb9b10layout.h"

namespace {

// The clients sign B9 together, the structural designer B10.
QStringList signers(const ModelB9B10State&, const CommonData& common,
                    const PracticeMemory& memory) {
    // Client names are taken in slot order and empty names are dropped, so they leave no stray
    // separators: names "A", "" and "B" give "A, B". The two strings returned pair in order with
    // copyTitles, B9 first and then B10.
    QStringList clients;
    for (const int slot : clientsOnRecord(common, memory))
        clients << signerInSlot(memory, ArchiveKind::Clients, slot);
    clients.removeAll(QString());
    return {clients.join(QStringLiteral(", ")),
            signerInSlot(memory, ArchiveKind::Technicians, TechnicianSlot::StructuralDesigner)};
}

} // namespace

FormEntry ModelB9B10Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("B9B10");
    form.windowCaption =
        QStringLiteral("Modelli geotecnici B9 e B10 - Dichiarazione Committente e Progettista");
    form.entryName = QStringLiteral("mnuf15");
    form.entryCaption = QStringLiteral("Modello geotecnico B9 e B10");
    form.documentTitle = QStringLiteral("Modelli B9 e B10");
    form.menuName = QStringLiteral("mnugeo");
    form.commandName = QStringLiteral("mnugeob10");
    form.commandCaption = QStringLiteral("Mod. B9 e B10 - Dichiarazione Committente e Progettista");
    // Geotechnical works may be part of either filing.
    form.procedure = FilingProcedure::Either;
    // The print-all row's description is fixed and does not depend on any value.
    form.printAll = {printAllRow(
        16, QStringLiteral("Mod. B9 e B10 - Dichiarazioni per opere geotecniche"),
        [](const FormValues&, const CommonData&, const PracticeMemory&) {
            return QStringLiteral("1 Modello B9 + 1 Modello B10 (tutto 3 pagine)");
        },
        QStringLiteral("cmb3"))};
    form.pageImages = modelB9B10PageImages();
    // The third argument is left null, and printModelB9B10 prints all three pages.
    defineForm<ModelB9B10State>(form, modelB9B10Fields(), nullptr, printModelB9B10);
    // Only the last page image, B10's, is listed here, next to two copy titles.
    form.copyFirstPages = {modelB9B10PageImages().constLast()};
    form.copyTitles = {QStringLiteral("Modello B9"), QStringLiteral("Modello B10")};
    defineCopySigners<ModelB9B10State>(form, modelB9B10Fields(), signers);
    form.facsimile = [](int page) { return modelB9B10Facsimile(page); };
    form.missing = stateRule(modelB9B10Fields(), modelB9B10Missing);
    return form;
}
