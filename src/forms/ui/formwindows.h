#pragma once

#include "core/forms/formentry.h"
#include "ui/formwindow.h"

// The window of a form of the program, made the way the form wants it;
// nullptr for a window that is no form.
FormWindow* createFormWindow(const FormEntry& form, const CommonDataSource& commonData);
