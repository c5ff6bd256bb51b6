/*
 * One ProgramValues, built on first use as a function-local static.
 */
#include "core/program/programvalues.h"

#include <QDir>

ProgramValues& programValues() {
    static ProgramValues values;
    return values;
}

QString dataFilePath(const QString& name) {
    return QDir(programValues().appDir).filePath(name);
}
