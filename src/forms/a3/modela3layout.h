#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a3/modela3state.h"

#include <QList>
#include <QPointF>
#include <QString>

class Sheet;

// Who signs one Model A3 statement: a technician of the work who is its
// architectural designer, its architectural surveyor, or both.
struct ModelA3Declarant {
    int slot = 0;          // technician slot; 0: the work names nobody
    bool designer = false; // "Progettista architettonico"
    bool surveyor = false; // "Rilevatore architettonico"

    friend bool operator==(const ModelA3Declarant&, const ModelA3Declarant&) = default;
};

// The statements of a work, in printing order: the technicians of slots 1
// ("Progettista architettonico") and 2 ("Rilevatore architettonico") when
// chosen, then those of slots 8 and 9 when chosen and their "Tipo incarico"
// (cmbinc1, cmbinc2) names one of those two roles. A person who holds several
// of these roles (the same surname, first name and birth year) signs one
// statement with all of them. A work that names nobody still gets one
// statement, with the declarant left blank for the pen.
QList<ModelA3Declarant> modelA3Declarants(const CommonData& common, const PracticeMemory& memory);

// What one statement is printed from.
struct ModelA3Sources {
    const ModelA3State& model;
    const CommonData& common;
    const PracticeMemory& memory;
    const ModelA3Declarant& declarant;
};

// The items of page 1 or 2 of a statement, in printing order. The layout
// prints from these tables and the built-in facsimile of the form is drawn
// from them, so that the data always land on the form's lines and boxes.
const FormItems<ModelA3Sources>& modelA3Items(int page);

// The thirty drawings stand on page 2 in two columns of fifteen lines, the
// first column holding drawings 1 to 15.
inline constexpr int ModelA3DrawingsPerColumn = 15;
inline constexpr double ModelA3DrawingListTop = 62;
inline constexpr double ModelA3DrawingListStep = 5;
// Top-left of the text of drawing `index` (0 to 29).
QPointF modelA3DrawingPlace(int index);

// Names of the page images of the blank form.
inline const QString ModelA3Page1Image = QStringLiteral("ModA31.jpg");
inline const QString ModelA3Page2Image = QStringLiteral("ModA32.jpg");

// Model A3 over the images of the blank form: one two-page statement per
// declarant, each starting on a new sheet of the same job, then EndLayout.
void printModelA3(Sheet& sheet, const ModelA3State& model, const CommonData& common,
                  const PracticeMemory& memory);
