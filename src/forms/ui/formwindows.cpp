/*
 * Finds the form's window name among the program's forms and builds that window by its index,
 * titled with the form's caption.
 */
#include "forms/ui/formwindows.h"

#include "forms/forms.h"

FormWindow* createFormWindow(const FormEntry& form, const CommonDataSource& commonData) {
    const qsizetype index = programForms().indexOf(form.windowName);
    // An unknown name gives index -1, so no window is built and nullptr is returned.
    FormWindow* window = index < 0 ? nullptr : ProgramForms::createWindow(index, commonData);
    if (window)
        window->setWindowTitle(form.windowCaption);
    return window;
}
