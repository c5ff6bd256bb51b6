#pragma once

#include <QDialog>

// "Informazioni" from the help menu: a small window of its own that does not
// block the main window.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};
