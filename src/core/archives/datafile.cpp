/*
 * Wraps a QFile for reads and writes of whole blocks at given offsets, opened unbuffered. Each
 * step first asks an optional failure hook, with the step and the file's path, whether to fail, so
 * tests can make any single step fail. Opening refuses a path that exists but is not a regular
 * file. replaceFile and removeFile put a rename and a removal through the same hook.
 */
#include "core/archives/datafile.h"

#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

DataFile::DataFile(const QString& path, const IoFailureHook& hook)
    : m_file(path)
    , m_hook(hook) {}

// Any failure on this close goes unreported; callers that need to know call close() themselves
// before the object goes.
DataFile::~DataFile() {
    m_file.close();
}

// An empty hook never fails a step.
bool DataFile::fails(IoStep step) const {
    return m_hook && m_hook(step, m_file.fileName());
}

bool DataFile::isSpecial() const {
    const QFileInfo info(m_file.fileName());
    return info.exists() && !info.isFile();
}

bool DataFile::create() {
    return !fails(IoStep::Create) && !isSpecial() &&
           m_file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered);
}

// NewOnly makes the open fail when the path already exists, where create() truncates an existing
// file instead.
bool DataFile::createNew() {
    return !fails(IoStep::Create) &&
           m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered);
}

bool DataFile::open(QIODevice::OpenMode mode) {
    return !fails(IoStep::Open) && !isSpecial() && m_file.open(mode | QIODevice::Unbuffered);
}

bool DataFile::openOrCreate() {
    return !fails(exists() ? IoStep::Open : IoStep::Create) && !isSpecial() &&
           m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

// Loops because one QFile read may return fewer bytes than asked; a return of 0 at end of file or
// -1 on error fails the whole read, so reading past the end is a failure and never a short result.
bool DataFile::read(qint64 offset, char* data, qint64 length) {
    if (fails(IoStep::Read) || !m_file.seek(offset))
        return false;
    qint64 done = 0;
    while (done < length) {
        const qint64 got = m_file.read(data + done, length - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

bool DataFile::write(qint64 offset, QByteArrayView bytes) {
    if (fails(IoStep::Write) || !m_file.seek(offset))
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 put = m_file.write(bytes.data() + done, bytes.size() - done);
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

bool DataFile::sync() {
    // flush hands Qt's buffered bytes to the system, and fsync then asks the system to put them on
    // the device.
    return !fails(IoStep::Sync) && m_file.flush() && ::fsync(m_file.handle()) == 0;
}

bool DataFile::resize(qint64 size) {
    return !fails(IoStep::Resize) && m_file.resize(size);
}

// An unopened file closes successfully, so close() may follow a failed open. Even when the hook
// fails the step, the file is still flushed and really closed, so no handle stays open.
bool DataFile::close() {
    if (!m_file.isOpen())
        return true;
    const bool failed = fails(IoStep::Close);
    const bool flushed = m_file.flush();
    m_file.close();
    return !failed && flushed && m_file.error() == QFileDevice::NoError;
}

bool replaceFile(const QString& from, const QString& to, const IoFailureHook& hook) {
    if (hook && hook(IoStep::Replace, to))
        return false;
    // rename(2) replaces the target atomically, unlike removing it first.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool removeFile(const QString& path, const IoFailureHook& hook) {
    if (hook && hook(IoStep::Remove, path))
        return false;
    // A path that is already gone counts as removed.
    return !QFile::exists(path) || QFile::remove(path);
}
