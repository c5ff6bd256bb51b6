#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the three pages of the blank Model A8 form (the
// statement of the designers and the geologist for works in variant),
// standing in for "ModA81.jpg" ... "ModA83.jpg" when no scans are installed.
// Their lines and boxes come from the layout's own item tables.
Facsimile modelA8Facsimile(int page);
