#pragma once

#include "core/program/numbertext.h"

#include <QString>

#include <array>
#include <span>

// The fee ("contributo") for the examination of the works, by identification
// code: codes A and B from the structural volume, codes C, D, E and G from a
// tick, code F typed by the user; the seven amounts are added and the sum is
// doubled for works already carried out. Texts are read and written with the
// program's number rule (core/program/numbertext.h): "5.000" is worth 5, "1 500" is
// worth 1500, and a sum is written back with a leading blank (" 400").

// The two columns of the fee table: the examination of works that need the
// seismic authorisation (Model A9), and the deposit of minor works (the
// minor-works request). Both classify the works alike; only the amounts differ.
enum class FeeColumn { Authorisation, MinorWorks };

// The codes whose class follows from the structural volume.
enum class VolumeCode { A, B };
// The codes whose amount follows from a tick.
enum class TickedCode { C, D, E, G };

// Volume classes 1 to 4 (A1 to A4, B1 to B4); 0 stands for no class.
inline constexpr int NoVolumeClass = 0;
inline constexpr int VolumeClassCount = 4;

// The class of a structural volume in cubic metres: below 100 class 1, from
// 100 below 1000 class 2, from 1000 up to 5000 class 3, above 5000 class 4.
// A volume of 0 (an empty box) has no class; a negative one falls in class 1.
int contributionClass(double volume);

// The fee table, one column at a time, as the windows write its amounts:
//                 class 1, 2, 3, 4 of A and B     C     D     E     G
//   authorisation   100, 300, 1000, 1700          100   100   500   100
//   minor works      50, 100,  300,  500           50    50   250    50
// The amount of a volume class of codes A and B; empty for no class.
QString classAmount(int volumeClass, FeeColumn column);
// The amount of a ticked code; empty when the code is not ticked.
QString tickedAmount(TickedCode code, bool ticked, FeeColumn column);

// The two totals: the sum of the amounts (seven on Model A9; empty boxes
// count 0) and the amount due, twice the sum when doubled.
struct ContributionTotals {
    QString sum; // txttot1
    QString due; // txttot2

    friend bool operator==(const ContributionTotals&, const ContributionTotals&) = default;
};
ContributionTotals recomputeTotals(std::span<const QString> amounts, bool doubled);

// The amount due when the user chooses in the doubling pair: twice the value
// of the sum box, or the sum box's text copied unchanged.
QString amountDue(const QString& sumText, bool doubled);

// Index of a code's amount box among txtcontr(0) to txtcontr(6).
int amountIndex(VolumeCode code);
int amountIndex(TickedCode code);

// ---- The fee part of a window -------------------------------------------------
// Model A9 and the minor-works request classify the works alike and name the
// controls of their fee part alike: the volumes txtvolume1 and txtvolume2 with
// their class options Option5 to Option8 (A1 to A4) and Option9 to Option12
// (B1 to B4), the ticks Check1 to Check3 of codes C, D and E (and Check4 of
// code G where the form has it), the amounts txtcontr, the doubling pair
// Option13 and Option14, the totals txttot1 and txttot2. A state with such a
// fee part says which column of the fee table it takes (FeeColumn Column) and
// whether it has code G (bool HasCodeG); the rules below serve either.

template<class State> using ClassOptions = std::array<bool State::*, VolumeClassCount>;

template<class State> ClassOptions<State> classOptions(VolumeCode code) {
    if (code == VolumeCode::A)
        return {&State::Option5, &State::Option6, &State::Option7, &State::Option8};
    return {&State::Option9, &State::Option10, &State::Option11, &State::Option12};
}

// The tick of a code; nullptr for code G on a form without it.
template<class State> bool State::*tickOf(TickedCode code) {
    switch (code) {
    case TickedCode::C:
        return &State::Check1;
    case TickedCode::D:
        return &State::Check2;
    case TickedCode::E:
        return &State::Check3;
    case TickedCode::G:
        break;
    }
    if constexpr (State::HasCodeG)
        return &State::Check4;
    else
        return nullptr;
}

// The class now chosen for a code in the window's values (NoVolumeClass for none).
template<class State> int chosenClass(const State& state, VolumeCode code) {
    const ClassOptions<State> options = classOptions<State>(code);
    for (int i = 0; i < VolumeClassCount; ++i)
        if (state.*options[std::size_t(i)])
            return i + 1;
    return NoVolumeClass;
}

// Sets the class options of a code: exactly that class, or none.
template<class State> void setChosenClass(State& state, VolumeCode code, int volumeClass) {
    const ClassOptions<State> options = classOptions<State>(code);
    for (int i = 0; i < VolumeClassCount; ++i)
        state.*options[std::size_t(i)] = i + 1 == volumeClass;
}

template<class State> bool codeTicked(const State& state, TickedCode code) {
    bool State::*tick = tickOf<State>(code);
    return tick && state.*tick;
}

template<class State> QString volumeText(const State& state, VolumeCode code) {
    return code == VolumeCode::A ? state.txtvolume1 : state.txtvolume2;
}

// What the window's events do to its values. Each carries through the events
// it raises in turn, as the window does when a field is set by the user or
// from code: a volume chooses its class, a class writes its amount, a tick
// writes or empties its amount, and every change of an amount recomputes the
// totals.

// RecomputeTotals: txttot1 and txttot2 from the amounts now shown and the
// doubling now chosen. Run by every change of an amount box.
template<class State> void recomputeTotals(State& state) {
    const ContributionTotals totals = recomputeTotals(state.txtcontr, state.Option13);
    state.txttot1 = totals.sum;
    state.txttot2 = totals.due;
}

// Writes txtcontr(index), as typing or another rule does; when that changes
// the box, the totals are recomputed (writing the same text changes nothing).
template<class State> void changeAmount(State& state, int index, const QString& text) {
    if (index < 0 || index >= int(state.txtcontr.size()))
        return;
    QString& amount = state.txtcontr[std::size_t(index)];
    if (amount == text)
        return;
    amount = text;
    recomputeTotals(state);
}

// Click of a class option: the class's amount, the volume untouched.
template<class State> void chooseClass(State& state, VolumeCode code, int volumeClass) {
    setChosenClass(state, code, volumeClass);
    changeAmount(state, amountIndex(code), classAmount(volumeClass, State::Column));
}

// Change of txtvolume1 (code A) or txtvolume2 (code B). Choosing the class
// writes its amount; an empty volume unchooses every class and empties the
// amount. Either way the amount is rewritten, so a hand-made change of it
// gives way to the new volume.
template<class State> void changeVolume(State& state, VolumeCode code, const QString& text) {
    (code == VolumeCode::A ? state.txtvolume1 : state.txtvolume2) = text;
    chooseClass(state, code, contributionClass(numericValue(text)));
}

// Click of the tick of a code; nothing for code G on a form without it.
template<class State> void tickCode(State& state, TickedCode code, bool ticked) {
    bool State::*tick = tickOf<State>(code);
    if (!tick)
        return;
    state.*tick = ticked;
    changeAmount(state, amountIndex(code), tickedAmount(code, ticked, State::Column));
}

// Click of Option13 (doubled) or Option14 (not doubled).
template<class State> void chooseDoubling(State& state, bool doubled) {
    state.Option13 = doubled;
    state.Option14 = !doubled;
    state.txttot2 = amountDue(state.txttot1, doubled);
}

// The number rule reads a period as the decimal point and stops at a comma,
// so "1.250" (one thousand two hundred and fifty, as Italians write it) is
// worth 1.25 and "2,5" is worth 2. For a text that looks written that way,
// the warning that tells the user what the field is read as; empty otherwise.
QString italianNumberWarning(const QString& text);
