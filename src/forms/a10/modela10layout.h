#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a10/modela10state.h"

#include <QString>

class Sheet;

// What the Model A10 pages are printed from: the Model A10 window, the common
// data window and the practice memory, whose technician slot 7 holds the
// tester.
struct ModelA10Sources {
    const ModelA10State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

// The items of page 1 or 2, in printing order. The layout prints from these
// tables and the built-in facsimile of the form is drawn from them, so that
// the data always land on the form's lines and boxes.
const FormItems<ModelA10Sources>& modelA10Items(int page);

// Names of the page images of the blank form.
inline const QString ModelA10Page1Image = QStringLiteral("ModA101.jpg");
inline const QString ModelA10Page2Image = QStringLiteral("ModA102.jpg");

// Model A10, two pages over the images of the blank form, then EndLayout.
void printModelA10(Sheet& sheet, const ModelA10State& model, const CommonData& common,
                   const PracticeMemory& memory);
