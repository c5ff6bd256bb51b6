#pragma once

class MainWindow;

// Tells the main window's registry how to create each child window of the
// program. One line per window, so that every window is known in one place.
void registerProgramWindows(MainWindow& mainWindow);
