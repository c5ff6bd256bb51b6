#pragma once

#include "forms/a9/modela9state.h"
#include "forms/shared/fee.h"
#include "ui/describedformwindow.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The Model A9 window "frmModA9", the statement of the fee for the
// examination of the works. The user classifies the works under the codes A
// to G; the window derives the class and amount of codes A and B from the
// volume, the amounts of codes C, D, E and G from their ticks, adds the seven
// amounts and doubles the total for works already carried out (the rules are
// in forms/shared/fee.h). A field set from code raises the same rules as
// the user's typing or clicking; restore() sets the values as stored.
class ModelA9Window final : public DescribedFormWindow {
    Q_OBJECT
public:
    explicit ModelA9Window(QWidget* parent = nullptr);
    ~ModelA9Window() override;

    ModelA9State state() const { return modelA9Fields().fromValues(values()); }
    // Sets every control as stored, without running any fee rule.
    void restore(const ModelA9State& state) { setValues(modelA9Fields().toValues(state)); }

private:
    void connectRules();

    // Runs a rule on the values now shown and shows its outcome.
    void runRule(const std::function<void(ModelA9State&)>& rule);
    // Warns about numbers written the Italian way beside the fields and, for
    // the field just changed, in the status line.
    void checkNumber(QLineEdit* field);
    void valuesShown() override;

    std::array<QLineEdit*, 2> m_volumes{};
    std::array<std::array<QRadioButton*, 4>, 2> m_classes{};
    std::array<QCheckBox*, 4> m_ticks{};       // codes C, D, E, G
    std::array<QLineEdit*, 7> m_amounts{};     // txtcontr(0) to txtcontr(6)
    std::array<QRadioButton*, 2> m_doubling{}; // Option13, Option14
    QLabel* m_numberWarnings = nullptr;        // lblAvviso
};
