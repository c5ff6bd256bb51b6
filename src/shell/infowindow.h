#pragma once

#include "ui/childwindow.h"

// "INFORMAZIONI": the window behind every other one, showing the program's
// title and credits. It loads the archive counts when it opens and can never
// be closed by the user.
class InfoWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit InfoWindow(QWidget* parent = nullptr);

    void activated() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void loadCounts();
};
