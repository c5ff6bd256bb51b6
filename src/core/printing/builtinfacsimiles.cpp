#include "core/printing/facsimile.h"
#include "forms/d/modeldfacsimile.h"

#include "forms/a3/modela3facsimile.h"
#include "forms/a5/modela5facsimile.h"
#include "forms/a6/modela6facsimile.h"
#include "forms/a9/modela9facsimile.h"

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
