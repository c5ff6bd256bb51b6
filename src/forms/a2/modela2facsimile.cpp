/*
 * Draws the two pages of the blank Model A2 form from code. Each page starts from the shared
 * statement heading and adds the boxes of the matching modelA2Items table. It then adds the fixed
 * declaration wording, horizontal rules and a page footer. Page 2 also carries two signature
 * blocks: the constructor's, and the works director's acknowledgement.
 */
#include "forms/a2/modela2facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a2/modela2layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

Facsimile page1() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO A2", "DICHIARAZIONE DEL COSTRUTTORE", "IL COSTRUTTORE");
    addItems(form, modelA2Items(1));
    // The fixed wording sits between item rows: the works item prints at 166, and the "e inoltre"
    // line at 187 heads the three crosses that start at 194.
    form.texts({
        formLine(10, 155,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, DICHIARA"),
        formLine(10, 161,
                 "di aver accettato l'incarico di eseguire le seguenti opere strutturali dei "
                 "lavori in oggetto:"),
        formLine(10, 187, "e inoltre:"),
    });
    form.rules({QLineF(10, 152, 190, 152)});
    statementFooter(form, "Modello A2", 1, 2);
    return form.finish();
}

Facsimile page2() {
    FacsimileBuilder form(FormRightMargin);
    statementLaterPage(form, "MODELLO A2 - DICHIARAZIONE DEL COSTRUTTORE");
    addItems(form, modelA2Items(2));
    form.texts({
        formLine(10, 38, "SI IMPEGNA", 9, true),
        formLine(10, 44,
                 "a eseguire le opere strutturali secondo il progetto autorizzato e le "
                 "istruzioni del Direttore dei Lavori;"),
        formLine(10, 48.5,
                 "a non dare inizio ai lavori strutturali prima del rilascio "
                 "dell'autorizzazione sismica;"),
        formLine(10, 53,
                 "a denunciare, prima del loro inizio, le opere in conglomerato cementizio "
                 "armato, normale e precompresso, o a struttura"),
        formLine(10, 57.5,
                 "metallica (L. 5 novembre 1971, n. 1086; artt. 64 e 65 del D.P.R. 6 giugno "
                 "2001, n. 380), ove non vi abbia provveduto il committente;"),
        formLine(10, 62,
                 "a comunicare al Settore Provinciale del Genio Civile ogni variazione del "
                 "direttore tecnico del cantiere."),
        formLine(10, 85,
                 "Documento di riconoscimento del legale rappresentante, di cui si allega "
                 "copia:"),
    });
    // The constructor signs at the right, at 135,120. The works director, signing only for
    // acknowledgement, is lower at the left, at 20,150.
    statementSignature(form, QPointF(135, 120), "Il Costruttore", "(timbro e firma)");
    statementSignature(form, QPointF(20, 150), "Il Direttore dei Lavori, per presa visione",
                       "(firma)");
    form.rules({QLineF(10, 35, 190, 35), QLineF(10, 80, 190, 80)});
    statementFooter(form, "Modello A2", 2, 2);
    return form.finish();
}

} // namespace

// Page 2 on request; page 1 for any other number.
Facsimile modelA2Facsimile(int page) {
    return page == 2 ? page2() : page1();
}
