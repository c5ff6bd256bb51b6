// Times the practice register over a folder of 5,000 works: the first
// opening (every file read, the index built), a later opening (the index
// answers), a keystroke in the search box over the whole table, and the
// memory the program holds with the table open. The goals: 10 s, 200 ms,
// 30 ms and 100 MiB.

#include "core/register/registerindex.h"
#include "core/register/registermodel.h"
#include "core/work/workfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Works = 5000;

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The resident memory of this process, from the kernel.
double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The sample practice in `count` municipalities, half of them filed.
void writeWorks(const QString& folder, int count) {
    WorkFile work =
        *readWorkFile(QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia")).work;
    for (int n = 1; n <= count; ++n) {
        QJsonObject common = work.windows.value(QStringLiteral("frmAutComuni"));
        common.insert(QStringLiteral("txtcomune"), QStringLiteral("Comune %1").arg(n));
        work.windows.insert(QStringLiteral("frmAutComuni"), common);
        work.practice = {};
        if (n % 2 == 0) {
            PracticeEvent filing;
            filing.kind = EventKind::Filing;
            filing.date = QDate(2026, 1, 1).addDays(n % 300);
            filing.protocol = QStringLiteral("PG/2026/%1").arg(n);
            work.practice = withEvent({}, filing);
        }
        const QString path =
            QDir(folder).filePath(QStringLiteral("lavoro-%1.pratelia").arg(n, 5, 10, QChar(u'0')));
        if (!writeWorkFile(path, work).isEmpty())
            qFatal("cannot write the benchmark works");
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir works;
    QTemporaryDir data;
    writeWorks(works.path(), Works);
    const QString indexPath = QDir(data.path()).filePath(RegisterIndexName);
    const QDate day(2026, 6, 1);
    const double before = residentMiB();

    QElapsedTimer timer;
    timer.start();
    QList<RegisterRow> rows;
    {
        RegisterIndex index(indexPath);
        rows = index.scan({works.path()}, DeadlineSettings{}, day);
    }
    const double firstMs = elapsedMs(timer);

    timer.restart();
    RegisterIndex index(indexPath);
    rows = index.scan({works.path()}, DeadlineSettings{}, day);
    const double laterMs = elapsedMs(timer);
    const int reread = index.filesRead();

    RegisterModel model;
    model.setRows(rows);
    RegisterFilter filter;
    filter.setSourceModel(&model);
    // Typed one key at a time, as the user types "comune 4999".
    const QString typed = QStringLiteral("comune 4999");
    double slowestKeyMs = 0;
    for (qsizetype i = 1; i <= typed.size(); ++i) {
        timer.restart();
        filter.setSearchText(typed.left(i));
        const int shown = filter.rowCount();
        slowestKeyMs = std::max(slowestKeyMs, elapsedMs(timer));
        if (shown < 0)
            qFatal("no rows");
    }
    const double heldMiB = residentMiB();

    std::printf("register of %d works (%lld rows)\n", Works, static_cast<long long>(rows.size()));
    std::printf("first opening, index built: %8.0f ms (goal 10000)\n", firstMs);
    std::printf("later opening, from index:  %8.1f ms (goal 200), files read again: %d\n", laterMs,
                reread);
    std::printf("slowest search keystroke:   %8.1f ms (goal 30)\n", slowestKeyMs);
    std::printf("memory with the table:      %8.1f MiB (goal 100; %.1f MiB before)\n", heldMiB,
                before);
    return 0;
}
