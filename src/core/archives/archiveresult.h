#pragma once

#include <QString>

#include <optional>
#include <utility>

// Why an archive operation did not do what was asked. The store shows no
// messages: the windows turn these into the Italian text of errorMessage().
enum class ArchiveError {
    None,
    // The archive already holds the most records it can count.
    ArchiveFull,
    // A record number outside 1 to the count.
    NoSuchRecord,
    // An archive file could not be opened or read.
    ReadFailed,
    // The archive could not be written; archive and count are as they were.
    WriteFailed,
    // The archive was changed, but its count could not be written to the
    // counts file; the count is put right at the archive's next use.
    CountNotWritten,
    // The counts file could be neither read nor rewritten.
    CountsUnavailable,
    // Another writer held the archives for longer than an operation takes.
    Busy,
};

// The message for the user, in Italian; empty for None.
QString errorMessage(ArchiveError error);

// The value of an operation, or the reason why there is none.
template<typename T> class ArchiveResult {
public:
    ArchiveResult(T value)
        : m_value(std::move(value)) {}
    ArchiveResult(ArchiveError error)
        : m_error(error) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *m_value; }
    const T& operator*() const { return *m_value; }
    const T* operator->() const { return &*m_value; }
    ArchiveError error() const { return m_error; }
    QString message() const { return errorMessage(m_error); }

private:
    std::optional<T> m_value;
    ArchiveError m_error = ArchiveError::None;
};

// The outcome of an operation that gives no value.
template<> class ArchiveResult<void> {
public:
    ArchiveResult(ArchiveError error = ArchiveError::None)
        : m_error(error) {}

    bool ok() const { return m_error == ArchiveError::None; }
    explicit operator bool() const { return ok(); }
    ArchiveError error() const { return m_error; }
    QString message() const { return errorMessage(m_error); }

private:
    ArchiveError m_error;
};

using ArchiveStatus = ArchiveResult<void>;
