#include "printing/facsimile.h"
#include "printing/modeldfacsimile.h"

#include "printing/modela3facsimile.h"
#include "printing/modela5facsimile.h"
#include "printing/modela6facsimile.h"
#include "printing/modela9facsimile.h"

// Each model's page descriptions are registered here, under the name of the
// page image they stand in for, e.g.
//     registerFacsimile(QStringLiteral("ModD1.jpg"), modelDPage1Facsimile());
void registerBuiltInFacsimiles() {
    registerModelDFacsimiles();
    registerModelA3Facsimiles();
    registerModelA5Facsimile();
    registerModelA6Facsimiles();
    registerModelA9Facsimiles();
}
