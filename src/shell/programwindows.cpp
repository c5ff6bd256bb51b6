/*
 * Fills the main window's registry with a factory for each child window, and registers with the
 * print dispatcher two Model D print routines, one per print mode. The Model D window reads the
 * common data through a closure that asks the registry each time it is called. When the common
 * data window is absent, it falls back to the load-time data for today. The print routines load
 * both windows hidden through the registry before printing, so printing works whether or not
 * either window is open.
 */
#include "shell/programwindows.h"

#include "archives/clientswindow.h"
#include "archives/drawingtitleswindow.h"
#include "archives/firmswindow.h"
#include "archives/technicianswindow.h"
#include "models/modeldwindow.h"
#include "practice/commondatawindow.h"
#include "printing/modeldlayout.h"
#include "printing/printdispatch.h"
#include "shell/clock.h"
#include "shell/mainwindow.h"
#include "shell/programvalues.h"
#include "shell/windowcatalog.h"
#include "shell/windowregistry.h"

#include <QPointer>

void registerProgramWindows(MainWindow& mainWindow)
{
    WindowRegistry& registry = mainWindow.registry();
    registry.setFactory(WindowNames::CommonData, [] { return new CommonDataWindow; });
    registry.setFactory(WindowNames::Technicians, [] { return new TechniciansWindow; });
    registry.setFactory(WindowNames::Firms, [] { return new FirmsWindow; });
    registry.setFactory(WindowNames::Clients, [] { return new ClientsWindow; });
    registry.setFactory(WindowNames::DrawingTitles, [] { return new DrawingTitlesWindow; });

    // Model D: the works notification.
    {
        // Captures the registry by reference, so the main window's registry must outlive every
        // Model D window that calls this.
        const auto commonData = [&registry] {
            const auto* common =
                static_cast<CommonDataWindow*>(registry.window(WindowNames::CommonData));
            return common ? common->state() : CommonData::atLoad(today());
        };
        registry.setFactory(WindowNames::ModelD,
                            [commonData] { return new ModelDWindow(commonData); });
        // A window that is not open is loaded hidden, so that the layout reads
        // what its load step gives.
        const QPointer<WindowRegistry> windows(&registry);
        // Builds one routine per print mode; the mode is fixed when the routine is made, not read
        // at print time.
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
}
