// Two copies of the program appending into one working folder at the same
// time: each process appends 1,000 technicians through its own store, with the
// counts it read at its start. At the end the archive must hold all 2,000,
// each exactly once, and the counts file must say 2,000.
// Usage: bench_archiveconcurrency [RECORDS_PER_PROCESS]

#include "core/archives/archivestore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The child's part: appends `records` technicians named after `tag`.
int appendAll(const QString& folder, const QString& tag, int records) {
    // Each child reads the counts once, before its first append, so both children start from the
    // counts as they stood at launch; the parent's check passes only if appends made with those
    // figures still each land in their own slot.
    ArchiveCounts counts = loadArchiveCounts(folder).counts;
    ArchiveStore store(folder, counts);
    for (int n = 1; n <= records; ++n) {
        TechnicianRecord record;
        // The tag plus a running number makes every record of both children different, for example
        // "Primo" 7 and "Secondo" 7, so the parent's count of distinct list entries matches the
        // records written only if none was overwritten.
        record.setField(u"cognome", tag);
        record.setField(u"nome", QString::number(n));
        record.setField(u"nanno", QStringLiteral("1960"));
        const ArchiveResult<int> appended = store.appendRecord(record);
        // The first failing append ends this child with exit code 1, which the parent counts as a
        // failed run.
        if (!appended.ok()) {
            std::fprintf(stderr, "%s: record %d: %s\n", qPrintable(tag), n,
                         qPrintable(appended.message()));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Five arguments with "--append" mean this process is a child started below; a last argument
    // that does not parse gives toInt 0, and the child appends nothing.
    if (arguments.size() == 5 && arguments.at(1) == QStringLiteral("--append"))
        return appendAll(arguments.at(2), arguments.at(3), arguments.at(4).toInt());

    // With no argument each child appends 1000; a non-numeric argument becomes 0.
    const int records = arguments.size() > 1 ? arguments.at(1).toInt() : 1000;
    QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    QList<QProcess*> copies;
    for (const QString& tag : {QStringLiteral("Primo"), QStringLiteral("Secondo")}) {
        // Both children are started before either is waited on, so the two run at the same time.
        auto* copy = new QProcess(&app);
        // ForwardedChannels lets a child's error message reach this console.
        copy->setProcessChannelMode(QProcess::ForwardedChannels);
        copy->start(app.applicationFilePath(),
                    {QStringLiteral("--append"), folder.path(), tag, QString::number(records)});
        copies << copy;
    }
    bool childrenOk = true;
    for (QProcess* copy : copies) {
        // -1 waits with no time limit; the measured time covers both children together.
        copy->waitForFinished(-1);
        childrenOk =
            childrenOk && copy->exitStatus() == QProcess::NormalExit && copy->exitCode() == 0;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;

    // The check below requires rebuilt to be false: the counts file the children left must be
    // usable as written.
    const LoadedCounts loaded = loadArchiveCounts(folder.path());
    ArchiveCounts counts = loaded.counts;
    ArchiveStore store(folder.path(), counts);
    const QStringList entries = store.loadListEntries(ArchiveKind::Technicians).value();
    const QSet<QString> distinct(entries.cbegin(), entries.cend());
    // Counts the whole records actually present in the technicians file, separately from both the
    // counts file and the list.
    const qint64 fileRecords = wholeRecordsOf(folder.path(), ArchiveKind::Technicians);
    const int expected = 2 * records;
    std::printf("two processes x %d appends: %.2f s (%.2f ms per append)\n", records, seconds,
                seconds * 1000.0 / expected);
    std::printf("count %d, file records %lld, distinct entries %lld, counts rebuilt: %s\n",
                int(counts.technicians), fileRecords, qint64(distinct.size()),
                loaded.rebuilt ? "yes" : "no");
    // Four views of the same 2 * records must agree; with 1000 per child, the count, the file
    // records and the distinct entries must all be 2000, and both children must have exited with
    // 0.
    const bool ok = childrenOk && counts.technicians == expected && fileRecords == expected &&
                    distinct.size() == expected && !loaded.rebuilt;
    std::printf("%s\n", ok ? "OK: no record lost" : "FAILED: records lost or overwritten");
    return ok ? 0 : 1;
}
