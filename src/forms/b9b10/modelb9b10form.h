#pragma once

#include "core/forms/formentry.h"

class FormWindow;

// Models B9 and B10 as the program knows them: names, pages, controls and
// print.
struct ModelB9B10Form {
    static inline const QString WindowName = QStringLiteral("frmModB9B10");
    static FormEntry entry();
    // Made with the window, in the user interface library.
    static FormWindow* createWindow(const CommonDataSource& commonData);
};
