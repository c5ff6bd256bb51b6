#pragma once

#include "core/work/workexport.h"

class FormCatalog;

// --export-pdf: the work's forms into one PDF; says where and how many pages.
int exportPdfCommand(const FormCatalog& forms, const QString& workPath, const QString& pdfPath,
                     const PrintOptions& options);
