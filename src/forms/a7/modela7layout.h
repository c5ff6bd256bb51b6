#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a7/modela7state.h"

#include <QString>

class Sheet;

// What one acceptance is printed from; the tester is the technician of the
// "Collaudatore" role.
struct ModelA7Sources {
    const ModelA7State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

inline constexpr int ModelA7PageCount = 2;

// The items of page 1 or 2, in printing order; the layout prints from these
// tables and the built-in facsimile is drawn from them.
const FormItems<ModelA7Sources>& modelA7Items(int page);

// Names of the page images of the blank form.
inline const QString ModelA7Page1Image = QStringLiteral("ModA71.jpg");
inline const QString ModelA7Page2Image = QStringLiteral("ModA72.jpg");

// Model A7 over the images of the blank form, from BeginLayout to EndLayout.
void printModelA7(Sheet& sheet, const ModelA7State& model, const CommonData& common,
                  const PracticeMemory& memory);
