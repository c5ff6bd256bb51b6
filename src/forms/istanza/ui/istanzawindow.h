#pragma once

#include "forms/istanza/istanzastate.h"
#include "ui/describedformwindow.h"

#include <functional>

// The minor-works request window "frmIstanza": the item of the list of
// minor works and the use class, the fee of the minor-works column computed
// as Model A9 computes its own, and the annexes. The clients and the site come
// from the common data window. A line at the bottom says what the request
// lacks.
class IstanzaWindow final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit IstanzaWindow(const CommonDataSource& commonData, QWidget* parent = nullptr);

    IstanzaState state() const { return istanzaFields().fromValues(values()); }
    void restore(const IstanzaState& state) { setValues(istanzaFields().toValues(state)); }

private:
    void connectRules();
    void runRule(const std::function<void(IstanzaState&)>& rule);
};
