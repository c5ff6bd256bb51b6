#include "shell/programwindows.h"

#include "practice/commondatawindow.h"
#include "shell/mainwindow.h"
#include "shell/windowcatalog.h"
#include "shell/windowregistry.h"

void registerProgramWindows(MainWindow& mainWindow) {
    WindowRegistry& registry = mainWindow.registry();
    registry.setFactory(WindowNames::CommonData, [] { return new CommonDataWindow; });
}
