#pragma once

#include "forms/a5/modela5state.h"
#include "ui/describedformwindow.h"

// The Model A5 window "frmModA5", the geologist's statement: the public
// administration employing the geologist, up to four project documents picked
// from the geological drawing titles ("archtavolegeo") or typed, and the body
// of rules followed.
class ModelA5Window final : public DescribedFormWindow {
public:
    explicit ModelA5Window(QWidget* parent = nullptr);

    ModelA5State state() const { return modelA5Fields().fromValues(values()); }
    void restore(const ModelA5State& state) { setValues(modelA5Fields().toValues(state)); }
};
