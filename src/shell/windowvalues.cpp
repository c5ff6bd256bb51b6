#include "shell/windowvalues.h"

#include "core/program/windowcatalog.h"
#include "forms/formregistry.h"
#include "ui/formwindow.h"
#include "ui/practice/commondatawindow.h"

namespace {

WindowValues commonDataValues() {
    const FormFields<CommonData>& fields = commonDataFields();
    return {
        WindowNames::CommonData,
        [&fields](const ChildWindow& window) {
            return fields.toValues(static_cast<const CommonDataWindow&>(window).state());
        },
        [&fields](ChildWindow& window, const QJsonObject& object) {
            auto& common = static_cast<CommonDataWindow&>(window);
            CommonData state = common.state();
            fields.apply(object, state);
            common.restore(state);
        },
    };
}

WindowValues formValues(const FormEntry& form) {
    return {
        form.windowName,
        [](const ChildWindow& window) { return static_cast<const FormWindow&>(window).values(); },
        [](ChildWindow& window, const QJsonObject& object) {
            static_cast<FormWindow&>(window).setValues(object);
        },
    };
}

} // namespace

const QList<WindowValues>& workWindows() {
    static const QList<WindowValues> windows = [] {
        QList<WindowValues> all{commonDataValues()};
        for (const FormEntry& form : formEntries())
            if (form.built())
                all << formValues(form);
        return all;
    }();
    return windows;
}

const WindowValues* workWindow(const QString& windowName) {
    for (const WindowValues& window : workWindows())
        if (window.windowName == windowName)
            return &window;
    return nullptr;
}
