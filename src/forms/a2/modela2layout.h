#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a2/modela2state.h"

#include <QString>

class Sheet;

// What one firm's declaration is printed from: the Model A2 window, the
// common data window, the practice memory and the firm slot of the firm that
// signs (0: the work names no firm).
struct ModelA2Sources {
    const ModelA2State& model;
    const CommonData& common;
    const PracticeMemory& memory;
    int firm;
};

// The items of page 1 or 2 of a declaration, in printing order. The layout
// prints from these tables and the built-in facsimile of the form is drawn
// from them, so that the data always land on the form's lines and boxes.
const FormItems<ModelA2Sources>& modelA2Items(int page);

// Names of the page images of the blank form.
inline const QString ModelA2Page1Image = QStringLiteral("ModA21.jpg");
inline const QString ModelA2Page2Image = QStringLiteral("ModA22.jpg");

// Model A2 over the images of the blank form: one two-page declaration per
// firm of modelA2Firms(), each starting on a new sheet of the one job, then
// EndLayout.
void printModelA2(Sheet& sheet, const ModelA2State& model, const CommonData& common,
                  const PracticeMemory& memory);
