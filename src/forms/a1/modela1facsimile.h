#pragma once

#include "core/printing/facsimile.h"
#include "forms/a1/modela1state.h"

// The program's drawing of the pages of the blank Model A1 forms (the
// private clients' declaration A1.1, three pages; the public client's A1.2,
// two; the office tester's A1.3, one), standing in for their page images
// when no scans are installed. Their lines and boxes come from the layout's
// own item tables.
Facsimile modelA1Facsimile(ModelA1Kind kind, int page);
