#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/d/modeldstate.h"

#include <QList>
#include <QString>

class Sheet;

// Model D, the works notification, drawn on a sheet: five pages of text items
// and cross marks at fixed millimetre positions over the blank form. Each page
// is one table of items in drawing order; the blank-form facsimile is drawn
// from the same tables, so that every datum lands in its box.

// Number of pages of the form, and the name of each page's image ("ModD1.jpg").
inline constexpr int ModelDPageCount = 6;
QString modelDPageImage(int page);

// What the items read when the layout runs.
struct ModelDSources {
    const ModelDState& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

// The items of a page (1 to 5) in drawing order; the person blocks are Draw
// items. Several crosses at one anchor share the box of the blank form, and
// only the first carries its caption.
const FormItems<ModelDSources>& modelDPageItems(int page);

// The pages a print of Model D has: 4, one more for the list of clients
// (page 5) when there are two or more, one more for the further technicians
// (page 6) when two roles that share a block of page 2 are both held.
int modelDPrintedPages(const CommonData& common, const PracticeMemory& memory);
bool modelDPrintsClientsPage(const CommonData& common);
bool modelDPrintsTechniciansPage(const PracticeMemory& memory);

// The number of clients: the client lists of the common data window that name
// someone (lists are counted, not filled slots).
int modelDClientCount(const CommonData& common);

// The counts printed on page 4. The three designer counts are 1 plus each
// further technician (slots 8 and 9, filled) whose kind of assignment is one
// of the count's roles; the firm count is the number of firms of the work
// (slots 1 and 2 filled).
struct ModelDRoleCounts {
    int architecturalDesigners = 1;
    int structuralDesigners = 1;
    int structuralCheckers = 1;
    int firms = 0;
};
ModelDRoleCounts modelDRoleCounts(const CommonData& common, const PracticeMemory& memory);

// Model D over the page images: pages 1 to 3, then printModelDLastPages,
// then EndLayout (a print job of its own, or a new sheet in a print-all run).
void printModelD(Sheet& sheet, const ModelDState& model, const CommonData& common,
                 const PracticeMemory& memory);

// Pages 4 and, with two or more clients, 5, and with further technicians 6,
// in the job that printModelD has open; it neither ends the page nor the
// document.
void printModelDLastPages(Sheet& sheet, const ModelDState& model, const CommonData& common,
                          const PracticeMemory& memory);
