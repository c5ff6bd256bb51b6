#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

class QLineEdit;
class QTimer;

// One toolbar button as the strip lays it out (twips from the strip's left).
struct ToolbarButtonPlace {
    int code;
    QString name;
    int left;
    int width;
    int height;
    QString statusText;
    QString tooltip;
    int tooltipWidth;
    QString modelLabel; // a form's button: the model's letters on its picture
};

const QList<ToolbarButtonPlace>& toolbarButtons();

// A picture that acts as a button: it looks pressed (a single border) while the
// mouse button is held on it and reports mouse moves for the hover tip.
class PictureButton final : public QLabel {
    Q_OBJECT
public:
    explicit PictureButton(const ToolbarButtonPlace& place, QWidget* parent = nullptr);
    const ToolbarButtonPlace& place() const { return m_place; }
    bool pressedLook() const { return frameShape() != QFrame::NoFrame; }

signals:
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ToolbarButtonPlace m_place;
};

// The toolbar strip "Picture1": the picture buttons and a small yellow
// tip box that a 500 ms timer places next to the button the mouse rests on.
class Toolbar final : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);

    PictureButton* button(const QString& name) const;
    QLineEdit* tooltipBox() const { return m_tooltip; }
    QTimer* timer() const { return m_timer; }
    int hoverButton() const { return m_hoverButton; }

    // Hides the tip box and stops the timer (mouse over a window's background).
    void hideTip();
    // The timer's work: places and shows the tip of the button last hovered.
    void placeTip();

signals:
    void statusText(const QString& text);
    void buttonClicked(const QString& name);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void hovered(const PictureButton* button);

    QList<PictureButton*> m_buttons;
    QLineEdit* m_tooltip;
    QTimer* m_timer;
    int m_hoverButton = 0;
};
