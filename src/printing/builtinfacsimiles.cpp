#include "printing/facsimile.h"
#include "printing/modeldfacsimile.h"

// Each model's page descriptions are registered here, under the name of the
// page image they stand in for, e.g.
//     registerFacsimile(QStringLiteral("ModD1.jpg"), modelDPage1Facsimile());
void registerBuiltInFacsimiles() {
    registerModelDFacsimiles();
}
