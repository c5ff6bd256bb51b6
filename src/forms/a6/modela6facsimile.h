#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the two pages of the blank Model A6 form (the
// works director's acceptance of the assignment), standing in for
// "ModA61.jpg" and "ModA62.jpg" when no scans are installed. Their lines and
// boxes come from the layout's own item tables.
Facsimile modelA6Facsimile(int page);
