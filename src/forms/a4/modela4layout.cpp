/*
 * Holds the printed layout of Model A4: one table of items per page, each reading from a
 * ModelA4Sources that joins the model state, common data, practice memory and one declarant.
 * modelA4Declarants finds the structural technicians, modelA4Signers keeps those of one role, and
 * modelA4PrintedKinds decides which statements print. printStatements prints every page once per
 * signer, drawing that page's items over its image. printModelA4 chains the kinds in one layout,
 * and modelA4Missing warns when no technician is known.
 */
#include "forms/a4/modela4layout.h"

#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/shared/professionblock.h"
#include "forms/shared/sametechnician.h"

#include <algorithm>

namespace {

using S = ModelA4Sources;
using Condition = FormItem<S>::Condition;
using Source = FormItem<S>::Source;

const QString& designerRole() {
    return assignmentRoles().at(2); // "Progettista strutturale"
}
const QString& verifierRole() {
    return assignmentRoles().at(3); // "Verificatore strutturale"
}

// Items find the declarant's technician through this slot; slot 0 is the placeholder used when no
// signer is found.
int declarant(const S& s) {
    return s.declarant.slot;
}

// Both helpers bind a pointer to member, so one lambda shape serves every text field and every
// tick box of ModelA4State.
Source modelText(QString ModelA4State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

Condition ticked(bool ModelA4State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

// The declarant's name at the top of the later pages, so that the sheets of
// a statement belong together when several statements are filed.
FormItem<S> declarantAgain() {
    return textItem<S>(47, 27, "Il/La sottoscritto/a", technicianName<S>(declarant),
                       technicianNamed<S>(declarant));
}

// Page 1 joins the shared office heading, site block and signer block with the role crosses, plus
// the profession block at y 163, which is fed txtPA.
FormItems<S> page1Items() {
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        signerBlock<S>(declarant),
        {
            // The roles in which the declarant signs.
            crossItem<S>(34, 148, "Progettista strutturale",
                         [](const S& s) { return s.declarant.designer; }),
            crossItem<S>(94, 148, "Verificatore strutturale",
                         [](const S& s) { return s.declarant.verifier; }),
        },
        professionBlock<S>(declarant, modelText(&ModelA4State::txtPA), 163),
        {
            // Who gave the assignment.
            crossItem<S>(16, 199, "Proprietario / Committente", ticked(&ModelA4State::Option1)),
            crossItem<S>(76, 199, "competente Settore regionale", ticked(&ModelA4State::Option2)),
            crossItem<S>(136, 199, "Collaudatore d'Ufficio", ticked(&ModelA4State::Option3)),

            // The kind of works.
            crossItem<S>(16, 222, "nuova costruzione", ticked(&ModelA4State::Option6)),
            crossItem<S>(76, 222, "adeguamento sismico", ticked(&ModelA4State::Option7)),
            crossItem<S>(136, 222, "miglioramento sismico", ticked(&ModelA4State::Option8)),
            crossItem<S>(16, 228, "riparazione o intervento locale",
                         ticked(&ModelA4State::Option9)),

            // The load-bearing structure.
            crossItem<S>(16, 243, "muratura ordinaria", ticked(&ModelA4State::Option10)),
            crossItem<S>(76, 243, "muratura armata", ticked(&ModelA4State::Option11)),
            crossItem<S>(136, 243, "cemento armato", ticked(&ModelA4State::Option12)),
            crossItem<S>(16, 249, "cemento armato precompresso", ticked(&ModelA4State::Option13)),
            crossItem<S>(76, 249, "acciaio", ticked(&ModelA4State::Option14)),
            crossItem<S>(136, 249, "legno", ticked(&ModelA4State::Option15)),
        },
    });
}

// The free text of other rules prints only when Option18 is ticked, the same condition as its
// cross.
FormItems<S> page2Items() {
    return {
        declarantAgain(),
        // The rules applied.
        crossItem<S>(16, 55, "D.M. 14 gennaio 2008 (NTC 2008)", ticked(&ModelA4State::Option16)),
        crossItem<S>(96, 55, "D.M. 17 gennaio 2018 (NTC 2018)", ticked(&ModelA4State::Option17)),
        crossItem<S>(16, 61, "altre norme:", ticked(&ModelA4State::Option18)),
        textItem<S>(40, 57.5, "", modelText(&ModelA4State::txtnorme),
                    ticked(&ModelA4State::Option18)),

        // The design parameters.
        textItem<S>(36, 75, "zona sismica", modelText(&ModelA4State::txtzona)),
        textItem<S>(90, 75, "classe d'uso", modelText(&ModelA4State::txtclasse)),
        textItem<S>(160, 75, "vita nominale (anni)", modelText(&ModelA4State::txtvita)),
        textItem<S>(48, 82, "categoria di sottosuolo", modelText(&ModelA4State::txtsuolo)),
        textItem<S>(140, 82, "categoria topografica", modelText(&ModelA4State::txttopo)),

        // Raising and extension of an existing building.
        crossItem<S>(16, 106, "non comporta la realizzazione di nuovi piani",
                     ticked(&ModelA4State::Check20)),
        crossItem<S>(96, 106, "comporta un nuovo piano, ma per la prima volta",
                     ticked(&ModelA4State::Check21)),
        crossItem<S>(16, 127, "NON comporta ampliamento", ticked(&ModelA4State::Check22)),
        crossItem<S>(96, 127, "comporta ampliamento dell'ultimo piano",
                     ticked(&ModelA4State::Check23)),
    };
}

// Each drawing is placed by modelA4DrawingPlace and labelled from 1. i is captured by value, so
// each item reads its own entry of cmbElab.
FormItems<S> page3Items() {
    FormItems<S> items{declarantAgain()};
    for (int i = 0; i < ModelA4DrawingCount; ++i) {
        const QPointF at = modelA4DrawingPlace(i);
        FormItem<S> drawing = textItem<S>(
            at.x(), at.y(), "", [i](const S& s) { return s.model.cmbElab[std::size_t(i)]; });
        drawing.formLabel = QStringLiteral("%1.").arg(i + 1);
        items.append(drawing);
    }
    return items;
}

// Page 4 adds the declarant's identity document line at y 83 and the date line at 105.
FormItems<S> page4Items() {
    return joined<S>({
        {declarantAgain()},
        identityDocumentLine<S>(declarant, 83),
        {dateLine<S>(105)},
    });
}

} // namespace

// The candidates are the structural designer and checker slots in their roles, plus the two
// further technician slots in the roles chosen in the common data. When no signer results, one
// default ModelA4Declarant is added, so the list is never empty.
QList<ModelA4Declarant> modelA4Declarants(const CommonData& common, const PracticeMemory& memory) {
    const QList<SlotRole> candidates{
        {TechnicianSlot::StructuralDesigner, designerRole()},
        {TechnicianSlot::StructuralChecker, verifierRole()},
        {TechnicianSlot::OtherTechnician1, common.cmbinc1},
        {TechnicianSlot::OtherTechnician2, common.cmbinc2},
    };
    QList<ModelA4Declarant> declarants;
    for (const RoleSigner& signer : roleSigners(candidates, designerRole(), verifierRole(), memory))
        declarants.append({signer.slot, signer.first, signer.second});
    if (declarants.isEmpty())
        declarants.append(ModelA4Declarant{});
    return declarants;
}

// Keeps declarants with a real slot in the requested role and marks each with that role only, so a
// declarant flagged for both roles appears in both lists. When none remain, it returns one entry
// with slot 0, so callers can always take first().
QList<ModelA4Declarant> modelA4Signers(ModelA4Kind kind, const CommonData& common,
                                       const PracticeMemory& memory) {
    const bool designer = kind == ModelA4Kind::Designer;
    QList<ModelA4Declarant> signers;
    for (const ModelA4Declarant& declarant : modelA4Declarants(common, memory))
        if (declarant.slot > 0 && (designer ? declarant.designer : declarant.verifier))
            signers.append({declarant.slot, designer, !designer});
    if (signers.isEmpty())
        signers.append({0, designer, !designer});
    return signers;
}

// modelA4Signers adds a slot-0 entry only when it finds no one, so first().slot > 0 means at least
// one real signer. Designers come before verifiers. When neither kind has a signer, the model's
// own kind is printed once.
QList<ModelA4Kind> modelA4PrintedKinds(const ModelA4State& model, const CommonData& common,
                                       const PracticeMemory& memory) {
    QList<ModelA4Kind> kinds;
    for (ModelA4Kind kind : {ModelA4Kind::Designer, ModelA4Kind::Verifier})
        if (modelA4Signers(kind, common, memory).first().slot > 0)
            kinds << kind;
    if (kinds.isEmpty())
        kinds << model.kind();
    return kinds;
}

// Index ModelA4DrawingsPerColumn + 2 lands in column 1, row 2, at x 115 and y
// ModelA4DrawingListTop + 2 × ModelA4DrawingListStep. Every column after the first also uses x
// 115.
QPointF modelA4DrawingPlace(int index) {
    const int column = index / ModelA4DrawingsPerColumn;
    const int row = index % ModelA4DrawingsPerColumn;
    return {column == 0 ? 22.0 : 115.0, ModelA4DrawingListTop + row * ModelA4DrawingListStep};
}

// The tables are built once, on the first call. The page is clamped, so 0 or less gives page 1 and
// anything above ModelA4PageCount gives the last page.
const FormItems<ModelA4Sources>& modelA4Items(int page) {
    static const FormItems<S> pages[ModelA4PageCount] = {page1Items(), page2Items(), page3Items(),
                                                         page4Items()};
    return pages[std::clamp(page, 1, ModelA4PageCount) - 1];
}

// Each name is the stem plus the page number, so page 3 of the verifier's statement is
// ModA423.jpg.
QStringList modelA4PageImages(ModelA4Kind kind) {
    const QString stem =
        kind == ModelA4Kind::Verifier ? QStringLiteral("ModA42") : QStringLiteral("ModA41");
    QStringList images;
    for (int page = 1; page <= ModelA4PageCount; ++page)
        images << stem + QString::number(page) + QStringLiteral(".jpg");
    return images;
}

namespace {

// The statements of one kind in the job open on the sheet; the first page of
// the first goes on the page already open.
void printStatements(Sheet& sheet, ModelA4Kind kind, bool onOpenPage, const ModelA4State& model,
                     const CommonData& common, const PracticeMemory& memory) {
    // The sources are rebuilt for each signer, so declarant-bound items show that signer. Only
    // page 1 of the first signer uses the page already open; every other page starts a new page
    // with its image.
    const QStringList images = modelA4PageImages(kind);
    const QList<ModelA4Declarant> signers = modelA4Signers(kind, common, memory);
    for (qsizetype n = 0; n < signers.size(); ++n) {
        const S sources{model, common, memory, signers.at(n)};
        for (int page = 1; page <= ModelA4PageCount; ++page) {
            if (page == 1 && n == 0 && onOpenPage)
                sheet.pageImage(images.first());
            else
                sheet.nextPage(images.at(page - 1));
            drawItems(sheet, modelA4Items(page), sources);
        }
    }
}

} // namespace

// Prints one kind alone, in its own layout, starting on the open page.
void printModelA4Statements(Sheet& sheet, ModelA4Kind kind, const ModelA4State& model,
                            const CommonData& common, const PracticeMemory& memory) {
    sheet.beginLayout();
    printStatements(sheet, kind, true, model, common, memory);
    sheet.endLayout();
}

void printModelA4(Sheet& sheet, const ModelA4State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    // The first printed kind starts on the open page. The verifiers' statements then continue on
    // new pages within the same layout.
    sheet.beginLayout();
    bool first = true;
    for (ModelA4Kind kind : modelA4PrintedKinds(model, common, memory)) {
        printStatements(sheet, kind, first, model, common, memory);
        first = false;
    }
    sheet.endLayout();
}

QString modelA4Missing(const ModelA4State&, const CommonData& common,
                       const PracticeMemory& memory) {
    // The warning is given only when the declarant list is just the default placeholder, that is,
    // when no structural technician was found. The model state is not consulted.
    if (modelA4Declarants(common, memory) == QList<ModelA4Declarant>{ModelA4Declarant{}})
        return QStringLiteral(
            "Nessun tecnico strutturale indicato nella finestra dei dati "
            "comuni: l'asseverazione sarà stampata senza i dati del dichiarante.");
    return {};
}
