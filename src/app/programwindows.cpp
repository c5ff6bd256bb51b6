#include "app/programwindows.h"

#include "core/program/clock.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/a3/modela3layout.h"
#include "forms/a3/modela3window.h"
#include "forms/a5/modela5layout.h"
#include "forms/a5/modela5window.h"
#include "forms/a6/modela6layout.h"
#include "forms/a6/modela6window.h"
#include "forms/a9/modela9layout.h"
#include "forms/a9/modela9window.h"
#include "forms/d/modeldlayout.h"
#include "forms/d/modeldwindow.h"
#include "forms/printall/printallwindow.h"
#include "shell/mainwindow.h"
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

    // Print-all.
    registry.setFactory(WindowNames::PrintAll, [&registry, commonData] {
        return new PrintAllWindow(registry, commonData);
    });
    printDispatch().registerPrintAllRun([&registry](Sheet& sheet) {
        if (auto* window = static_cast<PrintAllWindow*>(registry.window(WindowNames::PrintAll)))
            window->printOn(sheet);
    });

    // Model D: the works notification.
    {
        const auto openCommonData = [&registry] {
            const auto* common =
                static_cast<CommonDataWindow*>(registry.window(WindowNames::CommonData));
            return common ? common->state() : CommonData::atLoad(today());
        };
        registry.setFactory(WindowNames::ModelD,
                            [openCommonData] { return new ModelDWindow(openCommonData); });
        // A window that is not open is loaded hidden, so that the layout reads
        // what its load step gives.
        const QPointer<WindowRegistry> windows(&registry);
        const auto modelDRoutine = [windows](int printMode) {
            return [windows, printMode](Sheet& sheet) {
                if (!windows)
                    return;
                const auto* common =
                    static_cast<CommonDataWindow*>(windows->load(WindowNames::CommonData));
                const auto* model = static_cast<ModelDWindow*>(windows->load(WindowNames::ModelD));
                if (!common || !model)
                    return;
                const ProgramValues& values = programValues();
                if (printMode == PrintModePrePrinted)
                    printModelDPrePrinted(sheet, model->state(), common->state(),
                                          values.practiceMemory, values.printOffsets);
                else
                    printModelD(sheet, model->state(), common->state(), values.practiceMemory);
            };
        };
        printDispatch().registerRoutine(PrintWindows::ModelD, PrintModePrePrinted,
                                        modelDRoutine(PrintModePrePrinted));
        printDispatch().registerRoutine(PrintWindows::ModelD, PrintModeWithForm,
                                        modelDRoutine(PrintModeWithForm));
    }

    // Model A5 (geologist's statement) and Model A9 (fee calculation). A
    // routine reads the common data window and the model window as they are
    // when it runs, loading either, hidden, when it is not open (the common
    // data window first, as the model commands do).
    {
        const auto modelA5 = [&registry] {
            return static_cast<ModelA5Window*>(registry.load(WindowNames::ModelA5))->state();
        };
        const auto modelA9 = [&registry] {
            return static_cast<ModelA9Window*>(registry.load(WindowNames::ModelA9))->state();
        };
        registry.setFactory(WindowNames::ModelA5, [] { return new ModelA5Window; });
        registry.setFactory(WindowNames::ModelA9, [] { return new ModelA9Window; });
        printDispatch().registerRoutine(
            PrintWindows::ModelA5, PrintModePrePrinted, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA5PrePrinted(sheet, modelA5(), common, programValues().practiceMemory,
                                       programValues().printOffsets);
            });
        printDispatch().registerRoutine(
            PrintWindows::ModelA5, PrintModeWithForm, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA5(sheet, modelA5(), common, programValues().practiceMemory);
            });
        printDispatch().registerRoutine(
            PrintWindows::ModelA9, PrintModePrePrinted, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA9PrePrinted(sheet, modelA9(), common, programValues().practiceMemory,
                                       programValues().printOffsets);
            });
        printDispatch().registerRoutine(
            PrintWindows::ModelA9, PrintModeWithForm, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA9(sheet, modelA9(), common, programValues().practiceMemory);
            });
    }

    // Model A3 (architectural designer's statement) and Model A6 (works
    // director's acceptance). The windows read the common data window as it is
    // when they need it. A routine reads the common data window and then the
    // model window as they are when it runs, loading either (hidden) when it
    // is not open: the common data window first, since loading Model A3 reads it.
    {
        const auto openCommonData = [&registry] {
            auto* window = registry.window(WindowNames::CommonData);
            return window ? static_cast<CommonDataWindow*>(window)->state()
                          : CommonData::atLoad(today());
        };
        const auto modelA3 = [&registry] {
            return static_cast<ModelA3Window*>(registry.load(WindowNames::ModelA3))->state();
        };
        const auto modelA6 = [&registry] {
            return static_cast<ModelA6Window*>(registry.load(WindowNames::ModelA6))->state();
        };
        registry.setFactory(WindowNames::ModelA3,
                            [openCommonData] { return new ModelA3Window(openCommonData); });
        registry.setFactory(WindowNames::ModelA6,
                            [openCommonData] { return new ModelA6Window(openCommonData); });
        printDispatch().registerRoutine(
            PrintWindows::ModelA3, PrintModePrePrinted, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA3PrePrinted(sheet, modelA3(), common, programValues().practiceMemory,
                                       programValues().printOffsets);
            });
        printDispatch().registerRoutine(
            PrintWindows::ModelA3, PrintModeWithForm, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA3(sheet, modelA3(), common, programValues().practiceMemory);
            });
        printDispatch().registerRoutine(
            PrintWindows::ModelA6, PrintModePrePrinted, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA6PrePrinted(sheet, modelA6(), common, programValues().practiceMemory,
                                       programValues().printOffsets);
            });
        printDispatch().registerRoutine(
            PrintWindows::ModelA6, PrintModeWithForm, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA6(sheet, modelA6(), common, programValues().practiceMemory);
            });
    }
}

CommonData currentCommonData(WindowRegistry& registry) {
    if (auto* window = static_cast<CommonDataWindow*>(registry.load(WindowNames::CommonData)))
        return window->state();
    return CommonData::atLoad(today());
}
