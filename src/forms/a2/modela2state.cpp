/*
 * Reads one firm's four boxes out of the Model A2 window's values, turns the common data window's
 * two firm lists into the firm slots that sign a declaration, and builds the window's missing-data
 * line from those slots and the practice memory's firms archive. modelA2Missing starts from
 * modelA2Firms, so it checks exactly the firms that will print. modelA2Fields binds each control
 * name to its member once, in a function-local static that every caller shares.
 */
#include "forms/a2/modela2state.h"

ModelA2FirmValues modelA2FirmValues(const ModelA2State& values, int slot) {
    // Only the other firm's slot selects the boxes ending in 2. Slot 1 and slot 0 (no firm named)
    // both read the boxes ending in 1.
    if (slot == FirmSlot::OtherFirm)
        return {values.txtiva2, values.txtlavori2, values.txtdata2, values.txtcantiere2};
    return {values.txtiva1, values.txtlavori1, values.txtdata1, values.txtcantiere1};
}

QList<int> modelA2Firms(const CommonData& common) {
    QList<int> firms;
    if (listNamesSomeone(common.cmb10))
        firms << FirmSlot::MainConstructor;
    if (listNamesSomeone(common.cmb11))
        firms << FirmSlot::OtherFirm;
    // With both lists empty the result is {0}, so one declaration is still printed, with no firm.
    if (firms.isEmpty())
        firms << 0;
    return firms;
}

QString modelA2Missing(const ModelA2State&, const CommonData& common,
                       const PracticeMemory& memory) {
    const QList<int> firms = modelA2Firms(common);
    // Only the {0} list means that no firm is named.
    if (firms == QList<int>{0})
        return QStringLiteral("Nessuna ditta indicata nella finestra dei dati comuni: la "
                              "dichiarazione sarà stampata senza i dati del costruttore.");
    // Stops at the first named firm whose archive slot is empty, so a single line is returned even
    // when both firms lack data.
    for (const int slot : firms)
        if (!memory.slotFilled(ArchiveKind::Firms, slot))
            return QStringLiteral("Una ditta indicata nella finestra dei dati comuni non ha dati "
                                  "in archivio: la sua dichiarazione sarà stampata senza i dati "
                                  "del costruttore.");
    return {};
}

const FormFields<ModelA2State>& modelA2Fields() {
    using S = ModelA2State;
    static const FormFields<S> fields = FormFields<S>()
                                            .text("txtiva1", &S::txtiva1)
                                            .text("txtlavori1", &S::txtlavori1)
                                            .text("txtdata1", &S::txtdata1)
                                            .text("txtcantiere1", &S::txtcantiere1)
                                            .text("txtiva2", &S::txtiva2)
                                            .text("txtlavori2", &S::txtlavori2)
                                            .text("txtdata2", &S::txtdata2)
                                            .text("txtcantiere2", &S::txtcantiere2)
                                            .check("Check1", &S::Check1)
                                            .check("Check2", &S::Check2)
                                            .check("Check3", &S::Check3);
    return fields;
}
