#include "shell/programwindows.h"

#include "archives/clientswindow.h"
#include "archives/drawingtitleswindow.h"
#include "archives/firmswindow.h"
#include "archives/technicianswindow.h"
#include "models/printallwindow.h"
#include "practice/commondatawindow.h"
#include "printing/printdispatch.h"
#include "shell/clock.h"
#include "shell/mainwindow.h"
#include "shell/windowcatalog.h"
#include "shell/windowregistry.h"
#include "work/worksession.h"

#include <QAction>

void registerProgramWindows(MainWindow& mainWindow) {
    WindowRegistry& registry = mainWindow.registry();

    // Archives.
    registry.setFactory(WindowNames::Technicians, [] { return new TechniciansWindow; });
    registry.setFactory(WindowNames::Firms, [] { return new FirmsWindow; });
    registry.setFactory(WindowNames::Clients, [] { return new ClientsWindow; });
    registry.setFactory(WindowNames::DrawingTitles, [] { return new DrawingTitlesWindow; });

    // The current work.
    registry.setFactory(WindowNames::CommonData, [] { return new CommonDataWindow; });
    const auto commonData = [&registry] { return currentCommonData(registry); };

    // Opening and storing the work.
    auto* session = new WorkSession(mainWindow, &mainWindow);
    session->setObjectName(QStringLiteral("workSession"));
    QObject::connect(mainWindow.entry(QStringLiteral("mnufapri")), &QAction::triggered, session,
                     &WorkSession::open);
    QObject::connect(mainWindow.entry(QStringLiteral("mnufsalva")), &QAction::triggered, session,
                     &WorkSession::save);
    QObject::connect(mainWindow.entry(QStringLiteral("mnufsalnome")), &QAction::triggered, session,
                     &WorkSession::saveAs);

    // Print-all.
    registry.setFactory(WindowNames::PrintAll, [&registry, commonData] {
        return new PrintAllWindow(registry, commonData);
    });
    printDispatch().registerPrintAllRun([&registry](Sheet& sheet) {
        if (auto* window = static_cast<PrintAllWindow*>(registry.window(WindowNames::PrintAll)))
            window->printOn(sheet);
    });
}

CommonData currentCommonData(WindowRegistry& registry) {
    if (auto* window = static_cast<CommonDataWindow*>(registry.load(WindowNames::CommonData)))
        return window->state();
    return CommonData::atLoad(today());
}
