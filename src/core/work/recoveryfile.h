#pragma once

#include "core/work/workfile.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A copy of a work with unsaved changes, kept in the working folder so that a
// run that ends abruptly loses at most the last minute. It holds the work as
// a work file does, the file the work came from (empty for a work never
// saved) and when the copy was taken:
//   { "format": "pratelia-recupero", "version": 1, "path": "...",
//     "savedAt": "2026-03-05T10:42:00", "work": { ...a work file... } }
struct RecoveryCopy {
    WorkFile work;
    QString workPath;
    QDateTime savedAt;
};

inline const QString RecoveryFileName = QStringLiteral("recupero.pratelia");

QByteArray recoveryBytes(const RecoveryCopy& copy);
// Empty optional for anything that is not a whole recovery copy.
std::optional<RecoveryCopy> parseRecovery(const QByteArray& bytes);

// Writes the copy atomically: a run killed while writing leaves the previous
// copy whole. False when it could not be written.
bool writeRecoveryFile(const QString& path, const RecoveryCopy& copy);

struct RecoveryRead {
    bool found = false;
    // Set when the file was found and holds a whole copy.
    std::optional<RecoveryCopy> copy;
};
RecoveryRead readRecoveryFile(const QString& path);

// Moves a damaged copy out of the way beside it, under a name of its own
// that tells when it was set aside; returns the new path (empty on failure).
QString setRecoveryFileAside(const QString& path, const QDateTime& now);
