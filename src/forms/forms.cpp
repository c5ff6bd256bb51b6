/*
 * Builds the program's form catalog once, from ProgramForms.
 */
#include "forms/forms.h"

const FormCatalog& programForms() {
    static const FormCatalog catalog(ProgramForms::entries());
    return catalog;
}
