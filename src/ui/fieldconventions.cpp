/*
 * Runs every registered field through one event filter: gaining focus emits the field's help text
 * and selects a text box's contents, losing focus clears the help, and Enter, Down or Up move
 * along the chain or its per-field overrides. The setters only record data and install the filter
 * once per widget. An editable list's inner line edit is filtered too and mapped back to the list.
 * Chain entries are guarded pointers, so a destroyed widget becomes null and ends navigation
 * there.
 */
#include "ui/fieldconventions.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

FieldConventions::FieldConventions(QObject* parent)
    : QObject(parent) {}

// Replaces the previous chain, but filters already installed stay, and so do overrides made with
// setNext and setPrevious.
void FieldConventions::setChain(const QList<QWidget*>& chain, QWidget* finalTarget) {
    m_chain.clear();
    for (QWidget* field : chain) {
        m_chain.append(field);
        install(field);
    }
    m_finalTarget = finalTarget;
}

void FieldConventions::setHelp(QWidget* field, const QString& text) {
    m_help.insert(field, text);
    install(field);
}

void FieldConventions::setNext(QWidget* field, QWidget* target) {
    m_next.insert(field, target);
    install(field);
}

void FieldConventions::setPrevious(QWidget* field, QWidget* target) {
    m_previous.insert(field, target);
    install(field);
}

void FieldConventions::watch(QWidget* field) {
    install(field);
}

// An override wins even when its target is null, which makes the key do nothing, so contains is
// checked rather than the value. Otherwise the chain decides: a field outside it gets null, and
// the last field gets the final target. With chain A, B, C, nextOf(B) is C and nextOf(C) is the
// final target.
QWidget* FieldConventions::nextOf(QWidget* field) const {
    if (m_next.contains(field))
        return m_next.value(field);
    const qsizetype index = m_chain.indexOf(field);
    if (index < 0)
        return nullptr;
    if (index + 1 < m_chain.size())
        return m_chain.at(index + 1);
    return m_finalTarget;
}

// Going back never wraps and never reaches the final target: the first chain field has no previous
// one.
QWidget* FieldConventions::previousOf(QWidget* field) const {
    if (m_previous.contains(field))
        return m_previous.value(field);
    const qsizetype index = m_chain.indexOf(field);
    return index > 0 ? m_chain.at(index - 1).data() : nullptr;
}

// m_installed keeps a widget from getting the filter twice; the destroyed connection takes a dead
// widget off the list.
void FieldConventions::install(QWidget* field) {
    if (!field || m_installed.contains(field))
        return;
    m_installed.append(field);
    field->installEventFilter(this);
    // An editable list receives keys and focus through its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
    connect(field, &QObject::destroyed, this, [this, field] { m_installed.removeAll(field); });
}

// Maps the watched object back to its registered field: the widget itself, or the editable list
// whose line edit it is; anything else is ignored.
QWidget* FieldConventions::fieldOf(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return nullptr;
    if (m_installed.contains(widget))
        return widget;
    if (auto* combo = qobject_cast<QComboBox*>(widget->parentWidget());
        combo && combo->lineEdit() == widget)
        return combo;
    return nullptr;
}

void FieldConventions::moveFocus(QWidget* field, bool forward) const {
    // Disabled fields cannot take the focus: pass over them in the same
    // direction instead of leaving the user stuck.
    QWidget* target = forward ? nextOf(field) : previousOf(field);
    // The guard allows at most one step more than the chain's length, so a cycle of disabled
    // fields made through overrides cannot loop forever.
    for (qsizetype guard = 0; target && !target->isEnabled() && guard <= m_chain.size(); ++guard)
        target = forward ? nextOf(target) : previousOf(target);
    if (target && target->isEnabled())
        target->setFocus(Qt::TabFocusReason);
}

namespace {

bool dropDownOpen(const QWidget* field) {
    const auto* list = qobject_cast<const QComboBox*>(field);
    return list && list->view() && list->view()->isVisible();
}

} // namespace

bool FieldConventions::eventFilter(QObject* watched, QEvent* event) {
    QWidget* field = fieldOf(watched);
    if (!field)
        return false;
    // The line edit of an editable list reports its own focus changes too;
    // handle each change once, on the list itself.
    const bool innerEdit = field != watched;

    switch (event->type()) {
    case QEvent::FocusIn: {
        if (innerEdit)
            break;
        if (m_help.contains(field))
            emit statusText(m_help.value(field));
        QLineEdit* edit = qobject_cast<QLineEdit*>(field);
        if (auto* combo = qobject_cast<QComboBox*>(field))
            edit = combo->lineEdit();
        if (edit) {
            edit->selectAll();
            // A mouse click places the cursor after the focus arrives; select
            // again once the click has been handled.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, edit, [edit] {
                    if (edit->hasFocus())
                        edit->selectAll();
                });
        }
        break;
    }
    case QEvent::FocusOut:
        // A list's drop-down takes the focus while it is open, but the user
        // is still choosing in the field: its help stays.
        if (!innerEdit && m_help.contains(field) &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            !dropDownOpen(field))
            emit statusText(QString());
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            break;
        const bool isCombo = qobject_cast<QComboBox*>(field) != nullptr;
        const bool isEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // In a list, Up and Down move through its entries, so only Enter moves on from it.
        const bool forward = isEnter || (!isCombo && key->key() == Qt::Key_Down);
        const bool backward = !isCombo && key->key() == Qt::Key_Up;
        if (!forward && !backward)
            break;
        // Fields that are only watched or given help keep their keys.
        if (!m_chain.contains(field) && !m_next.contains(field) && !m_previous.contains(field))
            break;
        moveFocus(field, forward);
        // Returning true consumes the key, so the field itself never receives it.
        return true;
    }
    default:
        break;
    }
    return false;
}
