#pragma once

#include "core/printing/facsimile.h"
#include "forms/a4/modela4state.h"

// The program's drawing of the four pages of the blank Model A4.1 (the
// structural designer's statement) or A4.2 (the structural verifier's),
// standing in for "ModA411.jpg" ... "ModA424.jpg" when no scans are
// installed. Their lines and boxes come from the layout's own item tables.
Facsimile modelA4Facsimile(ModelA4Kind kind, int page);
