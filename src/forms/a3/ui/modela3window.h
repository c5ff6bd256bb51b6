#pragma once

#include "forms/a3/modela3state.h"
#include "ui/describedformwindow.h"

// The Model A3 window "frmModA3", the statement of the architectural designer
// or surveyor: the public administration employing the designer, who gave the
// assignment, the raising and extension cases, whether the drawings are those
// filed for the building permit, and up to thirty project drawings picked from
// the architectural drawing titles ("archtavoleprog") or typed.
//
// Loading it ticks the cases that are ticked in the common data window, which
// `commonData` reads.
class ModelA3Window final : public DescribedFormWindow {
public:
    explicit ModelA3Window(const CommonDataSource& commonData, QWidget* parent = nullptr);

    ModelA3State state() const { return modelA3Fields().fromValues(values()); }
    void restore(const ModelA3State& state) { setValues(modelA3Fields().toValues(state)); }
};
