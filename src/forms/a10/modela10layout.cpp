/*
 * Builds the printable item tables for the two pages of Model A10 and prints a filled form from
 * them. Each item pairs a position and a caption with a source or condition that reads
 * ModelA10Sources, so one table serves both the print and the drawn blank pages. Page 1 joins
 * shared blocks (office heading, site, signer and register rows) with this form's own texts,
 * use-class crosses and dimensions. Page 2 repeats the tester's name and carries the statement
 * crosses, the identity document and the date.
 */
#include "forms/a10/modela10layout.h"

#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"
#include "forms/shared/registerrows.h"

namespace {

using S = ModelA10Sources;
using Condition = FormItem<S>::Condition;
using Source = FormItem<S>::Source;

// Every technician-based block here is given this function, so all of them read the same tester
// slot.
int tester(const S&) {
    return TechnicianSlot::Tester;
}

// Captures a pointer to a bool member, so one lambda shape serves every option and every check
// box.
Condition chosen(bool ModelA10State::*option) {
    return [option](const S& s) { return s.model.*option; };
}

Source modelText(QString ModelA10State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

// A cross whose caption reads on a row of texts whose top is `top`.
constexpr double crossOnRow(double top) {
    // For example, crossOnRow(184) gives 187.1, so a use-class cross sits 3.1 below the top of the
    // row whose text starts at 184.
    return top + 3.1;
}

FormItems<S> page1Items() {
    FormItems<S> items = joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        signerBlock<S>(tester),
        professionalRegisterRows<S>(tester),
        {
            textItem<S>(45, 154, "iscritto all'Albo dal", modelText(&ModelA10State::txtdataiscr)),
            textItem<S>(32, 177, "voce n.", modelText(&ModelA10State::txtvoce)),
            textItem<S>(75, 177, "descrizione", modelText(&ModelA10State::txtdescrizione)),
        },
    });
    bool ModelA10State::*options[] = {&ModelA10State::Option1, &ModelA10State::Option2,
                                      &ModelA10State::Option3, &ModelA10State::Option4};
    const char* classes[] = {"I", "II", "III", "IV"};
    for (int i = 0; i < 4; ++i)
        items << crossItem<S>(95 + 15 * i, crossOnRow(184), classes[i], chosen(options[i]));
    items << textItem<S>(37, 197, "superficie [mq]", modelText(&ModelA10State::txtsuperficie))
          << textItem<S>(120, 197, "altezza massima [m]", modelText(&ModelA10State::txtaltezza))
          << textItem<S>(37, 203, "numero di piani", modelText(&ModelA10State::txtpiani))
          << textItem<S>(120, 203, "luce massima [m]", modelText(&ModelA10State::txtluce))
          << textItem<S>(37, 209, "volume [mc]", modelText(&ModelA10State::txtvolume));
    return items;
}

FormItems<S> page2Items() {
    return joined<S>({
        {
            // The tester again, so that the two sheets belong together.
            textItem<S>(47, 27, "Il/La sottoscritto/a", technicianName<S>(tester),
                        technicianNamed<S>(tester)),
            crossItem<S>(16, crossOnRow(45),
                         "di aver esaminato il progetto delle opere strutturali allegato "
                         "all'istanza dei committenti;",
                         chosen(&ModelA10State::Check1)),
            crossItem<S>(16, crossOnRow(51),
                         "che i lavori, per dimensioni strutturali e classe d'uso, rientrano "
                         "nell'elenco dei lavori minori;",
                         chosen(&ModelA10State::Check2)),
            crossItem<S>(16, crossOnRow(57),
                         "di non essere intervenuto nella progettazione, nella direzione e "
                         "nell'esecuzione delle opere;",
                         chosen(&ModelA10State::Check3)),
            crossItem<S>(16, crossOnRow(63),
                         "che i lavori non sono ancora iniziati (l'asseverazione non vale per "
                         "lavori in sanatoria);",
                         chosen(&ModelA10State::Check4)),
        },
        identityDocumentLine<S>(tester, 112),
        {dateLine<S>(124)},
    });
}

} // namespace

const FormItems<ModelA10Sources>& modelA10Items(int page) {
    // Each table is built once, on the first call, and kept for the rest of the run; callers get a
    // reference to the static table.
    static const FormItems<S> first = page1Items();
    static const FormItems<S> second = page2Items();
    // Any page other than 2 gets the page 1 table.
    return page == 2 ? second : first;
}

void printModelA10(Sheet& sheet, const ModelA10State& model, const CommonData& common,
                   const PracticeMemory& memory) {
    // One sources value feeds both pages, so both pages read the same state.
    const S sources{model, common, memory};
    // beginLayout opens the first page before anything is drawn. nextPage then switches to the
    // second image, and endLayout closes the layout after both pages.
    sheet.beginLayout(ModelA10Page1Image);
    drawItems(sheet, modelA10Items(1), sources);
    sheet.nextPage(ModelA10Page2Image);
    drawItems(sheet, modelA10Items(2), sources);
    sheet.endLayout();
}
