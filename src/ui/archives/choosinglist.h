#pragma once

#include <QListWidget>

// A list whose current line changes only when the user chooses one (click,
// arrow keys, Enter). A plain list makes its first line current as soon as
// it gets the focus by Tab, and the windows show the record of the current
// line: Tab into the list would replace what the user had just typed.
class ChoosingList final : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
