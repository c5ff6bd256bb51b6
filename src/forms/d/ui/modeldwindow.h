#pragma once

#include "forms/d/modeldstate.h"
#include "ui/describedformwindow.h"

// The Model D window "frmModDA": the data that belong to the works
// notification alone (kind of procedure and of works, amnesty and variant
// references, structure, classification flags, kind of client, documents,
// annexes and delegates). Site, cadastral data and people come from the
// common data window, which the window reads through `commonData` when it
// loads (to copy the number of the first seismic measure).
//
// "Stampa" prints the model with the routine of the current print mode
// through the print dispatch; "Esci" asks to be closed.
class ModelDWindow final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelDWindow(const CommonDataSource& commonData, QWidget* parent = nullptr);
    ~ModelDWindow() override;

    // The values of every control now.
    ModelDState state() const { return modelDFields().fromValues(values()); }
    // Sets every control from `values` as it stands, without running the
    // rules of the option buttons (a state the user could not have produced
    // comes back as it was), then enables the controls as the values say.
    void restore(const ModelDState& state) { setValues(modelDFields().toValues(state)); }

private:
    void optionClicked(int option);
    void text14Changed(const QString& text);
    void updateEnabled(const ModelDState& values);
    void valuesShown() override;
};
