#pragma once

#include "core/forms/formentry.h"

class FormWindow;

// Model D as the program knows it: names, pages, controls and print.
struct ModelDForm {
    static inline const QString WindowName = QStringLiteral("frmModDA");
    static inline const QString WindowCaption =
        QStringLiteral("Modello D - Denuncia dei Lavori per autorizzazione sismica");
    static FormEntry entry();
    // Made with the window, in the user interface library.
    static FormWindow* createWindow(const CommonDataSource& commonData);
};
