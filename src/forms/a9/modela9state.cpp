/*
 * Maps each member of ModelA9State to the control name stored in the work file, through one static
 * FormFields table built on the first call and shared by every caller. Each option carries a group
 * number marking which options belong together. Group 1 is the works category, 2 and 3 are the
 * volume classes of codes A and B, 4 is the doubling and 5 is the signer role. Check boxes have no
 * group, the seven amounts enter as the single indexed array txtcontr, and the totals are plain
 * texts.
 */
#include "forms/a9/modela9state.h"

const FormFields<ModelA9State>& modelA9Fields() {
    using S = ModelA9State;
    // Groups: the category of the works, the volume classes of code A and of
    // code B, the doubling, who signs.
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtvolume1", &S::txtvolume1)
                                            .text("txtvolume2", &S::txtvolume2)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .option("Option3", &S::Option3, 1)
                                            .option("Option4", &S::Option4, 1)
                                            .option("Option5", &S::Option5, 2)
                                            .option("Option6", &S::Option6, 2)
                                            .option("Option7", &S::Option7, 2)
                                            .option("Option8", &S::Option8, 2)
                                            .option("Option9", &S::Option9, 3)
                                            .option("Option10", &S::Option10, 3)
                                            .option("Option11", &S::Option11, 3)
                                            .option("Option12", &S::Option12, 3)
                                            .option("Option13", &S::Option13, 4)
                                            .option("Option14", &S::Option14, 4)
                                            .option("Option15", &S::Option15, 5)
                                            .option("Option16", &S::Option16, 5)
                                            .option("Option17", &S::Option17, 5)
                                            .option("Option18", &S::Option18, 5)
                                            .check("Check1", &S::Check1)
                                            .check("Check2", &S::Check2)
                                            .check("Check3", &S::Check3)
                                            .check("Check4", &S::Check4)
                                            .check("Check5", &S::Check5)
                                            .texts("txtcontr", &S::txtcontr)
                                            .text("txttot1", &S::txttot1)
                                            .text("txttot2", &S::txttot2);
    // The table is a function-local static, so the reference returned stays valid for the whole
    // run and every call returns the same object.
    return fields;
}
