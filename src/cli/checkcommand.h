#pragma once

#include <QString>

class FormCatalog;

// --check: what the completeness check finds, one line each; 0 when it finds
// nothing, 3 when it finds something, 1 when the file cannot be read.
int checkCommand(const FormCatalog& forms, const QString& workPath);
