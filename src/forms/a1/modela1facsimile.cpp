/*
 * Draws the blank pages of the three A1 statements: A1.1 for private clients on three pages, A1.2
 * for a public client on two, and A1.3 for the office tester on one. Each page function opens its
 * own FacsimileBuilder and lays down the shared heading. It then adds the fill-in items that
 * modelA1Items gives for that kind and page, followed by fixed text lines, rules and the footer.
 * finish() hands back the page. modelA1Facsimile picks the page function from the kind and page
 * number.
 */
#include "forms/a1/modela1facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a1/modela1layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

Facsimile privatePage1() {
    // A fresh builder per page: nothing is carried between pages.
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO A1.1", "DICHIARAZIONE DEL COMMITTENTE PRIVATO",
                       "I SOTTOSCRITTI COMMITTENTI");
    // Kind and page select the items, so each page function must ask for its own page number.
    addItems(form, modelA1Items(ModelA1Kind::PrivateClients, 1));
    form.texts({formLine(10, 215, "in qualità di", 9, true)});
    // The rule spans x 10 to 190 at y 212, just above the "in qualità di" line at 215.
    form.rules({QLineF(10, 212, 190, 212)});
    // "1, 3" is page 1 of 3; the totals in the footers must agree with the pages modelA1Facsimile
    // serves for each kind.
    statementFooter(form, "Modello A1.1", 1, 3);
    return form.finish();
}

Facsimile privatePage2() {
    FacsimileBuilder form(FormRightMargin);
    // Later pages carry code and title in a single heading string.
    statementLaterPage(form, "MODELLO A1.1 - DICHIARAZIONE DEL COMMITTENTE PRIVATO");
    addItems(form, modelA1Items(ModelA1Kind::PrivateClients, 2));
    form.texts({
        formLine(10, 27,
                 "I sottoscritti committenti indicati alla pagina 1, consapevoli delle "
                 "responsabilità penali previste dall'art. 76"),
        formLine(10, 31.5, "del D.P.R. 445/2000 in caso di dichiarazioni mendaci,"),
        formLine(10, 38, "DICHIARANO", 9, true),
        formLine(10, 45,
                 "che per i lavori in oggetto è stato rilasciato il seguente titolo "
                 "abilitativo edilizio (permesso di costruire, SCIA, ...):"),
        formLine(10, 61, "che i lavori strutturali:"),
        formLine(10, 87, "di aver affidato i seguenti incarichi:"),
        formLine(10, 133, "SI IMPEGNANO", 9, true),
        formLine(10, 139,
                 "a non iniziare i lavori strutturali prima del rilascio dell'autorizzazione "
                 "sismica;"),
        formLine(10, 143.5,
                 "a comunicare al Settore Provinciale del Genio Civile ogni variazione del "
                 "Direttore dei Lavori, del costruttore"),
        formLine(10, 148,
                 "o del collaudatore, nonché l'inizio, la sospensione, la ripresa e "
                 "l'ultimazione dei lavori;"),
        formLine(10, 152.5,
                 "a conservare in cantiere, a disposizione degli organi di controllo, copia "
                 "del progetto autorizzato."),
    });
    // These rules sit just above "DICHIARANO" at 38 and "SI IMPEGNANO" at 133, setting the
    // sections apart.
    form.rules({QLineF(10, 36, 190, 36), QLineF(10, 130, 190, 130)});
    statementFooter(form, "Modello A1.1", 2, 3);
    return form.finish();
}

Facsimile privatePage3() {
    FacsimileBuilder form(FormRightMargin);
    statementLaterPage(form, "MODELLO A1.1 - DICHIARAZIONE DEL COMMITTENTE PRIVATO");
    addItems(form, modelA1Items(ModelA1Kind::PrivateClients, 3));
    form.texts({
        formLine(10, 27, "DICHIARANO ALTRESÌ", 9, true),
        formLine(10, 44,
                 "di essere informati, ai sensi del Regolamento (UE) 2016/679, che i dati "
                 "personali raccolti saranno trattati, anche con"),
        formLine(10, 48.5,
                 "strumenti informatici, esclusivamente nell'ambito del procedimento per il "
                 "quale la presente dichiarazione viene resa."),
        formLine(10, 56,
                 "Si allega copia del documento di riconoscimento in corso di validità di "
                 "ciascun sottoscrittore."),
        formLine(10, 77, "I COMMITTENTI", 9, true),
    });
    // One signature row for each client the declaration can name.
    for (int n = 0; n < ModelA1ClientRows; ++n) {
        // Rows are 11 apart from 86: for n = 0 the caption is at y 87 and the line at 90.5; for n
        // = 1 the row starts at 97. The last row starts at 86 + (ModelA1ClientRows − 1) × 11 and
        // must stay above the footer.
        const double y = 86 + n * 11;
        // The caption at x 108 sits just left of the signature line, which runs from 118 to 190.
        form.text(QPointF(108, y + 1), QStringLiteral("firma"), FormCaptionSize, false);
        form.rule(QLineF(118, y + 4.5, 190, y + 4.5));
    }
    statementFooter(form, "Modello A1.1", 3, 3);
    return form.finish();
}

Facsimile publicPage1() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO A1.2", "DICHIARAZIONE DEL COMMITTENTE PUBBLICO",
                       "IL COMMITTENTE PUBBLICO");
    addItems(form, modelA1Items(ModelA1Kind::PublicClient, 1));
    form.texts({
        formLine(10, 137.9, "in qualità di"),
        formLine(10, 157,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, DICHIARA"),
        formLine(10, 163,
                 "che il progetto dei lavori in oggetto è stato approvato con il seguente "
                 "atto (delibera, determina, ...):"),
        formLine(10, 180, "che i lavori strutturali:"),
    });
    // The rule at 154 sits just above the declaration at 157.
    form.rules({QLineF(10, 154, 190, 154)});
    statementFooter(form, "Modello A1.2", 1, 2);
    return form.finish();
}

Facsimile publicPage2() {
    FacsimileBuilder form(FormRightMargin);
    statementLaterPage(form, "MODELLO A1.2 - DICHIARAZIONE DEL COMMITTENTE PUBBLICO");
    addItems(form, modelA1Items(ModelA1Kind::PublicClient, 2));
    form.texts({
        formLine(10, 26, "Il sottoscritto, per l'Ente indicato alla pagina 1, DICHIARA ALTRESÌ", 9,
                 true),
        formLine(10, 32, "che l'Ente ha affidato i seguenti incarichi:"),
        formLine(10, 91, "SI IMPEGNA", 9, true),
        formLine(10, 97,
                 "a non iniziare i lavori strutturali prima del rilascio dell'autorizzazione "
                 "sismica;"),
        formLine(10, 101.5,
                 "a comunicare al Settore Provinciale del Genio Civile ogni variazione del "
                 "Direttore dei Lavori, del costruttore"),
        formLine(10, 106,
                 "o del collaudatore, nonché l'inizio, la sospensione, la ripresa e "
                 "l'ultimazione dei lavori."),
        formLine(10, 118,
                 "Si allega copia del documento di riconoscimento del sottoscritto in corso di "
                 "validità."),
    });
    // The signature block goes below the last text line at 118.
    statementSignature(form, QPointF(130, 152), "Il Committente pubblico", "(timbro e firma)");
    // The rule at 88 sits just above "SI IMPEGNA" at 91.
    form.rules({QLineF(10, 88, 190, 88)});
    statementFooter(form, "Modello A1.2", 2, 2);
    return form.finish();
}

Facsimile testerPage() {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, "MODELLO A1.3", "DICHIARAZIONE DEL COLLAUDATORE D'UFFICIO",
                       "IL COLLAUDATORE D'UFFICIO");
    addItems(form, modelA1Items(ModelA1Kind::OfficeTester, 1));
    // This page lays its signature out by hand rather than through statementSignature: the title
    // at 236, the line at 253 and "(timbro e firma)" at 255.
    form.texts({
        formLine(10, 170,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, DICHIARA"),
        formLine(10, 176, "di aver preso visione delle opere eseguite e degli atti relativi;"),
        formLine(10, 180.5,
                 "di non essere intervenuto in alcun modo nella progettazione, nella direzione "
                 "e nell'esecuzione delle opere;"),
        formLine(10, 185,
                 "di presentare la denuncia dei lavori in luogo del committente, come previsto "
                 "per le opere eseguite senza autorizzazione;"),
        formLine(10, 189.5,
                 "di impegnarsi a redigere il certificato di collaudo delle opere secondo la "
                 "normativa vigente."),
        formLine(10, 207, "Documento di riconoscimento del sottoscritto, di cui si allega copia:"),
        formLine(133, 236, "Il Collaudatore d'ufficio", 9),
        formLine(143, 255, "(timbro e firma)", 7),
    });
    // The rules at 167 and 202 sit just above the lines at 170 and 207; the short one at 253 is
    // the signature line.
    form.rules({QLineF(10, 167, 190, 167), QLineF(10, 202, 190, 202), QLineF(125, 253, 190, 253)});
    statementFooter(form, "Modello A1.3", 1, 1);
    return form.finish();
}

} // namespace

Facsimile modelA1Facsimile(ModelA1Kind kind, int page) {
    switch (kind) {
    case ModelA1Kind::PrivateClients:
        // Any page other than 2 or 3, zero or negative included, gives page 1.
        return page == 3 ? privatePage3() : page == 2 ? privatePage2() : privatePage1();
    case ModelA1Kind::PublicClient:
        // Any page other than 2 gives page 1.
        return page == 2 ? publicPage2() : publicPage1();
    case ModelA1Kind::OfficeTester:
        // Leaving the switch sends this kind, and any value no case matches, to testerPage,
        // whatever the page.
        break;
    }
    return testerPage();
}
