#pragma once

#include "cli/signingrequest.h"
#include "core/work/workexport.h"

#include <optional>

class FormCatalog;

// --export-dossier: one PDF/A per copy to sign and the whole dossier into a
// folder; says where and how many files. With a signing request every file
// is signed with one opening of the key, and nothing reaches the folder
// unless all were.
int exportDossierCommand(const FormCatalog& forms, const QString& workPath, const QString& folder,
                         const PrintOptions& options,
                         const std::optional<SigningRequest>& signing = std::nullopt);
