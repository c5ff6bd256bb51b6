#include "shell/worksession.h"

#include "forms/formregistry.h"

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "shell/mainwindow.h"
#include "shell/windowvalues.h"
#include "ui/dialogs.h"
#include "ui/windowregistry.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withSuffix(const QString& path) {
    return QFileInfo(path).suffix().compare(WorkFileSuffix, Qt::CaseInsensitive) == 0
               ? path
               : path + QLatin1Char('.') + WorkFileSuffix;
}

} // namespace

WorkSession::WorkSession(MainWindow& mainWindow, QObject* parent)
    : QObject(parent)
    , m_mainWindow(mainWindow) {}

bool WorkSession::open() {
    const QString path = dialogs().openFileName(QStringLiteral("Apri lavoro"),
                                                programValues().appDir, WorkFileFilter);
    return !path.isEmpty() && openFile(path);
}

bool WorkSession::openFile(const QString& path, bool confirm) {
    const WorkFileResult read = readWorkFile(path);
    if (!read.work) {
        warn(read.error);
        return false;
    }
    // Every window's values are checked before anything of the current work
    // is touched.
    if (!workValuesFit(read.work->windows)) {
        warn(DamagedWorkMessage);
        return false;
    }
    if (confirm && programValues().activeWindowKind == 1 &&
        !dialogs().question(QStringLiteral("L'operazione chiuderà tutte le finestre. Sei sicuro "
                                           "di voler continuare?"),
                            QStringLiteral("Conferma apertura lavoro")))
        return false;

    WindowRegistry& registry = m_mainWindow.registry();
    registry.unload(WindowNames::CommonData);
    for (const WindowValues& values : workWindows())
        registry.unload(values.windowName);

    // The memory first: the common data window offers memory entries by what
    // the memory slots hold when it loads.
    programValues().practiceMemory = read.work->memory;
    QStringList reopened;
    for (const WindowValues& values : workWindows()) {
        const auto stored = read.work->windows.constFind(values.windowName);
        if (stored == read.work->windows.constEnd())
            continue;
        if (ChildWindow* window = registry.load(values.windowName)) {
            values.restore(*window, *stored);
            reopened << values.windowName;
        }
    }
    for (auto it = reopened.crbegin(); it != reopened.crend(); ++it)
        registry.show(*it);
    m_path = path;
    return true;
}

bool WorkSession::save() {
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool WorkSession::saveAs() {
    const QString suggested =
        m_path.isEmpty() ? QDir(programValues().appDir).filePath(QStringLiteral("lavoro.pratelia"))
                         : m_path;
    const QString path =
        dialogs().saveFileName(QStringLiteral("Salva con nome"), suggested, WorkFileFilter);
    return !path.isEmpty() && saveTo(withSuffix(path));
}

bool WorkSession::saveTo(const QString& path) {
    const QString error = writeWorkFile(path, currentWork());
    if (!error.isEmpty()) {
        warn(error);
        return false;
    }
    m_path = path;
    return true;
}

WorkFile WorkSession::currentWork() const {
    WorkFile work;
    work.memory = programValues().practiceMemory;
    const WindowRegistry& registry = m_mainWindow.registry();
    for (const WindowValues& values : workWindows())
        if (const ChildWindow* window = registry.window(values.windowName))
            work.windows.insert(values.windowName, values.save(*window));
    return work;
}
