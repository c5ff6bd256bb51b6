#pragma once

#include "core/practice/commondata.h"
#include "core/program/formfields.h"

#include <QString>

// The values of the Model A6 window "frmModA6" (the works director's
// acceptance of the assignment), one member per control and named as the
// control. A default-constructed value is what a freshly loaded window shows.
struct ModelA6State {
    // "Data accettazione": the day the assignment was accepted, free text.
    QString txtdata;
    // "I lavori strutturali risultano": exactly one is chosen.
    bool Option1 = false; // "Già iniziati"
    bool Option2 = true;  // "Non ancora iniziati"
    // "Di ritenere realizzabili": exactly one is chosen.
    bool Option3 = true;  // "I lavori progettati"
    bool Option4 = false; // "I lavori che restano da eseguire"
    // "Caso di DL subentrante": the first seismic authorisation of the works
    // and up to four later ones for variants or additions.
    QString txtnorigine;
    QString txtnprec1;
    QString txtnprec2;
    QString txtnprec3;
    QString txtnprec4;

    friend bool operator==(const ModelA6State&, const ModelA6State&) = default;
};

// "Copia dalla finestra dei dati comuni": the five authorisation numbers take
// the texts of the common data window's fields of the same names, empty texts
// included; nothing else changes.
void copyAuthorisationNumbers(ModelA6State& values, const CommonData& common);

// Whether the director takes over from an earlier one: any of the five
// authorisation numbers holds a text.
bool takesOverFromEarlierDirector(const ModelA6State& values);

// The window's controls, named as in the work file.
const FormFields<ModelA6State>& modelA6Fields();
