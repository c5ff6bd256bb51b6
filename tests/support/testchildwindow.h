#pragma once

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "ui/childwindow.h"

#include <QLineEdit>
#include <QVBoxLayout>

// A stand-in child window for shell tests: it counts the registry's calls and,
// when it plays the common data window, marks that window kind as active as the
// real one does.
class TestChildWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit TestChildWindow(const QString& name, QWidget* parent = nullptr)
        : ChildWindow(name, parent)
        , edit(new QLineEdit(this)) {
        edit->setObjectName(QStringLiteral("txtprova"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        if (name == WindowNames::CommonData)
            programValues().activeWindowKind = 1;
    }
    void activated() override {
        ++activations;
        if (windowName() == WindowNames::CommonData)
            programValues().activeWindowKind = 1;
    }
    void deactivated() override { ++deactivations; }
    void aboutToUnload() override { ++*unloads; }

    QLineEdit* edit;
    int activations = 0;
    int deactivations = 0;
    // Counts live on after the window is gone.
    std::shared_ptr<int> unloads = std::make_shared<int>(0);
};
