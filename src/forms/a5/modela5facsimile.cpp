/*
 * Draws the blank single-page Model A5 form, the geologist's statement, as a facsimile. It adds
 * the title, a line or box for each item from modelA5Items, the fixed texts, three dividing rules,
 * the signature block and the footer, then finish() returns the result.
 */
#include "forms/a5/modela5facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a5/modela5layout.h"
#include "forms/shared/statementfacsimile.h"

Facsimile modelA5Facsimile() {
    FacsimileBuilder form(FormRightMargin);
    form.title(QRectF(10, 20, 180, 16),
               {QStringLiteral("MODELLO A5"), QStringLiteral("ASSEVERAZIONE DEL GEOLOGO")});

    // Every printed item has its line or box on the form.
    addItems(form, modelA5Items());

    // The "DICHIARA" heading is placed 2 above the drawing list's top, so moving
    // ModelA5DrawingListTop moves the heading with the list.
    const double listTop = ModelA5DrawingListTop;
    form.texts({
        formLine(10, 41,
                 "allegata alla denuncia dei lavori per l'autorizzazione sismica "
                 "(L.R. Campania 7 gennaio 1983, n. 9 e s.m.i.)",
                 9),
        formLine(10, 62, "OGGETTO DEI LAVORI", 9, true),
        formLine(10, 67.5, "Intervento per il quale è presentata la denuncia dei lavori:"),
        formLine(10, 114.5, "DATI DEL GEOLOGO", 9, true),
        formLine(10, 145,
                 "consapevole delle responsabilità penali previste dall'art. 76 del "
                 "D.P.R. 28 dicembre 2000, n. 445 in caso di dichiarazioni mendaci,"),
        formLine(10, 150,
                 "in qualità di geologo incaricato dello studio geologico relativo ai "
                 "lavori in oggetto,"),
        formLine(10, listTop - 2, "DICHIARA", 9, true),
        formLine(29, listTop - 2, "di aver redatto i seguenti elaborati progettuali:", 9),
        formLine(91, 204, "ASSEVERA", 10, true),
        formLine(10, 211,
                 "che lo studio geologico e le indagini eseguite sono adeguati alle "
                 "caratteristiche dell'opera e del sito, e che la"),
        formLine(10, 216,
                 "caratterizzazione geologica, geomorfologica, idrogeologica e sismica "
                 "del sito, i parametri e le valutazioni contenuti"),
        formLine(10, 221,
                 "negli elaborati sopra elencati sono conformi alla normativa vigente "
                 "in materia di costruzioni in zona sismica"),
        formLine(10, 226, "e sono stati redatti in conformità alle norme tecniche di cui al:"),
        formLine(10, 236, "(barrare la casella che interessa)", 7.5),
        formLine(10, 254, "Documento di riconoscimento del sottoscritto, di cui si allega copia:"),
    });
    // Each rule sits just above a section: 59 above "OGGETTO DEI LAVORI" at 62, 201 above
    // "ASSEVERA" at 204, and 252 above the identity document line at 254.
    form.rules({
        QLineF(10, 59, 190, 59),
        QLineF(10, 201, 190, 201),
        QLineF(10, 252, 190, 252),
    });
    // The page is full: the signature sits lower and tighter than on the other statements.
    statementSignature(form, {QPointF(150, 270), QLineF(130, 283.5, 190, 283.5), QPointF(148, 285)},
                       "Il Geologo", "(timbro e firma)");
    // Page 1 of 1, since this statement has one page, unlike the four of Model A4.
    form.footer(QStringLiteral("Modello A5"), 1, 1);
    return form.finish();
}
