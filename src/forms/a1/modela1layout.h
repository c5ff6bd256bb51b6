#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a1/modela1state.h"

#include <QList>
#include <QString>

class Sheet;

// What a Model A1 declaration is printed from: the Model A1 window, the
// common data window and the practice memory, with the clients who sign
// (client slots, see clientsOnRecord()).
struct ModelA1Sources {
    const ModelA1State& model;
    const CommonData& common;
    const PracticeMemory& memory;
    QList<int> clients;
};

// How many pages each declaration has, and the image of each page of the
// blank form.
int modelA1PageCount(ModelA1Kind kind);
QString modelA1PageImage(ModelA1Kind kind, int page);
// The images of all six pages, A1.1 first, then A1.2 and A1.3.
QStringList modelA1PageImages();

// The private clients' declaration signs up to seven clients, one row each on
// the first page and one signature row each on the last.
inline constexpr int ModelA1ClientRows = 7;

// The items of a page of a declaration, in printing order. The layout prints
// from these tables and the built-in facsimile of the form is drawn from them,
// so that the data always land on the form's lines and boxes.
const FormItems<ModelA1Sources>& modelA1Items(ModelA1Kind kind, int page);

// One declaration over the images of its blank form, then EndLayout.
void printModelA1Declaration(Sheet& sheet, ModelA1Kind kind, const ModelA1State& model,
                             const CommonData& common, const PracticeMemory& memory);

// What the window prints (modelA1Kinds()), each declaration starting on a new
// sheet of the one job, then EndLayout.
void printModelA1(Sheet& sheet, const ModelA1State& model, const CommonData& common,
                  const PracticeMemory& memory);
