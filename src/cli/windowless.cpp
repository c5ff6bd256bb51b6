#include "cli/windowless.h"

#include "cli/commandline.h"
#include "cli/output.h"
#include "core/program/programvalues.h"
#include "forms/forms.h"

#include <QDir>
#include <QGuiApplication>

#include <csignal>
#include <cstdlib>

int runWithoutWindows(int argc, char* argv[]) {
    // Past a file-size limit a write then fails and is reported like a full
    // disk, instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // The commands need no display at all.
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The only output is the command's own: one line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The core alone: fonts and PDF, no widgets.
    QGuiApplication app(argc, argv);
    identifyProgram();
    if (const QString name = undecodableArgument(argc, argv); !name.isEmpty()) {
        printLine(stderr, QStringLiteral("pratelia: ") + undecodableNameMessage(name));
        return 2;
    }
    return runCommandLine(programForms(), QCoreApplication::arguments());
}

void identifyProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Pratelia"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PRATELIA_VERSION));
    programValues().appDir = QDir::currentPath();
}
