#include "ui/archives/choosinglist.h"

void ChoosingList::focusInEvent(QFocusEvent* event) {
    if (currentIndex().isValid()) {
        QListWidget::focusInEvent(event);
        return;
    }
    // What the item view does on focus, but for making a line current.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}
