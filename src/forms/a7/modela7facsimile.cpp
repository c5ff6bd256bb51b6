/*
 * Draws the two blank pages of Model A7 for when no scanned images are installed. Each page starts
 * from the shared statement heading, adds the boxes and captions of the same item tables the print
 * uses, then the fixed declaration texts, the horizontal rules and the page footer. Because the
 * item tables are shared, the drawn boxes fall where printModelA7 puts the values.
 */
#include "forms/a7/modela7facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a7/modela7layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

Facsimile page1() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO A7", "ACCETTAZIONE DELL'INCARICO DI COLLAUDATORE",
                       "IL COLLAUDATORE");
    addItems(form, modelA7Items(1));
    form.texts({
        formLine(10, 182,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, DICHIARA"),
        formLine(10, 188,
                 "di accettare l'incarico di collaudatore delle opere strutturali dei lavori in "
                 "oggetto (art. 67 del D.P.R. 6 giugno 2001, n. 380)"),
        formLine(10, 218, "NOMINA DEL COLLAUDATORE", 9, true),
    });
    // The rules at 179 and 216 frame the declaration block. The second one sits just above the
    // "NOMINA DEL COLLAUDATORE" heading at 218.
    form.rules({QLineF(10, 179, FormRightMargin, 179), QLineF(10, 216, FormRightMargin, 216)});
    statementFooter(form, "Modello A7", 1, ModelA7PageCount);
    return form.finish();
}

Facsimile page2() {
    FacsimileBuilder form(FormRightMargin);
    statementLaterPage(form, "MODELLO A7 - ACCETTAZIONE DELL'INCARICO DI COLLAUDATORE");
    addItems(form, modelA7Items(2));
    form.texts({
        formLine(10, 33,
                 "collaudatore delle opere strutturali dei lavori in oggetto, come dalla prima "
                 "pagina della presente dichiarazione,"),
        formLine(10, 40, "SI IMPEGNA", 9, true),
        formLine(10, 46,
                 "a seguire l'andamento dei lavori strutturali con le visite di collaudo in "
                 "corso d'opera che riterrà necessarie;"),
        formLine(10, 50.5,
                 "a redigere il certificato di collaudo entro sessanta giorni dalla "
                 "comunicazione di ultimazione delle opere strutturali"),
        formLine(10, 55,
                 "e a trasmetterlo al Settore Provinciale del Genio Civile (art. 67 del D.P.R. "
                 "6 giugno 2001, n. 380);"),
        formLine(10, 59.5,
                 "a comunicare al Settore Provinciale del Genio Civile l'eventuale rinuncia "
                 "all'incarico."),
        formLine(10, 85, "Documento di riconoscimento del sottoscritto, di cui si allega copia:"),
    });
    // The rule at 38 separates the opening line from "SI IMPEGNA", and the rule at 80 closes the
    // commitments above the identity document line at 85.
    form.rules({QLineF(10, 38, FormRightMargin, 38), QLineF(10, 80, FormRightMargin, 80)});
    // The signature sits at height 115, the same height as the date line that page 2 of the layout
    // prints.
    statementSignature(form, QPointF(125, 115), "Il Collaudatore", "(timbro e firma)");
    statementFooter(form, "Modello A7", 2, ModelA7PageCount);
    return form.finish();
}

} // namespace

// Any page other than 2, including 0 or 3, draws page 1.
Facsimile modelA7Facsimile(int page) {
    return page == 2 ? page2() : page1();
}
