#pragma once

#include "core/forms/formentry.h"

class FormWindow;

// Model A1 as the program knows it: names, pages, controls and print.
struct ModelA1Form {
    static inline const QString WindowName = QStringLiteral("frmModA1");
    static FormEntry entry();
    // Made with the window, in the user interface library.
    static FormWindow* createWindow(const CommonDataSource& commonData);
};
