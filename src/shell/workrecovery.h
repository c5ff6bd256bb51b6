#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class WorkSession;
class WindowRegistry;

// Keeps a recovery copy of the current work while it has unsaved changes:
// written every minute and whenever a window closes, removed as soon as the
// work has nothing left to lose and when the program ends normally. At the
// next start a copy left behind is offered back.
class WorkRecovery final : public QObject {
    Q_OBJECT
public:
    WorkRecovery(WorkSession& session, WindowRegistry& registry, QObject* parent = nullptr);

    // Start-up: when a copy was left by a run that did not end normally, asks
    // whether to reopen it and does. A damaged copy is set aside with a
    // message. True when a work was brought back.
    bool offer();
    // Writes the copy now when the work has unsaved changes, removes it
    // otherwise.
    void keep();
    // Normal end of the program: nothing to recover any more.
    void discard();
    // Off while the working folder cannot be written.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    QString path() const;

private:
    WorkSession& m_session;
    QTimer m_timer;
    bool m_enabled = true;
};

inline constexpr int RecoveryIntervalMs = 60 * 1000;
inline const QString DamagedRecoveryMessage =
    QStringLiteral("Il lavoro non salvato trovato all'avvio è danneggiato e non può essere "
                   "riaperto: si comincia un nuovo lavoro. Il file è stato conservato come %1.");
