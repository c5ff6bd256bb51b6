// Opening each archive window over a full archive (32767 records): the list
// is read, sorted and shown, then its last line is chosen, which finds and
// shows that record. Prints the times in milliseconds.

#include "core/archives/archivestore.h"
#include "core/program/programvalues.h"
#include "ui/archives/clientswindow.h"
#include "ui/archives/firmswindow.h"
#include "ui/archives/technicianswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

// Twenty syllables, two of them with accented letters, so the generated names include non-ASCII
// text.
const char* const Syllables[] = {"ro", "bi", "an", "chi", "ver", "di", "es", "po", "si", "to",
                                 "ma", "ri", "lu", "ca",  "gal", "lo", "de", "fi", "là", "mè"};

// Joins `syllables` random syllables; about one word in four keeps a lowercase first letter, so
// the sorted list meets both "roma" and "Roma" forms.
QString word(QRandomGenerator& random, int syllables) {
    QString text;
    for (int i = 0; i < syllables; ++i)
        text += QString::fromUtf8(Syllables[random.bounded(int(std::size(Syllables)))]);
    text[0] = random.bounded(4) == 0 ? text[0] : text[0].toUpper();
    return text;
}

// Writes a full archive of made-up records straight into its file.
void fillArchive(const QString& folder, ArchiveKind kind, ArchiveCounts& counts) {
    // Seeding with the kind makes each archive the same in every run but different from the other
    // kinds.
    QRandomGenerator random{quint32(kind)};
    QByteArray bytes;
    bytes.reserve(qsizetype(MaxArchiveRecords) * recordLayout(kind).length);
    for (int n = 0; n < MaxArchiveRecords; ++n) {
        ArchiveRecord record(kind);
        if (kind == ArchiveKind::Firms) {
            record.setField(u"denominazione", "Costruzioni " + word(random, 3) + " s.r.l.");
        } else {
            record.setField(u"cognome", word(random, 3));
            record.setField(u"nome", word(random, 2));
            record.setField(u"nanno", QString::number(1930 + random.bounded(70)));
        }
        record.setField(u"citta", word(random, 3));
        bytes.append(record.toBytes());
    }
    // The temporary ArchiveStore is used only for the archive's file path.
    QFile file(ArchiveStore(folder, counts).filePath(kind));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the archive");
    // counts is the caller's programValues().archiveCounts, so both the in-memory count and the
    // one on disk say full before any window opens.
    counts.setCount(kind, qint16(MaxArchiveRecords));
    if (!writeCountRecord(folder, kind, qint16(MaxArchiveRecords)))
        qFatal("cannot write the counts");
}

template<typename Window> void measure(const char* label) {
    QElapsedTimer timer;
    timer.start();
    // Timing starts before construction, so "opening" covers building the window, showing it and
    // handling its pending events.
    auto window = std::make_unique<Window>();
    window->resize(1280, 960);
    window->show();
    QApplication::processEvents();
    const qint64 opened = timer.elapsed();

    // `template` is required because the window's type depends on Window.
    auto* list = window->template findChild<QListWidget*>(QStringLiteral("lstElenco"));
    timer.restart();
    // processEvents lets the handling of the new current row run before the timer is read.
    list->setCurrentRow(list->count() - 1);
    QApplication::processEvents();
    const qint64 chosen = timer.elapsed();

    QTextStream(stdout) << label << ": " << list->count() << " lines; opening " << opened
                        << " ms, choosing the last line " << chosen << " ms, together "
                        << opened + chosen << " ms"
                        << (window->boxText(QStringLiteral("txtcognome")).isEmpty()
                                ? " (no record shown!)"
                                : "")
                        << Qt::endl;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    // The folder is stored in programValues before any archive is written or any window is made.
    programValues().appDir = folder.path();
    for (const ArchiveKind kind : AllArchiveKinds)
        fillArchive(folder.path(), kind, programValues().archiveCounts);

    measure<TechniciansWindow>("frmTecnici");
    measure<FirmsWindow>("frmImprese");
    measure<ClientsWindow>("frmCommittenti");
    return 0;
}
