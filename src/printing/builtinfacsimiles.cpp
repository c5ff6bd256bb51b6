#include "printing/facsimile.h"

#include "printing/modela3facsimile.h"
#include "printing/modela6facsimile.h"

// Each model's page descriptions are registered here, under the name of the
// page image they stand in for, e.g.
//     registerFacsimile(QStringLiteral("ModD1.jpg"), modelDPage1Facsimile());
void registerBuiltInFacsimiles() {
    registerModelA3Facsimiles();
    registerModelA6Facsimiles();
}
