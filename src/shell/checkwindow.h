#pragma once

#include "core/check/workcheck.h"
#include "ui/childwindow.h"

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Controllo completezza": what the offices would refuse or query in the
// current work, grouped by form. The list is worked out anew each time the
// window comes to the front and on "Aggiorna"; double-clicking a finding
// brings up the window of its field with the focus on it. Nothing here stops
// a print.
class CheckWindow final : public ChildWindow {
    Q_OBJECT
public:
    using FindingsSource = std::function<QList<Finding>()>;
    // Takes the user to where a finding can be mended.
    using FieldOpener = std::function<void(const Finding& finding)>;

    CheckWindow(FindingsSource findings, FieldOpener openField, QWidget* parent = nullptr);

    void refresh();
    QTreeWidget* list() const { return m_list; }
    // The finding a line of the list shows, or nullptr for a form's heading.
    const Finding* findingAt(const QTreeWidgetItem* item) const;

    void activated() override;
    QWidget* initialFocus() const override;

private:
    void open(QTreeWidgetItem* item);

    FindingsSource m_findingsSource;
    FieldOpener m_openField;
    QList<Finding> m_findings;
    QLabel* m_summary;
    QTreeWidget* m_list;
};
