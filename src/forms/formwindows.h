#pragma once

#include "forms/formregistry.h"
#include "ui/formwindow.h"

// The window of a built form, created the way the form wants it; nullptr for
// a form whose window is not built yet.
FormWindow* createFormWindow(const FormEntry& form, const CommonDataSource& commonData);
