#include "app/programwindows.h"
#include "app/startoptions.h"
#include "cli/commandline.h"
#include "cli/windowless.h"
#include "core/program/programvalues.h"
#include "shell/mainwindow.h"
#include "shell/workrecovery.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <csignal>
#include <memory>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<WindowedStart> windowed = windowedStart(argumentsOf(argc, argv));
    if (!windowed)
        return runWithoutWindows(argc, argv);

    // Past a file-size limit a write then fails and is reported like a full
    // disk, instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    identifyProgram();
    // Qt's own dialogs (file chooser, print preview) then write dates, sizes
    // and percentages as an Italian user reads them. The command line keeps
    // the C locale: its output is read by scripts.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    loadQtTranslations(app);

    const Workdir workdir = openWorkdir(
        chooseWorkdir(*windowed, qEnvironmentVariable("PRATELIA_WORKDIR"),
                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    if (workdir.alreadyOpen) {
        warn(AlreadyOpenMessage);
        return 1;
    }
    if (!workdir.otherMachine.isEmpty()) {
        if (!dialogs().question(OtherMachineQuestion.arg(workdir.otherMachine), OtherMachineTitle))
            return 1;
        workdir.lock->takeOver();
    }
    // Relative to where the program was started, not to the working folder.
    const QString undecodable = undecodableArgument(argc, argv);
    const QString workPath = windowed->workPath.isEmpty() || !undecodable.isEmpty()
                                 ? QString()
                                 : QFileInfo(windowed->workPath).absoluteFilePath();

    MainWindow mainWindow;
    registerProgramWindows(mainWindow);
    mainWindow.show();
    if (!workdir.writable) {
        warn(ReadOnlyFolderMessage.arg(QDir::toNativeSeparators(programValues().appDir)));
        if (auto* recovery = mainWindow.findChild<WorkRecovery*>(QStringLiteral("workRecovery")))
            recovery->setEnabled(false);
    }
    mainWindow.startUp();
    if (!undecodable.isEmpty()) {
        QString message = undecodableNameMessage(undecodable);
        message[0] = message[0].toUpper();
        warn(message);
    }
    resumeWork(mainWindow, workPath);
    remindDeadlines(mainWindow);
    return QApplication::exec();
}
