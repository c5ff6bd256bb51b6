#pragma once

#include "forms/a7/modela7state.h"
#include "ui/describedformwindow.h"

// The Model A7 window "frmModA7", the tester's acceptance of the assignment:
// the public administration employing the tester, the date of enrolment on
// the register, the acceptance date, the tester's statements, and whether the
// tester was chosen from the three names the Ordine proposed. A line at the
// bottom says when the work names no tester.
class ModelA7Window final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelA7Window(QWidget* parent = nullptr);

    ModelA7State state() const { return modelA7Fields().fromValues(values()); }
    void restore(const ModelA7State& state) { setValues(modelA7Fields().toValues(state)); }
};
