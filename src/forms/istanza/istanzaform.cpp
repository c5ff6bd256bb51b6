/*
 * Fills the entry of the minor-works request: its names, the command in the minor-works menu, its
 * own filing procedure, its single print-all row, its page images, and the ties from its typed
 * state to the program's values, print, facsimile and missing-data rule.
 */
#include "forms/istanza/istanzaform.h"

#include "forms/istanza/istanzafacsimile.h"
#include "forms/istanza/istanzalayout.h"

FormEntry IstanzaForm::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("Istanza");
    form.windowCaption = QStringLiteral("Lavori minori - Istanza dei committenti");
    form.entryName = QStringLiteral("mnuf14");
    form.entryCaption = QStringLiteral("Istanza Committenti Lavori minori");
    form.documentTitle = QStringLiteral("Istanza");
    form.menuName = QStringLiteral("mnumin");
    form.commandName = QStringLiteral("mnulmistanza");
    form.commandCaption = QStringLiteral("Istanza");
    // A separate filing from the authorisation's: see FilingProcedure.
    form.procedure = FilingProcedure::MinorWorks;
    // One print-all row, number 14, whose description ignores the work and is always the same
    // text.
    form.printAll = {printAllRow(14, QStringLiteral("Istanza dei Committenti per lavori minori"),
                                 [](const FormValues&, const CommonData&, const PracticeMemory&) {
                                     return QStringLiteral("1 Istanza dei Committenti (2 pagine)");
                                 })};
    form.pageImages = {IstanzaPage1Image, IstanzaPage2Image};
    // Passes no load routine, and printIstanza as the print.
    defineForm<IstanzaState>(form, istanzaFields(), nullptr, printIstanza);
    // Pages are numbered from 1, as registerBuiltInFacsimiles() passes them.
    form.facsimile = [](int page) { return istanzaFacsimile(page); };
    form.missing = stateRule(istanzaFields(), istanzaMissing);
    return form;
}
