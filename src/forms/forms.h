#pragma once

#include "core/forms/formcatalog.h"

#include "forms/a1/modela1form.h"
#include "forms/a10/modela10form.h"
#include "forms/a2/modela2form.h"
#include "forms/a3/modela3form.h"
#include "forms/a4/modela4form.h"
#include "forms/a5/modela5form.h"
#include "forms/a6/modela6form.h"
#include "forms/a7/modela7form.h"
#include "forms/a8/modela8form.h"
#include "forms/a9/modela9form.h"
#include "forms/b9b10/modelb9b10form.h"
#include "forms/d/modeldform.h"
#include "forms/istanza/istanzaform.h"

#include <QList>

// A list of forms as types: each gives its entry (core) and makes its window
// (user interface), so that one list serves both libraries.
template<class... Forms> struct FormTypes {
    static QList<FormEntry> entries() { return {Forms::entry()...}; }

    // The window of the form at `index` in entries(); nullptr past the end.
    static FormWindow* createWindow(qsizetype index, const CommonDataSource& commonData) {
        FormWindow* window = nullptr;
        qsizetype at = 0;
        ((window = at++ == index ? Forms::createWindow(commonData) : window), ...);
        return window;
    }
};

// Every form of the program, one a line, in the order of the commands of the
// Models menus (the Window menu goes by the number of its entries).
using ProgramForms = FormTypes<ModelDForm,    //
                               ModelA1Form,   //
                               ModelA2Form,   //
                               ModelA3Form,   //
                               ModelA4Form,   //
                               ModelA5Form,   //
                               ModelA6Form,   //
                               ModelA7Form,   //
                               ModelA8Form,   //
                               ModelA9Form,   //
                               IstanzaForm,   //
                               ModelA10Form,  //
                               ModelB9B10Form //
                               >;

// The catalog of ProgramForms, made (and their facsimiles registered) on
// first use.
const FormCatalog& programForms();
