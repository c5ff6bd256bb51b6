#include "forms/a5/modela5layout.h"

#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"

namespace {

using S = ModelA5Sources;
using Source = FormItem<S>::Source;
using Condition = FormItem<S>::Condition;

int geologist(const S&) {
    return TechnicianSlot::Geologist;
}

// Sources of the items: a field of the geologist, of the model window.
Source geologistField(const char* field) {
    return technicianField<S>(geologist, field);
}

Source drawing(std::size_t i) {
    return [i](const S& s) { return s.model.cmbElab[i]; };
}

Condition optionChosen(bool ModelA5State::*option) {
    return [option](const S& s) { return s.model.*option; };
}

bool publicEmployee(const S& s) {
    return !s.model.txtPA.isEmpty();
}

bool memberOfOrder(const S& s) {
    return s.model.txtPA.isEmpty();
}

double drawingLine(int line) {
    return ModelA5DrawingListTop + line * ModelA5DrawingListStep;
}

FormItems<S> buildItems() {
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        // The geologist, when one was chosen.
        signerBlock<S>(geologist),
        {
            // The order every geologist belongs to.
            textItem<S>(100, 158,
                        "abilitato all'esercizio della professione e iscritto all'Ordine dei",
                        [](const S&) { return QStringLiteral("Geologi"); }),

            // Either employed by a public administration...
            crossItem<S>(16, 180, "in quanto dipendente della Pubblica Amministrazione",
                         publicEmployee),
            // A long name goes on to the row of the box, right of its caption.
            withSecondLine(textItem<S>(
                               130, 176, "denominazione", [](const S& s) { return s.model.txtPA; },
                               publicEmployee),
                           4),
            // ... or practising as a registered member of the order.
            crossItem<S>(16, 168, "iscritto all'Albo", memberOfOrder),
            textItem<S>(95, 165, "dell'Ordine dei", geologistField("ordine"), memberOfOrder),
            textItem<S>(168, 165, "sez.", geologistField("sez"), memberOfOrder),
            textItem<S>(180, 165, "sett.", geologistField("sett"), memberOfOrder),
            textItem<S>(22, 169, "n.", geologistField("niscr"), memberOfOrder),

            // The project documents, left column then right column.
            textItem<S>(20, drawingLine(1), "1.", drawing(0)),
            textItem<S>(20, drawingLine(2), "2.", drawing(1)),
            textItem<S>(115, drawingLine(1), "3.", drawing(2)),
            textItem<S>(115, drawingLine(2), "4.", drawing(3)),

            // The body of rules followed.
            crossItem<S>(16, 248, "D.M. 14 gennaio 2008", optionChosen(&ModelA5State::Option1)),
            crossItem<S>(81, 248, "D.M. 14 settembre 2005", optionChosen(&ModelA5State::Option2)),
            crossItem<S>(126, 248, "Norme previgenti al D.M. 14 settembre 2005",
                         optionChosen(&ModelA5State::Option3)),
        },
        // The date of issue stands further right than on the other statements.
        identityDocumentLine<S>(geologist, 261, 138),
        {dateLine<S>(273)},
    });
}

void drawModelA5(Sheet& sheet, const ModelA5Sources& sources) {
    sheet.beginLayout(ModelA5PageImage);
    drawItems(sheet, modelA5Items(), sources);
    sheet.endLayout();
}

} // namespace

const FormItems<ModelA5Sources>& modelA5Items() {
    static const FormItems<ModelA5Sources> items = buildItems();
    return items;
}

void printModelA5(Sheet& sheet, const ModelA5State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    drawModelA5(sheet, {model, common, memory});
}
