/*
 * Holds the Model A8 print layout as data: per-page tables of FormItems that read from a
 * ModelA8Sources bundle of form state, common data and practice memory. The tables are built once
 * and shared by printModelA8 and the facsimile, so each position is set in one place. The signer
 * blocks and the drawing grid come from small helpers that the facsimile also reads.
 */
#include "forms/a8/modela8layout.h"

#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"

#include <algorithm>

namespace {

using S = ModelA8Sources;
using Source = FormItem<S>::Source;
using Condition = FormItem<S>::Condition;

// Returns a source that reads one text member of the form state through a member pointer, so a
// table row names its field without a lambda of its own.
Source modelText(QString ModelA8State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

Condition ticked(bool ModelA8State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

// The signer's name, register and identity document, and the cross of the
// statement that the parts left unchanged remain valid.
FormItems<S> blockItems(const ModelA8Block& block, bool ModelA8State::*confirmed) {
    // The slot number is captured by value; the source ignores its argument and always yields this
    // block's slot.
    const SignerSlot<S> slot = [number = block.slot](const S&) { return number; };
    // field captures slot by reference and is only called inside this function, while slot is
    // alive.
    const auto field = [&slot](const char* name) { return technicianField<S>(slot, name); };
    const double top = block.top;
    // The name, order, province and register number print only when whenAll finds a technician
    // named in the slot. The cross and the identity line are added in every case.
    return joined<S>({
        whenAll<S>(technicianNamed<S>(slot),
                   {
                       textItem<S>(47, top + 7, "Il/La sottoscritto/a", technicianName<S>(slot)),
                       textItem<S>(62, top + 13, "iscritto all'Albo dei/degli", field("ordine")),
                       // A geologist's order is regional: the field names its region.
                       textItem<S>(112, top + 13,
                                   block.slot == TechnicianSlot::Geologist ? "della regione"
                                                                           : "della provincia di",
                                   field("provincia")),
                       textItem<S>(170, top + 13, "n.", field("niscr")),
                   }),
        {crossItem<S>(16, top + 38,
                      "che le parti del progetto non modificate dalla variante restano valide ed "
                      "efficaci",
                      ticked(confirmed))},
        identityDocumentLine<S>(slot, top + 48),
    });
}

FormItems<S> page1Items() {
    FormItems<S> items = joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        {
            // The authorisation the variant changes, and the variants before it.
            textItem<S>(70, 121, "provvedimento sismico originario n.",
                        modelText(&ModelA8State::txtnorigine)),
            textItem<S>(140, 121, "del", modelText(&ModelA8State::txtdorig)),
            textItem<S>(75, 127, "provvedimenti in variante/integrazione n.",
                        modelText(&ModelA8State::txtnprec1)),
            textItem<S>(140, 127, "n.", modelText(&ModelA8State::txtnprec2)),
            textItem<S>(75, 133, "n.", modelText(&ModelA8State::txtnprec3)),
            textItem<S>(140, 133, "n.", modelText(&ModelA8State::txtnprec4)),

            // The kind of variant.
            crossItem<S>(16, 149, "variante non sostanziale", ticked(&ModelA8State::Option1)),
            crossItem<S>(76, 149, "variante sostanziale", ticked(&ModelA8State::Option2)),
            crossItem<S>(16, 155, "senza aumento di volume", ticked(&ModelA8State::Option3)),
            crossItem<S>(76, 155, "con aumento di volume", ticked(&ModelA8State::Option4)),

            // What changes.
            textItem<S>(16, 167, "", modelText(&ModelA8State::txtdescr1)),
            textItem<S>(16, 173, "", modelText(&ModelA8State::txtdescr2)),
        },
    });
    // The drawing boxes are appended after the fixed items. Each prints its entry of txttav and
    // carries a label from "1." to "12.", counting from one.
    for (int i = 0; i < ModelA8DrawingCount; ++i) {
        const QPointF at = modelA8DrawingPlace(i);
        FormItem<S> drawing = textItem<S>(
            at.x(), at.y(), "", [i](const S& s) { return s.model.txttav[std::size_t(i)]; });
        drawing.formLabel = QStringLiteral("%1.").arg(i + 1);
        items.append(drawing);
    }
    return items;
}

FormItems<S> laterPageItems(int page) {
    // confirmed is indexed by the block's position in modelA8Blocks. The block order there must
    // stay architectural, structural, geologist to match Check1 to Check3.
    bool ModelA8State::*const confirmed[] = {&ModelA8State::Check1, &ModelA8State::Check2,
                                             &ModelA8State::Check3};
    FormItems<S> items;
    for (qsizetype n = 0; n < modelA8Blocks().size(); ++n)
        if (modelA8Blocks().at(n).page == page)
            items += blockItems(modelA8Blocks().at(n), confirmed[n]);
    // The date line prints only on the last page, below the geologist's block.
    if (page == ModelA8PageCount)
        items.append(dateLine<S>(140));
    return items;
}

} // namespace

const QList<ModelA8Block>& modelA8Blocks() {
    static const QList<ModelA8Block> blocks{
        {2, 40, TechnicianSlot::ArchitecturalDesigner, "IL PROGETTISTA ARCHITETTONICO",
         "che il progetto architettonico in variante è conforme agli strumenti urbanistici ed "
         "edilizi vigenti",
         "e al titolo abilitativo, ed è coerente con il progetto strutturale in variante;",
         "Il Progettista architettonico"},
        {2, 130, TechnicianSlot::StructuralDesigner, "IL PROGETTISTA STRUTTURALE",
         "che il progetto strutturale in variante è conforme alle norme tecniche per le "
         "costruzioni in zona sismica",
         "ed è coerente con il progetto architettonico in variante e con la relazione geologica;",
         "Il Progettista strutturale"},
        {3, 40, TechnicianSlot::Geologist, "IL GEOLOGO",
         "che la relazione geologica allegata alla denuncia originaria resta valida per le opere "
         "in variante,",
         "ovvero che è stata aggiornata in relazione alle modifiche introdotte;", "Il Geologo"},
    };
    return blocks;
}

QPointF modelA8DrawingPlace(int index) {
    // Six lines make a column: index 7 gives column 1, row 1, so the point is (115, 208). Every
    // index from 6 on uses the second column's x.
    const int column = index / ModelA8DrawingsPerColumn;
    const int row = index % ModelA8DrawingsPerColumn;
    return {column == 0 ? 22.0 : 115.0, 202.0 + row * 6.0};
}

const FormItems<ModelA8Sources>& modelA8Items(int page) {
    // The three tables are built on the first call and reused. The clamp maps page 0 to page 1 and
    // page 5 to page 3.
    static const FormItems<S> pages[ModelA8PageCount] = {page1Items(), laterPageItems(2),
                                                         laterPageItems(3)};
    return pages[std::clamp(page, 1, ModelA8PageCount) - 1];
}

void printModelA8(Sheet& sheet, const ModelA8State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    const S sources{model, common, memory};
    const QString images[] = {ModelA8Page1Image, ModelA8Page2Image, ModelA8Page3Image};
    // The first image opens the layout and each later image starts a new page, so images[page - 1]
    // matches the items drawn after it.
    sheet.beginLayout(images[0]);
    for (int page = 1; page <= ModelA8PageCount; ++page) {
        if (page > 1)
            sheet.nextPage(images[page - 1]);
        drawItems(sheet, modelA8Items(page), sources);
    }
    sheet.endLayout();
}
