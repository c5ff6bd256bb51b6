#pragma once

#include "forms/a6/modela6state.h"
#include "ui/describedformwindow.h"

// The Model A6 window "frmModA6", the works director's acceptance of the
// assignment: the date of acceptance, whether the structural works have
// started, what the director declares feasible, and, for a director taking
// over from an earlier one, the numbers of the seismic authorisations of the
// works. "Copia dalla finestra dei dati comuni" copies those numbers from the
// common data window, which `commonData` reads.
class ModelA6Window final : public DescribedFormWindow {
public:
    explicit ModelA6Window(const CommonDataSource& commonData, QWidget* parent = nullptr);

    ModelA6State state() const { return modelA6Fields().fromValues(values()); }
    void restore(const ModelA6State& state) { setValues(modelA6Fields().toValues(state)); }
};
