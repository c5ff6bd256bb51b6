#pragma once

#include "core/practice/commondata.h"
#include "core/work/formfields.h"
#include "ui/childwindow.h"

#include <QHash>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class Sheet;
class WindowRegistry;

// "frmAutCompleta": the models of the dossier to print in one job, with a
// warning for each ticked model whose window is not loaded and, on the right,
// how many copies and pages of each make up the dossier.
class PrintAllWindow final : public ChildWindow {
    Q_OBJECT
public:
    PrintAllWindow(WindowRegistry& registry, std::function<CommonData()> commonData,
                   QWidget* parent = nullptr);

    QCheckBox* rowBox(int row) const { return m_boxes.value(row); }
    QLabel* warning(int row) const { return m_warnings.value(row); }
    QLabel* line(int row) const { return m_lines.value(row); }
    QList<int> tickedRows() const;
    // Ticks or unticks a row as the user's click does.
    void setRowTicked(int row, bool ticked);

    // Recomputes the lines of the right-hand frame.
    void refreshAssemblyList();
    // The models of the ticked rows, one after the other, in one job on sheet.
    void printOn(Sheet& sheet) const;
    // The windows of the ticked rows that the run cannot print (models that do
    // not exist yet in the program).
    QStringList unprintableRows() const;

    QWidget* initialFocus() const override;
    void activated() override;

    // How many problems the completeness check finds in the work now; the
    // window names them when there are any. Printing is never held back.
    void setFindingsCount(std::function<qsizetype()> count);
    QLabel* findingsLabel() const { return m_findings; }

private:
    void rowClicked(int row);
    void refreshFindingsNotice();
    bool modelLoaded(int row) const;

    WindowRegistry& m_registry;
    std::function<CommonData()> m_commonData;
    QHash<int, QCheckBox*> m_boxes;
    QHash<int, QLabel*> m_warnings;
    QHash<int, QLabel*> m_lines;
    QLabel* m_notPrinted;
    QLabel* m_findings;
    std::function<qsizetype()> m_findingsCount;
    QPushButton* m_print;
};
