#pragma once

#include "core/program/formfields.h"
#include "forms/shared/fee.h"
#include <QString>

#include <array>

// The values of the Model A9 window "frmModA9" (the statement of the fee for
// the examination of the works), one member per control and named as the
// control. A default-constructed value is what a freshly loaded window shows.
// The fee rules that tie the members together are in forms/shared/fee.h.
struct ModelA9State {
    // The authorisation column of the fee table, codes A to G.
    static constexpr FeeColumn Column = FeeColumn::Authorisation;
    static constexpr bool HasCodeG = true;

    // Structural volumes in cubic metres of codes A and B, as typed.
    QString txtvolume1;
    QString txtvolume2;

    // Category of the works ("Categoria lavori"), printed only.
    bool Option1 = true;  // "Lavori quantificabili in volumetria"
    bool Option2 = false; // "Lavori NON quantificabili per volumetria"
    bool Option3 = false; // "Varianti senza incremento di volumetria"
    bool Option4 = false; // "Altro"

    // Volume classes of code A (A1 to A4) and code B (B1 to B4); none at start.
    bool Option5 = false;
    bool Option6 = false;
    bool Option7 = false;
    bool Option8 = false;
    bool Option9 = false;
    bool Option10 = false;
    bool Option11 = false;
    bool Option12 = false;

    // Doubling of the total for works already carried out ("sanatoria").
    bool Option13 = false; // doubled
    bool Option14 = true;  // not doubled

    // Who signs the statement ("Chi fa l'asseverazione").
    bool Option15 = false; // "Progettista architettonico"
    bool Option16 = true;  // "Progettista strutturale"
    bool Option17 = false; // "Rilevatore architettonico"
    bool Option18 = false; // "Verificatore strutturale"

    // Codes C, D, E and G apply.
    bool Check1 = false;
    bool Check2 = false;
    bool Check3 = false;
    bool Check4 = false;
    // "Si allega calcolo delle volumetrie".
    bool Check5 = true;

    // Amounts in euro of codes A to G (txtcontr(0) to txtcontr(6)), as shown.
    std::array<QString, 7> txtcontr;
    // Sum of the seven amounts, and the amount due after any doubling.
    QString txttot1;
    QString txttot2;

    friend bool operator==(const ModelA9State&, const ModelA9State&) = default;
};

// The window's controls, named as in the work file.
const FormFields<ModelA9State>& modelA9Fields();
