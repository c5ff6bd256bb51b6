#include "core/archives/archivelock.h"

#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ArchiveLock::ArchiveLock(const QString& folder, std::chrono::milliseconds patience) {
    m_descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        // A folder that cannot be opened cannot be written either: there is
        // nothing to guard, and the operation's own steps report the failure.
        m_held = true;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return;
        }
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
            // A file system without locks: the writes go ahead unguarded, as
            // they did before there was a lock.
            m_held = true;
            break;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(m_descriptor);
    m_descriptor = -1;
}

ArchiveLock::~ArchiveLock() {
    // Closing the folder releases the lock.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}
