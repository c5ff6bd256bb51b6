/*
 * Builds the table linking each window control name to its ModelA5State member, once, in a static:
 * one text box, the four-entry list array, and three options that all belong to group 1.
 */
#include "forms/a5/modela5state.h"

const FormFields<ModelA5State>& modelA5Fields() {
    using S = ModelA5State;
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtPA", &S::txtPA)
                                            .texts("cmbElab", &S::cmbElab)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .option("Option3", &S::Option3, 1);
    return fields;
}
