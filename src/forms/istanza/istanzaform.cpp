#include "forms/istanza/istanzaform.h"

#include "forms/istanza/istanzafacsimile.h"
#include "forms/istanza/istanzalayout.h"

FormEntry IstanzaForm::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.windowCaption = QStringLiteral("Lavori minori - Istanza dei committenti");
    form.entryName = QStringLiteral("mnuf14");
    form.entryCaption = QStringLiteral("Istanza Committenti Lavori minori");
    form.documentTitle = QStringLiteral("Istanza");
    form.menuName = QStringLiteral("mnumin");
    form.commandName = QStringLiteral("mnulmistanza");
    form.commandCaption = QStringLiteral("Istanza");
    form.pageImages = {IstanzaPage1Image, IstanzaPage2Image};
    defineForm<IstanzaState>(form, istanzaFields(), nullptr, printIstanza);
    form.facsimile = [](int page) { return istanzaFacsimile(page); };
    form.missing = stateRule(istanzaFields(), istanzaMissing);
    return form;
}
