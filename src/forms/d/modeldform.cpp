#include "forms/d/modeldform.h"

#include "forms/d/modeldfacsimile.h"
#include "forms/d/modeldlayout.h"

#include "core/program/windowcatalog.h"

FormEntry modelDForm() {
    FormEntry form;
    form.windowName = WindowNames::ModelD;
    form.windowCaption =
        QStringLiteral("Modello D - Denuncia dei Lavori per autorizzazione sismica");
    form.entryName = QStringLiteral("mnuf2");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello D");
    form.documentTitle = QStringLiteral("Modello D");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuop1cat");
    form.commandCaption = QStringLiteral("Mod. D - Denuncia lavori");
    form.toolbarButton = QStringLiteral("imgfana");
    form.printAllRows = {1};
    for (int page = 1; page <= ModelDPageCount; ++page)
        form.pageImages << modelDPageImage(page);
    defineForm<ModelDState>(form, modelDFields(), &ModelDState::atLoad, printModelD);
    form.facsimile = [](int page) { return modelDFacsimile(page); };
    return form;
}
