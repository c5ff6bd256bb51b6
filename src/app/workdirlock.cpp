#include "app/workdirlock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString LockFileName = QStringLiteral("pratelia.lock");

// Who holds a lock, in the lines earlier versions wrote and read: process
// number, program, machine.
QByteArray ownerLines() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// The machine a lock file names, when it names one in the form it is written.
QString namedMachine(int fd) {
    char buffer[1024];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    if (got <= 0)
        return {};
    const QList<QByteArray> lines = QByteArray(buffer, got).split('\n');
    bool isNumber = false;
    if (lines.size() < 4 || lines.at(0).toLongLong(&isNumber) <= 0 || !isNumber)
        return {};
    return QString::fromUtf8(lines.at(2)).trimmed();
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

WorkdirLock::WorkdirLock(const QString& folder)
    : m_path(QDir(folder).filePath(LockFileName)) {}

WorkdirLock::~WorkdirLock() {
    release();
}

bool WorkdirLock::clearWhatIsNoFile() {
    const QByteArray name = QFile::encodeName(m_path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || S_ISREG(status.st_mode))
        return true;
    if (S_ISDIR(status.st_mode)) {
        if (::rmdir(name.constData()) == 0)
            return true;
        // A folder with something in it is moved aside, not emptied: what
        // it holds is not ours to destroy.
        const QString aside =
            m_path + QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-HHmmss"));
        return ::rename(name.constData(), QFile::encodeName(aside).constData()) == 0;
    }
    // A link, a pipe or a socket holds no data: it only takes the name.
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

WorkdirLock::Outcome WorkdirLock::tryLock() {
    release();
    const QByteArray name = QFile::encodeName(m_path);
    // A copy ending at this very moment removes the file it locked; a few
    // tries are enough to lock the file that is then in place.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!clearWhatIsNoFile())
            return Outcome::Failed;
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) {
            if (errno == ELOOP || errno == ENXIO)
                continue; // something else took the name meanwhile
            return Outcome::Failed;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Outcome::HeldByLiveCopy : Outcome::Failed;
        }
        struct stat current {};
        if (::stat(name.constData(), &current) != 0 || !sameFile(current, opened)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        const QString machine = namedMachine(fd);
        if (!machine.isEmpty() && machine != QSysInfo::machineHostName()) {
            m_otherMachine = machine;
            return Outcome::OtherMachine;
        }
        // The operating system's lock is what counts: a file that could not
        // be rewritten (a full disk) still leaves the folder locked.
        writeOwner();
        return Outcome::Locked;
    }
    return Outcome::Failed;
}

bool WorkdirLock::takeOver() {
    m_otherMachine.clear();
    return isLocked() && writeOwner();
}

bool WorkdirLock::writeOwner() {
    m_owned = true;
    const QByteArray lines = ownerLines();
    return ::ftruncate(m_fd, 0) == 0 &&
           ::pwrite(m_fd, lines.constData(), std::size_t(lines.size()), 0) == lines.size() &&
           ::fdatasync(m_fd) == 0;
}

void WorkdirLock::release() {
    if (m_fd < 0)
        return;
    // Removed while still locked, and only if it is still the file locked
    // and names this process: another machine's lock stays as it was found.
    const QByteArray name = QFile::encodeName(m_path);
    struct stat opened {};
    struct stat current {};
    if (m_owned && ::fstat(m_fd, &opened) == 0 && ::stat(name.constData(), &current) == 0 &&
        sameFile(opened, current))
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
    m_owned = false;
    m_otherMachine.clear();
}
