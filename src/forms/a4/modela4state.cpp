/*
 * Gives the Model A4 window its starting values, binds each control name to its member of
 * ModelA4State, and carries Model D's choices over to this window. atLoad reads only the common
 * data's cmb4 and its four case boxes; everything else keeps the struct's defaults. modelA4Fields
 * is the single table through which values pass between ModelA4State and FormValues.
 * modelA4ChoicesOfModelD returns entries only for the groups Model D made a choice in.
 */
#include "forms/a4/modela4state.h"

ModelA4State ModelA4State::atLoad(const CommonData& common) {
    ModelA4State values;
    // The print-all window ticks the verifier's row last, so that it wins
    // when both structural technicians are named; the window agrees.
    const bool verifier = !common.cmb4.trimmed().isEmpty();
    // Option4 and Option5 are one group, so exactly one is set. A cmb4 of only spaces trims to
    // empty and counts as no verifier.
    values.Option4 = !verifier;
    values.Option5 = verifier;
    // The four cases are copied as they stand, with no check that the two of a frame exclude each
    // other.
    values.Check20 = common.Check20;
    values.Check21 = common.Check21;
    values.Check22 = common.Check22;
    values.Check23 = common.Check23;
    return values;
}

const FormFields<ModelA4State>& modelA4Fields() {
    using S = ModelA4State;
    // Built once on first use and shared by every caller. Options with the same third argument
    // form one group, as the state's comments describe: 1 assignment, 2 statement, 3 works, 4
    // structure, 5 rules.
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtPA", &S::txtPA)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .option("Option3", &S::Option3, 1)
                                            .option("Option4", &S::Option4, 2)
                                            .option("Option5", &S::Option5, 2)
                                            .option("Option6", &S::Option6, 3)
                                            .option("Option7", &S::Option7, 3)
                                            .option("Option8", &S::Option8, 3)
                                            .option("Option9", &S::Option9, 3)
                                            .option("Option10", &S::Option10, 4)
                                            .option("Option11", &S::Option11, 4)
                                            .option("Option12", &S::Option12, 4)
                                            .option("Option13", &S::Option13, 4)
                                            .option("Option14", &S::Option14, 4)
                                            .option("Option15", &S::Option15, 4)
                                            .option("Option16", &S::Option16, 5)
                                            .option("Option17", &S::Option17, 5)
                                            .option("Option18", &S::Option18, 5)
                                            .text("txtnorme", &S::txtnorme)
                                            .text("txtzona", &S::txtzona)
                                            .text("txtclasse", &S::txtclasse)
                                            .text("txtvita", &S::txtvita)
                                            .text("txtsuolo", &S::txtsuolo)
                                            .text("txttopo", &S::txttopo)
                                            .check("Check20", &S::Check20)
                                            .check("Check21", &S::Check21)
                                            .check("Check22", &S::Check22)
                                            .check("Check23", &S::Check23)
                                            .texts("cmbElab", &S::cmbElab);
    return fields;
}

FormValues modelA4ChoicesOfModelD(const FormValues& modelD) {
    // Option numbers of Model D's groups, then of this window's.
    struct Group {
        int modelD;
        int here;
        int count;
    };
    // The first entry maps Model D's Option10 to 13 onto Option6 to 9, the works. The second maps
    // Option17 to 22 onto Option10 to 15, the structure. For example, Model D's Option19 becomes
    // Option12.
    const Group groups[] = {{10, 6, 4}, {17, 10, 6}};
    const auto name = [](int number) { return QStringLiteral("Option%1").arg(number); };
    FormValues taken;
    for (const Group& group : groups) {
        bool chosen = false;
        for (int i = 0; i < group.count; ++i)
            chosen = chosen || modelD.value(name(group.modelD + i)).toBool();
        // A group with nothing chosen in Model D is left out, so this window keeps its own choice
        // there.
        if (!chosen)
            continue;
        // Every button of a chosen group is written, the unchosen ones as false, so the new choice
        // replaces the old one rather than adding a second.
        for (int i = 0; i < group.count; ++i)
            taken.insert(name(group.here + i), modelD.value(name(group.modelD + i)).toBool());
    }
    return taken;
}
