/*
 * Caches one register row per work file in an SQLite database, so a scan reads only the files
 * whose size or modification time changed. scan() opens the database, remaking a file that is not
 * ours, and runs scanRegister() inside one transaction with two prepared statements. Each path is
 * looked up; on a miss the work file is read and its fresh row stored. Rows for files that no
 * longer exist are then deleted. Without the SQLite driver or a usable file, scan() reads every
 * file directly. m_filesRead counts the files actually read during the last scan.
 */
#include "core/register/registerindex.h"

#include "core/work/workfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// Raised whenever the table changes: an index of another version is made anew.
constexpr int SchemaVersion = 1;

const QString Driver = QStringLiteral("QSQLITE");
// Must match the field order of the table in createSchema(); hasOurSchema() compares the two lists
// in order.
const QStringList Columns{
    QStringLiteral("path"),  QStringLiteral("size"),     QStringLiteral("modified"),
    QStringLiteral("error"), QStringLiteral("comune"),   QStringLiteral("clients"),
    QStringLiteral("works"), QStringLiteral("practice"),
};

// SQLite takes a null string for NULL, which the table refuses.
QString notNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The object's address in hex gives each index its own Qt connection, so two indexes never share
// one.
QString connectionName(const void* index) {
    return QStringLiteral("registro-%1").arg(quintptr(index), 0, 16);
}

} // namespace

RegisterIndex::RegisterIndex(QString path)
    : m_path(std::move(path))
    , m_connection(connectionName(this)) {}

RegisterIndex::~RegisterIndex() {
    close();
}

QList<RegisterRow> RegisterIndex::scan(const QStringList& folders, const DeadlineSettings& settings,
                                       QDate today) {
    // Reset for each scan; both branches count only real file reads.
    m_filesRead = 0;
    if (!open())
        return scanRegister(folders, [this, &settings, today](const QString& path) {
            ++m_filesRead;
            return readRegisterRow(path, settings, today);
        });
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    // One transaction, so the many inserts and deletes are committed together.
    db.transaction();
    // Prepared once for the whole scan: preparing costs more than the look-up.
    Queries queries{QSqlQuery(db), QSqlQuery(db)};
    queries.cached.prepare(QStringLiteral("SELECT size, modified, error, comune, clients, works, "
                                          "practice FROM works WHERE path = ?"));
    queries.store.prepare(QStringLiteral("INSERT OR REPLACE INTO works (path, size, modified, "
                                         "error, comune, clients, works, practice) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // Every path the scan visits; forgetMissingFiles() keeps their rows.
    QStringList seen;
    const QList<RegisterRow> rows =
        scanRegister(folders, [this, &settings, today, &seen, &queries](const QString& path) {
            seen << path;
            return row(path, settings, today, queries);
        });
    // No statement may stay open across the commit.
    queries.cached.finish();
    queries.store.finish();
    // Runs before the commit, so its deletions join the same transaction.
    forgetMissingFiles(seen);
    db.commit();
    return rows;
}

bool RegisterIndex::open() {
    if (m_open)
        return true;
    if (!QSqlDatabase::isDriverAvailable(Driver))
        return false;
    // Twice at most: the file found, else one made anew.
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(Driver, m_connection);
            db.setDatabaseName(m_path);
            if (db.open() && (hasOurSchema() || createSchema())) {
                m_open = true;
                return true;
            }
        }
        close();
        // A file that would not open, or was not ours, is deleted so the second attempt starts
        // from an empty database.
        QFile::remove(m_path);
    }
    return false;
}

bool RegisterIndex::hasOurSchema() const {
    QSqlQuery query(QSqlDatabase::database(m_connection));
    // A file that is no database fails here, at its first read.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return false;
    const int version = query.value(0).toInt();
    if (version == 0)
        return false; // a database we did not make, or an empty file
    if (version != SchemaVersion)
        return false;
    // A missing table gives no fields, so the comparison with Columns fails.
    const QSqlRecord record = QSqlDatabase::database(m_connection).record(QStringLiteral("works"));
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names == Columns;
}

bool RegisterIndex::createSchema() const {
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    // Made anew only over a file of nothing but our own: anything else is
    // removed and the file opened again.
    if (!db.tables().isEmpty())
        return false;
    QSqlQuery query(db);
    // user_version is set only after the table exists. A file where creation stopped halfway keeps
    // version 0 and is refused and removed on the next open.
    return query.exec(QStringLiteral(
               "CREATE TABLE works (path TEXT PRIMARY KEY, size INTEGER NOT NULL, "
               "modified INTEGER NOT NULL, error TEXT NOT NULL, comune TEXT NOT NULL, "
               "clients TEXT NOT NULL, works TEXT NOT NULL, practice TEXT NOT NULL)")) &&
           query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
}

void RegisterIndex::close() {
    if (QSqlDatabase::contains(m_connection)) {
        // Passing false fetches the connection without opening it, just to close it.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
}

RegisterRow RegisterIndex::row(const QString& path, const DeadlineSettings& settings, QDate today,
                               Queries& queries) {
    const QFileInfo info(path);
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();

    QSqlQuery& cached = queries.cached;
    cached.addBindValue(path);
    // A hit needs both the size and the modification time, in milliseconds, to be unchanged; any
    // difference reads the file again.
    if (cached.exec() && cached.next() && cached.value(0).toLongLong() == size &&
        cached.value(1).toLongLong() == modified) {
        RegisterRow row;
        row.path = path;
        row.error = cached.value(2).toString();
        // A cached error row is returned with its path and error only.
        if (!row.readable())
            return row;
        // Unparseable text gives an empty object, which practiceRecordFromJson() rejects, so the
        // file is read again.
        const std::optional<PracticeRecord> record = practiceRecordFromJson(
            QJsonDocument::fromJson(cached.value(6).toString().toUtf8()).object());
        if (record) {
            row.comune = cached.value(3).toString();
            const QString clients = cached.value(4).toString();
            // Clients are stored joined by newlines; empty text means no clients rather than one
            // empty name.
            row.clients = clients.isEmpty() ? QStringList() : clients.split(QLatin1Char('\n'));
            row.works = cached.value(5).toString();
            setPracticeColumns(row, *record, settings, today);
            return row;
        }
        // A record the index mangled: the file knows better.
    }

    ++m_filesRead;
    const WorkFileResult read = readWorkFile(path);
    RegisterRow row;
    if (read.work) {
        row = registerRow(path, *read.work, settings, today);
    } else {
        row.path = path;
        row.error = read.error;
    }
    // A file that could not be read is stored with an empty record next to its error.
    const PracticeRecord record = read.work ? read.work->practice : PracticeRecord{};
    // Ends the look-up's result before the insert runs.
    cached.finish();
    QSqlQuery& store = queries.store;
    store.addBindValue(path);
    store.addBindValue(size);
    store.addBindValue(modified);
    store.addBindValue(notNull(row.error));
    store.addBindValue(notNull(row.comune));
    store.addBindValue(notNull(row.clients.join(QLatin1Char('\n'))));
    store.addBindValue(notNull(row.works));
    // Bound in column order. If the insert fails, the row is still returned; the file is simply
    // read again on the next scan.
    store.addBindValue(QString::fromUtf8(
        QJsonDocument(practiceRecordToJson(record)).toJson(QJsonDocument::Compact)));
    store.exec();
    return row;
}

void RegisterIndex::forgetMissingFiles(const QStringList& seen) const {
    const QSqlDatabase db = QSqlDatabase::database(m_connection);
    // A path not seen in this scan is dropped only when its file is really gone. Files in folders
    // no longer scanned keep their rows.
    const QSet<QString> present(seen.cbegin(), seen.cend());
    QSqlQuery paths(db);
    QStringList gone;
    if (paths.exec(QStringLiteral("SELECT path FROM works")))
        while (paths.next()) {
            const QString path = paths.value(0).toString();
            if (!present.contains(path) && !QFileInfo::exists(path))
                gone << path;
        }
    QSqlQuery forget(db);
    forget.prepare(QStringLiteral("DELETE FROM works WHERE path = ?"));
    // Deletes run only after the select has been read through, so rows are never removed while
    // being iterated.
    for (const QString& path : std::as_const(gone)) {
        forget.addBindValue(path);
        forget.exec();
    }
}
