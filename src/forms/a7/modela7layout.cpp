/*
 * Lays out the printed Model A7. Two item tables, one per page, say where each value goes and when
 * it is printed. Values are read from a ModelA7Sources bundle: the window's state, the common
 * data, and the practice memory, which supplies the client and the technician in the tester slot.
 * printModelA7 draws these tables over the page images, and the facsimile draws them on its blank
 * pages.
 */
#include "forms/a7/modela7layout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/shared/professionblock.h"

namespace {

using S = ModelA7Sources;
using Source = FormItem<S>::Source;
using Condition = FormItem<S>::Condition;

int tester(const S&) {
    return TechnicianSlot::Tester;
}

// Turns a pointer to a text member into a source that reads that member from the model, so each
// item names its control directly.
Source modelText(QString ModelA7State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

// Same as modelText but for a bool member. It is used as the condition that decides whether an
// item is printed.
Condition ticked(bool ModelA7State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

// Reads one field of the first client in the clients archive. It is used for the surname and the
// name.
QString client(const S& s, const char* field) {
    return s.memory.field(ArchiveKind::Clients, ClientSlot::FirstClient,
                          QString::fromLatin1(field));
}

// Page 1 joins the office heading, the site and signer blocks and the profession block with the
// acceptance items. The note number and date carry the condition ticked(Option2), so text left in
// txtnota or txtdnota is not printed while Option1 is chosen.
FormItems<S> page1Items() {
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        signerBlock<S>(tester),
        professionBlock<S>(tester, modelText(&ModelA7State::txtPA), 148),
        {
            // Enrolled since, either way: the ten years run from this date.
            textItem<S>(52, 168, "iscritto all'Albo professionale dal",
                        modelText(&ModelA7State::txtiscr)),

            // The client who gave the assignment.
            textItem<S>(
                75, 173.5, "incaricato dal Committente",
                [](const S& s) { return clientName(client(s, "cognome"), client(s, "nome")); },
                [](const S& s) {
                    // The client's name is printed only when the first client slot is filled. An
                    // empty slot leaves the line blank instead of printing an empty name.
                    return s.memory.slotFilled(ArchiveKind::Clients, ClientSlot::FirstClient);
                }),

            // The acceptance and the tester's standing.
            textItem<S>(40, 194, "in data", modelText(&ModelA7State::txtdata)),
            crossItem<S>(16, 205,
                         "di essere iscritto all'Albo professionale da almeno dieci anni "
                         "(art. 67, comma 2, del D.P.R. 380/2001)",
                         ticked(&ModelA7State::Check1)),
            crossItem<S>(16, 211,
                         "di non essere intervenuto in alcun modo nella progettazione, nella "
                         "direzione e nell'esecuzione delle opere",
                         ticked(&ModelA7State::Check2)),

            // How the tester was chosen.
            crossItem<S>(16, 228, "di essere stato nominato dal committente",
                         ticked(&ModelA7State::Option1)),
            crossItem<S>(16, 235,
                         "di essere stato scelto dal committente, che è anche costruttore, nella "
                         "terna di nominativi proposta",
                         ticked(&ModelA7State::Option2)),
            textItem<S>(80, 238, "dall'Ordine/Collegio professionale con nota n.",
                        modelText(&ModelA7State::txtnota), ticked(&ModelA7State::Option2)),
            textItem<S>(130, 238, "del", modelText(&ModelA7State::txtdnota),
                        ticked(&ModelA7State::Option2)),
        },
    });
}

FormItems<S> page2Items() {
    return joined<S>({
        {textItem<S>(47, 27, "Il/La sottoscritto/a", technicianName<S>(tester),
                     technicianNamed<S>(tester))},
        identityDocumentLine<S>(tester, 93),
        {dateLine<S>(115)},
    });
}

} // namespace

// Both tables are built once, on the first call, and reused afterwards. Any page other than 2 gets
// page 1's table.
const FormItems<ModelA7Sources>& modelA7Items(int page) {
    static const FormItems<S> first = page1Items();
    static const FormItems<S> second = page2Items();
    return page == 2 ? second : first;
}

void printModelA7(Sheet& sheet, const ModelA7State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    // The sources hold references to the caller's objects, so they are valid only for this call.
    // Pages are drawn in order: begin on the page 1 image, draw its items, move to the page 2
    // image, draw its items, then end the layout.
    const S sources{model, common, memory};
    sheet.beginLayout(ModelA7Page1Image);
    drawItems(sheet, modelA7Items(1), sources);
    sheet.nextPage(ModelA7Page2Image);
    drawItems(sheet, modelA7Items(2), sources);
    sheet.endLayout();
}
