#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a5/modela5state.h"

#include <QString>

class Sheet;

// What the Model A5 page is printed from: the Model A5 window, the common
// data window and the geologist, technician slot 5 of the practice memory.
struct ModelA5Sources {
    const ModelA5State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

// The items of the page, in the order they are printed. The layout prints
// from this table and the built-in facsimile of the form is drawn from it, so
// that the data always land on the form's lines and boxes.
const FormItems<ModelA5Sources>& modelA5Items();

// The project documents stand in two columns of two lines, each line 4.5 mm
// below the one before, counted from a first line at 185 mm.
inline constexpr double ModelA5DrawingListTop = 185;
inline constexpr double ModelA5DrawingListStep = 4.5;

// Name of the page image of the blank form.
inline const QString ModelA5PageImage = QStringLiteral("ModA51.jpg");

// Model A5, one page over the image of the blank form, ending with EndLayout.
void printModelA5(Sheet& sheet, const ModelA5State& model, const CommonData& common,
                  const PracticeMemory& memory);
