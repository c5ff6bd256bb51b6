#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/formfields.h"

#include <QString>

// The values of the window "frmModB9B10" of the geotechnical works: the
// clients' declaration (Model B9) and the designer's statement (Model B10)
// print from the same values, one member per control and named as the
// control. A default-constructed value is what a freshly loaded window shows.
struct ModelB9B10State {
    // The geotechnical works: foundations, retaining structures, slopes; and
    // what they are, in a few words.
    bool Check1 = false;
    bool Check2 = false;
    bool Check3 = false;
    QString txtopere;
    // The laboratory that ran and certified the tests, its authorisation and
    // the numbers of its certificates.
    QString txtlaboratorio;
    QString txtautorizzazione;
    QString txtcertificati;
    // The geotechnical reports filed with the project.
    QString txtrel1;
    QString txtrel2;
    QString txtrel3;

    friend bool operator==(const ModelB9B10State&, const ModelB9B10State&) = default;
};

// The window's controls, named as in the work file.
const FormFields<ModelB9B10State>& modelB9B10Fields();

// What the window lacks for the two forms to print in full, in one Italian
// line; empty when nothing is missing. The clients sign B9, the work's
// structural designer B10.
QString modelB9B10Missing(const ModelB9B10State& values, const CommonData& common,
                          const PracticeMemory& memory);
