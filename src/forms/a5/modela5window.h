#pragma once

#include "forms/a5/modela5state.h"
#include "ui/childwindow.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Model A5 window "frmModA5", the geologist's statement: the public
// administration employing the geologist, up to four project documents picked
// from the geological drawing titles or typed, and the body of rules followed.
// Loading it fills the four lists from the list file "archtavolegeo".
// "Stampa" prints the model with the routine of the current print mode.
class ModelA5Window : public ChildWindow {
    Q_OBJECT
public:
    explicit ModelA5Window(QWidget* parent = nullptr);
    ~ModelA5Window() override;

    ModelA5State state() const;
    // Sets every control as stored; the window has no rules to run.
    void restore(const ModelA5State& values);

    QWidget* initialFocus() const override;

private:
    void buildControls();
    void setUpKeyboardAndHelp();
    void fillDrawingLists();

    QLineEdit* m_pa = nullptr;
    std::array<QComboBox*, 4> m_elab{};
    std::array<QRadioButton*, 3> m_norms{};
    QPushButton* m_print = nullptr;
    QPushButton* m_exit = nullptr;
};
