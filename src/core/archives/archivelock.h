#pragma once

#include <QString>

#include <chrono>

// Holds the archives of a working folder for this process alone while an
// operation changes them, so that two running copies of the program (or any
// other writer that takes the same lock) never interleave their writes. The
// lock is on the folder itself, so it needs no file of its own and the system
// drops it when a process dies holding it.
class ArchiveLock {
public:
    // Waits for the lock up to `patience`; another copy holds it only for the
    // few milliseconds one operation takes.
    explicit ArchiveLock(const QString& folder,
                         std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~ArchiveLock();
    ArchiveLock(const ArchiveLock&) = delete;
    ArchiveLock& operator=(const ArchiveLock&) = delete;

    // True once the lock is held, and also where there is nothing to wait
    // for: a file system that knows no locks, or a folder that cannot be
    // opened (whose writes will fail on their own).
    bool held() const { return m_held; }

private:
    int m_descriptor = -1;
    bool m_held = false;
};
