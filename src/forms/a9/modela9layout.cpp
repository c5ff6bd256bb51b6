#include "forms/a9/modela9layout.h"

#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"

namespace {

using S = ModelA9Sources;
using Source = FormItem<S>::Source;
using Condition = FormItem<S>::Condition;

int signer(const S& s) {
    return modelA9SignerSlot(s.model);
}

// Sources of the items: a field of who signs, of the model window.
Source signerField(const char* field) {
    return technicianField<S>(signer, field);
}

Source modelField(QString ModelA9State::*field) {
    return [field](const S& s) { return s.model.*field; };
}

Source amount(std::size_t i) {
    return [i](const S& s) { return s.model.txtcontr[i]; };
}

Condition chosen(bool ModelA9State::*option) {
    return [option](const S& s) { return s.model.*option; };
}

// Page 1 sets the site and the signer higher up than the other statements
// do, and spaces their rows differently.
constexpr SiteRows SiteRowsA9{58, 63, 68, {75, 79}, {84, 88}, 78, 87};
constexpr PersonRows SignerRowsA9{104, 109, 114, 119, 124};

// On page 2 the amounts stand in one column, each level with the caption of
// its code's box, a little above the box's anchor.
constexpr double AmountX = 165;
constexpr double AmountAboveAnchor = 3.5;

FormItem<S> amountBeside(double anchorY, const char* label, std::size_t i) {
    return textItem<S>(AmountX, anchorY - AmountAboveAnchor, label, amount(i));
}

// ---- Page 1: office, works, who signs, category ------------------------------
FormItems<S> page1Items() {
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(SiteRowsA9),
        // Who signs, when the chosen role's slot holds someone.
        signerBlock<S>(signer, SignerRowsA9),
        whenAll<S>(technicianNamed<S>(signer),
                   {
                       textItem<S>(62, 130, "iscritto all'Albo dei/degli", signerField("ordine")),
                       textItem<S>(112, 130, "della provincia di", signerField("provincia")),
                       textItem<S>(170, 130, "al n.", signerField("niscr")),
                   }),
        {
            // In which role the technician signs.
            crossItem<S>(16, 144, "Progettista architettonico", chosen(&ModelA9State::Option15)),
            crossItem<S>(96, 144, "Progettista strutturale", chosen(&ModelA9State::Option16)),
            crossItem<S>(16, 151, "Rilevatore architettonico", chosen(&ModelA9State::Option17)),
            crossItem<S>(96, 151, "Verificatore strutturale", chosen(&ModelA9State::Option18)),

            // The category of the works.
            crossItem<S>(16, 168, "Lavori quantificabili in volumetria",
                         chosen(&ModelA9State::Option1)),
            crossItem<S>(96, 168, "Lavori non quantificabili per volumetria",
                         chosen(&ModelA9State::Option2)),
            crossItem<S>(16, 175, "Varianti senza incremento di volumetria",
                         chosen(&ModelA9State::Option3)),
            crossItem<S>(96, 175, "Altro", chosen(&ModelA9State::Option4)),
        },
    });
}

// ---- Page 2: the codes, the totals, the date ---------------------------------
FormItems<S> page2Items() {
    return {
        // Code A: volume, amount, class.
        textItem<S>(60, 38, "Volume strutturale [mc]", modelField(&ModelA9State::txtvolume1)),
        textItem<S>(AmountX, 38, "€", amount(0)),
        crossItem<S>(16, 47, "A1 (V < 100 mc)", chosen(&ModelA9State::Option5)),
        crossItem<S>(56, 47, "A2 (100 ≤ V < 1000 mc)", chosen(&ModelA9State::Option6)),
        crossItem<S>(101, 47, "A3 (1000 ≤ V ≤ 5000 mc)", chosen(&ModelA9State::Option7)),
        crossItem<S>(146, 47, "A4 (V > 5000 mc)", chosen(&ModelA9State::Option8)),
        // Code B: the same.
        textItem<S>(60, 66, "Volume strutturale [mc]", modelField(&ModelA9State::txtvolume2)),
        textItem<S>(AmountX, 66, "€", amount(1)),
        crossItem<S>(16, 75, "B1 (V < 100 mc)", chosen(&ModelA9State::Option9)),
        crossItem<S>(56, 75, "B2 (100 ≤ V < 1000 mc)", chosen(&ModelA9State::Option10)),
        crossItem<S>(101, 75, "B3 (1000 ≤ V ≤ 5000 mc)", chosen(&ModelA9State::Option11)),
        crossItem<S>(146, 75, "B4 (V > 5000 mc)", chosen(&ModelA9State::Option12)),
        // Codes C to G: the tick and the amount; code F, which the window has no
        // tick for, is crossed when it has an amount.
        crossItem<S>(16, 87,
                     "Codice C - Riparazione o intervento locale, altri lavori minori "
                     "quantificabili per volumetria",
                     chosen(&ModelA9State::Check1)),
        amountBeside(87, "€", 2),
        crossItem<S>(16, 95,
                     "Codice D - Riparazione o intervento locale, altri lavori minori non "
                     "quantificabili per volumetria",
                     chosen(&ModelA9State::Check2)),
        amountBeside(95, "€", 3),
        crossItem<S>(16, 103, "Codice E - Lavori non quantificabili come minori",
                     chosen(&ModelA9State::Check3)),
        amountBeside(103, "€", 4),
        crossItem<S>(16, 111, "Codice F - Varianti sostanziali senza incremento di volumetria",
                     [](const S& s) { return !s.model.txtcontr[5].trimmed().isEmpty(); }),
        amountBeside(111, "(50% del contributo versato con l'originaria denuncia)  €", 5),
        crossItem<S>(16, 119, "Codice G - Altro", chosen(&ModelA9State::Check4)),
        amountBeside(119, "€", 6),

        // The totals and the doubling.
        textItem<S>(AmountX, 131, "Somma dei contributi dei codici identificativi  €",
                    modelField(&ModelA9State::txttot1)),
        crossItem<S>(16, 142, "L'importo va raddoppiato perché i lavori sono in sanatoria",
                     chosen(&ModelA9State::Option13)),
        crossItem<S>(16, 149, "L'importo non va raddoppiato", chosen(&ModelA9State::Option14)),
        textItem<S>(AmountX, 155,
                    "Importo totale del contributo (compreso l'eventuale raddoppio)  €",
                    modelField(&ModelA9State::txttot2)),
        crossItem<S>(16, 168, "Si allega il calcolo delle volumetrie",
                     chosen(&ModelA9State::Check5)),

        // The date of the work, when the common data ask for it, and who signs.
        dateLine<S>(190),
        // The signer's name over the signature: a long one takes two lines.
        withSecondLine(
            textItem<S>(125, 196, "", technicianName<S>(signer), technicianNamed<S>(signer)), 4),
    };
}

void drawModelA9(Sheet& sheet, const ModelA9Sources& sources) {
    sheet.beginLayout(ModelA9PageImages.at(0));
    for (int page = 1; page <= ModelA9PageImages.size(); ++page) {
        if (page > 1)
            sheet.nextPage(ModelA9PageImages.at(page - 1));
        drawItems(sheet, modelA9Items(page), sources);
    }
    sheet.endLayout();
}

} // namespace

const FormItems<ModelA9Sources>& modelA9Items(int page) {
    static const FormItems<S> first = page1Items();
    static const FormItems<S> second = page2Items();
    return page == 2 ? second : first;
}

int modelA9SignerSlot(const ModelA9State& model) {
    if (model.Option15)
        return TechnicianSlot::ArchitecturalDesigner;
    if (model.Option16)
        return TechnicianSlot::StructuralDesigner;
    if (model.Option17)
        return TechnicianSlot::ArchitecturalSurveyor;
    if (model.Option18)
        return TechnicianSlot::StructuralChecker;
    return 0;
}

void printModelA9(Sheet& sheet, const ModelA9State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    drawModelA9(sheet, {model, common, memory});
}
