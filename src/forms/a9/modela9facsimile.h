#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the blank Model A9 form (the statement of the
// fee), page 1 and page 2, standing in for "ModA91.jpg" and "ModA92.jpg" when
// no scans are installed. Their lines and boxes come from the layout's own
// item table.
Facsimile modelA9Facsimile(int page);
