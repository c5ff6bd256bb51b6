#pragma once

#include "core/printing/facsimile.h"

// The program's drawing of the two pages of the blank minor-works request,
// standing in for "Istanza1.jpg" and "Istanza2.jpg" when no scans are
// installed. Their lines and boxes come from the layout's own item tables.
Facsimile istanzaFacsimile(int page);
