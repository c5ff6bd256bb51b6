#pragma once

#include "forms/a9/modela9state.h"
#include "forms/shared/fee.h"
#include "ui/formwindow.h"

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Model A9 window "frmModA9", the statement of the fee for the
// examination of the works. The user classifies the works under the codes A
// to G; the window derives the class and amount of codes A and B from the
// volume, the amounts of codes C, D, E and G from their ticks, adds the seven
// amounts and doubles the total for works already carried out (the rules are
// in forms/shared/fee.h). A field set from code raises the same rules as
// the user's typing or clicking; restore() sets the values as stored.
class ModelA9Window : public FormWindow {
    Q_OBJECT
public:
    explicit ModelA9Window(QWidget* parent = nullptr);
    ~ModelA9Window() override;

    ModelA9State state() const { return modelA9Fields().fromValues(values()); }
    // Sets every control as stored, without running any fee rule.
    void restore(const ModelA9State& state) { setValues(modelA9Fields().toValues(state)); }

    QWidget* initialFocus() const override;

private:
    void buildCodeFrames();
    void buildSideFrames();
    void setUpHelp();
    void connectRules();

    // Runs a rule on the values now shown and shows its outcome.
    void runRule(const std::function<void(ModelA9State&)>& rule);
    // Warns about numbers written the Italian way beside the fields and, for
    // the field just changed, in the status line.
    void checkNumber(QLineEdit* field);
    void valuesShown() override;

    std::array<QLineEdit*, 2> m_volumes{};
    std::array<QButtonGroup*, 2> m_classGroups{};
    std::array<std::array<QRadioButton*, 4>, 2> m_classes{};
    std::array<QCheckBox*, 4> m_ticks{};       // codes C, D, E, G
    QCheckBox* m_attached = nullptr;           // Check5
    std::array<QLineEdit*, 7> m_amounts{};     // txtcontr(0) to txtcontr(6)
    std::array<QRadioButton*, 4> m_category{}; // Option1 to Option4
    std::array<QRadioButton*, 2> m_doubling{}; // Option13, Option14
    std::array<QRadioButton*, 4> m_signer{};   // Option15 to Option18
    QLineEdit* m_sum = nullptr;                // txttot1
    QLineEdit* m_due = nullptr;                // txttot2
    QLabel* m_numberWarnings = nullptr;        // lblAvviso
};
