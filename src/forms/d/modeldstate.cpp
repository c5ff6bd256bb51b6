/*
 * Provides the data side of the Model D window: the values at load, the ten exclusive option
 * groups, and the tables that name each control and point at its member of ModelDState. The four
 * lookup functions return spans over static arrays. modelDFields builds the field table once from
 * those same spans, so the window, its rules and its tests walk identical lists in identical
 * order. Option numbers are 1-based throughout and match the digits in the control names.
 */
#include "forms/d/modeldstate.h"

#include <array>

// Starts from the member defaults and replaces only Text13, with the common data's txtnorigine.
ModelDState ModelDState::atLoad(const CommonData& common) {
    ModelDState state;
    state.Text13 = common.txtnorigine;
    return state;
}

namespace {

// The groups run contiguously from 1 to 35 with no gap or overlap, so each number in that range
// falls in exactly one group. modelDOptionGroup relies on this and returns the empty group for
// anything else.
constexpr std::array<OptionGroup, 10> Groups{{
    {1, 4},   // kind of procedure
    {5, 9},   // amnesty measure
    {10, 13}, // kind of works
    {14, 16}, // notification
    {17, 22}, // load-bearing structure
    {23, 25}, // seismic class
    {26, 27}, // site to be consolidated
    {28, 29}, // state interest
    {30, 31}, // regional interest
    {32, 35}, // kind of client
}};

// Order matters: modelDOption indexes this array with n - 1, and modelDFields numbers the entries
// by position to find each one's group.
const ModelDFlag Options[] = {
    {"Option1", &ModelDState::Option1},   {"Option2", &ModelDState::Option2},
    {"Option3", &ModelDState::Option3},   {"Option4", &ModelDState::Option4},
    {"Option5", &ModelDState::Option5},   {"Option6", &ModelDState::Option6},
    {"Option7", &ModelDState::Option7},   {"Option8", &ModelDState::Option8},
    {"Option9", &ModelDState::Option9},   {"Option10", &ModelDState::Option10},
    {"Option11", &ModelDState::Option11}, {"Option12", &ModelDState::Option12},
    {"Option13", &ModelDState::Option13}, {"Option14", &ModelDState::Option14},
    {"Option15", &ModelDState::Option15}, {"Option16", &ModelDState::Option16},
    {"Option17", &ModelDState::Option17}, {"Option18", &ModelDState::Option18},
    {"Option19", &ModelDState::Option19}, {"Option20", &ModelDState::Option20},
    {"Option21", &ModelDState::Option21}, {"Option22", &ModelDState::Option22},
    {"Option23", &ModelDState::Option23}, {"Option24", &ModelDState::Option24},
    {"Option25", &ModelDState::Option25}, {"Option26", &ModelDState::Option26},
    {"Option27", &ModelDState::Option27}, {"Option28", &ModelDState::Option28},
    {"Option29", &ModelDState::Option29}, {"Option30", &ModelDState::Option30},
    {"Option31", &ModelDState::Option31}, {"Option32", &ModelDState::Option32},
    {"Option33", &ModelDState::Option33}, {"Option34", &ModelDState::Option34},
    {"Option35", &ModelDState::Option35},
};

// Numbers 7, 10, 23 and 24 are absent, so a check's position here is not its number minus one;
// find checks by name.
const ModelDFlag Checks[] = {
    {"Check1", &ModelDState::Check1},   {"Check2", &ModelDState::Check2},
    {"Check3", &ModelDState::Check3},   {"Check4", &ModelDState::Check4},
    {"Check5", &ModelDState::Check5},   {"Check6", &ModelDState::Check6},
    {"Check8", &ModelDState::Check8},   {"Check9", &ModelDState::Check9},
    {"Check11", &ModelDState::Check11}, {"Check12", &ModelDState::Check12},
    {"Check13", &ModelDState::Check13}, {"Check14", &ModelDState::Check14},
    {"Check15", &ModelDState::Check15}, {"Check16", &ModelDState::Check16},
    {"Check17", &ModelDState::Check17}, {"Check18", &ModelDState::Check18},
    {"Check19", &ModelDState::Check19}, {"Check20", &ModelDState::Check20},
    {"Check21", &ModelDState::Check21}, {"Check22", &ModelDState::Check22},
    {"Check25", &ModelDState::Check25}, {"Check26", &ModelDState::Check26},
    {"Check27", &ModelDState::Check27}, {"Check28", &ModelDState::Check28},
    {"Check29", &ModelDState::Check29}, {"Check30", &ModelDState::Check30},
    {"Check31", &ModelDState::Check31}, {"Check32", &ModelDState::Check32},
    {"Check33", &ModelDState::Check33}, {"Check34", &ModelDState::Check34},
    {"Check35", &ModelDState::Check35}, {"Check36", &ModelDState::Check36},
    {"Check37", &ModelDState::Check37}, {"Check38", &ModelDState::Check38},
    {"Check39", &ModelDState::Check39},
};

const ModelDText Texts[] = {
    {"Text1", &ModelDState::Text1},   {"Text2", &ModelDState::Text2},
    {"Text3", &ModelDState::Text3},   {"Text4", &ModelDState::Text4},
    {"Text5", &ModelDState::Text5},   {"Text6", &ModelDState::Text6},
    {"Text7", &ModelDState::Text7},   {"Text8", &ModelDState::Text8},
    {"Text9", &ModelDState::Text9},   {"Text10", &ModelDState::Text10},
    {"Text11", &ModelDState::Text11}, {"Text12", &ModelDState::Text12},
    {"Text13", &ModelDState::Text13}, {"Text14", &ModelDState::Text14},
    {"Text15", &ModelDState::Text15}, {"Text16", &ModelDState::Text16},
    {"Text17", &ModelDState::Text17}, {"Text18", &ModelDState::Text18},
    {"Text19", &ModelDState::Text19}, {"Text20", &ModelDState::Text20},
    {"Text21", &ModelDState::Text21}, {"Text22", &ModelDState::Text22},
    {"Text23", &ModelDState::Text23}, {"Text24", &ModelDState::Text24},
    {"Text25", &ModelDState::Text25}, {"Text26", &ModelDState::Text26},
};

// Each delegation list is kept as the text of its chosen entry, so it shares the ModelDText shape
// with the text boxes.
const ModelDText Lists[] = {
    {"Combo1", &ModelDState::Combo1},
    {"Combo2", &ModelDState::Combo2},
};

} // namespace

// Returns {0, 0} for any number outside 1 to 35, for example 0 or 36; callers test first == 0 to
// detect this.
OptionGroup modelDOptionGroup(int option) {
    for (const OptionGroup& group : Groups)
        if (option >= group.first && option <= group.last)
            return group;
    return {};
}

// The span views the namespace-scope array, so it stays valid for the whole run of the program.
std::span<const ModelDFlag> modelDOptions() {
    return Options;
}

std::span<const ModelDFlag> modelDChecks() {
    return Checks;
}

std::span<const ModelDText> modelDTexts() {
    return Texts;
}

std::span<const ModelDText> modelDLists() {
    return Lists;
}

const FormFields<ModelDState>& modelDFields() {
    // A function-local static initialised by an immediately invoked lambda. The table is built on
    // the first call and shared afterwards, and C++ runs that initialisation once even when
    // threads race to it.
    static const FormFields<ModelDState> fields = [] {
        FormFields<ModelDState> table;
        // Counts the options as they are visited, so the first gets 1. For example, the 17th and
        // 18th entries both pass modelDOptionGroup(...).first, which is 17, tying the structure
        // options to one group.
        int number = 0;
        for (const ModelDFlag& flag : modelDOptions())
            table.option(flag.name, flag.value, modelDOptionGroup(++number).first);
        for (const ModelDFlag& flag : modelDChecks())
            table.check(flag.name, flag.value);
        for (const ModelDText& text : modelDTexts())
            table.text(text.name, text.value);
        // The delegation lists are registered through text(), after every text box, because their
        // value is a string.
        for (const ModelDText& list : modelDLists())
            table.text(list.name, list.value);
        return table;
    }();
    return fields;
}
