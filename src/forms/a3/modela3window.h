#pragma once

#include "core/practice/commondata.h"
#include "forms/a3/modela3state.h"
#include "ui/childwindow.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Model A3 window "frmModA3", the statement of the architectural designer
// or surveyor: the public administration employing the designer, who gave the
// assignment, the raising and extension cases, whether the drawings are those
// filed for the building permit, and up to thirty project drawings picked from
// the architectural drawing titles or typed.
//
// Loading it fills the thirty boxes from the list file "archtavoleprog" and
// ticks the cases that are ticked in the common data window, which `commonData`
// reads. "Stampa" prints the model with the routine of the current print mode.
class ModelA3Window : public ChildWindow {
    Q_OBJECT
public:
    explicit ModelA3Window(std::function<CommonData()> commonData, QWidget* parent = nullptr);
    ~ModelA3Window() override;

    ModelA3State state() const;
    // Sets every control as stored; the window has no rules to run.
    void restore(const ModelA3State& values);

    QWidget* initialFocus() const override;

private:
    void buildControls();
    void buildDrawingBoxes();
    void setUpKeyboardAndHelp();
    void fillDrawingBoxes();

    QLineEdit* m_pa = nullptr;
    std::array<QRadioButton*, 3> m_assignedBy{};
    QCheckBox* m_check20 = nullptr;
    QCheckBox* m_check21 = nullptr;
    QCheckBox* m_check22 = nullptr;
    QCheckBox* m_check23 = nullptr;
    QCheckBox* m_sameDrawings = nullptr;
    std::array<QComboBox*, ModelA3DrawingCount> m_elab{};
    QPushButton* m_print = nullptr;
    QPushButton* m_exit = nullptr;
};
