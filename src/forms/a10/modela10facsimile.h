#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the two pages of the blank Model A10 form (the
// tester's statement for minor works), standing in for "ModA101.jpg" and
// "ModA102.jpg" when no scans are installed. Their lines and boxes come from
// the layout's own item tables.
Facsimile modelA10Facsimile(int page);
