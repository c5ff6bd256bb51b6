/*
 * Builds, once, the table of save and restore pairs for every window a work holds: the common data
 * window first, then one per program form in catalog order. Each pair casts the child window to
 * the class it expects, and yields an empty object or does nothing when the window is of another
 * kind. workWindow looks entries up by name in that table.
 */
#include "shell/windowvalues.h"

#include "core/program/windowcatalog.h"
#include "forms/forms.h"
#include "ui/formwindow.h"
#include "ui/practice/commondatawindow.h"

namespace {

WindowValues commonDataValues() {
    const FormFields<CommonData>& fields = commonDataFields();
    return {
        WindowNames::CommonData,
        [&fields](const ChildWindow& window) {
            const auto* common = dynamic_cast<const CommonDataWindow*>(&window);
            return common ? fields.toValues(common->state()) : QJsonObject();
        },
        [&fields](ChildWindow& window, const QJsonObject& object) {
            auto* common = dynamic_cast<CommonDataWindow*>(&window);
            if (!common)
                return;
            // Starts from the window's present state, so values the object leaves out keep what
            // the window shows.
            CommonData state = common->state();
            fields.apply(object, state);
            common->restore(state);
        },
    };
}

WindowValues formValues(const FormEntry& form) {
    return {
        form.windowName,
        [](const ChildWindow& window) {
            const auto* formWindow = dynamic_cast<const FormWindow*>(&window);
            return formWindow ? formWindow->values() : QJsonObject();
        },
        [](ChildWindow& window, const QJsonObject& object) {
            if (auto* formWindow = dynamic_cast<FormWindow*>(&window))
                formWindow->setValues(object);
        },
    };
}

} // namespace

const QList<WindowValues>& workWindows() {
    // The list is filled once and never changed, so the pointers workWindow returns stay valid.
    static const QList<WindowValues> windows = [] {
        QList<WindowValues> all{commonDataValues()};
        for (const FormEntry& form : programForms().entries())
            all << formValues(form);
        return all;
    }();
    return windows;
}

// Linear search; the first entry with that name wins, and nullptr means no such window.
const WindowValues* workWindow(const QString& windowName) {
    for (const WindowValues& window : workWindows())
        if (window.windowName == windowName)
            return &window;
    return nullptr;
}
