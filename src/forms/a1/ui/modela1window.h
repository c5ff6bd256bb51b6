#pragma once

#include "forms/a1/modela1state.h"
#include "ui/describedformwindow.h"

// The Model A1 window "frmModA1", the clients' declarations: the private
// clients' title, building permit, state of the works and fee (A1.1), the
// public body that makes it the public client's declaration (A1.2) and the
// appointing measure that makes it the office tester's (A1.3). A line at the
// bottom says what the work lacks to print the declaration in full.
class ModelA1Window final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelA1Window(const CommonDataSource& commonData, QWidget* parent = nullptr);

    ModelA1State state() const { return modelA1Fields().fromValues(values()); }
    void restore(const ModelA1State& state) { setValues(modelA1Fields().toValues(state)); }
};
