#include "shell/programwindows.h"

#include "archives/clientswindow.h"
#include "archives/drawingtitleswindow.h"
#include "archives/firmswindow.h"
#include "archives/technicianswindow.h"
#include "models/modela3window.h"
#include "models/modela6window.h"
#include "practice/commondatawindow.h"
#include "printing/modela3layout.h"
#include "printing/modela6layout.h"
#include "printing/printdispatch.h"
#include "shell/clock.h"
#include "shell/mainwindow.h"
#include "shell/printsettings.h"
#include "shell/programvalues.h"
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
        const auto commonData = [&registry] {
            return static_cast<CommonDataWindow*>(registry.load(WindowNames::CommonData))->state();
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
        printDispatch().registerRoutine(PrintWindows::ModelA3, PrintModeWithForm,
                                        [=](Sheet& sheet) {
                                            const CommonData common = commonData();
                                            printModelA3(sheet, modelA3(), common,
                                                         programValues().practiceMemory);
                                        });
        printDispatch().registerRoutine(
            PrintWindows::ModelA6, PrintModePrePrinted, [=](Sheet& sheet) {
                const CommonData common = commonData();
                printModelA6PrePrinted(sheet, modelA6(), common, programValues().practiceMemory,
                                       programValues().printOffsets);
            });
        printDispatch().registerRoutine(PrintWindows::ModelA6, PrintModeWithForm,
                                        [=](Sheet& sheet) {
                                            const CommonData common = commonData();
                                            printModelA6(sheet, modelA6(), common,
                                                         programValues().practiceMemory);
                                        });
    }
}
