#include "shell/programwindows.h"

#include "shell/mainwindow.h"
#include "shell/windowcatalog.h"
#include "shell/windowregistry.h"

void registerProgramWindows(MainWindow& mainWindow) {
    [[maybe_unused]] WindowRegistry& registry = mainWindow.registry();
    // registry.setFactory(WindowNames::..., [] { return new ...; });
}
