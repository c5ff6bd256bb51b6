#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "ui/childwindow.h"
class QAction;
class QMdiArea;
class QMdiSubWindow;

// Knows which child windows are loaded and which one is active, and keeps the
// Window-menu entries in step: an entry is visible while its window is loaded
// and ticked while it is the active window. Commands ask it instead of looking
// at the windows themselves.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChildWindow*()>;

    // `dependents`: the windows of the current work, in the order in which
    // closing the common data window unloads them.
    WindowRegistry(QMdiArea* area, QStringList dependents, QObject* parent = nullptr);

    // How to create a window the first time it is loaded.
    void setFactory(const QString& windowName, Factory factory);
    bool hasFactory(const QString& windowName) const { return m_factories.contains(windowName); }
    // The Window-menu entry of a window (created by the main window's menus).
    void setEntry(const QString& windowName, QAction* entry);

    // Loads the window without showing it; returns it (nullptr when no factory).
    ChildWindow* load(const QString& windowName);
    // Loads the window if needed, shows it maximised and makes it active.
    ChildWindow* show(const QString& windowName);
    // Unloads the window; the common data window takes the windows of the
    // current work with it. Unknown or unloaded names are ignored.
    void unload(const QString& windowName);
    // Unloads every window, the information window included (program exit).
    void unloadAll();

    // Puts every Window-menu entry back in step with the windows (after the
    // user clicked an entry, which toggles its tick on its own).
    void refreshEntries();

    bool isLoaded(const QString& windowName) const;
    ChildWindow* window(const QString& windowName) const;
    QString activeWindowName() const;
    ChildWindow* activeWindow() const { return m_active; }

signals:
    void statusText(const QString& text);
    void backgroundMouseMoved();
    void windowLoaded(const QString& windowName);
    // Still loaded, with its values, an instant before it goes.
    void windowUnloading(const QString& windowName);
    void windowUnloaded(const QString& windowName);
    void activeWindowChanged(const QString& windowName);

private:
    void activate(ChildWindow* window);
    void subWindowActivated(QMdiSubWindow* frame);
    void activateTopmostRemaining();
    QAction* entryOf(const QString& windowName) const { return m_entries.value(windowName); }

    QMdiArea* m_area;
    QHash<QString, Factory> m_factories;
    QHash<QString, QAction*> m_entries;
    QHash<QString, QPointer<ChildWindow>> m_loaded;
    QStringList m_dependents;
    QHash<QString, QPointer<QMdiSubWindow>> m_frames;
    // Most recently active last; the window that comes back when one closes.
    QList<QPointer<ChildWindow>> m_activationOrder;
    QPointer<ChildWindow> m_active;
};
