#pragma once

#include "forms/a2/modela2state.h"
#include "ui/describedformwindow.h"

// The Model A2 window "frmModA2", the constructor's declaration: for the firm
// and the further firm of the common data window, its P.IVA, the structural
// works it accepted and when, and its site director; then the declarations
// every firm makes. A line at the bottom says what the work lacks to print the
// declarations in full.
class ModelA2Window final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelA2Window(const CommonDataSource& commonData, QWidget* parent = nullptr);

    ModelA2State state() const { return modelA2Fields().fromValues(values()); }
    void restore(const ModelA2State& state) { setValues(modelA2Fields().toValues(state)); }
};
