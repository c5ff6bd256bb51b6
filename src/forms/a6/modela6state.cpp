#include "forms/a6/modela6state.h"

void copyAuthorisationNumbers(ModelA6State& values, const CommonData& common) {
    values.txtnorigine = common.txtnorigine;
    values.txtnprec1 = common.txtnprec1;
    values.txtnprec2 = common.txtnprec2;
    values.txtnprec3 = common.txtnprec3;
    values.txtnprec4 = common.txtnprec4;
}

bool takesOverFromEarlierDirector(const ModelA6State& values) {
    for (const QString* number : {&values.txtnorigine, &values.txtnprec1, &values.txtnprec2,
                                  &values.txtnprec3, &values.txtnprec4})
        if (!number->isEmpty())
            return true;
    return false;
}
