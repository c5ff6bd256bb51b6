/*
 * Builds the item tables of the two Model A3 pages and prints one statement per declarant from
 * them. modelA3Declarants chooses the technicians who sign; drawModelA3 then draws the page 1 and
 * page 2 items for each of them, using the same tables the facsimile draws. The tables are built
 * once, on first use, in function-local statics. Each item reads its value from the ModelA3Sources
 * of the statement being drawn, so one table serves every declarant.
 */
#include "forms/a3/modela3layout.h"

#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/shared/professionblock.h"
#include "forms/shared/sametechnician.h"

namespace {

using S = ModelA3Sources;
using Condition = FormItem<S>::Condition;
using Source = FormItem<S>::Source;

// Roles are looked up by position in assignmentRoles, so that list's order decides which text
// counts as designer and which as surveyor.
const QString& designerRole() {
    return assignmentRoles().at(0); // "Progettista architettonico"
}
const QString& surveyorRole() {
    return assignmentRoles().at(1); // "Rilevatore architettonico"
}

// The blank declarant gives slot 0.
int declarant(const S& s) {
    return s.declarant.slot;
}

// Turns a pointer to a box member into a condition, so one helper serves every box of the window.
Condition ticked(bool ModelA3State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

FormItems<S> page1Items() {
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        // The declarant, when the work names one.
        signerBlock<S>(declarant),
        {
            // The roles in which the declarant signs.
            crossItem<S>(34, 148, "Progettista architettonico",
                         [](const S& s) { return s.declarant.designer; }),
            crossItem<S>(94, 148, "Rilevatore architettonico",
                         [](const S& s) { return s.declarant.surveyor; }),
        },
        professionBlock<S>(
            declarant, [](const S& s) { return s.model.txtPA; }, 163),
        {
            // Who gave the assignment.
            crossItem<S>(16, 199, "Proprietario / Committente", ticked(&ModelA3State::Option1)),
            crossItem<S>(76, 199, "competente Settore regionale", ticked(&ModelA3State::Option2)),
            crossItem<S>(136, 199, "Collaudatore d'Ufficio", ticked(&ModelA3State::Option3)),

            // Raising and extension of an existing building.
            crossItem<S>(16, 226, "non comporta la realizzazione di nuovi piani",
                         ticked(&ModelA3State::Check20)),
            crossItem<S>(96, 226, "comporta un nuovo piano, ma per la prima volta",
                         ticked(&ModelA3State::Check21)),
            crossItem<S>(16, 247, "NON comporta ampliamento", ticked(&ModelA3State::Check22)),
            crossItem<S>(96, 247, "comporta ampliamento dell'ultimo piano",
                         ticked(&ModelA3State::Check23)),
        },
    });
}

FormItems<S> page2Items() {
    FormItems<S> items{
        // The declarant again, so that the two sheets of a statement belong
        // together when several statements are filed.
        textItem<S>(47, 27, "Il/La sottoscritto/a", technicianName<S>(declarant),
                    technicianNamed<S>(declarant)),
        crossItem<S>(16, 50,
                     "che gli elaborati progettuali architettonici sono identici a quelli "
                     "presentati per il rilascio del titolo abilitativo",
                     ticked(&ModelA3State::Check1)),
    };

    // The project drawings, first column then second.
    for (int i = 0; i < ModelA3DrawingCount; ++i) {
        // For example, index 17 gives column 1, row 2, which is the point (115, 62 + 2 × 5 = 72).
        const QPointF at = modelA3DrawingPlace(i);
        FormItem<S> drawing = textItem<S>(
            at.x(), at.y(), "", [i](const S& s) { return s.model.cmbElab[std::size_t(i)]; });
        // The form numbers the drawings from 1, so index 0 is labelled "1.".
        drawing.formLabel = QStringLiteral("%1.").arg(i + 1);
        items.append(drawing);
    }

    // The identity document line and the date line sit at y 183 and 205, under the facsimile's
    // document line at 175.
    items.append(identityDocumentLine<S>(declarant, 183));
    items.append(dateLine<S>(205));
    return items;
}

// Every statement starts on a new sheet of the one job; the routine ends the
// job (or, in a print-all run, leaves it open) once, after the last one.
void drawModelA3(Sheet& sheet, const ModelA3State& model, const CommonData& common,
                 const PracticeMemory& memory) {
    const QString& page1 = ModelA3Page1Image;
    const QString& page2 = ModelA3Page2Image;
    const QList<ModelA3Declarant> declarants = modelA3Declarants(common, memory);
    // Page 1 is opened once, here. Each later statement opens its own page 1 with nextPage, so
    // every statement begins on a new sheet.
    sheet.beginLayout(page1);
    for (qsizetype n = 0; n < declarants.size(); ++n) {
        // The sources hold references to this iteration's declarant, so they are valid only inside
        // the loop body.
        const S sources{model, common, memory, declarants.at(n)};
        if (n > 0)
            sheet.nextPage(page1);
        drawItems(sheet, modelA3Items(1), sources);
        sheet.nextPage(page2);
        drawItems(sheet, modelA3Items(2), sources);
    }
    // The layout is ended once, after the last statement.
    sheet.endLayout();
}

} // namespace

QList<ModelA3Declarant> modelA3Declarants(const CommonData& common, const PracticeMemory& memory) {
    // Candidates are listed in printing order. Slots 8 and 9 carry the role chosen in their "Tipo
    // incarico" list instead of a fixed role.
    const QList<SlotRole> candidates{
        {TechnicianSlot::ArchitecturalDesigner, designerRole()},
        {TechnicianSlot::ArchitecturalSurveyor, surveyorRole()},
        {TechnicianSlot::OtherTechnician1, common.cmbinc1},
        {TechnicianSlot::OtherTechnician2, common.cmbinc2},
    };
    QList<ModelA3Declarant> declarants;
    // roleSigners is given the designer role first and the surveyor role second, which is why
    // first maps to designer and second to surveyor.
    for (const RoleSigner& signer : roleSigners(candidates, designerRole(), surveyorRole(), memory))
        declarants.append({signer.slot, signer.first, signer.second});
    // If nobody signs, the result is a single default declarant: slot 0 with neither role.
    if (declarants.isEmpty())
        declarants.append(ModelA3Declarant{});
    return declarants;
}

// Indices 0 to 14 fall in column 0 at x 22, and 15 to 29 in column 1 at x 115, with rows 5 apart
// from y 62. For example, index 14 gives (22, 132).
QPointF modelA3DrawingPlace(int index) {
    const int column = index / ModelA3DrawingsPerColumn;
    const int row = index % ModelA3DrawingsPerColumn;
    return {column == 0 ? 22.0 : 115.0, ModelA3DrawingListTop + row * ModelA3DrawingListStep};
}

// Any page other than 2 returns the page 1 table.
const FormItems<ModelA3Sources>& modelA3Items(int page) {
    static const FormItems<S> first = page1Items();
    static const FormItems<S> second = page2Items();
    return page == 2 ? second : first;
}

void printModelA3(Sheet& sheet, const ModelA3State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    drawModelA3(sheet, model, common, memory);
}
