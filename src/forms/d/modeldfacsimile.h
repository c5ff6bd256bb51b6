#pragma once

#include "core/printing/facsimile.h"

// The program's own blank Model D, page by page, for when no scan of the form
// is installed. Every box and every line comes from the layout's item tables
// and the person-block placements, so each datum prints in its box; captions,
// section headings and the title block are added around them.

// The facsimile of page 1 to 5.
Facsimile modelDFacsimile(int page);
