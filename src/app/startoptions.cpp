/*
 * Decides from the command line whether the program starts with its windows, chooses and locks the
 * working folder, and loads Qt's Italian translations. An empty result from windowedStart hands
 * the run to the command line. Otherwise chooseWorkdir picks a folder and openWorkdir turns it
 * into a Workdir whose flags the caller then acts on.
 */
#include "app/startoptions.h"

#include "core/program/programvalues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

std::optional<WindowedStart> windowedStart(const QStringList& arguments) {
    WindowedStart start;
    bool workdirGiven = false;
    // Accepted are at most one working folder, given as "--workdir X" or "--workdir=X", and at
    // most one other argument, taken as the work: ["--workdir", "/w", "a"] gives workdir "/w" and
    // work "a", while ["a", "b"] or ["--help"] give an empty optional.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--workdir")) {
            // A second --workdir, or one with nothing after it, is left to the command line.
            if (workdirGiven || i + 1 >= arguments.size())
                return std::nullopt;
            start.workdir = arguments.at(++i);
            workdirGiven = true;
        } else if (argument.startsWith(QLatin1String("--workdir="))) {
            if (workdirGiven)
                return std::nullopt;
            start.workdir = argument.mid(QStringLiteral("--workdir=").size());
            workdirGiven = true;
        } else if (argument.startsWith(QLatin1Char('-')) || !start.workPath.isEmpty()) {
            return std::nullopt;
        } else {
            start.workPath = argument;
        }
    }
    // An empty folder such as "--workdir=" is refused instead of quietly falling back to the
    // environment in chooseWorkdir.
    if (workdirGiven && start.workdir.isEmpty())
        return std::nullopt;
    return start;
}

QString chooseWorkdir(const WindowedStart& start, const QString& fromEnvironment,
                      const QString& userDataFolder) {
    if (!start.workdir.isEmpty())
        return start.workdir;
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return userDataFolder;
}

Workdir openWorkdir(const QString& folder) {
    const QString path = QDir(folder).absolutePath();
    // A failed mkpath is not reported here; writable then comes out false, because the path is no
    // directory.
    QDir().mkpath(path);
    programValues().appDir = path;
    Workdir workdir;
    workdir.lock = std::make_unique<WorkdirLock>(path);
    workdir.writable = QFileInfo(path).isDir() && QFileInfo(path).isWritable();
    // Only a lock held by a live copy sets alreadyOpen; an unreadable lock only makes the folder
    // read-only, and another machine's lock leaves writable as measured and the choice to the
    // caller.
    switch (workdir.lock->tryLock()) {
    case WorkdirLock::Outcome::Locked:
        break;
    case WorkdirLock::Outcome::OtherMachine:
        workdir.otherMachine = workdir.lock->otherMachine();
        break;
    case WorkdirLock::Outcome::HeldByLiveCopy:
        workdir.alreadyOpen = true;
        workdir.writable = false;
        break;
    case WorkdirLock::Outcome::Failed:
        workdir.writable = false;
        break;
    }
    return workdir;
}

bool loadQtTranslations(QCoreApplication& app, const QString& folder) {
    // Parented to the application so that it lives as long as the application; it is deleted at
    // once when loading fails, since it was never installed.
    auto* translator = new QTranslator(&app);
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // Looks in `from` for the "qtbase" catalogue for Italian (Italy), with "_" between the name
    // and the locale.
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"), from)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
