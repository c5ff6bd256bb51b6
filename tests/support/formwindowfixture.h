#pragma once

#include "app/programwindows.h"
#include "core/program/clock.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "shell/mainwindow.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "ui/practice/commondatawindow.h"
#include "ui/printing/recordingprintoutput.h"
#include "ui/windowregistry.h"

#include <QApplication>
#include <QLabel>

// The program's main window over a fresh working folder, with the program's
// own windows, an empty practice memory and a recording print output, for
// the tests of one form window (`Window`, named `windowName`).
template<class Window> struct FormWindowFixture {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    RecordingPrintOutput output;
    FixedToday day{QDate(2024, 3, 5)};
    MainWindow window;
    QString windowName;

    explicit FormWindowFixture(QString name)
        : windowName(std::move(name)) {
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        programValues().practiceMemory = PracticeMemory();
        registerProgramWindows(window);
        window.show();
        window.startUp();
        QApplication::setActiveWindow(&window);
    }
    // The main window does not survive a field's help text being cleared
    // while it is being destroyed: take the focus away while it is whole.
    ~FormWindowFixture() {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    }

    Window* open() {
        window.openModelWindow(windowName);
        return model();
    }
    Window* model() const { return static_cast<Window*>(window.registry().window(windowName)); }
    CommonDataWindow* common() const {
        return static_cast<CommonDataWindow*>(window.registry().window(WindowNames::CommonData));
    }
    template<typename T> T* child(const QString& name) const {
        T* found = model() ? model()->template findChild<T*>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    QString status() const { return window.statusLine()->text(); }
};
