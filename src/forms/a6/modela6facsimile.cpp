/*
 * Draws the two pages of the blank Model A6 form for use when no scans are installed. Each page
 * starts a FacsimileBuilder with the form's right margin and places a title. It then adds the
 * captions and boxes of that page's layout items, so the printed data fall on the drawn boxes. The
 * fixed wording, horizontal rules and page footer come last, and finish hands back the page.
 */
#include "forms/a6/modela6facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a6/modela6layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

Facsimile page1() {
    FacsimileBuilder form(FormRightMargin);
    form.title(QRectF(10, 20, 180, 16),
               {QStringLiteral("MODELLO A6"),
                QStringLiteral("ACCETTAZIONE DELL'INCARICO DEL DIRETTORE DEI LAVORI")});
    // Page 1's drawing takes its boxes from modelA6Items(1), the same table printModelA6 prints
    // page 1 from.
    addItems(form, modelA6Items(1));
    form.texts({
        formLine(10, 41,
                 "allegata alla denuncia dei lavori per l'autorizzazione sismica "
                 "(L.R. Campania 7 gennaio 1983, n. 9 e s.m.i.)",
                 9),
        formLine(10, 47,
                 "Dichiarazione sostitutiva di atto di notorietà resa ai sensi degli "
                 "artt. 46 e 47 del D.P.R. 28 dicembre 2000, n. 445"),
        formLine(10, 62, "OGGETTO DEI LAVORI", 9, true),
        formLine(10, 116, "IL DIRETTORE DEI LAVORI", 9, true),
        formLine(10, 165, "ACCETTA", 9, true),
        formLine(10, 170.5,
                 "l'incarico di Direttore dei Lavori delle opere strutturali relative ai "
                 "lavori in oggetto, conferitogli dal Committente,"),
        formLine(10, 186,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, DICHIARA"),
        formLine(10, 192,
                 "che alla data di accettazione dell'incarico i lavori strutturali "
                 "risultano:"),
        formLine(10, 210, "di ritenere realizzabili:"),
    });
    // Each rule lies just above the heading that opens the next section: 59 above the heading at
    // 62, 114.5 above 116, 163 above 165, and 184 above 186.
    form.rules({
        QLineF(10, 59, 190, 59),
        QLineF(10, 114.5, 190, 114.5),
        QLineF(10, 163, 190, 163),
        QLineF(10, 184, 190, 184),
    });
    // The footer marks this as page 1 of 2 of Modello A6.
    statementFooter(form, "Modello A6", 1, 2);
    return form.finish();
}

Facsimile page2() {
    FacsimileBuilder form(FormRightMargin);
    form.title(
        QRectF(10, 10, 180, 10),
        {QStringLiteral("MODELLO A6 - ACCETTAZIONE DELL'INCARICO DEL DIRETTORE DEI LAVORI")});
    // Page 2 takes its boxes from modelA6Items(2), so the director's name, the authorisation
    // numbers, the identity document and the date match the printout.
    addItems(form, modelA6Items(2));
    form.texts({
        formLine(10, 33,
                 "Direttore dei Lavori delle opere in oggetto, come dalla prima pagina "
                 "della presente accettazione,"),
        formLine(10, 40, "CASO DI DIRETTORE DEI LAVORI SUBENTRANTE", 9, true),
        formLine(10, 77, "SI IMPEGNA", 9, true),
        formLine(10, 83,
                 "a dirigere i lavori strutturali in conformità al progetto depositato e "
                 "alle prescrizioni dell'autorizzazione sismica;"),
        formLine(10, 87.5,
                 "a comunicare al Settore Provinciale del Genio Civile ogni variazione "
                 "che intervenga nel corso dei lavori, nonché la sospensione,"),
        formLine(10, 92,
                 "la ripresa e l'ultimazione dei lavori e l'eventuale rinuncia "
                 "all'incarico;"),
        formLine(10, 96.5,
                 "a redigere, a strutture ultimate, la relazione prevista dalla normativa "
                 "vigente per le costruzioni in zona sismica."),
        formLine(10, 109, "Documento di riconoscimento del sottoscritto, di cui si allega copia:"),
    });
    form.rules({
        QLineF(10, 38, 190, 38),
        QLineF(10, 75, 190, 75),
        QLineF(10, 106, 190, 106),
    });
    // The director signs from a single point at (135, 133). The client's signature is given three
    // placements: a text point, a line from (15, 180) to (80, 180), and a caption point.
    statementSignature(form, QPointF(135, 133), "Il Direttore dei Lavori", "(timbro e firma)");
    statementSignature(form, {QPointF(20, 165), QLineF(15, 180, 80, 180), QPointF(33, 182)},
                       "Il Committente, per presa d'atto", "(firma)");
    // The footer marks this as page 2 of 2.
    statementFooter(form, "Modello A6", 2, 2);
    return form.finish();
}

} // namespace

// Only 2 selects the second page; any other number, including 0 or 3, draws page 1.
Facsimile modelA6Facsimile(int page) {
    return page == 2 ? page2() : page1();
}
