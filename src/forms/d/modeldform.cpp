#include "forms/d/modeldform.h"

#include "forms/d/modeldfacsimile.h"
#include "forms/d/modeldfindings.h"
#include "forms/d/modeldlayout.h"

namespace {

// What Model D prints decides: its list of clients comes out when two lists
// name someone, whichever they are, and its further
// technicians' sheet comes out when two roles that share a block of the form
// are both held.
QString assemblyLine(const FormValues&, const CommonData& common, const PracticeMemory& memory) {
    const int pages = modelDPrintedPages(common, memory);
    if (pages == 4)
        return QStringLiteral("1 Modello D (4 pagine)");
    QString line = QStringLiteral("1 Modello D");
    if (modelDPrintsClientsPage(common))
        line += QStringLiteral(" + 1 Modello D foglio integrativo");
    if (modelDPrintsTechniciansPage(memory))
        line += QStringLiteral(" + 1 foglio integrativo dei tecnici");
    return line + QStringLiteral(" (tutto %1 pagine)").arg(pages);
}

} // namespace

FormEntry ModelDForm::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("D");
    form.windowCaption = WindowCaption;
    form.entryName = QStringLiteral("mnuf2");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello D");
    form.documentTitle = QStringLiteral("Modello D");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuop1cat");
    form.commandCaption = QStringLiteral("Mod. D - Denuncia lavori");
    form.toolbar = {
        QStringLiteral("imgfana"),
        5400,
        360,
        360,
        QStringLiteral("Apri la finestra per la stampa del Modello D denuncia dei lavori."),
        QStringLiteral("Modello D"),
        900,
        QStringLiteral("D")};
    form.printsFromFileMenu = true;
    form.printAll = {printAllRow(1, QStringLiteral("Mod. D - Denuncia lavori"), assemblyLine,
                                 QStringLiteral("Combo1"))};
    for (int page = 1; page <= ModelDPageCount; ++page)
        form.pageImages << modelDPageImage(page);
    defineForm<ModelDState>(form, modelDFields(), &ModelDState::atLoad, printModelD);
    form.facsimile = [](int page) { return modelDFacsimile(page); };
    // It prints everyone of the work.
    form.printsPerson = [](ArchiveKind, int) { return true; };
    form.findings = [](const FormValues& values, const CommonData&, const PracticeMemory& memory) {
        return modelDFindings(modelDFields().fromValues(values), memory);
    };
    return form;
}
