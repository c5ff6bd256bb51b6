#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a9/modela9state.h"

#include <QString>
#include <QStringList>

class Sheet;

// What the Model A9 pages are printed from: the Model A9 window, the common
// data window and the technician who signs, taken from the practice memory.
struct ModelA9Sources {
    const ModelA9State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

// The items of page 1 or 2, in printing order. The layout prints from these
// tables and the built-in facsimile of the form is drawn from them, so that
// the data always land on the form's lines and boxes.
const FormItems<ModelA9Sources>& modelA9Items(int page);

// Names of the page images of the blank form, page 1 and page 2.
inline const QStringList ModelA9PageImages = {QStringLiteral("ModA91.jpg"),
                                              QStringLiteral("ModA92.jpg")};

// The technician slot of who signs the statement, chosen in "Chi fa
// l'asseverazione": the architectural designer (1), the structural designer
// (3), the architectural surveyor (2) or the structural checker (4); 0 when
// no option is chosen.
int modelA9SignerSlot(const ModelA9State& model);

// Model A9, two pages over the images of the blank form, ending with EndLayout.
void printModelA9(Sheet& sheet, const ModelA9State& model, const CommonData& common,
                  const PracticeMemory& memory);
