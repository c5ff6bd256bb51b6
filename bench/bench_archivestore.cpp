// Times the archive operations on full archives (32767 records each) and
// compares them with a plain copy of the technicians file measured in the same
// run: each operation should cost a small multiple of reading and writing the
// file once.

#include "core/archives/archivestore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Fills every field first, then overwrites the identifying ones; the zero-padded id (n = 42 gives
// "00042") keeps names of equal width.
ArchiveRecord numbered(ArchiveKind kind, int n) {
    ArchiveRecord record(kind);
    const QString id = QString::number(n).rightJustified(5, u'0');
    // Field numbers run from 1 to fieldCount() inclusive.
    for (int number = 1; number <= record.fieldCount(); ++number)
        record.setField(number, QStringLiteral("campo %1 del n. %2").arg(number).arg(id));
    if (kind == ArchiveKind::Firms) {
        record.setField(u"denominazione", QStringLiteral("Impresa Edile %1 s.r.l.").arg(id));
    } else {
        record.setField(u"cognome", QStringLiteral("Cognome%1").arg(id));
        record.setField(u"nome", QStringLiteral("Nome%1").arg(id));
        // nanno cycles through 1930 to 1999; n = 75 gives 1935.
        record.setField(u"nanno", QString::number(1930 + n % 70));
    }
    return record;
}

void writeFullArchive(const QString& folder, ArchiveKind kind, ArchiveCounts& counts) {
    QByteArray bytes;
    // Reserving the whole file size up front keeps the buffer from growing 32767 times.
    bytes.reserve(qsizetype(MaxArchiveRecords) * recordLayout(kind).length);
    for (int n = 1; n <= MaxArchiveRecords; ++n)
        bytes += numbered(kind, n).toBytes();
    QFile file(QDir(folder).filePath(archiveFileName(kind)));
    // A short write is treated like a failed open, because a partial archive would distort every
    // timing.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark archive");
    file.close();
    // The in-memory count and the count record on disk are both set to full, so they agree.
    counts.setCount(kind, qint16(MaxArchiveRecords));
    writeCountRecord(folder, kind, counts.count(kind));
}

// Median time in milliseconds of `runs` runs; `prepare` (untimed) runs before each.
double medianMs(int runs, const std::function<void()>& timed,
                const std::function<void()>& prepare = {}) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        timed();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // With Runs = 5 the median is element 2 of the sorted times; with an even count this picks the
    // upper of the two middle values.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Stops the whole benchmark on a failed step, so no time is printed for an operation that did not
// do its work.
void check(bool ok, const char* what) {
    if (!ok)
        qFatal("benchmark step failed: %s", what);
}

} // namespace

int main() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    ArchiveCounts counts;
    for (const ArchiveKind kind : AllArchiveKinds)
        writeFullArchive(folder, kind, counts);
    // The store is created only after all three archives exist, with the counts they set.
    ArchiveStore store(folder, counts);
    const QString technicians = store.filePath(ArchiveKind::Technicians);
    const qint64 fileBytes = QFile(technicians).size();
    constexpr int Runs = 5;

    // The yardstick: copying the technicians file once (read it, write it).
    const QString copyPath = QDir(folder).filePath(QStringLiteral("copia"));
    // prepare removes the copy before each run, because QFile::copy will not overwrite an existing
    // file.
    const double copyMs = medianMs(
        Runs, [&] { check(QFile::copy(technicians, copyPath), "plain copy"); },
        [&] { QFile::remove(copyPath); });
    // Removes the last copy so that it does not stay in the folder.
    QFile::remove(copyPath);

    std::printf("Archive store on full archives (%d records; technicians file %.1f MB)\n",
                MaxArchiveRecords, double(fileBytes) / 1e6);
    std::printf("%-46s %10s %8s\n", "operation", "ms", "x copy");
    const auto report = [&](const char* what, double ms) {
        std::printf("%-46s %10.2f %8.2f\n", what, ms, ms / copyMs);
    };
    report("plain copy of the technicians file", copyMs);

    for (const ArchiveKind kind : AllArchiveKinds) {
        // The labels are indexed by int(kind); index 0 is unused.
        const char* names[] = {"", "LoadListEntries technicians", "LoadListEntries firms",
                               "LoadListEntries clients"};
        report(names[int(kind)], medianMs(Runs, [&] {
                   const ArchiveResult<QStringList> entries = store.loadListEntries(kind);
                   check(entries.ok() && entries->size() == MaxArchiveRecords, "load");
               }));
    }

    // Rebuilding record 32767 gives the list entry that the store must find as the last
    // technician.
    const QString lastEntry = listEntryOf(numbered(ArchiveKind::Technicians, MaxArchiveRecords));
    report("FindRecordByEntry last technician", medianMs(Runs, [&] {
               const auto found = store.findRecordByEntry(ArchiveKind::Technicians, lastEntry);
               // The result holds an optional-like record number, hence the two dereferences; the
               // missing-entry run below expects that value to be empty.
               check(found.ok() && **found == MaxArchiveRecords, "find");
           }));
    report("FindRecordByEntry missing technician", medianMs(Runs, [&] {
               const auto found =
                   store.findRecordByEntry(ArchiveKind::Technicians, QStringLiteral("X   Y   Z"));
               check(found.ok() && !*found, "find missing");
           }));

    const ArchiveRecord extra = numbered(ArchiveKind::Technicians, 99999);
    // The archive is full, so every run must be refused with ArchiveFull.
    report("AppendRecord at 32767 (refused)", medianMs(Runs, [&] {
               check(store.appendRecord(extra).error() == ArchiveError::ArchiveFull, "refuse");
           }));

    // Deleting record 1 and appending at 32766 alternate, so both run on a
    // nearly full archive.
    std::vector<double> deleteTimes, appendTimes;
    // Each round deletes one record and appends one, so the archive is the same size at the start
    // of every round.
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        check(store.deleteRecord(ArchiveKind::Technicians, 1).ok(), "delete");
        deleteTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Restarting the timer times the append on its own.
        timer.start();
        check(store.appendRecord(extra).ok(), "append");
        appendTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(deleteTimes.begin(), deleteTimes.end());
    std::sort(appendTimes.begin(), appendTimes.end());
    // Runs / 2 is the median index of the five sorted times.
    report("DeleteRecord 1 of 32767", deleteTimes[Runs / 2]);
    report("AppendRecord at 32766", appendTimes[Runs / 2]);

    // prepare rewrites the full technicians archive before each run, untimed, so every timed run
    // starts from a full archive.
    report("DeleteAllRecords technicians",
           medianMs(
               Runs, [&] { check(store.deleteAllRecords().ok(), "delete all"); },
               [&] { writeFullArchive(folder, ArchiveKind::Technicians, counts); }));
    return 0;
}
