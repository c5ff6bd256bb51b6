/*
 * Draws blank Model A4.1 or A4.2 pages from text lines, rules and the layout's item tables.
 * wording picks the strings that differ between the designer's and the verifier's statement. Each
 * page builder adds the shared heading, its own lines and rules, then the footer with its page
 * number, before finish returns the page. modelA4Facsimile picks the builder by page number.
 */
#include "forms/a4/modela4facsimile.h"

#include "core/printing/facsimilebuilder.h"
#include "core/printing/formblocks.h"
#include "forms/a4/modela4layout.h"
#include "forms/shared/statementfacsimile.h"

namespace {

// What sets the two statements apart on paper.
struct Wording {
    // Every field holds string literals, so a Wording can be copied freely and its pointers stay
    // valid while the program runs.
    const char* model;            // "MODELLO A4.1"
    const char* footer;           // "Modello A4.1"
    const char* title;            // the statement's title
    const char* rulesLine;        // what was done by the rules below it
    const char* signer;           // who signs
    QList<const char*> statement; // the sworn statement, line by line
};

// Only Verifier gets the A4.2 wording; any other kind falls through to the A4.1 designer wording
// below.
Wording wording(ModelA4Kind kind) {
    if (kind == ModelA4Kind::Verifier)
        return {"MODELLO A4.2",
                "Modello A4.2",
                "ASSEVERAZIONE DEL VERIFICATORE STRUTTURALE",
                "che la valutazione della sicurezza della struttura esistente è condotta secondo "
                "le norme tecniche:",
                "Il Verificatore strutturale",
                {
                    "che la valutazione della sicurezza della struttura esistente è stata condotta "
                    "secondo le norme tecniche",
                    "per le costruzioni in zona sismica sopra indicate, sulla base del rilievo "
                    "delle strutture e delle indagini",
                    "sui materiali; che essa è coerente con il progetto architettonico e con la "
                    "relazione geologica allegati",
                    "alla denuncia dei lavori, e che gli elaborati elencati ne documentano i "
                    "risultati e gli interventi previsti.",
                }};
    return {"MODELLO A4.1",
            "Modello A4.1",
            "ASSEVERAZIONE DEL PROGETTISTA STRUTTURALE",
            "che il progetto strutturale è redatto secondo le norme tecniche:",
            "Il Progettista strutturale",
            {
                "che il progetto strutturale delle opere in oggetto è conforme alle norme tecniche "
                "per le costruzioni in zona",
                "sismica sopra indicate; che esso è coerente con il progetto architettonico e con "
                "la relazione geologica",
                "allegati alla denuncia dei lavori, e che gli elaborati elencati costituiscono il "
                "progetto strutturale completo",
                "delle opere, redatto in ogni sua parte dal sottoscritto.",
            }};
}

// Builds a title such as "MODELLO A4.2 - ASSEVERAZIONE DEL VERIFICATORE STRUTTURALE" from the
// model and title fields.
QString laterTitle(const Wording& words) {
    return QString::fromUtf8(words.model) + QStringLiteral(" - ") + QString::fromUtf8(words.title);
}

void laterPageHeading(FacsimileBuilder& form, const Wording& words, const char* section) {
    // The UTF-8 bytes are kept in a local so that the pointer handed to statementLaterPage points
    // to live data for the rest of this function.
    const QByteArray title = laterTitle(words).toUtf8();
    statementLaterPage(form, title.constData());
    form.texts({
        formLine(10, 33,
                 "tecnico incaricato dei lavori in oggetto, come dalla prima pagina della "
                 "presente asseverazione,"),
        formLine(10, 40, section, 9, true),
    });
    // The rule at y 38 lies between the line at 33 and the section heading at 40.
    form.rule(QLineF(10, 38, FormRightMargin, 38));
}

// Page 1 carries the model name, the title and the signer caption, plus headings for the
// assignment, kind of works and structure sections. The rules at 185 and 205 enclose the
// assignment block headed at 187.
Facsimile page1(const Wording& words) {
    FacsimileBuilder form(FormRightMargin);
    statementFirstPage(form, words.model, words.title, "IL DICHIARANTE");
    addItems(form, modelA4Items(1));
    form.texts({
        formLine(10, 144.9, "in qualità di"),
        formLine(10, 153, "abilitato all'esercizio della professione in quanto:"),
        formLine(10, 187, "INCARICO RICEVUTO DA", 9, true),
        formLine(10, 207,
                 "consapevole delle responsabilità penali previste dall'art. 76 del D.P.R. "
                 "445/2000 in caso di dichiarazioni mendaci, DICHIARA"),
        formLine(10, 213, "TIPO DI INTERVENTO", 9, true),
        formLine(10, 234, "STRUTTURA PORTANTE", 9, true),
    });
    form.rules({QLineF(10, 185, FormRightMargin, 185), QLineF(10, 205, FormRightMargin, 205)});
    statementFooter(form, words.footer, 1, ModelA4PageCount);
    return form.finish();
}

// The rules at 66 and 90 enclose the seismic parameter block headed at 68. The rules line uses the
// wording of the chosen kind.
Facsimile page2(const Wording& words) {
    FacsimileBuilder form(FormRightMargin);
    laterPageHeading(form, words, "DICHIARA inoltre");
    addItems(form, modelA4Items(2));
    form.texts({
        formLine(10, 46, words.rulesLine),
        formLine(10, 68, "PARAMETRI SISMICI DI RIFERIMENTO", 9, true),
        formLine(10, 92, "CASO DI SOPRAELEVAZIONE (art. 90 del D.P.R. 6 giugno 2001, n. 380)", 9,
                 true),
        formLine(10, 97.5, "che l'intervento di sopraelevazione dell'edificio esistente:"),
        formLine(10, 113, "CASO DI AMPLIAMENTO", 9, true),
        formLine(10, 118.5, "che l'intervento sull'edificio esistente:"),
        formLine(10, 136,
                 "Le caselle dei casi di sopraelevazione e di ampliamento si barrano solo "
                 "quando l'intervento riguarda un edificio esistente."),
    });
    form.rules({QLineF(10, 66, FormRightMargin, 66), QLineF(10, 90, FormRightMargin, 90)});
    statementFooter(form, words.footer, 2, ModelA4PageCount);
    return form.finish();
}

// Page 3 has only the heading, one introductory line and the drawing items from modelA4Items(3).
Facsimile page3(const Wording& words) {
    FacsimileBuilder form(FormRightMargin);
    laterPageHeading(form, words, "ELABORATI DEL PROGETTO STRUTTURALE");
    addItems(form, modelA4Items(3));
    form.texts({formLine(10, 46,
                         "che gli elaborati strutturali allegati alla denuncia dei lavori sono i "
                         "seguenti:")});
    statementFooter(form, words.footer, 3, ModelA4PageCount);
    return form.finish();
}

Facsimile page4(const Wording& words) {
    FacsimileBuilder form(FormRightMargin);
    laterPageHeading(form, words, "ASSEVERA");
    addItems(form, modelA4Items(4));
    // Statement lines start at y 47 and step by 4.5, so the four lines fall at 47, 51.5, 56 and
    // 60.5, above the rule at 72 and the identity document line at 76.
    QList<Facsimile::Heading> lines;
    for (qsizetype n = 0; n < words.statement.size(); ++n)
        lines << formLine(10, 47 + 4.5 * double(n), words.statement.at(n));
    lines << formLine(10, 76,
                      "Documento di riconoscimento del sottoscritto, di cui si allega copia:");
    form.texts(lines);
    form.rule(QLineF(10, 72, FormRightMargin, 72));
    // The signer's caption and "(timbro e firma)" are placed at x 125, y 105.
    statementSignature(form, QPointF(125, 105), words.signer, "(timbro e firma)");
    statementFooter(form, words.footer, 4, ModelA4PageCount);
    return form.finish();
}

} // namespace

// The Wording is built on each call. Pages 2, 3 and 4 have their own builders; any other number, 0
// and out-of-range values included, gives page 1.
Facsimile modelA4Facsimile(ModelA4Kind kind, int page) {
    const Wording words = wording(kind);
    switch (page) {
    case 2:
        return page2(words);
    case 3:
        return page3(words);
    case 4:
        return page4(words);
    default:
        return page1(words);
    }
}
