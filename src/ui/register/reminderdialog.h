#pragma once

#include "core/register/registerscan.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QTableView;
class RegisterModel;

// The practices whose next deadline falls within a week or has passed, shown
// once at start-up beside the main window, which stays usable meanwhile.
// "Non ricordare più oggi" keeps it quiet until tomorrow.
class ReminderDialog final : public QDialog {
    Q_OBJECT
public:
    using WorkOpener = std::function<void(const QString& path)>;

    ReminderDialog(QList<RegisterRow> due, WorkOpener openWork, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }

    void done(int result) override;

private:
    WorkOpener m_openWork;
    RegisterModel* m_model;
    QTableView* m_table;
    QCheckBox* m_quiet;
};
