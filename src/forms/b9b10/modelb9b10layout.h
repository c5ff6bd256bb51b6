#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/b9b10/modelb9b10state.h"

#include <QList>
#include <QString>
#include <QStringList>

class Sheet;

// What Models B9 and B10 are printed from: their window, the common data
// window and the practice memory, with the clients who sign B9 (client
// slots, see clientsOnRecord()). B10 is signed by the structural designer.
struct ModelB9B10Sources {
    const ModelB9B10State& model;
    const CommonData& common;
    const PracticeMemory& memory;
    QList<int> clients;
};

// B9 names up to seven clients, one row each on its first page and one
// signature row each on its second.
inline constexpr int ModelB9ClientRows = 7;

// The three pages: B9 on pages 1 and 2, B10 on page 3. The layout prints
// from these tables and the built-in facsimile of the forms is drawn from
// them, so that the data always land on the forms' lines and boxes.
inline constexpr int ModelB9B10Pages = 3;
const FormItems<ModelB9B10Sources>& modelB9B10Items(int page);

// Names of the page images of the blank forms, in page order.
const QStringList& modelB9B10PageImages();

// B9 then B10 over the images of the blank forms, one job, then EndLayout.
void printModelB9B10(Sheet& sheet, const ModelB9B10State& model, const CommonData& common,
                     const PracticeMemory& memory);
