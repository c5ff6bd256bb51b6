/*
 * Draws the blank pages of Models B9 and B10 for the built-in facsimile. Each page function starts
 * a FacsimileBuilder, adds the shared statement heading (or the later-page heading), draws the
 * same item table that printing uses, adds the fixed declaration wording at set heights, then
 * rules and footer, and ends with finish(). Because the item tables come from modelb9b10layout,
 * the printed data land on these lines. modelB9B10Facsimile() picks the page by number.
 */
#include "forms/b9b10/modelb9b10facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/b9b10/modelb9b10layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

// Subtitle shared by the first page of B9 and the page of B10, both passed to
// statementFirstPage().
constexpr const char* MadeUnder =
    "allegata alla denuncia dei lavori (L.R. Campania 7 gennaio 1983, n. 9 e s.m.i.) - "
    "opere geotecniche";

Facsimile clientsPage() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO B9", "DICHIARAZIONE DEL COMMITTENTE - OPERE GEOTECNICHE",
                       "I SOTTOSCRITTI COMMITTENTI", MadeUnder);
    addItems(form, modelB9B10Items(1));
    form.texts({
        formLine(10, 160,
                 "consapevoli delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, DICHIARANO"),
        formLine(10, 166, "che i lavori comprendono le seguenti opere geotecniche:"),
        formLine(10, 185,
                 "che le prove geotecniche sono state eseguite e certificate, ai sensi dell'art. "
                 "59 del D.P.R. 380/2001, dal laboratorio:"),
        formLine(10, 210, "che al progetto sono allegate le seguenti relazioni geotecniche:"),
    });
    // Rule at 157.5, just above the declaration sentence at 160 and below the client rows, whose
    // last row sits at 121 + 6 × 5 = 151 in the layout.
    form.rules({QLineF(10, 157.5, FormRightMargin, 157.5)});
    statementFooter(form, "Modello B9", 1, 2);
    return form.finish();
}

Facsimile clientsSignaturePage() {
    FacsimileBuilder form(FormRightMargin);
    statementLaterPage(form, "MODELLO B9 - DICHIARAZIONE DEL COMMITTENTE - OPERE GEOTECNICHE");
    addItems(form, modelB9B10Items(2));
    form.texts({
        formLine(10, 27, "I SOTTOSCRITTI COMMITTENTI SI IMPEGNANO", 9, true),
        formLine(10, 33,
                 "a tenere in cantiere, a disposizione degli organi di controllo, copia dei "
                 "certificati delle prove geotecniche;"),
        formLine(10, 37.5,
                 "a comunicare al Settore Provinciale del Genio Civile ogni variazione delle "
                 "opere geotecniche."),
        formLine(10, 45,
                 "Si allega copia del documento di riconoscimento in corso di validità di "
                 "ciascun sottoscrittore."),
        formLine(10, 72, "I COMMITTENTI", 9, true),
    });
    // One signature row per client, 11 apart from 80, the same heights as the names in the
    // layout's second page. For the last row, n = 6 gives y = 146: the caption "firma" at 147 and
    // the line at 150.5, from 118 to the right margin.
    for (int n = 0; n < ModelB9ClientRows; ++n) {
        const double y = 80 + n * 11;
        form.text(QPointF(108, y + 1), QStringLiteral("firma"), FormCaptionSize, false);
        form.rule(QLineF(118, y + 4.5, FormRightMargin, y + 4.5));
    }
    // The footer numbers this page 2 of 2 of B9, while B10 below is 1 of 1.
    statementFooter(form, "Modello B9", 2, 2);
    return form.finish();
}

Facsimile designerPage() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO B10", "DICHIARAZIONE DEL PROGETTISTA - OPERE GEOTECNICHE",
                       "IL PROGETTISTA", MadeUnder);
    addItems(form, modelB9B10Items(3));
    form.texts({
        formLine(10, 159,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, ASSEVERA"),
        formLine(10, 165, "che il progetto comprende le seguenti opere geotecniche:"),
        formLine(10, 183,
                 "che le verifiche geotecniche si fondano sulle prove certificate dal "
                 "laboratorio autorizzato (art. 59 D.P.R. 380/2001):"),
        formLine(10, 201, "che le relazioni geotecniche allegate al progetto sono:"),
        formLine(10, 222,
                 "che il progetto delle opere geotecniche è conforme alle norme tecniche per le "
                 "costruzioni vigenti."),
        formLine(10, 229, "Documento di riconoscimento del sottoscritto, di cui si allega copia:"),
    });
    // Two rules: one above the declaration at 159, one between the report rows (206 to 216 in the
    // layout) and the conformity sentence at 222.
    form.rules({QLineF(10, 156, FormRightMargin, 156), QLineF(10, 226.5, FormRightMargin, 226.5)});
    statementSignature(form, QPointF(135, 249), "Il Progettista", "(timbro e firma)");
    statementFooter(form, "Modello B10", 1, 1);
    return form.finish();
}

} // namespace

// Page 2 gives the clients' signature page and page 3 the designer's page. Page 1 and any other
// number, such as 0 or 4, give the first page of B9, the same fallback that modelB9B10Items()
// uses.
Facsimile modelB9B10Facsimile(int page) {
    switch (page) {
    case 2:
        return clientsSignaturePage();
    case 3:
        return designerPage();
    default:
        break;
    }
    return clientsPage();
}
