#include "forms/ui/formwindows.h"

#include "forms/forms.h"

FormWindow* createFormWindow(const FormEntry& form, const CommonDataSource& commonData) {
    const qsizetype index = programForms().indexOf(form.windowName);
    return index < 0 ? nullptr : ProgramForms::createWindow(index, commonData);
}
