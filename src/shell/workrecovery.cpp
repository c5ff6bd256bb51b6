/*
 * Writes a recovery copy of the current work while it has unsaved changes and removes it when it
 * has none. Writing happens on a timer and whenever a window is unloaded. At start-up, offer reads
 * a leftover copy, sets a damaged one aside, and otherwise asks whether to restore it.
 */
#include "shell/workrecovery.h"

#include "core/program/programvalues.h"
#include "core/work/recoveryfile.h"
#include "forms/forms.h"
#include "shell/worksession.h"
#include "ui/dialogs.h"
#include "ui/windowregistry.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

WorkRecovery::WorkRecovery(WorkSession& session, WindowRegistry& registry, QObject* parent)
    : QObject(parent)
    , m_session(session) {
    // The timer starts with the object, firing every 60000 ms.
    m_timer.setInterval(RecoveryIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &WorkRecovery::keep);
    m_timer.start();
    connect(&registry, &WindowRegistry::windowUnloaded, this, &WorkRecovery::keep);
    // Saved, or changed back: the copy would only offer an old state.
    connect(&session, &WorkSession::stateChanged, this, [this] {
        if (!m_session.isModified())
            keep();
    });
}

QString WorkRecovery::path() const {
    return dataFilePath(RecoveryFileName);
}

void WorkRecovery::keep() {
    if (!m_enabled)
        return;
    // While disabled, the copy is neither written nor removed.
    if (m_session.isModified())
        writeRecoveryFile(path(), {m_session.currentWork(), m_session.currentPath(),
                                   QDateTime::currentDateTime()});
    else
        discard();
}

void WorkRecovery::discard() {
    if (m_enabled)
        QFile::remove(path());
}

bool WorkRecovery::offer() {
    const RecoveryRead read = readRecoveryFile(path());
    if (!read.found)
        return false;
    // An unreadable copy, or one whose window values don't fit the forms, is never restored. The
    // message names the renamed file, or the original path when renaming gave no name.
    if (!read.copy || !programForms().valuesFit(read.copy->work.windows)) {
        const QString aside = setRecoveryFileAside(path(), QDateTime::currentDateTime());
        warn(DamagedRecoveryMessage.arg(aside.isEmpty() ? path() : aside));
        return false;
    }
    const QString when = read.copy->savedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!dialogs().question(
            QStringLiteral("È stato trovato un lavoro non salvato del %1. Riaprirlo?").arg(when),
            QStringLiteral("Lavoro non salvato"))) {
        // A refused copy is deleted so it is not offered again.
        QFile::remove(path());
        return false;
    }
    // The work's original path goes along, so the restored values still count as unsaved changes.
    m_session.restoreUnsaved(read.copy->work, read.copy->workPath);
    return true;
}
