#pragma once

#include "core/practice/commondata.h"
#include "forms/a6/modela6state.h"
#include "ui/childwindow.h"

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

// The Model A6 window "frmModA6", the works director's acceptance of the
// assignment: the date of acceptance, whether the structural works have
// started, what the director declares feasible, and, for a director taking
// over from an earlier one, the numbers of the seismic authorisations of the
// works. "Copia dalla finestra dei dati comuni" copies those numbers from the
// common data window, which `commonData` reads. "Stampa" prints the model with
// the routine of the current print mode.
class ModelA6Window : public ChildWindow {
    Q_OBJECT
public:
    explicit ModelA6Window(std::function<CommonData()> commonData, QWidget* parent = nullptr);
    ~ModelA6Window() override;

    ModelA6State state() const;
    // Sets every control as stored; the window has no rules to run.
    void restore(const ModelA6State& values);

    QWidget* initialFocus() const override;

private:
    void buildControls();
    void setUpKeyboardAndHelp();
    void copyFromCommonData();

    std::function<CommonData()> m_commonData;
    QLineEdit* m_date = nullptr;
    std::array<QRadioButton*, 4> m_options{};
    QLineEdit* m_original = nullptr;
    std::array<QLineEdit*, 4> m_previous{};
    QPushButton* m_copy = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_exit = nullptr;
};
