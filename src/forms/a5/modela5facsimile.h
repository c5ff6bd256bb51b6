#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the blank Model A5 form (the geologist's
// statement), standing in for "ModA51.jpg" when no scan is installed. Its
// lines and boxes come from the layout's own item table.
Facsimile modelA5Facsimile();
