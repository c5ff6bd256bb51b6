#include "forms/a4/modela4form.h"

#include "forms/a4/modela4facsimile.h"
#include "forms/a4/modela4layout.h"
#include "forms/d/modeldform.h"

#include <algorithm>

namespace {

ModelA4Kind kindOfRow(int row) {
    return row == 8 ? ModelA4Kind::Verifier : ModelA4Kind::Designer;
}

// The statements a print-all row asks for: row 7 the designers', row 8 the
// verifiers'.
void printRow(Sheet& sheet, int row, const ModelA4State& model, const CommonData& common,
              const PracticeMemory& memory) {
    printModelA4Statements(sheet, kindOfRow(row), model, common, memory);
}

// Who signs each statement the window prints, in print order.
QStringList signers(const ModelA4State& model, const CommonData& common,
                    const PracticeMemory& memory) {
    QStringList names;
    for (ModelA4Kind kind : modelA4PrintedKinds(model, common, memory))
        for (const ModelA4Declarant& signer : modelA4Signers(kind, common, memory))
            names << signerInSlot(memory, ArchiveKind::Technicians, signer.slot);
    return names;
}

// What Model A4 prints decides: one statement of the row's kind for each
// person in its role.
FormRule assemblyLine(int row, const QString& model) {
    return [row, model](const FormValues&, const CommonData& common, const PracticeMemory& memory) {
        return printAllCopies(int(modelA4Signers(kindOfRow(row), common, memory).size()), model,
                              ModelA4PageCount);
    };
}

// The statements are signed by every structural technician of the work, the
// further technicians in a structural role included: one of them in the
// row's role is enough.
FormRule unsignedRole(int row) {
    return [row](const FormValues&, const CommonData& common,
                 const PracticeMemory& memory) -> QString {
        const bool signs = modelA4Signers(kindOfRow(row), common, memory).first().slot > 0;
        return signs ? QString()
                     : unsignedList(common,
                                    row == 7 ? QStringLiteral("cmb3") : QStringLiteral("cmb4"));
    };
}

} // namespace

FormEntry ModelA4Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
    form.key = QStringLiteral("A4");
    form.windowCaption = QStringLiteral("Modello A4 - Asseverazione del progettista strutturale");
    form.entryName = QStringLiteral("mnuf6");
    form.entryCaption = QStringLiteral("Autorizzazione - Modello A4");
    form.documentTitle = QStringLiteral("Modello A4");
    form.menuName = QStringLiteral("mnuop");
    form.commandName = QStringLiteral("mnuopstrutt");
    form.commandCaption = QStringLiteral("Mod. A4 - Asseverazione progettista strutturale");
    form.toolbar = {QStringLiteral("Image4"),
                    7320,
                    375,
                    375,
                    QStringLiteral("Apri la finestra per la stampa del Modello A4 asseverazione "
                                   "del progettista strutturale."),
                    QStringLiteral("Modello A4"),
                    900,
                    QStringLiteral("A4")};
    // A work with people in both roles files both kinds of statement.
    form.printAll = {
        printAllRow(7, QStringLiteral("Mod. A4.1 - Asseverazione del Progettista strutturale"),
                    assemblyLine(7, QStringLiteral("A4.1"))),
        printAllRow(8, QStringLiteral("Mod. A4.2 - Asseverazione del Verificatore strutturale"),
                    assemblyLine(8, QStringLiteral("A4.2"))),
    };
    form.printAll[0].title = QStringLiteral("Modello A4.1");
    form.printAll[1].title = QStringLiteral("Modello A4.2");
    for (PrintAllPart& part : form.printAll)
        part.unsignedRole = unsignedRole(part.row);
    // The statements of the roles the common data window names.
    form.printAll[0].tickedAtOpen = [](const QMap<QString, FormValues>&,
                                       const CommonDataSource& common) {
        return !common().cmb3.trimmed().isEmpty();
    };
    form.printAll[1].tickedAtOpen = [](const QMap<QString, FormValues>&,
                                       const CommonDataSource& common) {
        return !common().cmb4.trimmed().isEmpty();
    };
    form.pageImages =
        modelA4PageImages(ModelA4Kind::Designer) + modelA4PageImages(ModelA4Kind::Verifier);
    defineForm<ModelA4State>(form, modelA4Fields(), &ModelA4State::atLoad, printModelA4);
    definePrintAllRow<ModelA4State>(form, modelA4Fields(), printRow);
    form.takesFrom = ModelDForm::WindowName;
    form.takenValues = modelA4ChoicesOfModelD;
    defineCopySigners<ModelA4State>(form, modelA4Fields(), signers);
    // The verifiers' statements follow the designers' in one print.
    form.copyFirstPages = {modelA4PageImages(ModelA4Kind::Verifier).first()};
    form.facsimile = [](int page) {
        // The pages of A4.1, then those of A4.2.
        return page <= ModelA4PageCount
                   ? modelA4Facsimile(ModelA4Kind::Designer, page)
                   : modelA4Facsimile(ModelA4Kind::Verifier, page - ModelA4PageCount);
    };
    form.missing = stateRule(modelA4Fields(), modelA4Missing);
    return form;
}
