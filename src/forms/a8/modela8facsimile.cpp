/*
 * Draws the blank Model A8 pages with a FacsimileBuilder. Shared statement helpers draw each
 * page's header and footer. The layout's item tables from modelA8Items supply the labelled boxes,
 * and this file adds only the fixed captions, rules and signer text.
 */
#include "forms/a8/modela8facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a8/modela8layout.h"
#include "forms/shared/statementfacsimile.h"

#include <algorithm>

namespace {

Facsimile page1() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO A8",
                       "ASSEVERAZIONE DEI PROGETTISTI E DEL GEOLOGO PER LAVORI IN VARIANTE",
                       "LAVORI IN VARIANTE");
    // The items come from the same tables the print uses, so the captions drawn here line up with
    // the values printed over them.
    addItems(form, modelA8Items(1));
    form.texts({
        formLine(10, 140, "TIPO DI VARIANTE", 9, true),
        formLine(10, 161, "DESCRIZIONE DELLA VARIANTE", 9, true),
        formLine(10, 182, "ELABORATI SOSTITUITI", 9, true),
        formLine(10, 188,
                 "Gli elaborati seguenti sostituiscono i corrispondenti elaborati allegati ai "
                 "provvedimenti sopra indicati:"),
        formLine(10, 245,
                 "Ciascun tecnico rende la propria asseverazione nelle pagine seguenti, per la "
                 "parte di sua competenza."),
    });
    // Each rule sits two units above the heading it separates, as 138 above "TIPO DI VARIANTE" at
    // 140.
    form.rules({QLineF(10, 138, FormRightMargin, 138), QLineF(10, 159, FormRightMargin, 159),
                QLineF(10, 180, FormRightMargin, 180)});
    statementFooter(form, "Modello A8", 1, ModelA8PageCount);
    return form.finish();
}

Facsimile laterPage(int page) {
    FacsimileBuilder form(FormRightMargin);
    statementLaterPage(form, "MODELLO A8 - ASSEVERAZIONE PER LAVORI IN VARIANTE");
    addItems(form, modelA8Items(page));
    form.texts({formLine(10, 28,
                         "relativa ai lavori in variante indicati alla prima pagina della "
                         "presente asseverazione")});
    // Only the blocks for this page are drawn: page 2 gets the architectural and structural
    // designers at tops 40 and 130, and page 3 gets the geologist at 40.
    for (const ModelA8Block& block : modelA8Blocks()) {
        if (block.page != page)
            continue;
        const double top = block.top;
        // Every line of a block is placed by an offset from its heading. For top 130 the rule lies
        // at 128, the statement lines at 155 and 159.5, and the signature at 185.
        form.rule(QLineF(10, top - 2, FormRightMargin, top - 2));
        form.texts({
            formLine(10, top, block.heading, 9, true),
            formLine(10, top + 20,
                     "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                     "445/2000 in caso di dichiarazioni mendaci, ASSEVERA"),
            formLine(10, top + 25, block.statement),
            formLine(10, top + 29.5, block.statement2),
            formLine(10, top + 43, "Documento di riconoscimento, di cui si allega copia:"),
        });
        statementSignature(form, QPointF(125, top + 55), block.signature, "(timbro e firma)");
    }
    statementFooter(form, "Modello A8", page, ModelA8PageCount);
    return form.finish();
}

} // namespace

Facsimile modelA8Facsimile(int page) {
    // Pages out of range fall back to an end page: 0 or a negative page draws page 1, and 7 draws
    // page 3.
    return page <= 1 ? page1() : laterPage(std::min(page, ModelA8PageCount));
}
