/*
 * Draws the blank two-page Model A9 form as a facsimile. Each page opens a FacsimileBuilder,
 * places a title, the layout's own item table for that page, fixed Italian captions and horizontal
 * rules, adds the shared statement footer, and finish() returns the page. Because the items come
 * from modelA9Items, the printed data share the positions of these lines and boxes.
 * modelA9Facsimile picks page 2 only for the value 2, and any other number, such as 0 or 3, gives
 * page 1.
 */
#include "forms/a9/modela9facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a9/modela9layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

// Page 1 is the statement itself. Each rule sits 3 units above a section heading: 47 above the
// works at 50, 94 above the technician at 97, 157 above the category at 160, and 182 above
// ASSEVERA at 185.
Facsimile firstPage() {
    FacsimileBuilder form(FormRightMargin);
    form.title(QRectF(10, 20, 180, 16),
               {QStringLiteral("MODELLO A9"),
                QStringLiteral("ASSEVERAZIONE PER IL CALCOLO DEL CONTRIBUTO")});
    // The same table that printModelA9 draws from, so the boxes and crosses here are the ones the
    // data are printed into.
    addItems(form, modelA9Items(1));
    form.texts({
        formLine(10, 39,
                 "per l'esame della denuncia dei lavori ai fini dell'autorizzazione sismica "
                 "(L.R. Campania 7 gennaio 1983, n. 9 e s.m.i.)",
                 9),
        formLine(10, 50, "OGGETTO DEI LAVORI", 9, true),
        formLine(10, 97, "IL TECNICO ASSEVERANTE", 9, true),
        formLine(10, 136, "in qualità di:", 8.5),
        formLine(10, 160, "CATEGORIA DEI LAVORI", 9, true),
        formLine(91, 185, "ASSEVERA", 10, true),
        formLine(10, 192,
                 "consapevole delle responsabilità penali previste dall'art. 76 del "
                 "D.P.R. 28 dicembre 2000, n. 445 in caso di dichiarazioni mendaci,"),
        formLine(10, 197,
                 "che i lavori in oggetto rientrano nei codici identificativi indicati "
                 "alla pagina seguente e che il contributo dovuto"),
        formLine(10, 202,
                 "per l'esame della denuncia, calcolato secondo la tabella dei contributi, "
                 "è quello ivi riportato."),
    });
    form.rules({QLineF(10, 47, 190, 47), QLineF(10, 94, 190, 94), QLineF(10, 157, 190, 157),
                QLineF(10, 182, 190, 182)});
    // The footer gets the model name with page 1 and the page count 2.
    statementFooter(form, "Modello A9", 1, 2);
    return form.finish();
}

// Page 2 is the fee calculation. Its rules close the header at 28 and code A at 52. They also
// close code B at 80, after its classes at 75, and codes C to G at 125.5, after code G at 119 and
// before the totals at 131. The last rule at 180 falls under the payment note at 174.
Facsimile secondPage() {
    FacsimileBuilder form(FormRightMargin);
    form.title(QRectF(10, 10, 180, 10), {QStringLiteral("MODELLO A9 - CALCOLO DEL CONTRIBUTO")});
    addItems(form, modelA9Items(2));
    form.texts({
        formLine(10, 24, "CODICI IDENTIFICATIVI DEI LAVORI", 9, true),
        formLine(160, 24, "Contributo", 9, true),
        formLine(10, 31, "Codice A - Nuove costruzioni - Varianti con incremento di volume", 9,
                 true),
        formLine(10, 55,
                 "Codice B - Adeguamento sismico, miglioramento sismico, sopraelevazioni, "
                 "ampliamenti con opere strutturalmente",
                 9, true),
        formLine(10, 59, "connesse all'esistente", 9, true),
        formLine(10, 174,
                 "Il contributo è versato con le modalità stabilite dalla Regione Campania."),
    });
    form.rules({QLineF(10, 28, 190, 28), QLineF(10, 52, 190, 52), QLineF(10, 80, 190, 80),
                QLineF(10, 125.5, 190, 125.5), QLineF(10, 180, 190, 180)});
    // The signature leaves room for the stamp between the role and the line.
    statementSignature(form, {QPointF(140, 184), QLineF(125, 215, 190, 215), QPointF(146, 217)},
                       "Il tecnico asseverante", "(timbro e firma)");
    statementFooter(form, "Modello A9", 2, 2);
    return form.finish();
}

} // namespace

Facsimile modelA9Facsimile(int page) {
    return page == 2 ? secondPage() : firstPage();
}
