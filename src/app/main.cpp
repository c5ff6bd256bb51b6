#include "shell/mainwindow.h"
#include "shell/programvalues.h"
#include "shell/programwindows.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pratelia"));
    QApplication::setApplicationVersion(QStringLiteral(PRATELIA_VERSION));

    programValues().appDir = QDir::currentPath();
    MainWindow mainWindow;
    registerProgramWindows(mainWindow);
    mainWindow.show();
    mainWindow.startUp();
    return QApplication::exec();
}
