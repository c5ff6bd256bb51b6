#pragma once

#include "core/register/deadlines.h"
#include "core/register/registerscan.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// The index of the register, in the working folder.
inline const QString RegisterIndexName = QStringLiteral("registro");

// A cache of the register's rows, so that opening the register does not read
// every work again: an SQLite file keeps, for each work file, what its row
// says and its practice record, with the file's size and modification time.
// A file whose size or time differ is read again. Rows are worked out as of
// the day of each scan, so deadlines move on while the files stay.
//
// The index only ever saves reading: an index that is missing, damaged or
// from another version is made anew without a word, and deleting it loses
// nothing. Where SQLite is not available every file is simply read.
class RegisterIndex {
public:
    explicit RegisterIndex(QString path);
    ~RegisterIndex();
    RegisterIndex(const RegisterIndex&) = delete;
    RegisterIndex& operator=(const RegisterIndex&) = delete;

    // As scanRegister(), each row taken from the index when its file has not
    // changed.
    QList<RegisterRow> scan(const QStringList& folders, const DeadlineSettings& settings,
                            QDate today);

    // How many work files the last scan had to read.
    int filesRead() const { return m_filesRead; }

private:
    bool open();
    bool hasOurSchema() const;
    bool createSchema() const;
    void close();
    // The look-up and the store of one file's row, prepared for a scan.
    struct Queries {
        QSqlQuery cached;
        QSqlQuery store;
    };
    RegisterRow row(const QString& path, const DeadlineSettings& settings, QDate today,
                    Queries& queries);
    void forgetMissingFiles(const QStringList& seen) const;

    QString m_path;
    QString m_connection;
    bool m_open = false;
    int m_filesRead = 0;
};
