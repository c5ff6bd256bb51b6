#pragma once

#include "core/practice/commondata.h"
#include "core/program/formfields.h"
#include "ui/childwindow.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class Sheet;
class WindowRegistry;

// What the work files (see filing.h), as the print-all window shows and
// changes it.
struct PrintAllFiling {
    // The rows the user ticked for the work; unset: the rows' own rules.
    std::optional<QList<int>> chosen;
    // Whether a loaded window holds part of the work; unset: every one does.
    std::function<bool(const QString& windowName)> holdsWork;
    // The user ticked or unticked a row: the rows ticked now.
    std::function<void(const QList<int>& rows)> choose;
};

// "frmAutCompleta": the models of the dossier to print in one job, with a
// warning for each ticked model whose window is not loaded and, on the right,
// how many copies and pages of each make up the dossier. Its ticks are what
// the work files: the exports print them too.
class PrintAllWindow final : public ChildWindow {
    Q_OBJECT
public:
    PrintAllWindow(WindowRegistry& registry, std::function<CommonData()> commonData,
                   PrintAllFiling filing = {}, QWidget* parent = nullptr);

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
    void tick(int row, bool ticked);
    void refreshFindingsNotice();
    bool modelLoaded(int row) const;

    WindowRegistry& m_registry;
    std::function<CommonData()> m_commonData;
    PrintAllFiling m_filing;
    QHash<int, QCheckBox*> m_boxes;
    QHash<int, QLabel*> m_warnings;
    QHash<int, QLabel*> m_lines;
    QLabel* m_notPrinted;
    QLabel* m_findings;
    std::function<qsizetype()> m_findingsCount;
    QPushButton* m_print;
};
