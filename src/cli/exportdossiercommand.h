#pragma once

#include "core/work/workexport.h"

class FormCatalog;

// --export-dossier: one PDF/A per copy to sign and the whole dossier into a
// folder; says where and how many files.
int exportDossierCommand(const FormCatalog& forms, const QString& workPath, const QString& folder,
                         const PrintOptions& options);
