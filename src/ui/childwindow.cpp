/*
 * Base constructor for child windows: it names the window, takes its caption from the window
 * catalog, and forwards its field helper's help texts.
 */
#include "ui/childwindow.h"

#include "core/program/windowcatalog.h"
#include "ui/fieldconventions.h"

ChildWindow::ChildWindow(const QString& windowName, QWidget* parent)
    : QWidget(parent)
    , m_fields(new FieldConventions(this)) {
    setObjectName(windowName);
    // A form's window is named by the form that makes it.
    for (const WindowEntry& entry : programWindowEntries())
        if (entry.windowName == windowName)
            setWindowTitle(entry.windowCaption);
    setMouseTracking(true);
    connect(m_fields, &FieldConventions::statusText, this, &ChildWindow::statusText);
}

ChildWindow::~ChildWindow() = default;

void ChildWindow::mouseMoveEvent(QMouseEvent* event) {
    emit backgroundMouseMoved();
    QWidget::mouseMoveEvent(event);
}
