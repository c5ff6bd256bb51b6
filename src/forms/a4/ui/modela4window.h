#pragma once

#include "forms/a4/modela4state.h"
#include "ui/describedformwindow.h"

// The Model A4 window "frmModA4", the statement of the structural designer
// (A4.1) or verifier (A4.2): which of the two it prints, the public
// administration employing the signer, who gave the assignment, the kind of
// works and structure, the rules applied and the design parameters, the
// raising and extension cases, and up to thirty structural drawings picked
// from the structural drawing titles ("archtavolestrut") or typed. A line at
// the bottom says when the work names no structural technician.
class ModelA4Window final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelA4Window(const CommonDataSource& commonData, QWidget* parent = nullptr);

    ModelA4State state() const { return modelA4Fields().fromValues(values()); }
    void restore(const ModelA4State& state) { setValues(modelA4Fields().toValues(state)); }
};
