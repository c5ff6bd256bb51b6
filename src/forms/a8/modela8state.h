#pragma once

#include "core/practice/commondata.h"
#include "core/program/formfields.h"

#include <QString>

#include <array>

// How many replaced drawings the Model A8 window lists.
inline constexpr int ModelA8DrawingCount = 12;

// The values of the Model A8 window "frmModA8" (the statement of the designers
// and the geologist for works in variant), one member per control and named
// as the control. A default-constructed value is a window loaded beside a
// common data window that names no earlier authorisation; atLoad() gives the
// window loaded beside a given common data window.
struct ModelA8State {
    // "Provvedimento sismico originario": number and date.
    QString txtnorigine;
    QString txtdorig;
    // Earlier variants or additions ("Provvedimenti in variante/integrazione").
    QString txtnprec1;
    QString txtnprec2;
    QString txtnprec3;
    QString txtnprec4;
    // Kind of variant; one of each pair is chosen.
    bool Option1 = true;  // "Variante non sostanziale"
    bool Option2 = false; // "Variante sostanziale"
    bool Option3 = true;  // "Senza aumento di volume"
    bool Option4 = false; // "Con aumento di volume"
    // "Descrizione della variante", two lines.
    QString txtdescr1;
    QString txtdescr2;
    // The drawings the variant replaces ("Elaborati sostituiti").
    std::array<QString, ModelA8DrawingCount> txttav;
    // Whether each signer states that the unchanged parts remain valid.
    bool Check1 = true; // architectural designer
    bool Check2 = true; // structural designer
    bool Check3 = true; // geologist

    // The window as it loads: the authorisation numbers are those of the
    // common data window.
    static ModelA8State atLoad(const CommonData& common);

    friend bool operator==(const ModelA8State&, const ModelA8State&) = default;
};

// What the window says the variant lacks to print in full, in one Italian
// sentence; empty when nothing is missing.
QString modelA8Missing(const ModelA8State& values, const CommonData& common,
                       const PracticeMemory& memory);

// The window's controls, named as in the work file.
const FormFields<ModelA8State>& modelA8Fields();
