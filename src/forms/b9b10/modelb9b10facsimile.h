#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the blank Models B9 (two pages) and B10 (one
// page) for the geotechnical works. No official text of these forms is
// known: their wording and layout are the program's own. Their lines and
// boxes come from the layout's own item tables.
Facsimile modelB9B10Facsimile(int page);
