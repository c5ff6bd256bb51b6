/*
 * Holds the rules on Model A6's values: copying the authorisation numbers from the common data,
 * deciding whether the director takes over from an earlier one, and the field table that ties
 * control names to members.
 */
#include "forms/a6/modela6state.h"

// All five numbers are overwritten, even with empty ones from the common data; no other member
// changes.
void copyAuthorisationNumbers(ModelA6State& values, const CommonData& common) {
    values.txtnorigine = common.txtnorigine;
    values.txtnprec1 = common.txtnprec1;
    values.txtnprec2 = common.txtnprec2;
    values.txtnprec3 = common.txtnprec3;
    values.txtnprec4 = common.txtnprec4;
}

// Returns true as soon as any of the five numbers has text: with only txtnprec3 filled it gives
// true, and with all five empty it gives false. A number made only of spaces still counts as text.
bool takesOverFromEarlierDirector(const ModelA6State& values) {
    for (const QString* number : {&values.txtnorigine, &values.txtnprec1, &values.txtnprec2,
                                  &values.txtnprec3, &values.txtnprec4})
        if (!number->isEmpty())
            return true;
    return false;
}

const FormFields<ModelA6State>& modelA6Fields() {
    using S = ModelA6State;
    // Options 1 and 2 form group 1, whether the works have begun. Options 3 and 4 form group 2,
    // what the director declares feasible. The two pairs are separate choices.
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtdata", &S::txtdata)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .option("Option3", &S::Option3, 2)
                                            .option("Option4", &S::Option4, 2)
                                            .text("txtnorigine", &S::txtnorigine)
                                            .text("txtnprec1", &S::txtnprec1)
                                            .text("txtnprec2", &S::txtnprec2)
                                            .text("txtnprec3", &S::txtnprec3)
                                            .text("txtnprec4", &S::txtnprec4);
    return fields;
}
