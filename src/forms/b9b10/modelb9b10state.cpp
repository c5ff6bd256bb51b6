/*
 * Binds each control of the window to its member of ModelB9B10State by the control's name, and
 * judges what the window and the common data still lack for the two forms to print in full.
 * modelB9B10Fields() is what window, storage and printing use to move values to and from the
 * state. modelB9B10Missing() returns one message at a time.
 */
#include "forms/b9b10/modelb9b10state.h"

#include "core/practice/commondata.h"

const FormFields<ModelB9B10State>& modelB9B10Fields() {
    using S = ModelB9B10State;
    // Built once, on the first call, and shared by every caller through the returned reference.
    static const FormFields<S> fields = FormFields<S>()
                                            .check("Check1", &S::Check1)
                                            .check("Check2", &S::Check2)
                                            .check("Check3", &S::Check3)
                                            .text("txtopere", &S::txtopere)
                                            .text("txtlaboratorio", &S::txtlaboratorio)
                                            .text("txtautorizzazione", &S::txtautorizzazione)
                                            .text("txtcertificati", &S::txtcertificati)
                                            .text("txtrel1", &S::txtrel1)
                                            .text("txtrel2", &S::txtrel2)
                                            .text("txtrel3", &S::txtrel3);
    return fields;
}

// Checks run in a fixed order, first the archive records and then the window's own fields, and
// only the first failing check is reported. With no clients and no structural designer, only the
// clients' message appears. A laboratory name of spaces counts as empty. Authorisation,
// certificates and reports are not checked.
QString modelB9B10Missing(const ModelB9B10State& values, const CommonData& common,
                          const PracticeMemory& memory) {
    if (clientsOnRecord(common, memory).isEmpty())
        return QStringLiteral("Nessun committente con dati in archivio nella finestra dei dati "
                              "comuni: il Modello B9 sarà stampato senza i committenti.");
    if (!memory.slotFilled(ArchiveKind::Technicians, TechnicianSlot::StructuralDesigner))
        return QStringLiteral("Nessun progettista strutturale indicato nella finestra dei dati "
                              "comuni: il Modello B10 sarà stampato senza i suoi dati.");
    if (!values.Check1 && !values.Check2 && !values.Check3)
        return QStringLiteral("Indicare le opere geotecniche (fondazioni, opere di sostegno, "
                              "pendii).");
    if (values.txtlaboratorio.trimmed().isEmpty())
        return QStringLiteral("Indicare il laboratorio che ha certificato le prove.");
    return {};
}
