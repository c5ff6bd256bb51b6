#pragma once

#include <QWidget>

class FieldConventions;

// Base of every child window of the main window: it carries the window's name
// (its objectName) and caption, a field-conventions helper for its data fields,
// and the hooks the window registry calls as the window is activated or
// unloaded. The frame (fixed, no control box, maximised) is given by the
// registry when it places the window in the main window's workspace.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(const QString& windowName, QWidget* parent = nullptr);
    ~ChildWindow() override;

    QString windowName() const { return objectName(); }
    FieldConventions& fields() { return *m_fields; }

    // Called by the registry.
    virtual void activated() {}
    virtual void deactivated() {}
    // Last call before the window goes away; the window's values are discarded.
    virtual void aboutToUnload() {}

    // The field that gets the focus when the window is shown; nullptr leaves
    // Qt's choice.
    virtual QWidget* initialFocus() const { return nullptr; }

signals:
    // A help text for the status line (empty to clear it).
    void statusText(const QString& text);
    // The mouse moved over the window's own background.
    void backgroundMouseMoved();
    // The window asks to be closed (its own "Esci" button and the like).
    void closeRequested();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    FieldConventions* m_fields;
};
