#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a4/modela4state.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class Sheet;

// Who signs one Model A4 statement: a technician of the work who is its
// structural designer, its structural verifier, or both.
struct ModelA4Declarant {
    int slot = 0;          // technician slot; 0: the work names nobody
    bool designer = false; // "Progettista strutturale"
    bool verifier = false; // "Verificatore strutturale"

    friend bool operator==(const ModelA4Declarant&, const ModelA4Declarant&) = default;
};

// The statements of a work, in printing order: the technicians of slots 3
// ("Progettista strutturale") and 4 ("Verificatore strutturale") when chosen,
// then those of slots 8 and 9 when chosen and their "Tipo incarico" (cmbinc1,
// cmbinc2) names one of those two roles. A person who holds several of these
// roles (the same surname, first name and birth year) signs one statement
// with all of them. A work that names nobody still gets one statement, with
// the declarant left blank for the pen. The print-all lines of A4.1 and A4.2
// count these, so that the line and the sheets printed always agree.
QList<ModelA4Declarant> modelA4Declarants(const CommonData& common, const PracticeMemory& memory);

// The statements of one kind and who signs each: A4.1 is signed by the
// structural designers, A4.2 by the verifiers, each statement crossing only
// its own role (a person in both roles signs one of each). A kind whose role
// nobody of the work holds gets one statement, left blank for the pen.
QList<ModelA4Declarant> modelA4Signers(ModelA4Kind kind, const CommonData& common,
                                       const PracticeMemory& memory);

// The kinds of statement a print of the whole form gives: those whose role
// someone of the work holds, A4.1 first; when nobody holds either, the kind
// the window's "Asseverazione del" options choose, left blank.
QList<ModelA4Kind> modelA4PrintedKinds(const ModelA4State& model, const CommonData& common,
                                       const PracticeMemory& memory);

// What one statement is printed from.
struct ModelA4Sources {
    const ModelA4State& model;
    const CommonData& common;
    const PracticeMemory& memory;
    const ModelA4Declarant& declarant;
};

inline constexpr int ModelA4PageCount = 4;

// The items of page 1 to 4 of a statement, in printing order; the same for
// A4.1 and A4.2, whose blank forms differ only in their printed texts. The
// layout prints from these tables and the built-in facsimiles are drawn from
// them.
const FormItems<ModelA4Sources>& modelA4Items(int page);

// The thirty drawings stand on page 3 in two columns of fifteen lines.
inline constexpr int ModelA4DrawingsPerColumn = 15;
inline constexpr double ModelA4DrawingListTop = 56;
inline constexpr double ModelA4DrawingListStep = 6;
// Top-left of the text of drawing `index` (0 to 29).
QPointF modelA4DrawingPlace(int index);

// What the window says the work lacks to print its statements in full, in
// one Italian sentence; empty when nothing is missing.
QString modelA4Missing(const ModelA4State& values, const CommonData& common,
                       const PracticeMemory& memory);

// Names of the page images of the blank form of a kind, pages 1 to 4:
// "ModA411.jpg" ... for A4.1, "ModA421.jpg" ... for A4.2.
QStringList modelA4PageImages(ModelA4Kind kind);

// The statements of one kind over the images of its blank form: four pages
// per signer (modelA4Signers), each statement starting on a new sheet of the
// same job, then EndLayout.
void printModelA4Statements(Sheet& sheet, ModelA4Kind kind, const ModelA4State& model,
                            const CommonData& common, const PracticeMemory& memory);

// The window's own print: in one job the statements of every kind of
// modelA4PrintedKinds, each signer's of their role.
void printModelA4(Sheet& sheet, const ModelA4State& model, const CommonData& common,
                  const PracticeMemory& memory);
