/*
 * Lays out the data printed on the two pages of Model A6. Each page is a table of items built by
 * joining shared blocks (office heading, site, signer, register rows, identity document, date)
 * with text and cross items of its own. Every item reads ModelA6Sources through small source and
 * condition helpers. Both tables are built once and kept in statics. printModelA6 bundles its
 * three inputs into sources and draws page 1, then page 2, then ends the layout.
 */
#include "forms/a6/modela6layout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/shared/registerrows.h"

namespace {

using S = ModelA6Sources;
using Source = FormItem<S>::Source;
using Condition = FormItem<S>::Condition;

// Every block keyed on the director looks up the WorksDirector technician slot; the sources passed
// in are ignored.
int director(const S&) {
    return TechnicianSlot::WorksDirector;
}

// Reads a named field of the first client in the practice memory; the field name is converted from
// Latin-1.
QString client(const S& s, const char* field) {
    return s.memory.field(ArchiveKind::Clients, ClientSlot::FirstClient,
                          QString::fromLatin1(field));
}

// Guards the client line, so nothing is printed there while the first client slot is empty.
bool clientChosen(const S& s) {
    return s.memory.slotFilled(ArchiveKind::Clients, ClientSlot::FirstClient);
}

// Both helpers return lambdas that capture a member pointer. For example,
// chosen(&ModelA6State::Option3) crosses its box exactly when Option3 is true.
Condition chosen(bool ModelA6State::*option) {
    return [option](const S& s) { return s.model.*option; };
}

Source modelText(QString ModelA6State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

// Page 1 prints the client line only when a client is chosen. The acceptance date comes from
// txtdata. Option1/Option2 set the works state and Option3/Option4 set what is declared feasible.
FormItems<S> page1Items() {
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        // The works director, when one was chosen.
        signerBlock<S>(director),
        professionalRegisterRows<S>(director),
        {
            // The client who gave the assignment.
            textItem<S>(
                75, 155, "incaricato dal Committente",
                [](const S& s) { return clientName(client(s, "cognome"), client(s, "nome")); },
                clientChosen),

            // The acceptance and the state of the works at that date.
            textItem<S>(40, 176, "in data", modelText(&ModelA6State::txtdata)),
            crossItem<S>(16, 202, "già iniziati", chosen(&ModelA6State::Option1)),
            crossItem<S>(76, 202, "non ancora iniziati", chosen(&ModelA6State::Option2)),

            // What the director declares feasible.
            crossItem<S>(16, 220, "i lavori progettati", chosen(&ModelA6State::Option3)),
            crossItem<S>(16, 227,
                         "i lavori che restano da eseguire, avendo preso atto delle opere "
                         "effettivamente realizzate",
                         chosen(&ModelA6State::Option4)),
        },
    });
}

// The takeover cross depends on takesOverFromEarlierDirector, but the five number items carry no
// condition of their own.
FormItems<S> page2Items() {
    return joined<S>({
        {
            // The director again, so that the two sheets belong together.
            textItem<S>(47, 27, "Il/La sottoscritto/a", technicianName<S>(director),
                        technicianNamed<S>(director)),

            // A director taking over from an earlier one names the seismic
            // authorisations the works hold so far.
            crossItem<S>(16, 50,
                         "subentra ad un precedente Direttore dei Lavori, per i lavori "
                         "autorizzati con i seguenti provvedimenti sismici:",
                         [](const S& s) { return takesOverFromEarlierDirector(s.model); }),
            textItem<S>(90, 55, "provvedimento sismico originario n.",
                        modelText(&ModelA6State::txtnorigine)),
            textItem<S>(90, 61, "provvedimenti in variante/integrazione n.",
                        modelText(&ModelA6State::txtnprec1)),
            textItem<S>(145, 61, "n.", modelText(&ModelA6State::txtnprec2)),
            textItem<S>(90, 67, "n.", modelText(&ModelA6State::txtnprec3)),
            textItem<S>(145, 67, "n.", modelText(&ModelA6State::txtnprec4)),
        },
        identityDocumentLine<S>(director, 117),
        {dateLine<S>(140)},
    });
}

// nextPage sits between the two tables, so page 2 items land on the second image; endLayout closes
// the two-page layout.
void drawModelA6(Sheet& sheet, const S& sources) {
    sheet.beginLayout(ModelA6Page1Image);
    drawItems(sheet, modelA6Items(1), sources);
    sheet.nextPage(ModelA6Page2Image);
    drawItems(sheet, modelA6Items(2), sources);
    sheet.endLayout();
}

} // namespace

// Both statics are built on the first call whichever page is asked for. Only 2 returns the second
// table; anything else returns the first.
const FormItems<ModelA6Sources>& modelA6Items(int page) {
    static const FormItems<S> first = page1Items();
    static const FormItems<S> second = page2Items();
    return page == 2 ? second : first;
}

// The sources only hold references, which stay valid because drawing finishes before this function
// returns.
void printModelA6(Sheet& sheet, const ModelA6State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    drawModelA6(sheet, {model, common, memory});
}
