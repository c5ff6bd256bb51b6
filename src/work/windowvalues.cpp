/*
 * Describes which work windows carry saved values and how those values travel as JSON. A
 * StateFields table maps each JSON key to a member of a window's state struct. windowValues turns
 * that table into four entries: the window name, a function that writes a window's state to JSON,
 * one that applies a JSON object to a throwaway state, and one that overlays the object on the
 * window's current state and restores it. workWindows holds the list, and workWindow looks an
 * entry up by name.
 */
#include "work/windowvalues.h"

#include "practice/commondatawindow.h"
#include "shell/windowcatalog.h"
#include "work/statefields.h"

namespace {

const StateFields<CommonData>& commonDataFields() {
    using C = CommonData;
    // The table is built once, on the first call, and kept for the program's life; the lambdas
    // below rely on that, since they capture it by reference. Each JSON key is bound through text
    // or flag to the CommonData member of the same name.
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

// Ties a window class, its state struct and the struct's field table.
template<class Window, class State>
WindowValues windowValues(const QString& name, const StateFields<State>& fields) {
    // The lambdas hold a reference to fields, so the table passed in must outlive the returned
    // WindowValues; the static tables here do.
    return {
        name,
        [&fields](const ChildWindow& window) {
            // Precondition: the ChildWindow given is a Window, because the static_cast does not
            // check it.
            return fields.toJson(static_cast<const Window&>(window).state());
        },
        [&fields](const QJsonObject& object) {
            // A default State takes the values, so that the result of apply can be returned
            // without touching any window.
            State scratch;
            return fields.apply(object, scratch);
        },
        [&fields](ChildWindow& window, const QJsonObject& object) {
            auto& typed = static_cast<Window&>(window);
            // The object is applied over a copy of the current state, not a default one, and the
            // result goes to restore; the return value of apply is not used here.
            State state = typed.state();
            fields.apply(object, state);
            typed.restore(state);
        },
    };
}

} // namespace

const QList<WindowValues>& workWindows() {
    // The list is static, so each WindowValues and the table references it holds live until the
    // program ends. Only the common data window is listed.
    static const QList<WindowValues> windows{
        windowValues<CommonDataWindow>(WindowNames::CommonData, commonDataFields()),
    };
    return windows;
}

const WindowValues* workWindow(const QString& windowName) {
    // A linear search over the list. The returned pointer points into the static list and stays
    // valid; an unknown name gives nullptr.
    for (const WindowValues& window : workWindows())
        if (window.windowName == windowName)
            return &window;
    return nullptr;
}
