/*
 * Tracks the child windows in a QMdiArea by name. load creates a window through its factory, wraps
 * it in a frame and keeps it hidden; show maximises and activates it; unload tears it down. The
 * hashes of loaded windows and frames are filled and emptied together, and the Window-menu actions
 * follow the loaded and active state. An activation list remembers which window to bring back when
 * the active one goes. Activation arrives either from show or from the area's subWindowActivated
 * signal, and both paths meet in activate.
 */
#include "ui/windowregistry.h"

#include "core/program/windowcatalog.h"
#include "ui/childwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The frame of a child window: fixed, without control box, and closed only by
// the program (its own buttons, Close, New work, Exit), never by a shortcut of
// the workspace.
class ChildFrame final : public QMdiSubWindow {
public:
    // CustomizeWindowHint with only WindowTitleHint keeps a title bar but leaves out the system
    // menu and the minimise, maximise and close buttons. Rubber-band resize and move are switched
    // off.
    explicit ChildFrame(QWidget* parent)
        : QMdiSubWindow(parent, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setOption(QMdiSubWindow::RubberBandResize, false);
        setOption(QMdiSubWindow::RubberBandMove, false);
    }
    void allowClose() { m_closeAllowed = true; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Until allowClose is called, every close request is ignored, whatever it comes from, so
        // only unload can take a frame away.
        if (m_closeAllowed)
            QMdiSubWindow::closeEvent(event);
        else
            event->ignore();
    }

private:
    bool m_closeAllowed = false;
};

} // namespace

WindowRegistry::WindowRegistry(QMdiArea* area, QStringList dependents, QObject* parent)
    : QObject(parent)
    , m_area(area)
    , m_dependents(std::move(dependents)) {
    connect(m_area, &QMdiArea::subWindowActivated, this, &WindowRegistry::subWindowActivated);
}

void WindowRegistry::setFactory(const QString& windowName, Factory factory) {
    m_factories.insert(windowName, std::move(factory));
}

void WindowRegistry::setEntry(const QString& windowName, QAction* entry) {
    m_entries.insert(windowName, entry);
}

ChildWindow* WindowRegistry::load(const QString& windowName) {
    // Loading a window that is already loaded returns it without doing anything else, so no name
    // ever has two frames.
    if (ChildWindow* loaded = window(windowName))
        return loaded;
    const auto factory = m_factories.constFind(windowName);
    if (factory == m_factories.constEnd())
        return nullptr;
    ChildWindow* child = (*factory)();
    // A factory may refuse by returning null; nothing is recorded in that case.
    if (!child)
        return nullptr;

    auto* frame = new ChildFrame(m_area);
    frame->setWidget(child);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(child->windowTitle());
    m_area->addSubWindow(frame);
    // The frame is added hidden, because show, not load, makes a window visible. This matters to
    // activateTopmostRemaining, which skips hidden frames.
    frame->hide();

    connect(child, &ChildWindow::statusText, this, &WindowRegistry::statusText);
    connect(child, &ChildWindow::backgroundMouseMoved, this, &WindowRegistry::backgroundMouseMoved);
    // The name is captured by value, so the lambda still unloads the right entry after the
    // caller's string is gone.
    connect(child, &ChildWindow::closeRequested, this, [this, windowName] { unload(windowName); });

    m_loaded.insert(windowName, child);
    m_frames.insert(windowName, frame);
    if (QAction* entry = entryOf(windowName))
        entry->setVisible(true);
    emit windowLoaded(windowName);
    return child;
}

ChildWindow* WindowRegistry::show(const QString& windowName) {
    ChildWindow* child = load(windowName);
    if (!child)
        return nullptr;
    QMdiSubWindow* frame = m_frames.value(windowName);
    frame->showMaximized();
    m_area->setActiveSubWindow(frame);
    activate(child);
    if (QWidget* focus = child->initialFocus())
        focus->setFocus(Qt::OtherFocusReason);
    return child;
}

void WindowRegistry::unload(const QString& windowName) {
    ChildWindow* child = window(windowName);
    if (!child)
        return;
    // Dependents are unloaded first, in the given order, so each one is gone before the common
    // data window announces its own unloading.
    if (windowName == WindowNames::CommonData)
        for (const QString& dependent : std::as_const(m_dependents))
            unload(dependent);

    emit windowUnloading(windowName);
    child->aboutToUnload();
    // This is read before m_active is cleared, and it decides whether another window must be
    // activated at the end.
    const bool wasActive = m_active == child;
    if (wasActive) {
        child->deactivated();
        if (QAction* entry = entryOf(windowName))
            entry->setChecked(false);
        m_active = nullptr;
    }
    if (QAction* entry = entryOf(windowName)) {
        entry->setChecked(false);
        entry->setVisible(false);
    }
    m_loaded.remove(windowName);
    m_activationOrder.removeAll(child);

    // The window may be unloading from one of its own buttons: let the event
    // in progress finish before the frame and its widgets are deleted.
    if (auto* frame = static_cast<ChildFrame*>(m_frames.take(windowName).data())) {
        frame->allowClose();
        frame->hide();
        frame->deleteLater();
    }
    emit windowUnloaded(windowName);
    // This runs after the window has left m_loaded, m_frames and the activation list, so the
    // window can't come back as its own successor.
    if (wasActive)
        activateTopmostRemaining();
}

void WindowRegistry::unloadAll() {
    unload(WindowNames::CommonData);
    // The keys are copied first because each unload removes entries from m_loaded while the loop
    // runs.
    const QStringList names = m_loaded.keys();
    for (const QString& name : names)
        unload(name);
}

bool WindowRegistry::isLoaded(const QString& windowName) const {
    return window(windowName) != nullptr;
}

ChildWindow* WindowRegistry::window(const QString& windowName) const {
    return m_loaded.value(windowName).data();
}

QString WindowRegistry::activeWindowName() const {
    return m_active ? m_active->windowName() : QString();
}

void WindowRegistry::activate(ChildWindow* child) {
    if (!child)
        return;
    // Activating the window that is already active only resyncs the menu ticks; no deactivated or
    // activated call is made and no signal is sent.
    if (child == m_active) {
        refreshEntries();
        return;
    }
    // The window losing activation unticks its entry before the new one ticks
    // its own, so that at most one entry is ever ticked.
    if (ChildWindow* previous = m_active) {
        if (QAction* entry = entryOf(previous->windowName()))
            entry->setChecked(false);
        previous->deactivated();
    }
    m_active = child;
    m_activationOrder.removeAll(child);
    m_activationOrder.append(child);
    if (QAction* entry = entryOf(child->windowName())) {
        entry->setVisible(true);
        entry->setChecked(true);
    }
    child->activated();
    emit activeWindowChanged(child->windowName());
}

void WindowRegistry::subWindowActivated(QMdiSubWindow* frame) {
    if (!frame)
        return; // the workspace lost focus to a dialog or another program
    for (auto it = m_frames.constBegin(); it != m_frames.constEnd(); ++it)
        if (it.value() == frame) {
            activate(window(it.key()));
            return;
        }
}

void WindowRegistry::activateTopmostRemaining() {
    // Walks from the most recently active window backwards. Null pointers left by deleted windows
    // are skipped, and so are hidden frames, such as windows loaded but never shown. If none
    // qualifies, no window stays active.
    for (auto it = m_activationOrder.crbegin(); it != m_activationOrder.crend(); ++it) {
        ChildWindow* candidate = *it;
        QMdiSubWindow* frame = candidate ? m_frames.value(candidate->windowName()) : nullptr;
        if (frame && frame->isVisible()) {
            // It comes back as every child window stands: maximised.
            frame->showMaximized();
            m_area->setActiveSubWindow(frame);
            activate(candidate);
            return;
        }
    }
}

void WindowRegistry::refreshEntries() {
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        const bool loaded = isLoaded(it.key());
        // The Information entry stays visible even when its window is not loaded. Only the active
        // window's entry is ticked.
        it.value()->setVisible(loaded || it.key() == WindowNames::Information);
        it.value()->setChecked(loaded && m_active && m_active->windowName() == it.key());
    }
}
