/*
 * Draws the shared pieces of the statements' blank forms onto a FacsimileBuilder, in millimetres
 * on the page: the first-page heading, the later-page title, the footer with its rule, and a
 * signature block.
 */
#include "forms/shared/statementfacsimile.h"

#include "core/printing/formblocks.h"

void statementFirstPage(FacsimileBuilder& form, const char* model, const char* title,
                        const char* signers, const char* madeUnder) {
    form.title(QRectF(10, 20, 180, 16), {QString::fromUtf8(model), QString::fromUtf8(title)});
    form.texts({
        formLine(10, 41,
                 madeUnder ? madeUnder
                           : "allegata alla denuncia dei lavori per l'autorizzazione sismica "
                             "(L.R. Campania 7 gennaio 1983, n. 9 e s.m.i.)",
                 9),
        formLine(10, 47,
                 "Dichiarazione sostitutiva di atto di notorietà resa ai sensi degli "
                 "artt. 46 e 47 del D.P.R. 28 dicembre 2000, n. 445"),
        formLine(10, 62, "OGGETTO DEI LAVORI", 9, true),
        formLine(10, 116, signers, 9, true),
    });
    // The rules at 59 and 114.5 sit just above the headings at 62 and 116, closing the references
    // and then the works section.
    form.rules({QLineF(10, 59, FormRightMargin, 59), QLineF(10, 114.5, FormRightMargin, 114.5)});
}

void statementLaterPage(FacsimileBuilder& form, const char* title) {
    form.title(QRectF(10, 10, 180, 10), {QString::fromUtf8(title)});
}

void statementFooter(FacsimileBuilder& form, const char* model, int page, int pages) {
    form.footer(QString::fromUtf8(model), page, pages);
    form.rules({QLineF(10, 279, FormRightMargin, 279)});
}

SignaturePlace SignaturePlace::under(QPointF role) {
    // Example: a role at (30, 200) gets its line at y 217, running from x 20 to 85, and its note
    // at (38, 219).
    const double line = role.y() + 17;
    return {role, QLineF(role.x() - 10, line, role.x() + 55, line),
            QPointF(role.x() + 8, line + 2)};
}

void statementSignature(FacsimileBuilder& form, const SignaturePlace& place, const char* role,
                        const char* note) {
    // The block from the role down to the line is the signer's: the line of
    // a date beside it ends before it.
    form.reserve(QRectF(QPointF(place.line.x1(), place.role.y()),
                        QPointF(place.line.x2(), place.line.y1())));
    form.texts({formLine(place.role.x(), place.role.y(), role, 9)});
    form.rule(place.line);
    // The note is placed at the place's own point, not measured from the line, so a SignaturePlace
    // built by hand can move it anywhere.
    form.texts({formLine(place.note.x(), place.note.y(), note, 7)});
}
