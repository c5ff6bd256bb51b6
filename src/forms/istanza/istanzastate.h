#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/formfields.h"
#include "forms/shared/fee.h"
#include "forms/shared/useclass.h"

#include <QList>
#include <QString>

#include <array>

// The values of the minor-works request window "frmIstanza" (the clients ask
// the office for the simplified examination of works on the list of minor
// works), one member per control and named as the control. A
// default-constructed value is what a freshly loaded window shows.
//
// The fee part keeps the control names of Model A9, since it classifies the
// works by the same codes and volume classes; its amounts are those of the
// minor-works column of the fee table.
struct IstanzaState {
    // The minor-works column of the fee table; code G has no place here.
    static constexpr FeeColumn Column = FeeColumn::MinorWorks;
    static constexpr bool HasCodeG = false;

    // The item of the list of minor works the works fall under, and what the
    // list says of it.
    QString txtvoce;
    QString txtdescrizione;
    // The use class of the building (I to IV); none chosen at start, since a
    // work qualifies only when the user has checked its class against the list.
    bool Option1 = false;
    bool Option2 = false;
    bool Option3 = false;
    bool Option4 = false;

    // Structural volumes in cubic metres of codes A and B, as typed, and their
    // volume classes (A1 to A4, B1 to B4).
    QString txtvolume1;
    QString txtvolume2;
    bool Option5 = false;
    bool Option6 = false;
    bool Option7 = false;
    bool Option8 = false;
    bool Option9 = false;
    bool Option10 = false;
    bool Option11 = false;
    bool Option12 = false;
    // Codes C, D and E apply.
    bool Check1 = false;
    bool Check2 = false;
    bool Check3 = false;
    // Amounts in euro of codes A to E (txtcontr(0) to txtcontr(4)), as shown.
    std::array<QString, 5> txtcontr;
    // Doubling for works already carried out ("sanatoria").
    bool Option13 = false; // doubled
    bool Option14 = true;  // not doubled
    // Sum of the amounts, and the amount due after any doubling.
    QString txttot1;
    QString txttot2;
    // How the fee was paid (receipt number and date).
    QString txtversamento;

    // The annexes: the project, Model A10, the fee receipt, the clients'
    // identity documents.
    bool Check4 = true;
    bool Check5 = true;
    bool Check6 = true;
    bool Check7 = true;

    friend bool operator==(const IstanzaState&, const IstanzaState&) = default;
};

// The window's controls, named as in the work file.
const FormFields<IstanzaState>& istanzaFields();

// The use class chosen on the request.
QString istanzaUseClass(const IstanzaState& values);

// What the window lacks for the request to print in full, in one Italian
// line; empty when nothing is missing.
QString istanzaMissing(const IstanzaState& values, const CommonData& common,
                       const PracticeMemory& memory);
