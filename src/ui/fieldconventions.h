#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The keyboard and status-line behaviour shared by the data fields of every
// window: a field with a help text shows it in the status line while it has the
// focus; a text field selects its whole text when it gets the focus; Enter (and
// Down in text boxes) moves to the next field of the window's chain, Up to the
// previous one. Each window only declares its chain and its help texts.
class FieldConventions : public QObject {
    Q_OBJECT
public:
    explicit FieldConventions(QObject* parent = nullptr);

    // The fields in Enter order; Enter or Down on the last one goes to
    // finalTarget (the window's main button), when there is one.
    void setChain(const QList<QWidget*>& chain, QWidget* finalTarget = nullptr);
    void setHelp(QWidget* field, const QString& text);
    // Overrides of the chain for single fields. A null target means the key
    // does nothing in that field.
    void setNext(QWidget* field, QWidget* target);
    void setPrevious(QWidget* field, QWidget* target);
    // Select-all on focus for a text field outside the chain.
    void watch(QWidget* field);

    QString help(const QWidget* field) const { return m_help.value(field); }
    QWidget* nextOf(QWidget* field) const;
    QWidget* previousOf(QWidget* field) const;

signals:
    void statusText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* fieldOf(QObject* watched) const;
    void install(QWidget* field);
    void moveFocus(QWidget* field, bool forward) const;

    QList<QPointer<QWidget>> m_chain;
    QPointer<QWidget> m_finalTarget;
    QHash<const QWidget*, QString> m_help;
    QHash<const QWidget*, QPointer<QWidget>> m_next;
    QHash<const QWidget*, QPointer<QWidget>> m_previous;
    QList<QWidget*> m_installed;
};
