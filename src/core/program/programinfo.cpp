/*
 * Builds the version line from the build's PRATELIA_VERSION macro.
 */
#include "core/program/programinfo.h"

QString ProgramInfo::versionLine() {
    return QStringLiteral("Versione %1").arg(QStringLiteral(PRATELIA_VERSION));
}
