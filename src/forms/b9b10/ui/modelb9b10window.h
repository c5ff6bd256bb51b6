#pragma once

#include "forms/b9b10/modelb9b10state.h"
#include "ui/describedformwindow.h"

// The window "frmModB9B10" of the geotechnical works: the works, the
// laboratory that certified the tests and the reports, from which the
// clients' declaration (B9) and the structural designer's statement (B10)
// print. The forms' wording and layout are the program's own, and the window
// says so. A line at the bottom says what the forms lack.
class ModelB9B10Window final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelB9B10Window(const CommonDataSource& commonData, QWidget* parent = nullptr);

    ModelB9B10State state() const { return modelB9B10Fields().fromValues(values()); }
    void restore(const ModelB9B10State& state) { setValues(modelB9B10Fields().toValues(state)); }
};
