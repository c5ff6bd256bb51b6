#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A check box and an option button whose caption wraps onto further lines
// when the button is too narrow for it, as the captions of the program's forms
// do. The box is centred on the control's height, and a click anywhere on the
// control toggles it.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class WrappingRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
