#include "shell/programwindows.h"

#include "archives/clientswindow.h"
#include "archives/drawingtitleswindow.h"
#include "archives/firmswindow.h"
#include "archives/technicianswindow.h"
#include "practice/commondatawindow.h"
#include "shell/mainwindow.h"
#include "shell/windowcatalog.h"
#include "shell/windowregistry.h"

void registerProgramWindows(MainWindow& mainWindow)
{
    WindowRegistry& registry = mainWindow.registry();
    registry.setFactory(WindowNames::CommonData, [] { return new CommonDataWindow; });
    registry.setFactory(WindowNames::Technicians, [] { return new TechniciansWindow; });
    registry.setFactory(WindowNames::Firms, [] { return new FirmsWindow; });
    registry.setFactory(WindowNames::Clients, [] { return new ClientsWindow; });
    registry.setFactory(WindowNames::DrawingTitles, [] { return new DrawingTitlesWindow; });
}
