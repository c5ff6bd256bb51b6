/*
 * Lists the register's practices on stdout, one tab-separated row each, reading them through the
 * index when its file already exists and scanning the folders directly otherwise; the exit code
 * tells only whether some deadline is due.
 */
#include "cli/registercommand.h"

#include "cli/output.h"
#include "core/program/clock.h"
#include "core/program/programvalues.h"
#include "core/register/registerfiles.h"
#include "core/register/registerindex.h"
#include "core/register/registertexts.h"

#include <QDir>
#include <QFileInfo>

int registerCommand(const QStringList& folders, int dueDays) {
    const QStringList scanned = folders.isEmpty() ? readRegisterFolders() : folders;
    // The index saves reading where the program keeps one; run anywhere
    // else, the command leaves no file behind.
    const QString indexPath = dataFilePath(RegisterIndexName);
    QList<RegisterRow> rows;
    if (QFileInfo(indexPath).isFile()) {
        RegisterIndex index(indexPath);
        rows = index.scan(scanned, DeadlineSettings{}, today());
    } else {
        rows = scanRegister(scanned, DeadlineSettings{}, today());
    }
    bool due = false;
    for (const RegisterRow& row : rows) {
        const QString path = QDir::toNativeSeparators(row.path);
        // An unreadable practice still gets a row, with dashes for date and days, so the listing
        // keeps one line per practice; the reason goes to stderr, and such rows never make the
        // exit code 3.
        if (!row.readable()) {
            printLine(stdout, QStringLiteral("Non leggibile\t-\t-\t") + path);
            printLine(stderr, QStringLiteral("pratelia: %1: %2").arg(path, row.error));
            continue;
        }
        const std::optional<Deadline>& next = row.nextDeadline;
        printLine(stdout,
                  QStringList{stateCaption(row.state),
                              next ? registerDateText(next->date) : QStringLiteral("-"),
                              next ? QString::number(next->daysLeft) : QStringLiteral("-"), path}
                      .join(QLatin1Char('\t')));
        // With dueDays 7, a deadline 5 days away or one passed 2 days ago (daysLeft -2) sets due.
        if (next && next->daysLeft <= dueDays)
            due = true;
    }
    return due ? 3 : 0;
}
