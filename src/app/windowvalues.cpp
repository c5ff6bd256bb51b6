/*
 * Lists, for each window whose values a work file stores, the table that pairs each member of the
 * window's state struct with its key, and ties that table to the window class. Each table is built
 * once, on its first use, as a function-local static. windowValues wraps a table in three
 * functions: one reads a window into JSON, one checks a JSON object against a scratch state, and
 * one applies JSON to a live window. workWindows gathers these in one list, and workWindow finds
 * an entry by window name.
 */
#include "app/windowvalues.h"

#include "core/program/windowcatalog.h"
#include "core/work/statefields.h"
#include "forms/a3/modela3window.h"
#include "forms/a5/modela5window.h"
#include "forms/a6/modela6window.h"
#include "forms/a9/modela9window.h"
#include "forms/d/modeldwindow.h"
#include "ui/practice/commondatawindow.h"

namespace {

const StateFields<CommonData>& commonDataFields() {
    using C = CommonData;
    // Built on the first call; C++ makes the first use of a function-local static wait until it is
    // built, and each chained call returns the table for the next one.
    static const StateFields<C> fields = StateFields<C>()
                                             .text("cmbgenio", &C::cmbgenio)
                                             .text("txtcomune", &C::txtcomune)
                                             .text("txtcap", &C::txtcap)
                                             .text("txtoggetto", &C::txtoggetto)
                                             .text("txtvia", &C::txtvia)
                                             .text("txtf1", &C::txtf1)
                                             .text("txtp1", &C::txtp1)
                                             .text("txtf2", &C::txtf2)
                                             .text("txtp2", &C::txtp2)
                                             .text("txtf3", &C::txtf3)
                                             .text("txtp3", &C::txtp3)
                                             .text("txts1", &C::txts1)
                                             .text("txtf4", &C::txtf4)
                                             .text("txtp4", &C::txtp4)
                                             .text("txts2", &C::txts2)
                                             .flag("Check20", &C::Check20)
                                             .flag("Check21", &C::Check21)
                                             .flag("Check22", &C::Check22)
                                             .flag("Check23", &C::Check23)
                                             .text("txtnorigine", &C::txtnorigine)
                                             .text("txtnprec1", &C::txtnprec1)
                                             .text("txtnprec2", &C::txtnprec2)
                                             .text("txtnprec3", &C::txtnprec3)
                                             .text("txtnprec4", &C::txtnprec4)
                                             .text("txtgiorno", &C::txtgiorno)
                                             .text("txtmese", &C::txtmese)
                                             .text("txtanno", &C::txtanno)
                                             .flag("Check1", &C::Check1)
                                             .text("cmb1", &C::cmb1)
                                             .text("cmb2", &C::cmb2)
                                             .text("cmb3", &C::cmb3)
                                             .text("cmb4", &C::cmb4)
                                             .text("cmb5", &C::cmb5)
                                             .text("cmb6", &C::cmb6)
                                             .text("cmb7", &C::cmb7)
                                             .text("cmb8", &C::cmb8)
                                             .text("cmbinc1", &C::cmbinc1)
                                             .text("cmb9", &C::cmb9)
                                             .text("cmbinc2", &C::cmbinc2)
                                             .text("cmb10", &C::cmb10)
                                             .text("cmb11", &C::cmb11)
                                             .text("Combo1", &C::Combo1)
                                             .text("Combo2", &C::Combo2)
                                             .text("Combo3", &C::Combo3)
                                             .text("Combo4", &C::Combo4)
                                             .text("Combo5", &C::Combo5)
                                             .text("Combo6", &C::Combo6)
                                             .text("Combo7", &C::Combo7);
    return fields;
}

const StateFields<ModelDState>& modelDFields() {
    // Filled from the descriptor lists of modelDOptions, modelDChecks, modelDTexts and
    // modelDLists, so a control added to one of those lists gets a key without changing this
    // function. Options and checks both go through flag, and texts and lists both through text.
    static const StateFields<ModelDState> fields = [] {
        StateFields<ModelDState> table;
        for (const ModelDFlag& flag : modelDOptions())
            table.flag(flag.name, flag.value);
        for (const ModelDFlag& flag : modelDChecks())
            table.flag(flag.name, flag.value);
        for (const ModelDText& text : modelDTexts())
            table.text(text.name, text.value);
        for (const ModelDText& list : modelDLists())
            table.text(list.name, list.value);
        return table;
    }();
    return fields;
}

const StateFields<ModelA3State>& modelA3Fields() {
    using S = ModelA3State;
    // cmbElab is stored through texts and not through text, unlike every other entry of this
    // table.
    static const StateFields<S> fields = StateFields<S>()
                                             .text("txtPA", &S::txtPA)
                                             .flag("Option1", &S::Option1)
                                             .flag("Option2", &S::Option2)
                                             .flag("Option3", &S::Option3)
                                             .flag("Check20", &S::Check20)
                                             .flag("Check21", &S::Check21)
                                             .flag("Check22", &S::Check22)
                                             .flag("Check23", &S::Check23)
                                             .flag("Check1", &S::Check1)
                                             .texts("cmbElab", &S::cmbElab);
    return fields;
}

const StateFields<ModelA5State>& modelA5Fields() {
    using S = ModelA5State;
    // Uses some of A3's key names, but with its own table and state type, so equal names in the
    // two windows never meet.
    static const StateFields<S> fields = StateFields<S>()
                                             .text("txtPA", &S::txtPA)
                                             .texts("cmbElab", &S::cmbElab)
                                             .flag("Option1", &S::Option1)
                                             .flag("Option2", &S::Option2)
                                             .flag("Option3", &S::Option3);
    return fields;
}

const StateFields<ModelA6State>& modelA6Fields() {
    using S = ModelA6State;
    static const StateFields<S> fields = StateFields<S>()
                                             .text("txtdata", &S::txtdata)
                                             .flag("Option1", &S::Option1)
                                             .flag("Option2", &S::Option2)
                                             .flag("Option3", &S::Option3)
                                             .flag("Option4", &S::Option4)
                                             .text("txtnorigine", &S::txtnorigine)
                                             .text("txtnprec1", &S::txtnprec1)
                                             .text("txtnprec2", &S::txtnprec2)
                                             .text("txtnprec3", &S::txtnprec3)
                                             .text("txtnprec4", &S::txtnprec4);
    return fields;
}

const StateFields<ModelA9State>& modelA9Fields() {
    using S = ModelA9State;
    // Built inside a lambda, because the eighteen options are added in a loop and not by chaining.
    static const StateFields<S> fields = [] {
        StateFields<S> table;
        table.text("txtvolume1", &S::txtvolume1).text("txtvolume2", &S::txtvolume2);
        // The two arrays are read in step: options[i] gets key optionKeys[i], so i = 9 pairs
        // &S::Option10 with "Option10". Both arrays must keep the same length and order, because
        // the loop bounds optionKeys by the size of options.
        bool S::*const options[] = {
            &S::Option1,  &S::Option2,  &S::Option3,  &S::Option4,  &S::Option5,  &S::Option6,
            &S::Option7,  &S::Option8,  &S::Option9,  &S::Option10, &S::Option11, &S::Option12,
            &S::Option13, &S::Option14, &S::Option15, &S::Option16, &S::Option17, &S::Option18};
        static const char* const optionKeys[] = {
            "Option1",  "Option2",  "Option3",  "Option4",  "Option5",  "Option6",
            "Option7",  "Option8",  "Option9",  "Option10", "Option11", "Option12",
            "Option13", "Option14", "Option15", "Option16", "Option17", "Option18"};
        for (std::size_t i = 0; i < std::size(options); ++i)
            table.flag(optionKeys[i], options[i]);
        // The checks, the contributions and the totals come after all eighteen options.
        table.flag("Check1", &S::Check1)
            .flag("Check2", &S::Check2)
            .flag("Check3", &S::Check3)
            .flag("Check4", &S::Check4)
            .flag("Check5", &S::Check5)
            .texts("txtcontr", &S::txtcontr)
            .text("txttot1", &S::txttot1)
            .text("txttot2", &S::txttot2);
        return table;
    }();
    return fields;
}

// Ties a window class, its state struct and the struct's field table.
template<class Window, class State>
WindowValues windowValues(const QString& name, const StateFields<State>& fields) {
    // The lambdas keep `fields` by reference, which works because every table is a function-local
    // static that lives until the program ends.
    return {
        name,
        [&fields](const ChildWindow& window) {
            // The caller must pass a window of class Window, because static_cast checks nothing.
            return fields.toJson(static_cast<const Window&>(window).state());
        },
        [&fields](const QJsonObject& object) {
            // Checks an object without touching any window: apply runs on a default state that is
            // then thrown away, and its result is returned; the fuzz test expects that result to
            // be empty for accepted input.
            State scratch;
            return fields.apply(object, scratch);
        },
        [&fields](ChildWindow& window, const QJsonObject& object) {
            auto& typed = static_cast<Window&>(window);
            // Starts from the window's current state, not from a fresh one, so that any field
            // apply leaves alone keeps the window's value.
            State state = typed.state();
            // Here the result of apply is ignored, and the window is restored even when apply
            // reports a problem.
            fields.apply(object, state);
            typed.restore(state);
        },
    };
}

} // namespace

const QList<WindowValues>& workWindows() {
    // Built once, in this order, with the common data window first; a window missing from the list
    // has no stored values.
    static const QList<WindowValues> windows{
        windowValues<CommonDataWindow>(WindowNames::CommonData, commonDataFields()),
        windowValues<ModelDWindow>(WindowNames::ModelD, modelDFields()),
        windowValues<ModelA3Window>(WindowNames::ModelA3, modelA3Fields()),
        windowValues<ModelA5Window>(WindowNames::ModelA5, modelA5Fields()),
        windowValues<ModelA6Window>(WindowNames::ModelA6, modelA6Fields()),
        windowValues<ModelA9Window>(WindowNames::ModelA9, modelA9Fields()),
    };
    return windows;
}

// Searches the list in order and returns the first match; the pointer points into the static list
// and stays valid until the program ends, and it is null for any name the list does not hold.
const WindowValues* workWindow(const QString& windowName) {
    for (const WindowValues& window : workWindows())
        if (window.windowName == windowName)
            return &window;
    return nullptr;
}
