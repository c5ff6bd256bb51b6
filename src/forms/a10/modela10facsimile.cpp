/*
 * Draws the two pages of the blank Model A10 form from program code. Each page builder lays down
 * the shared statement heading, the lines and boxes of that page's item table, the form's fixed
 * wording, horizontal rules and a numbered footer. The boxes come from modelA10Items, the same
 * table printModelA10 fills, so printed data lands on the boxes drawn here. Each call rebuilds its
 * page from scratch, and nothing is kept between calls.
 */
#include "forms/a10/modela10facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a10/modela10layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

// Page 1 opens with the tester's statement heading and the minor-works subtitle. The rule drawn at
// 161 runs just above the declaration wording that starts at 164.
Facsimile page1() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO A10", "ASSEVERAZIONE DEL COLLAUDATORE - LAVORI MINORI",
                       "IL COLLAUDATORE",
                       "allegata all'istanza per lavori minori (art. 12, commi 3 e 4, del "
                       "Regolamento regionale n. 4/2010)");
    addItems(form, modelA10Items(1));
    form.texts({
        formLine(10, 164,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci,"),
        formLine(10, 168.5, "ASSEVERA", 9, true),
        formLine(10, 173,
                 "che i lavori in oggetto rientrano nel seguente punto dell'elenco dei lavori "
                 "minori (D.D. n. 65 del 03/08/2010):"),
        formLine(10, 184, "che la costruzione appartiene alla classe d'uso"),
        formLine(10, 191, "che le opere strutturali hanno le seguenti dimensioni:"),
    });
    form.rules({QLineF(10, 161, FormRightMargin, 161)});
    // Numbered 1 of 2, matching the two sheets that printModelA10 produces.
    statementFooter(form, "Modello A10", 1, 2);
    return form.finish();
}

Facsimile page2() {
    FacsimileBuilder form(FormRightMargin);
    statementLaterPage(form, "MODELLO A10 - ASSEVERAZIONE DEL COLLAUDATORE - LAVORI MINORI");
    addItems(form, modelA10Items(2));
    form.texts({
        formLine(10, 33,
                 "collaudatore delle opere in oggetto, come dalla prima pagina della presente "
                 "asseverazione,"),
        formLine(10, 39, "ASSEVERA ALTRESÌ", 9, true),
        formLine(10, 74, "ESPRIME", 9, true),
        formLine(10, 80,
                 "parere di ESITO POSITIVO PREVENTIVO del collaudo delle opere strutturali in "
                 "oggetto, da confermare con il"),
        formLine(10, 84.5,
                 "certificato di collaudo che redigerà a strutture ultimate secondo la normativa "
                 "vigente."),
        formLine(10, 105, "Documento di riconoscimento del sottoscritto, di cui si allega copia:"),
    });
    form.rules({QLineF(10, 71, FormRightMargin, 71), QLineF(10, 101, FormRightMargin, 101)});
    // Only page 2 carries the tester's signature block; page 1 has none.
    statementSignature(form, QPointF(135, 140), "Il Collaudatore", "(timbro e firma)");
    statementFooter(form, "Modello A10", 2, 2);
    return form.finish();
}

} // namespace

// Any page number other than 2, such as 0 or 3, yields page 1.
Facsimile modelA10Facsimile(int page) {
    return page == 2 ? page2() : page1();
}
