#pragma once

#include "app/programwindows.h"
#include "core/program/clock.h"
#include "shell/mainwindow.h"
#include "shell/workrecovery.h"
#include "shell/worksession.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"

#include <QDate>

// A fresh working folder holding a "specroc", so that start-up asks nothing.
struct WorkingFolder {
    TempAppDir appDir;
    WorkingFolder() { appDir.write(QStringLiteral("specroc"), "2\r\n"); }
};

// The whole program's main window as main() builds it, over the working
// folder programValues().appDir names, with scripted dialogs and a fixed
// date; not yet started.
struct ProgramFixture {
    ScriptedDialogs dialogs;
    FixedToday day{QDate(2026, 3, 5)};
    MainWindow window;
    WorkSession* session = nullptr;
    WorkRecovery* recovery = nullptr;

    ProgramFixture() {
        registerProgramWindows(window);
        session = window.findChild<WorkSession*>();
        recovery = window.findChild<WorkRecovery*>();
    }
};

// The program as the user meets it with the sample practice open: a fresh
// working folder, the main window shown and started, the sample read, and
// whatever start-up said forgotten.
struct SampleProgram {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    MainWindow window;

    SampleProgram() {
        registerProgramWindows(window);
        window.show();
        window.startUp();
        window.findChild<WorkSession*>()->openFile(
            QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia"));
        dialogs.clear();
    }
};
