#include "app/programwindows.h"

#include "core/practice/rolelists.h"
#include "core/program/clock.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/formregistry.h"
#include "forms/formwindows.h"
#include "forms/printall/printallwindow.h"
#include "shell/mainwindow.h"
#include "shell/workrecovery.h"
#include "shell/worksession.h"
#include "ui/archives/clientswindow.h"
#include "ui/archives/drawingtitleswindow.h"
#include "ui/archives/firmswindow.h"
#include "ui/archives/technicianswindow.h"
#include "ui/practice/commondatawindow.h"
#include "ui/printing/printdispatch.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QPointer>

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
    auto* recovery = new WorkRecovery(*session, registry, &mainWindow);
    recovery->setObjectName(QStringLiteral("workRecovery"));
    mainWindow.setWork(session, recovery);

    // Print-all.
    registry.setFactory(WindowNames::PrintAll, [&registry, commonData] {
        return new PrintAllWindow(registry, commonData);
    });
    printDispatch().registerPrintAllRun([&registry](Sheet& sheet) {
        if (auto* window = static_cast<PrintAllWindow*>(registry.window(WindowNames::PrintAll)))
            window->printOn(sheet);
    });

    // The forms: each window opens beside the common data window as it is
    // then. A form prints the values of its window, loading it hidden when it
    // is not open (the common data window first, as the form commands do).
    const auto openCommonData = [&registry] {
        auto* window = registry.window(WindowNames::CommonData);
        return window ? static_cast<CommonDataWindow*>(window)->state()
                      : commonDataAtLoad(today(), programValues().practiceMemory);
    };
    const QPointer<WindowRegistry> windows(&registry);
    for (const FormEntry& form : formEntries()) {
        if (!form.built())
            continue;
        registry.setFactory(form.windowName, [&form, openCommonData]() -> ChildWindow* {
            return createFormWindow(form, openCommonData);
        });
        for (const int mode : {PrintModePrePrinted, PrintModeWithForm})
            printDispatch().registerRoutine(
                form.windowName, mode, [windows, &form, mode](Sheet& sheet) {
                    if (!windows)
                        return;
                    const CommonData common = currentCommonData(*windows);
                    const auto* window = static_cast<FormWindow*>(windows->load(form.windowName));
                    if (!window)
                        return;
                    printForm(form, sheet, mode, window->values(), common,
                              programValues().practiceMemory, programValues().printOffsets);
                });
    }
}

CommonData currentCommonData(WindowRegistry& registry) {
    if (auto* window = static_cast<CommonDataWindow*>(registry.load(WindowNames::CommonData)))
        return window->state();
    return commonDataAtLoad(today(), programValues().practiceMemory);
}

void resumeWork(MainWindow& mainWindow, const QString& workPath) {
    auto* recovery = mainWindow.findChild<WorkRecovery*>(QStringLiteral("workRecovery"));
    if (recovery && recovery->offer())
        return;
    auto* session = mainWindow.findChild<WorkSession*>(QStringLiteral("workSession"));
    if (session && !workPath.isEmpty())
        session->openFile(workPath, false);
}
