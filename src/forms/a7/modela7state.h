#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/formfields.h"

#include <QString>

// The values of the Model A7 window "frmModA7" (the tester's acceptance of
// the assignment), one member per control and named as the control. A
// default-constructed value is what a freshly loaded window shows.
struct ModelA7State {
    // The public administration that employs the tester; empty when none.
    QString txtPA;
    // "Iscritto all'Albo dal": the date of enrolment on the professional register.
    QString txtiscr;
    // "Data accettazione": the day the assignment was accepted.
    QString txtdata;
    // The tester's statements.
    bool Check1 = true; // "Iscritto all'Albo da almeno dieci anni"
    bool Check2 = true; // "Non ha preso parte a progettazione, direzione ed esecuzione"
    // How the tester was chosen ("Nomina del collaudatore"); exactly one is chosen.
    bool Option1 = true;  // "Dal committente"
    bool Option2 = false; // "Dalla terna proposta dall'Ordine"
    // The Ordine's note proposing the three names, when Option2 is chosen.
    QString txtnota;
    QString txtdnota;

    friend bool operator==(const ModelA7State&, const ModelA7State&) = default;
};

// The window's controls, named as in the work file.
const FormFields<ModelA7State>& modelA7Fields();

// What the window says the work lacks to print the acceptance in full, in
// one Italian sentence; empty when nothing is missing.
QString modelA7Missing(const ModelA7State& values, const CommonData& common,
                       const PracticeMemory& memory);
