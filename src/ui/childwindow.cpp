#include "ui/childwindow.h"
#include "forms/forms.h"

#include "core/program/windowcatalog.h"
#include "ui/fieldconventions.h"

ChildWindow::ChildWindow(const QString& windowName, QWidget* parent)
    : QWidget(parent)
    , m_fields(new FieldConventions(this)) {
    setObjectName(windowName);
    if (const WindowEntry* entry = programForms().windowEntry(windowName))
        setWindowTitle(entry->windowCaption);
    setMouseTracking(true);
    connect(m_fields, &FieldConventions::statusText, this, &ChildWindow::statusText);
}

ChildWindow::~ChildWindow() = default;

void ChildWindow::mouseMoveEvent(QMouseEvent* event) {
    emit backgroundMouseMoved();
    QWidget::mouseMoveEvent(event);
}
