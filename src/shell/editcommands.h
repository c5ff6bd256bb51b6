#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class WindowRegistry;

// Cut, copy and paste of the Edit menu and the toolbar. They act only on the
// text box "txtrel" of a report window "frmRel" when that window is active; no
// window of this program is one, so elsewhere they have no effect. The text
// goes through the system clipboard.
class EditCommands final : public QObject {
    Q_OBJECT
public:
    static inline const QString ReportWindow = QStringLiteral("frmRel");
    static inline const QString ReportText = QStringLiteral("txtrel");

    EditCommands(WindowRegistry& registry, QObject* parent = nullptr);

    // The menu entries and buttons that a command enables or disables.
    void setCutControls(const QList<QObject*>& controls) { m_cut = controls; }
    void setCopyControls(const QList<QObject*>& controls) { m_copy = controls; }
    void setPasteControls(const QList<QObject*>& controls) { m_paste = controls; }

    void cut();
    void copy();
    void paste();

private:
    QWidget* reportText() const;
    static void setEnabled(const QList<QObject*>& controls, bool enabled);

    WindowRegistry& m_registry;
    QList<QObject*> m_cut;
    QList<QObject*> m_copy;
    QList<QObject*> m_paste;
};
