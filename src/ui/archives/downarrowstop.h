#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

// An event filter for a box where only Enter moves on: it swallows the Down
// arrow. Install it after the field conventions so that it sees the key first.
class DownArrowStop final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_Down &&
               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    }
};
