#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the two pages of the blank Model A7 form (the
// tester's acceptance of the assignment), standing in for "ModA71.jpg" and
// "ModA72.jpg" when no scans are installed. Their lines and boxes come from
// the layout's own item tables.
Facsimile modelA7Facsimile(int page);
