#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the two pages of the blank Model A3 form (the
// statement of the architectural designer or surveyor), standing in for
// "ModA31.jpg" and "ModA32.jpg" when no scans are installed. Their lines and
// boxes come from the layout's own item tables.
Facsimile modelA3Facsimile(int page);
