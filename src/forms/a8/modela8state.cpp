/*
 * Gives Model A8 its starting values, its missing-data rule and the field table that maps its
 * members to the window's named controls. The field table is a static, built once and returned by
 * reference to every caller.
 */
#include "forms/a8/modela8state.h"

ModelA8State ModelA8State::atLoad(const CommonData& common) {
    // Starts from the defaults, so the options and checks stay as the struct declares them. Only
    // the five authorisation numbers are copied; the original authorisation's date is left empty.
    ModelA8State values;
    values.txtnorigine = common.txtnorigine;
    values.txtnprec1 = common.txtnprec1;
    values.txtnprec2 = common.txtnprec2;
    values.txtnprec3 = common.txtnprec3;
    values.txtnprec4 = common.txtnprec4;
    return values;
}

QString modelA8Missing(const ModelA8State& values, const CommonData&, const PracticeMemory&) {
    // Only the original authorisation number is required, and a value made only of spaces counts
    // as missing.
    if (values.txtnorigine.trimmed().isEmpty())
        return QStringLiteral("Manca il numero del provvedimento sismico originario: "
                              "l'asseverazione sarà stampata senza di esso.");
    return {};
}

const FormFields<ModelA8State>& modelA8Fields() {
    using S = ModelA8State;
    // Options that share the third argument form a pair: Option1 with Option2, and Option3 with
    // Option4. The pairs match the window's two frames.
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtnorigine", &S::txtnorigine)
                                            .text("txtdorig", &S::txtdorig)
                                            .text("txtnprec1", &S::txtnprec1)
                                            .text("txtnprec2", &S::txtnprec2)
                                            .text("txtnprec3", &S::txtnprec3)
                                            .text("txtnprec4", &S::txtnprec4)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .option("Option3", &S::Option3, 2)
                                            .option("Option4", &S::Option4, 2)
                                            .text("txtdescr1", &S::txtdescr1)
                                            .text("txtdescr2", &S::txtdescr2)
                                            .texts("txttav", &S::txttav)
                                            .check("Check1", &S::Check1)
                                            .check("Check2", &S::Check2)
                                            .check("Check3", &S::Check3);
    return fields;
}
