#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

class ChildWindow;

// How the values of one window of the current work go into a work file and
// come back: through the field table of the window, by control name, with the
// window's interactive rules silent on the way in. A window of another kind
// under that name (a stand-in) holds no values.
struct WindowValues {
    QString windowName;
    // The window's values now.
    std::function<QJsonObject(const ChildWindow&)> save;
    // Sets the stored values on the window; keys absent keep the window's value.
    std::function<void(ChildWindow&, const QJsonObject&)> restore;
};

// The windows a work holds, in the order in which they are reopened.
const QList<WindowValues>& workWindows();
const WindowValues* workWindow(const QString& windowName);
