#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/formfields.h"

#include <QList>
#include <QString>

// The values of the Model A2 window "frmModA2" (the constructor's
// declaration), one member per control and named as the control. A
// default-constructed value is what a freshly loaded window shows.
//
// The boxes ending in 1 belong to the firm of the common data window's box
// "Ditta" (firm slot 1), those ending in 2 to its "Eventuale altra Ditta"
// (firm slot 2): each firm signs a declaration of its own.
struct ModelA2State {
    QString txtiva1;      // the firm's P.IVA
    QString txtlavori1;   // the structural works it was given
    QString txtdata1;     // the day it accepted them
    QString txtcantiere1; // its site director
    QString txtiva2;
    QString txtlavori2;
    QString txtdata2;
    QString txtcantiere2;
    // The declarations, for every firm of the work.
    bool Check1 = true;  // "Ha preso visione del progetto strutturale"
    bool Check2 = true;  // "Terrà in cantiere progetto, autorizzazione e giornale dei lavori"
    bool Check3 = false; // "Opere in c.a. o a struttura metallica"

    friend bool operator==(const ModelA2State&, const ModelA2State&) = default;
};

// What the window holds for one firm of the work.
struct ModelA2FirmValues {
    QString iva;
    QString works;
    QString accepted;
    QString siteDirector;
};
// `slot` is 1 or 2; any other slot reads as the first firm's.
ModelA2FirmValues modelA2FirmValues(const ModelA2State& values, int slot);

// The firms that sign a declaration, as firm slots: the firm of the list
// "Ditta" (cmb10), then the one of "Eventuale altra Ditta" (cmb11), each when
// its list names one. A work that names no firm still gets one declaration,
// with the firm left blank for the pen (slot 0). The print-all line counts
// these.
QList<int> modelA2Firms(const CommonData& common);

// What the window lacks to print the declarations in full, in one Italian
// line; empty when nothing is missing.
QString modelA2Missing(const ModelA2State& values, const CommonData& common,
                       const PracticeMemory& memory);

// The window's controls, named as in the work file.
const FormFields<ModelA2State>& modelA2Fields();
