/*
 * Implements cut, copy and paste on the report text widget. reportText finds that widget only when
 * the registry's active window is named ReportWindow; otherwise each command returns at once and
 * changes nothing. The widget may be a single-line, plain or rich editor, and the two helpers
 * branch on its type. After a command, the enabled state of the registered entries and buttons is
 * adjusted and the focus goes back to the text.
 */
#include "shell/editcommands.h"

#include "ui/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

EditCommands::EditCommands(WindowRegistry& registry, QObject* parent)
    : QObject(parent)
    , m_registry(registry) {}

QWidget* EditCommands::reportText() const {
    ChildWindow* active = m_registry.activeWindow();
    if (!active || active->windowName() != ReportWindow)
        return nullptr;
    return active->findChild<QWidget*>(ReportText);
}

// A control may be an action or a widget; anything else, null included, is skipped.
void EditCommands::setEnabled(const QList<QObject*>& controls, bool enabled) {
    for (QObject* control : controls) {
        if (auto* action = qobject_cast<QAction*>(control))
            action->setEnabled(enabled);
        else if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setEnabled(enabled);
    }
}

namespace {

QString selectedText(QWidget* text) {
    if (auto* line = qobject_cast<QLineEdit*>(text))
        return line->selectedText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(text))
        return plain->textCursor().selectedText();
    if (auto* rich = qobject_cast<QTextEdit*>(text))
        return rich->textCursor().selectedText();
    // Any other widget type gives an empty selection.
    return {};
}

void replaceSelection(QWidget* text, const QString& with) {
    if (auto* line = qobject_cast<QLineEdit*>(text))
        line->insert(with);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(text))
        plain->insertPlainText(with);
    else if (auto* rich = qobject_cast<QTextEdit*>(text))
        rich->insertPlainText(with);
}

} // namespace

void EditCommands::cut() {
    QWidget* text = reportText();
    if (!text)
        return;
    QApplication::clipboard()->setText(selectedText(text));
    // Inserting an empty string over the selection deletes it. Cut and copy are then disabled,
    // since nothing stays selected, and paste is enabled, since the clipboard now holds text.
    replaceSelection(text, QString());
    setEnabled(m_cut, false);
    setEnabled(m_copy, false);
    setEnabled(m_paste, true);
    text->setFocus();
}

void EditCommands::copy() {
    QWidget* text = reportText();
    if (!text)
        return;
    QApplication::clipboard()->setText(selectedText(text));
    setEnabled(m_paste, true);
    text->setFocus();
}

void EditCommands::paste() {
    QWidget* text = reportText();
    if (!text)
        return;
    // The clipboard text replaces the selection, or is inserted at the cursor when nothing is
    // selected.
    replaceSelection(text, QApplication::clipboard()->text());
    text->setFocus();
}
