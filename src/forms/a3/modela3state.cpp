#include "forms/a3/modela3state.h"

ModelA3State ModelA3State::atLoad(const CommonData& common) {
    ModelA3State values;
    // The boxes share their names, not their captions: the common data
    // window's "Edificio in muratura portante" (Check21) becomes "Intervento
    // comporta nuovo piano ma per prima volta" here. A box left unticked
    // there stays unticked here.
    values.Check20 = common.Check20;
    values.Check21 = common.Check21;
    values.Check22 = common.Check22;
    values.Check23 = common.Check23;
    return values;
}

const FormFields<ModelA3State>& modelA3Fields() {
    using S = ModelA3State;
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtPA", &S::txtPA)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .option("Option3", &S::Option3, 1)
                                            .check("Check20", &S::Check20)
                                            .check("Check21", &S::Check21)
                                            .check("Check22", &S::Check22)
                                            .check("Check23", &S::Check23)
                                            .check("Check1", &S::Check1)
                                            .texts("cmbElab", &S::cmbElab);
    return fields;
}
