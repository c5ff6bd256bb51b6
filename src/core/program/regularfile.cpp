#include "core/program/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool openRegularFile(QFile& file, const QString& path) {
    file.close();
    file.setFileName(path);
    // Non-blocking, so that opening a pipe returns at once instead of waiting
    // for a writer; the mode is looked at on what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

RegularFileBytes readRegularFile(const QString& path, qint64 limit) {
    QFile file;
    if (!openRegularFile(file, path))
        return {{}, false, true};
    RegularFileBytes read;
    read.opened = true;
    read.bytes = file.read(limit);
    // A file that grows while it is read still counts as longer than the
    // limit only when a byte past it can be read.
    char past = 0;
    read.complete = read.bytes.size() < limit || file.read(&past, 1) != 1;
    if (file.error() != QFileDevice::NoError)
        return {{}, false, true};
    return read;
}
