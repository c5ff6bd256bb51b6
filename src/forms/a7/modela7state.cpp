/*
 * Defines the Model A7 field table and the check that the tester is present.
 */
#include "forms/a7/modela7state.h"

const FormFields<ModelA7State>& modelA7Fields() {
    using S = ModelA7State;
    // Each entry ties a control name in the work file to a member of ModelA7State. Option1 and
    // Option2 are both registered with the value 1.
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtPA", &S::txtPA)
                                            .text("txtiscr", &S::txtiscr)
                                            .text("txtdata", &S::txtdata)
                                            .check("Check1", &S::Check1)
                                            .check("Check2", &S::Check2)
                                            .option("Option1", &S::Option1, 1)
                                            .option("Option2", &S::Option2, 1)
                                            .text("txtnota", &S::txtnota)
                                            .text("txtdnota", &S::txtdnota);
    return fields;
}

// Only the tester slot is checked. The state and the common data are ignored, and an empty string
// means the acceptance can print in full.
QString modelA7Missing(const ModelA7State&, const CommonData&, const PracticeMemory& memory) {
    if (!memory.slotFilled(ArchiveKind::Technicians, TechnicianSlot::Tester))
        return QStringLiteral("Nessun collaudatore indicato nella finestra dei dati comuni: "
                              "l'accettazione sarà stampata senza i dati del collaudatore.");
    return {};
}
