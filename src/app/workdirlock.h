#pragma once

#include <QString>

// Keeps a second copy of the program out of a working folder. The lock is
// the operating system's lock on the file "pratelia.lock": it is held exactly
// as long as the process that took it is alive, so whatever a power cut or a
// killed copy left in that file (nothing, half a line, a folder) never keeps
// the user out. The file also names the process and its machine, which
// earlier versions read, and which tells, on a folder shared between
// machines, that another one may be using it.
class WorkdirLock {
public:
    explicit WorkdirLock(const QString& folder);
    ~WorkdirLock();
    WorkdirLock(const WorkdirLock&) = delete;
    WorkdirLock& operator=(const WorkdirLock&) = delete;

    enum class Outcome {
        Locked,         // held by this process
        HeldByLiveCopy, // another running copy holds it
        OtherMachine,   // free here, but the file names another machine
        Failed,         // the folder cannot take a lock (read-only, say)
    };
    // Takes the lock. On OtherMachine the lock is already held, pending
    // takeOver(); release() gives it up.
    Outcome tryLock();
    // The machine named by the lock file when tryLock() said OtherMachine.
    QString otherMachine() const { return m_otherMachine; }
    // Writes this process into a lock held after OtherMachine.
    bool takeOver();
    void release();
    bool isLocked() const { return m_fd >= 0; }

    QString path() const { return m_path; }

private:
    bool clearWhatIsNoFile();
    bool writeOwner();

    QString m_path;
    QString m_otherMachine;
    int m_fd = -1;
    bool m_owned = false; // the file names this process
};
