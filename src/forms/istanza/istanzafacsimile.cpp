/*
 * Draws the two pages of the blank minor-works request from code: the shared statement heading and
 * footer, the same item tables the print uses, then fixed captions and separator rules at set
 * coordinates. istanzaFacsimile() picks the page, and each page is assembled on a FacsimileBuilder
 * that finish() turns into the Facsimile.
 */
#include "forms/istanza/istanzafacsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/istanza/istanzalayout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

// Heading of page 2; page 1 has its own, longer heading.
constexpr const char* Title = "ISTANZA PER LAVORI MINORI - RICHIESTA DEI COMMITTENTI";

Facsimile page1() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "ISTANZA PER LAVORI MINORI",
                       "RICHIESTA DI ESAME SEMPLIFICATO DEI COMMITTENTI",
                       "I SOTTOSCRITTI COMMITTENTI",
                       "ai sensi dell'art. 12, commi 3 e 4, del Regolamento regionale n. 4/2010 "
                       "(L.R. Campania 7 gennaio 1983, n. 9 e s.m.i.)");
    // Boxes and captions come from the print's own tables, so the drawing and the printed data
    // line up.
    addItems(form, istanzaItems(1));
    form.texts({
        formLine(10, 212, "CHIEDONO", 9, true),
        formLine(10, 217.5,
                 "l'esame semplificato del progetto dei lavori in oggetto quali lavori minori e, "
                 "consapevoli delle responsabilità penali"),
        formLine(10, 222,
                 "previste dall'art. 76 del D.P.R. 445/2000 in caso di dichiarazioni mendaci,"),
        formLine(10, 227.5,
                 "DICHIARANO che i lavori rientrano nel seguente punto dell'elenco dei lavori "
                 "minori (D.D. n. 65 del 03/08/2010):"),
        formLine(10, 242, "che la costruzione appartiene alla classe d'uso"),
        formLine(10, 248, "che i lavori strutturali:"),
    });
    // Rule at 209, just above the "CHIEDONO" heading at 212.
    form.rules({QLineF(10, 209, FormRightMargin, 209)});
    statementFooter(form, "Istanza per lavori minori", 1, 2);
    return form.finish();
}

Facsimile page2() {
    FacsimileBuilder form(FormRightMargin);
    statementLaterPage(form, Title);
    addItems(form, istanzaItems(2));
    form.texts({
        formLine(10, 26, "CONTRIBUTO PER L'ISTRUTTORIA", 9, true),
        formLine(10, 31,
                 "secondo gli importi previsti per il deposito e per i lavori minori dalla "
                 "D.G.R. Campania n. 316 del 28/06/2012"),
        formLine(10, 97, "ALLEGANO", 9, true),
        formLine(10, 128,
                 "I sottoscritti sono informati, ai sensi del Regolamento (UE) 2016/679, che i "
                 "dati personali raccolti saranno trattati,"),
        formLine(10, 132.5,
                 "anche con strumenti informatici, esclusivamente nell'ambito del procedimento "
                 "per il quale la presente istanza viene resa."),
        formLine(10, 158, "I COMMITTENTI", 9, true),
    });
    // Each rule sits 3 units above the section it opens: 94 above "ALLEGANO" at 97, 125 above the
    // privacy text at 128, 155 above "I COMMITTENTI" at 158.
    form.rules({QLineF(10, 94, FormRightMargin, 94), QLineF(10, 125, FormRightMargin, 125),
                QLineF(10, 155, FormRightMargin, 155)});
    // One signature row for each client the request can name.
    for (int n = 0; n < IstanzaClientRows; ++n) {
        // Same row pitch as the client names of page2Items (166 + 11n); for n = 2, y = 188,
        // caption at 189 and line at 192.5.
        const double y = 166 + n * 11;
        form.text(QPointF(108, y + 1), QStringLiteral("firma"), FormCaptionSize, false);
        form.rule(QLineF(118, y + 4.5, FormRightMargin, y + 4.5));
    }
    statementFooter(form, "Istanza per lavori minori", 2, 2);
    return form.finish();
}

} // namespace

Facsimile istanzaFacsimile(int page) {
    // Any page other than 2, including 0 or 3, draws page 1.
    return page == 2 ? page2() : page1();
}
