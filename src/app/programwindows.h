#pragma once

#include "core/practice/commondata.h"

class MainWindow;
class WindowRegistry;

// Tells the main window's registry how to create each child window of the
// program. One line per window, so that every window is known in one place.
void registerProgramWindows(MainWindow& mainWindow);

// The values of the common data window, which is loaded (hidden) when it is
// not: the windows of the current work and their print routines read them.
CommonData currentCommonData(WindowRegistry& registry);

// Start-up of the work: offers back a work left unsaved by a run that did not
// end normally; otherwise opens `workPath` when one was given (a path that is
// not a work gets the usual message and the program stays empty).
void resumeWork(MainWindow& mainWindow, const QString& workPath);

// At start-up, after the work: when a practice of the register has a deadline
// within a week or past, lists them in a window of their own, unless the user
// asked for quiet today.
void remindDeadlines(MainWindow& mainWindow);
