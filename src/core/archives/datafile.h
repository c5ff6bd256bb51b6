#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>

// Every input or output step the archive code takes on a data file. Tests hook
// into them to make any one step fail and check what is left on disk.
enum class IoStep { Create, Open, Read, Write, Sync, Resize, Close, Replace, Remove };

// Called before each step with the file's path; returning true makes the step
// fail as the file system would. An empty hook never fails anything.
using IoFailureHook = std::function<bool(IoStep step, const QString& path)>;

// A data file opened for one operation: reads and writes at byte offsets, each
// either done in full or reported as failed. Only regular files are opened. Unbuffered, so that a
// full disk is reported by the write that meets it. Closed on destruction.
class DataFile {
public:
    DataFile(const QString& path, const IoFailureHook& hook);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Points a closed file at another path.
    void setFileName(const QString& path) { m_file.setFileName(path); }
    bool exists() const { return QFile::exists(m_file.fileName()); }
    // An empty file, replacing any file of that name.
    bool create();
    // An empty file of a name that nothing has yet; fails when it exists.
    bool createNew();
    // Opens an existing file; `mode` is ReadOnly or ReadWrite.
    bool open(QIODevice::OpenMode mode);
    // Opens for writing, creating the file when absent and keeping its content.
    bool openOrCreate();
    qint64 size() const { return m_file.size(); }

    bool read(qint64 offset, char* data, qint64 length);
    bool write(qint64 offset, QByteArrayView bytes);
    // Makes the written bytes durable before anything depends on them.
    bool sync();
    bool resize(qint64 size);
    bool close();

private:
    bool fails(IoStep step) const;
    // A device, a pipe or a folder in a data file's place is no data file:
    // opening a pipe would wait for a writer that never comes.
    bool isSpecial() const;

    QFile m_file;
    const IoFailureHook& m_hook;
};

// Puts `from` in the place of `to` in one step: at every moment `to` is either
// the old file or the new one, complete.
bool replaceFile(const QString& from, const QString& to, const IoFailureHook& hook);
// Removes a file; a file that is already absent counts as removed.
bool removeFile(const QString& path, const IoFailureHook& hook);
