#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a6/modela6state.h"

#include <QString>

class Sheet;

// What the Model A6 pages are printed from: the Model A6 window, the common
// data window and the practice memory, whose technician slot 6 holds the
// works director and client slot 1 the client who gave the assignment.
struct ModelA6Sources {
    const ModelA6State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

// The items of page 1 or 2, in printing order. The layout prints from these
// tables and the built-in facsimile of the form is drawn from them, so that
// the data always land on the form's lines and boxes.
const FormItems<ModelA6Sources>& modelA6Items(int page);

// Names of the page images of the blank form.
inline const QString ModelA6Page1Image = QStringLiteral("ModA61.jpg");
inline const QString ModelA6Page2Image = QStringLiteral("ModA62.jpg");

// Model A6, two pages over the images of the blank form, then EndLayout.
void printModelA6(Sheet& sheet, const ModelA6State& model, const CommonData& common,
                  const PracticeMemory& memory);
