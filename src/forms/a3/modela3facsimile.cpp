/*
 * Draws the program's own picture of the two blank Model A3 pages. Each page is built the same
 * way: a title, then the layout's own items for that page through addItems, then the form's fixed
 * printed lines and rules, then a footer numbering the page out of two. Because the items come
 * from modelA3Items, the boxes in the picture sit exactly where the printed data go. Page 2 also
 * places the lead-in to the drawing list from the list top that the layout uses, and it draws the
 * signature block.
 */
#include "forms/a3/modela3facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a3/modela3layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

Facsimile page1() {
    FacsimileBuilder form(FormRightMargin);
    form.title(QRectF(10, 20, 180, 16),
               {QStringLiteral("MODELLO A3"),
                QStringLiteral("ASSEVERAZIONE DEL PROGETTISTA / RILEVATORE ARCHITETTONICO")});
    addItems(form, modelA3Items(1));
    // The headings are listed top to bottom, with y rising from 41 to 258.
    form.texts({
        formLine(10, 41,
                 "allegata alla denuncia dei lavori per l'autorizzazione sismica "
                 "(L.R. Campania 7 gennaio 1983, n. 9 e s.m.i.)",
                 9),
        formLine(10, 47,
                 "Dichiarazione sostitutiva di atto di notorietà resa ai sensi degli "
                 "artt. 46 e 47 del D.P.R. 28 dicembre 2000, n. 445"),
        formLine(10, 62, "OGGETTO DEI LAVORI", 9, true),
        formLine(10, 116, "IL DICHIARANTE", 9, true),
        formLine(10, 144.9, "in qualità di"),
        formLine(10, 153, "abilitato all'esercizio della professione in quanto:"),
        formLine(10, 187, "INCARICO RICEVUTO DA", 9, true),
        formLine(10, 207,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, DICHIARA"),
        formLine(10, 213, "CASO DI SOPRAELEVAZIONE", 9, true),
        formLine(10, 217.5, "che l'intervento di sopraelevazione dell'edificio esistente:"),
        formLine(10, 234, "CASO DI AMPLIAMENTO", 9, true),
        formLine(10, 238.5, "che l'intervento sull'edificio esistente:"),
        formLine(10, 258,
                 "Le caselle dei casi di sopraelevazione e di ampliamento si barrano solo "
                 "quando l'intervento riguarda un edificio esistente."),
    });
    // Every rule spans x 10 to 190 and sits just above a heading: 59 above "OGGETTO" at 62, 114.5
    // above 116, 185 above 187, and 205 above 207.
    form.rules({
        QLineF(10, 59, 190, 59),
        QLineF(10, 114.5, 190, 114.5),
        QLineF(10, 185, 190, 185),
        QLineF(10, 205, 190, 205),
    });
    // Page 1 of 2.
    statementFooter(form, "Modello A3", 1, 2);
    return form.finish();
}

Facsimile page2() {
    FacsimileBuilder form(FormRightMargin);
    form.title(
        QRectF(10, 10, 180, 10),
        {QStringLiteral("MODELLO A3 - ASSEVERAZIONE DEL PROGETTISTA / RILEVATORE ARCHITETTONICO")});
    addItems(form, modelA3Items(2));
    const double listTop = ModelA3DrawingListTop;
    form.texts({
        formLine(10, 33,
                 "tecnico incaricato dei lavori in oggetto, come dalla prima pagina della "
                 "presente asseverazione,"),
        formLine(10, 40, "DICHIARA", 9, true),
        formLine(10, listTop - 7,
                 "e che gli elaborati progettuali architettonici allegati alla "
                 "denuncia dei lavori sono i seguenti:"),
        formLine(90, 141, "ASSEVERA", 10, true),
        formLine(10, 148,
                 "che il progetto architettonico delle opere in oggetto è conforme agli "
                 "strumenti urbanistici ed edilizi vigenti e al titolo"),
        formLine(10, 152.5,
                 "abilitativo, e che gli elaborati sopra elencati sono coerenti con gli "
                 "elaborati del progetto strutturale allegati alla denuncia"),
        formLine(10, 157,
                 "dei lavori, nel rispetto della normativa per le costruzioni in zona "
                 "sismica."),
        formLine(10, 175, "Documento di riconoscimento del sottoscritto, di cui si allega copia:"),
    });
    // Rules at 38, 139 and 172 sit just above the lines at 40 ("DICHIARA"), 141 ("ASSEVERA") and
    // 175.
    form.rules({
        QLineF(10, 38, 190, 38),
        QLineF(10, 139, 190, 139),
        QLineF(10, 172, 190, 172),
    });
    // The role is long: it starts at the line's left end.
    statementSignature(form, {QPointF(125, 198), QLineF(125, 215, 190, 215), QPointF(143, 217)},
                       "Il Progettista / Rilevatore architettonico", "(timbro e firma)");
    // Page 2 of 2.
    statementFooter(form, "Modello A3", 2, 2);
    return form.finish();
}

} // namespace

// Any page other than 2, such as 0 or 3, draws page 1.
Facsimile modelA3Facsimile(int page) {
    return page == 2 ? page2() : page1();
}
