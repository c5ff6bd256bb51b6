#pragma once

#include "forms/a8/modela8state.h"
#include "ui/describedformwindow.h"

// The Model A8 window "frmModA8", the statement of the designers and the
// geologist for works in variant: the original seismic authorisation and the
// earlier variants (taken from the common data window as it loads, or again
// on request), the kind of variant, what it changes, the drawings it
// replaces, and whether each signer states that the unchanged parts remain
// valid. A line at the bottom says when the original authorisation is missing.
class ModelA8Window final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelA8Window(const CommonDataSource& commonData, QWidget* parent = nullptr);

    ModelA8State state() const { return modelA8Fields().fromValues(values()); }
    void restore(const ModelA8State& state);
};
