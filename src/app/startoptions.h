#pragma once

#include "app/workdirlock.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// How the program was asked to start with its windows: a working folder
// chosen with --workdir and a work to open. Anything else on the command line
// (the export, --help, an unknown option) is for the command line.
struct WindowedStart {
    QString workdir;
    QString workPath;
};

// `arguments` without the program's own name. Empty optional when they ask
// for the command line.
std::optional<WindowedStart> windowedStart(const QStringList& arguments);

// The working folder: the one chosen with --workdir, else PRATELIA_WORKDIR
// (`fromEnvironment`), else the user's data folder (`userDataFolder`).
QString chooseWorkdir(const WindowedStart& start, const QString& fromEnvironment,
                      const QString& userDataFolder);

// The working folder made if needed, set as programValues().appDir and
// locked against a second copy of the program.
struct Workdir {
    std::unique_ptr<WorkdirLock> lock;
    // Another running copy holds the folder.
    bool alreadyOpen = false;
    bool writable = true;
    // The lock names another machine of a shared folder: the user says
    // whether to take it over (lock->takeOver()) or to leave.
    QString otherMachine;
};
Workdir openWorkdir(const QString& folder);

class QCoreApplication;
// Qt's own dialogs and buttons (file choosers, print dialogs, context menus)
// speak the program's language: loads Qt's Italian translations, from Qt's
// translations folder unless another is given. False when none were found.
bool loadQtTranslations(QCoreApplication& app, const QString& folder = {});

inline const QString AlreadyOpenMessage =
    QStringLiteral("Pratelia è già aperto su questa cartella di lavoro.");
inline const QString OtherMachineQuestion =
    QStringLiteral("La cartella di lavoro risulta aperta da Pratelia sul computer \"%1\". Se su "
                   "quel computer il programma non è aperto (per esempio dopo un'interruzione "
                   "di corrente), si può continuare. Aprire comunque la cartella di lavoro?");
inline const QString OtherMachineTitle = QStringLiteral("Cartella di lavoro in uso");
inline const QString ReadOnlyFolderMessage =
    QStringLiteral("Non è possibile scrivere nella cartella di lavoro %1: il programma si apre "
                   "in sola lettura e non potrà salvare archivi, impostazioni né copie di "
                   "recupero.");
