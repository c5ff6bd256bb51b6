#include "forms/a4/modela4form.h"

#include "forms/a4/modela4facsimile.h"
#include "forms/a4/modela4layout.h"
#include "forms/d/modeldform.h"

#include <algorithm>

namespace {

// The statement a print-all row asks for: row 7 the designer's, row 8 the
// verifier's.
void printRow(Sheet& sheet, int row, const ModelA4State& model, const CommonData& common,
              const PracticeMemory& memory) {
    printModelA4Statements(sheet, row == 8 ? ModelA4Kind::Verifier : ModelA4Kind::Designer, model,
                           common, memory);
}

QStringList declarants(const ModelA4State&, const CommonData& common,
                       const PracticeMemory& memory) {
    QStringList names;
    for (const ModelA4Declarant& declarant : modelA4Declarants(common, memory))
        names << signerInSlot(memory, ArchiveKind::Technicians, declarant.slot);
    return names;
}

// What Model A4 prints decides: one statement a person, whichever of the
// structural roles they hold.
FormRule assemblyLine(const QString& model) {
    return [model](const FormValues&, const CommonData& common, const PracticeMemory& memory) {
        return printAllCopies(int(modelA4Declarants(common, memory).size()), model,
                              ModelA4PageCount);
    };
}

// The statements are signed by every structural technician of the work, the
// further technicians in a structural role included: one of them in the
// row's role is enough.
FormRule unsignedRole(int row) {
    return [row](const FormValues&, const CommonData& common,
                 const PracticeMemory& memory) -> QString {
        const QList<ModelA4Declarant> declarants = modelA4Declarants(common, memory);
        const bool signs =
            std::any_of(declarants.cbegin(), declarants.cend(), [row](const ModelA4Declarant& d) {
                return d.slot > 0 && (row == 7 ? d.designer : d.verifier);
            });
        return signs ? QString()
                     : unsignedList(common,
                                    row == 7 ? QStringLiteral("cmb3") : QStringLiteral("cmb4"));
    };
}

} // namespace

FormEntry ModelA4Form::entry() {
    FormEntry form;
    form.windowName = WindowName;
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
    form.printAll = {
        printAllRow(7, QStringLiteral("Mod. A4.1 - Asseverazione del Progettista strutturale"),
                    assemblyLine(QStringLiteral("A4.1")), QString(), 2),
        printAllRow(8, QStringLiteral("Mod. A4.1 - Asseverazione del Verificatore strutturale"),
                    assemblyLine(QStringLiteral("A4.2")), QString(), 2),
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
    defineCopySigners<ModelA4State>(form, modelA4Fields(), declarants);
    form.facsimile = [](int page) {
        // The pages of A4.1, then those of A4.2.
        return page <= ModelA4PageCount
                   ? modelA4Facsimile(ModelA4Kind::Designer, page)
                   : modelA4Facsimile(ModelA4Kind::Verifier, page - ModelA4PageCount);
    };
    form.missing = stateRule(modelA4Fields(), modelA4Missing);
    return form;
}
