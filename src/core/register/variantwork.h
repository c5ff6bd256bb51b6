#pragma once

#include "core/work/workfile.h"

#include <QString>

#include <optional>

class FormCatalog;

// "Nuova variante": a new work for a variant of an authorised practice. It
// keeps the site, the people and the forms of the practice, and carries its
// seismic authorisations into the common data: the original one, and each
// variant authorised since in the next box of the earlier ones, so that
// Model D and Model A8 find them. The new work starts in preparation, with no
// events and the forms to file left to the rows' own rules.
struct VariantWork {
    std::optional<WorkFile> work;
    QString error; // one Italian line when there is no work
};

// The forms that copy the authorisations from the common data when they
// open take the new ones too.
VariantWork variantOf(const FormCatalog& forms, const WorkFile& practice);

// "123 del 15/03/2026": an authorisation as the common data write it.
QString authorisationText(const QString& number, const QDate& date);
