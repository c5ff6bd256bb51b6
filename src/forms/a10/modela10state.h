#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/formfields.h"

#include <QString>

// The values of the Model A10 window "frmModA10" (the tester's statement of
// a positive outcome, given in advance, for minor works), one member per
// control and named as the control. A default-constructed value is what a
// freshly loaded window shows. The tester is the work's "Collaudatore".
struct ModelA10State {
    // Since when the tester is on the professional register (ten years at
    // least are asked of a tester).
    QString txtdataiscr;
    // The item of the list of minor works and what the list says of it.
    QString txtvoce;
    QString txtdescrizione;
    // The use class (I to IV); none chosen at start.
    bool Option1 = false;
    bool Option2 = false;
    bool Option3 = false;
    bool Option4 = false;
    // The structural dimensions of the works.
    QString txtsuperficie; // m²
    QString txtaltezza;    // m
    QString txtpiani;      // storeys
    QString txtluce;       // largest span, m
    QString txtvolume;     // m³
    // The statements, each ticked at start.
    bool Check1 = true; // the structural project examined
    bool Check2 = true; // within the list by size and use class
    bool Check3 = true; // no part in design, direction or construction
    bool Check4 = true; // works not yet started (no sanatoria)

    friend bool operator==(const ModelA10State&, const ModelA10State&) = default;
};

// The window's controls, named as in the work file.
const FormFields<ModelA10State>& modelA10Fields();

// The use class chosen ("I" to "IV"), or empty.
QString modelA10UseClass(const ModelA10State& values);

// The item of the minor-works list and the use class the request's window
// holds, as this window's controls of the same names: the statement is
// about the works of the request. What the request leaves empty is not taken.
FormValues modelA10ItemOfIstanza(const FormValues& istanza);

// What the window lacks for the statement to print in full, in one Italian
// line; empty when nothing is missing.
QString modelA10Missing(const ModelA10State& values, const CommonData& common,
                        const PracticeMemory& memory);
