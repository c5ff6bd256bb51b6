#pragma once

#include "core/printing/formblocks.h"

// How the signer of a statement practises: as a freelance member of a
// professional order, with the order's register data, or as an employee of
// the public administration that `employer` names (empty: none). `box` is the
// row of the freelance's box; the employee's box stands 15 mm lower.
template<class S>
FormItems<S> professionBlock(const SignerSlot<S>& slot, typename FormItem<S>::Source employer,
                             double box) {
    const auto employed = [employer](const S& s) { return !employer(s).isEmpty(); };
    const auto freelance = [employer](const S& s) { return employer(s).isEmpty(); };
    const auto field = [&slot](const char* name) { return technicianField<S>(slot, name); };
    return {
        crossItem<S>(16, box, "libero professionista iscritto all'Albo dei/degli", freelance),
        textItem<S>(86, box - 3.5, "", field("ordine"), freelance),
        textItem<S>(136, box - 3.5, "della provincia di", field("provincia"), freelance),
        textItem<S>(35, box + 2, "sezione", field("sez"), freelance),
        textItem<S>(70, box + 2, "settore", field("sett"), freelance),
        textItem<S>(125, box + 2, "con il numero di iscrizione", field("niscr"), freelance),
        crossItem<S>(16, box + 15, "dipendente della Pubblica Amministrazione", employed),
        textItem<S>(80, box + 11.5, "", employer, employed),
    };
}
