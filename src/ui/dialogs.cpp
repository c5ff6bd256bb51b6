/*
 * Holds the installed dialog service in a function-local static; dialogs() returns it when set,
 * else a widget-based service built on first use.
 */
#include "ui/dialogs.h"

#include "ui/widgetdialogs.h"

namespace {

Dialogs*& installedService() {
    static Dialogs* service = nullptr;
    return service;
}

} // namespace

Dialogs& dialogs() {
    static WidgetDialogs widgetDialogs;
    Dialogs* service = installedService();
    return service ? *service : widgetDialogs;
}

Dialogs* installDialogs(Dialogs* service) {
    Dialogs* previous = installedService();
    installedService() = service;
    return previous;
}
