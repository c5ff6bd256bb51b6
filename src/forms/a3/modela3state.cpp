#include "forms/a3/modela3state.h"

ModelA3State ModelA3State::atLoad(const CommonData& common) {
    ModelA3State values;
    // The boxes share their names, not their captions: the common data
    // window's "Edificio in muratura portante" (Check21) becomes "Intervento
    // comporta nuovo piano ma per prima volta" here. A box left unticked
    // there stays unticked here.
    values.Check20 = common.Check20;
    values.Check21 = common.Check21;
    values.Check22 = common.Check22;
    values.Check23 = common.Check23;
    return values;
}
