#pragma once

#include "core/printing/formblocks.h"

// The professional register of the technician who signs a statement, on two
// rows below the signer's block: the order and its province, then section,
// sector and number. Printed only when the slot holds someone, like the
// signer's block itself.
template<class S> FormItems<S> professionalRegisterRows(const SignerSlot<S>& slot, double y = 144) {
    const auto field = [&slot](const char* name) { return technicianField<S>(slot, name); };
    return whenAll<S>(technicianNamed<S>(slot),
                      {
                          textItem<S>(62, y, "iscritto all'Albo dei/degli", field("ordine")),
                          textItem<S>(125, y, "della provincia di", field("provincia")),
                          textItem<S>(35, y + 5, "sezione", field("sez")),
                          textItem<S>(70, y + 5, "settore", field("sett")),
                          textItem<S>(125, y + 5, "con il numero di iscrizione", field("niscr")),
                      });
}
