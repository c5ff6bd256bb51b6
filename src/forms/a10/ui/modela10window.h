#pragma once

#include "forms/a10/modela10state.h"
#include "ui/describedformwindow.h"

// The Model A10 window "frmModA10", the tester's statement for minor works:
// since when the tester is on the register, the item of the list of minor
// works, the use class and the dimensions, and the statements. The tester
// is the "Collaudatore" of the common data window. A line at the bottom says
// what the statement lacks.
class ModelA10Window final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelA10Window(const CommonDataSource& commonData, QWidget* parent = nullptr);

    ModelA10State state() const { return modelA10Fields().fromValues(values()); }
    void restore(const ModelA10State& state) { setValues(modelA10Fields().toValues(state)); }
};
