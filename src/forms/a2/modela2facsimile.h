#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the two pages of the blank Model A2 form (the
// constructor's declaration), standing in for "ModA21.jpg" and "ModA22.jpg"
// when no scans are installed. Their lines and boxes come from the layout's
// own item tables.
Facsimile modelA2Facsimile(int page);
