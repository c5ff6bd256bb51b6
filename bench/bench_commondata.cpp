// Loading the common data window over three full archives (32767 records
// each): eighteen people lists of up to 32769 entries. Prints how long the
// load, the first showing, opening a list, a choice and a state round trip take.

#include "core/archives/archivestore.h"
#include "core/archives/countsfile.h"
#include "core/practice/practicememory.h"
#include "core/program/programvalues.h"
#include "ui/practice/choicelist.h"
#include "ui/practice/commondatawindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Firms get a denominazione; the other kinds get cognome, nome and nanno, where nome repeats every
// 977 numbers, so many people share a first name; citta is the same for every record.
ArchiveRecord personRecord(ArchiveKind kind, int number) {
    ArchiveRecord record(kind);
    if (kind == ArchiveKind::Firms) {
        record.setField(u"denominazione",
                        QStringLiteral("Impresa edile numero %1 s.r.l.").arg(number));
    } else {
        record.setField(u"cognome", QStringLiteral("Cognomelungo%1").arg(number));
        record.setField(u"nome", QStringLiteral("Nomeproprio%1").arg(number % 977));
        record.setField(u"nanno", QString::number(1930 + number % 70));
    }
    record.setField(u"citta", QStringLiteral("Napoli"));
    return record;
}

// Only the in-memory count is updated here; main writes the counts file once, after all three
// archives are full.
void writeFullArchive(const QString& folder, ArchiveKind kind, ArchiveCounts& counts) {
    QByteArray bytes;
    for (int number = 1; number <= MaxArchiveRecords; ++number)
        bytes += personRecord(kind, number).toBytes();
    QFile file(QDir(folder).filePath(archiveFileName(kind)));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the archive");
    counts.setCount(kind, qint16(MaxArchiveRecords));
}

// Milliseconds of the fastest of `runs` runs.
double fastest(int runs, const std::function<void()>& step) {
    // Starting from a huge value makes the first run the best so far.
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        step();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    // Unless the caller chose a platform, Qt runs offscreen, so the benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    ProgramValues& values = programValues();
    values.appDir = dir.path();
    for (ArchiveKind kind : AllArchiveKinds)
        writeFullArchive(dir.path(), kind, values.archiveCounts);
    // The counts file is written in one go from the in-memory counts after all three archives have
    // been filled.
    QFile counts(QDir(dir.path()).filePath(CountsFileName));
    if (!counts.open(QIODevice::WriteOnly))
        qFatal("cannot write the counts");
    counts.write(countsFileBytes(values.archiveCounts));
    counts.close();
    // Every memory slot filled, so that every memory entry is offered.
    for (auto [table, slot] : {std::pair{ArchiveKind::Technicians, 10},
                               {ArchiveKind::Technicians, 11},
                               {ArchiveKind::Technicians, 12},
                               {ArchiveKind::Technicians, 13},
                               {ArchiveKind::Firms, 3},
                               {ArchiveKind::Clients, 8}})
        values.practiceMemory.storeRecordInSlot(table, slot, personRecord(table, 1));

    std::printf("common data window over three archives of %d records\n", MaxArchiveRecords);

    // The window is built and destroyed inside the lambda, so both are timed; this first load is
    // measured on its own, before the five repeated ones.
    const double first = fastest(1, [] { CommonDataWindow window; });
    std::printf("first load (fill the 21 lists):        %8.1f ms\n", first);
    const double load = fastest(5, [] { CommonDataWindow window; });
    std::printf("load, fastest of 5:                    %8.1f ms\n", load);

    auto window = std::make_unique<CommonDataWindow>();
    auto* cmb1 = window->findChild<ChoiceList*>(QStringLiteral("cmb1"));
    std::printf("entries in cmb1:                       %8d\n", cmb1->count());

    QElapsedTimer timer;
    timer.start();
    window->show();
    QApplication::processEvents();
    // grab() forces the whole window to paint, so the time includes drawing as well as showing.
    window->grab();
    std::printf("first show and paint:                  %8.1f ms\n",
                double(timer.nsecsElapsed()) / 1e6);

    timer.restart();
    // count() - 2 is the entry this benchmark treats as the last record, here and in the steps
    // below.
    cmb1->setCurrentIndex(cmb1->count() - 2);
    cmb1->showPopup();
    QApplication::processEvents();
    // Grabbing the popup's view forces it to paint its rows at the chosen position.
    cmb1->view()->grab();
    cmb1->hidePopup();
    std::printf("open the list at its end:              %8.1f ms\n",
                double(timer.nsecsElapsed()) / 1e6);

    // Choosing the last record: the archive is scanned again from the start.
    timer.restart();
    // Emitting activated by hand runs the same handling as a user's choice, in this thread, so the
    // timer stops right after it.
    emit cmb1->activated(cmb1->count() - 2);
    std::printf("choose the last record:                %8.1f ms\n",
                double(timer.nsecsElapsed()) / 1e6);

    CommonData data = window->state();
    const QString last = cmb1->itemText(cmb1->count() - 2);
    // The pointer-to-member loop sets cmb1 through cmb9 of the saved state to the same last entry.
    for (QString CommonData::*list : {&CommonData::cmb1, &CommonData::cmb2, &CommonData::cmb3,
                                      &CommonData::cmb4, &CommonData::cmb5, &CommonData::cmb6,
                                      &CommonData::cmb7, &CommonData::cmb8, &CommonData::cmb9})
        data.*list = last;
    // restore followed by state must give back exactly the data passed in; any difference aborts
    // the benchmark.
    const double roundTrip = fastest(5, [&] {
        window->restore(data);
        if (!(window->state() == data))
            qFatal("round trip lost a value");
    });
    std::printf("restore + state, 9 lists at their end: %8.1f ms\n", roundTrip);

    // The goal: a load well under half a second.
    return first < 500.0 ? 0 : 1;
}
