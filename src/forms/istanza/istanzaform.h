#pragma once

#include "core/forms/formentry.h"

class FormWindow;

// The minor-works request as the program knows it: names, pages, controls and
// print.
struct IstanzaForm {
    static inline const QString WindowName = QStringLiteral("frmIstanza");
    static FormEntry entry();
    // Made with the window, in the user interface library.
    static FormWindow* createWindow(const CommonDataSource& commonData);
};
