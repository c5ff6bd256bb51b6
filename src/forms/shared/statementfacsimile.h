#pragma once

#include "core/printing/facsimilebuilder.h"

#include <QLineF>
#include <QPointF>
#include <QString>

// The parts of the blank forms that the annexed statements of the clients
// and the constructor share: the first page's heading, the later pages' title,
// the page footer and a signature with its line.

// Title block ("MODELLO A1.1" over the statement's title), the references it
// is made under, "OGGETTO DEI LAVORI" over the works and the heading of the
// signers' section below them, each with its rule. `madeUnder` is the first
// line of the references; by default the statement is annexed to the
// notification of the works for the seismic authorisation.
void statementFirstPage(FacsimileBuilder& form, const char* model, const char* title,
                        const char* signers, const char* madeUnder = nullptr);

// The model and title on one line at the top of a later page, so that the
// sheets belong together.
void statementLaterPage(FacsimileBuilder& form, const char* title);

// "Modello A1.1 – pagina 2 di 3" below the bottom rule.
void statementFooter(FacsimileBuilder& form, const char* model, int page, int pages);

// Where the three parts of a signature stand: the signer's role, the line to
// sign on and the note under it ("(timbro e firma)").
struct SignaturePlace {
    QPointF role;
    QLineF line;
    QPointF note;

    // The usual place: the line 17 mm under the role, from 10 mm before the
    // role to 55 mm after its start, the note just under the line.
    static SignaturePlace under(QPointF role);
};

// A signature in the statements' faces: the role in 9 points, the note in 7.
void statementSignature(FacsimileBuilder& form, const SignaturePlace& place, const char* role,
                        const char* note);
inline void statementSignature(FacsimileBuilder& form, QPointF at, const char* role,
                               const char* note) {
    statementSignature(form, SignaturePlace::under(at), role, note);
}
