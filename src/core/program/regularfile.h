#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// The one way the program opens a file to read it. A pipe, a device or a
// folder where a file was expected is no file: opening a pipe would wait for
// a writer that never comes, a device would be read for ever. The check is
// made on the opened file itself, so nothing can be swapped in between.

// Opens `path` for reading into `file`; false, with `file` closed, when it is
// missing, unreadable or not a regular file.
bool openRegularFile(QFile& file, const QString& path);

struct RegularFileBytes {
    QByteArray bytes;
    bool opened = false;  // a regular file was there and could be opened
    bool complete = true; // the file ended within the limit
};

// At most `limit` bytes from the start of a regular file: `complete` says
// whether that was the whole file.
RegularFileBytes readRegularFile(const QString& path, qint64 limit);
