#pragma once

#include "core/archives/archivestore.h"
#include "core/archives/countsfile.h"
#include "core/archives/records.h"
#include "core/program/programvalues.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

// Records and archive files for the practice tests, written straight to disk.

inline TechnicianRecord technician(const QString& surname, const QString& name, const QString& year,
                                   const QString& city = {}) {
    TechnicianRecord record;
    record.setField(u"cognome", surname);
    record.setField(u"nome", name);
    record.setField(u"nanno", year);
    record.setField(u"citta", city);
    return record;
}

inline FirmRecord firm(const QString& name, const QString& city = {}) {
    FirmRecord record;
    record.setField(u"denominazione", name);
    record.setField(u"citta", city);
    return record;
}

inline ClientRecord client(const QString& surname, const QString& name, const QString& year,
                           const QString& city = {}) {
    ClientRecord record;
    record.setField(u"cognome", surname);
    record.setField(u"nome", name);
    record.setField(u"nanno", year);
    record.setField(u"citta", city);
    return record;
}

// Writes the archive of `kind` with `records` into `folder`, and its count into
// both the counts file and `counts`.
inline void writeArchive(const QString& folder, ArchiveKind kind,
                         const QList<ArchiveRecord>& records, ArchiveCounts& counts) {
    QByteArray bytes;
    for (const ArchiveRecord& record : records)
        bytes += record.toBytes();
    QFile archive(QDir(folder).filePath(archiveFileName(kind)));
    if (archive.open(QIODevice::WriteOnly))
        archive.write(bytes);
    counts.setCount(kind, qint16(records.size()));
    QFile countsFile(QDir(folder).filePath(CountsFileName));
    if (countsFile.open(QIODevice::WriteOnly))
        countsFile.write(countsFileBytes(counts));
}

// The same in the program's working folder and counts.
inline void writeArchive(ArchiveKind kind, const QList<ArchiveRecord>& records) {
    writeArchive(programValues().appDir, kind, records, programValues().archiveCounts);
}
