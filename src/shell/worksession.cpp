#include "shell/worksession.h"

#include "core/register/variantwork.h"

#include "forms/forms.h"

#include "core/program/programvalues.h"
#include "core/program/regularfile.h"
#include "core/program/windowcatalog.h"
#include "shell/windowvalues.h"
#include "ui/dialogs.h"
#include "ui/windowregistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>

namespace {

// The recent works, one path a line, in the working folder.
const QString RecentWorksName = QStringLiteral("recenti");

QString withSuffix(const QString& path) {
    return QFileInfo(path).suffix().compare(WorkFileSuffix, Qt::CaseInsensitive) == 0
               ? path
               : path + QLatin1Char('.') + WorkFileSuffix;
}

// No path on this system is longer; a longer line is no work's path.
constexpr qsizetype LongestPath = 4096;

QStringList readRecentWorks() {
    // The list keeps a few paths: only what they can take is read, however
    // large the file has become.
    const RegularFileBytes read =
        readRegularFile(dataFilePath(RecentWorksName), RecentWorkCount * (LongestPath + 1));
    QList<QByteArray> lines = read.bytes.split('\n');
    if (!read.complete)
        lines.removeLast(); // cut at the limit
    QStringList recent;
    for (const QByteArray& line : std::as_const(lines)) {
        const QString path = QString::fromUtf8(line).trimmed();
        if (!path.isEmpty() && line.size() <= LongestPath && !recent.contains(path))
            recent << path;
    }
    return recent.mid(0, RecentWorkCount);
}

void writeRecentWorks(const QStringList& recent) {
    QSaveFile file(dataFilePath(RecentWorksName));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(recent.join(QLatin1Char('\n')).toUtf8() + '\n');
    file.commit();
}

// The folder the file choosers start in.
QString workFolder() {
    return programValues().workFolder.isEmpty() ? programValues().appDir
                                                : programValues().workFolder;
}

} // namespace

QStringList withRecentWork(QStringList recent, const QString& path) {
    if (path.isEmpty())
        return recent;
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > RecentWorkCount)
        recent.removeLast();
    return recent;
}

WorkSession::WorkSession(WindowRegistry& registry, QObject* parent)
    : QObject(parent)
    , m_registry(registry)
    , m_recent(readRecentWorks()) {
    if (!m_recent.isEmpty() && programValues().workFolder.isEmpty())
        programValues().workFolder = QFileInfo(m_recent.constFirst()).absolutePath();
    connect(&registry, &WindowRegistry::windowLoaded, this, &WorkSession::windowLoaded);
    connect(&registry, &WindowRegistry::windowUnloading, this, &WorkSession::windowUnloading);
    connect(&registry, &WindowRegistry::windowUnloaded, this, &WorkSession::windowUnloaded);
    // Several controls may change in one go (a choice fills others): one
    // comparison once they all did.
    m_recheck.setSingleShot(true);
    m_recheck.setInterval(0);
    connect(&m_recheck, &QTimer::timeout, this, &WorkSession::refreshModified);
    markStored({});
}

WorkSession::~WorkSession() = default;

void WorkSession::followChanges(const QString& windowName, ChildWindow& window) {
    // Every control that holds a value says when it changes, typed or set by
    // a rule; a button may set values with the signals of its window quiet.
    const auto changed = [this, windowName] { markChanged(windowName); };
    for (auto* edit : window.findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, changed);
    for (auto* box : window.findChildren<QComboBox*>()) {
        connect(box, &QComboBox::currentTextChanged, this, changed);
        connect(box, &QComboBox::editTextChanged, this, changed);
    }
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::toggled, this, changed);
        connect(button, &QAbstractButton::clicked, this, changed);
    }
    for (auto* edit : window.findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, changed);
}

void WorkSession::markChanged(const QString& windowName) {
    m_stale.insert(windowName);
    m_recheck.start();
}

void WorkSession::readStale() const {
    for (const QString& name : std::as_const(m_stale)) {
        const WindowValues* values = workWindow(name);
        const ChildWindow* window = m_registry.window(name);
        if (values && window)
            m_live.insert(name, values->save(*window));
        else
            m_live.remove(name);
    }
    m_stale.clear();
}

void WorkSession::readAll() const {
    for (const WindowValues& values : workWindows())
        if (m_registry.window(values.windowName))
            m_stale.insert(values.windowName);
    readStale();
}

bool WorkSession::open() {
    if (!settleChanges())
        return false;
    const QString path =
        dialogs().openFileName(QStringLiteral("Apri lavoro"), workFolder(), WorkFileFilter);
    return !path.isEmpty() && openFile(path);
}

bool WorkSession::openRecent(const QString& path) {
    return settleChanges() && openFile(path);
}

bool WorkSession::openFile(const QString& path, bool confirm) {
    const WorkFileResult read = readWorkFile(path);
    if (!read.work) {
        warn(read.error);
        return false;
    }
    // Every window's values are checked before anything of the current work
    // is touched.
    if (!programForms().valuesFit(read.work->windows)) {
        warn(DamagedWorkMessage);
        return false;
    }
    if (confirm && programValues().activeWindowKind == 1 &&
        !dialogs().question(QStringLiteral("L'operazione chiuderà tutte le finestre. Sei sicuro "
                                           "di voler continuare?"),
                            QStringLiteral("Conferma apertura lavoro")))
        return false;

    putInPlace(*read.work);
    markStored(path);
    remember(path);
    return true;
}

void WorkSession::restoreUnsaved(const WorkFile& work, const QString& path) {
    putInPlace(work);
    // Compared with the file it came from, when there is one, so that values
    // brought back count as changes until they are saved.
    const WorkFileResult stored = path.isEmpty() ? WorkFileResult{} : readWorkFile(path);
    m_path = path;
    m_pathBytes = path.isEmpty() ? QByteArray() : readRegularFile(path, MaxWorkFileSize + 1).bytes;
    m_reference = stored.work.value_or(WorkFile{});
    m_storedWindows = {};
    for (auto it = m_reference.windows.cbegin(); it != m_reference.windows.cend(); ++it)
        m_storedWindows.insert(it.key());
    // What was brought back belongs to the work, changed or not.
    for (auto it = work.windows.cbegin(); it != work.windows.cend(); ++it)
        m_storedWindows.insert(it.key());
    programValues().workName = path.isEmpty() ? QString() : QFileInfo(path).completeBaseName();
    m_modified = isModified();
    emit stateChanged();
}

bool WorkSession::openVariant(const QString& path) {
    const WorkFileResult read = readWorkFile(path);
    if (!read.work || !programForms().valuesFit(read.work->windows)) {
        warn(read.work ? DamagedWorkMessage : read.error);
        return false;
    }
    const VariantWork variant = variantOf(programForms(), *read.work);
    if (!variant.work) {
        warn(variant.error);
        return false;
    }
    if (!settleChanges())
        return false;
    restoreUnsaved(*variant.work, QString());
    return true;
}

void WorkSession::putInPlace(const WorkFile& work) {
    m_registry.unload(WindowNames::CommonData);
    for (const WindowValues& values : workWindows())
        m_registry.unload(values.windowName);
    // The work being replaced takes its closed windows with it.
    m_closedWindows.clear();

    // The memory first: the common data window offers memory entries by what
    // the memory slots hold when it loads.
    programValues().practiceMemory = work.memory;
    m_practice = work.practice;
    m_filing = work.filing;
    // The work's windows are its own, even where they hold what a window
    // shows when it opens.
    m_storedWindows = {};
    for (auto it = work.windows.cbegin(); it != work.windows.cend(); ++it)
        m_storedWindows.insert(it.key());
    QStringList reopened;
    for (const WindowValues& values : workWindows()) {
        const auto stored = work.windows.constFind(values.windowName);
        if (stored == work.windows.constEnd())
            continue;
        if (ChildWindow* window = m_registry.load(values.windowName)) {
            values.restore(*window, *stored);
            m_stale.insert(values.windowName);
            reopened << values.windowName;
        }
    }
    for (auto it = reopened.crbegin(); it != reopened.crend(); ++it)
        m_registry.show(*it);
}

bool WorkSession::save() {
    if (m_path.isEmpty())
        return saveAs();
    // A work brought back after a crash may come from a folder removed since
    // (a USB stick, a network share).
    if (const QFileInfo folder(QFileInfo(m_path).absolutePath()); !folder.isDir()) {
        warn(QStringLiteral("La cartella \"%1\" del lavoro non esiste più: indicare dove "
                            "salvarlo.")
                 .arg(QDir::toNativeSeparators(folder.absoluteFilePath())));
        return saveAs();
    }
    return saveTo(m_path);
}

bool WorkSession::saveAs() {
    const QString name =
        m_path.isEmpty() ? QStringLiteral("lavoro.pratelia") : QFileInfo(m_path).fileName();
    QString folder = m_path.isEmpty() ? workFolder() : QFileInfo(m_path).absolutePath();
    if (!QFileInfo(folder).isDir())
        folder = QFileInfo(workFolder()).isDir() ? workFolder() : programValues().appDir;
    const QString suggested = QDir(folder).filePath(name);
    const QString path =
        dialogs().saveFileName(QStringLiteral("Salva con nome"), suggested, WorkFileFilter);
    return !path.isEmpty() && saveTo(withSuffix(path), true);
}

bool WorkSession::saveTo(const QString& path, bool replaceAnyway) {
    if (!replaceAnyway && !m_path.isEmpty() &&
        QFileInfo(path).absoluteFilePath() == QFileInfo(m_path).absoluteFilePath()) {
        const RegularFileBytes onDisk = readRegularFile(path, MaxWorkFileSize + 1);
        // Gone meanwhile: nothing of the other copy's is lost by writing.
        if (onDisk.opened && onDisk.bytes != m_pathBytes) {
            warn(ChangedByAnotherCopyMessage.arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    const QString error = writeWorkFile(path, currentWork());
    if (!error.isEmpty()) {
        warn(error);
        return false;
    }
    markStored(path);
    remember(path);
    return true;
}

bool WorkSession::settleChanges() {
    if (!isModified())
        return true;
    switch (dialogs().choice(UnsavedChangesQuestion, QStringLiteral("Modifiche non salvate"))) {
    case Dialogs::Choice::Yes:
        return save();
    case Dialogs::Choice::No:
        return true;
    case Dialogs::Choice::Cancel:
        break;
    }
    return false;
}

void WorkSession::startNewWork() {
    // A new work names nobody: the people of the work just left would
    // otherwise be chosen in its lists, saved with it and printed on its forms.
    programValues().practiceMemory = PracticeMemory();
    m_practice = {};
    m_filing.reset();
    m_closedWindows.clear();
    markStored({});
}

void WorkSession::setPractice(const PracticeRecord& practice) {
    m_practice = practice;
    refreshModified();
}

std::optional<QList<int>> WorkSession::filing() const {
    if (!m_filing)
        return std::nullopt;
    return programForms().filingRows(*m_filing);
}

void WorkSession::setFiling(const QList<int>& rows) {
    m_filing = programForms().filingKeys(rows);
    refreshModified();
}

std::optional<QJsonObject> WorkSession::heldValues(const QString& windowName) const {
    readStale();
    const auto live = m_live.constFind(windowName);
    if (live == m_live.constEnd() || !m_registry.window(windowName))
        return std::nullopt;
    const QJsonObject& now = *live;
    // The common data window is the work's own, looked at or not; so is a
    // form the work files, once its window has been opened.
    if (windowName == WindowNames::CommonData || m_storedWindows.contains(windowName) ||
        isFiled(windowName))
        return now;
    const auto atLoad = m_reference.windows.constFind(windowName);
    if (atLoad != m_reference.windows.constEnd() && *atLoad == now)
        return std::nullopt;
    return now;
}

bool WorkSession::isFiled(const QString& windowName) const {
    if (!m_filing)
        return false;
    const QList<FormCatalog::Row>& rows = programForms().printAllRows();
    return std::any_of(rows.cbegin(), rows.cend(), [&](const FormCatalog::Row& row) {
        return row.form->windowName == windowName && m_filing->contains(row.part.key);
    });
}

bool WorkSession::holdsWork(const QString& windowName) const {
    return heldValues(windowName).has_value();
}

WorkFile WorkSession::currentWork() const {
    // What is saved or compared before leaving the work is read afresh from
    // every window, whatever said it changed.
    readAll();
    return keptWork();
}

WorkFile WorkSession::keptWork() const {
    readStale();
    WorkFile work;
    work.memory = programValues().practiceMemory;
    work.practice = m_practice;
    work.filing = m_filing;
    for (const WindowValues& values : workWindows())
        if (m_registry.window(values.windowName)) {
            if (const std::optional<QJsonObject> held = heldValues(values.windowName))
                work.windows.insert(values.windowName, *held);
        } else if (const auto closed = m_closedWindows.constFind(values.windowName);
                   closed != m_closedWindows.constEnd()) {
            work.windows.insert(values.windowName, *closed);
        }
    return work;
}

bool WorkSession::isModified() const {
    return differsFromStored(currentWork());
}

bool WorkSession::differsFromStored(const WorkFile& work) const {
    // Windows opened since and only looked at are in neither.
    const auto lookedAt = [this](const QString& windowName) {
        return windowName != WindowNames::CommonData && !m_storedWindows.contains(windowName);
    };
    qsizetype storedWindows = 0;
    for (auto it = m_reference.windows.cbegin(); it != m_reference.windows.cend(); ++it) {
        if (lookedAt(it.key()))
            continue;
        ++storedWindows;
        const auto now = work.windows.constFind(it.key());
        if (now == work.windows.cend() || *now != *it)
            return true;
    }
    return work.windows.size() != storedWindows || work.memory != m_reference.memory ||
           work.practice != m_reference.practice || work.filing != m_reference.filing;
}

QString WorkSession::workTitle() const {
    return m_path.isEmpty() ? NewWorkTitle : QFileInfo(m_path).completeBaseName();
}

void WorkSession::markStored(const QString& path) {
    m_path = path;
    m_pathBytes = path.isEmpty() ? QByteArray() : readRegularFile(path, MaxWorkFileSize + 1).bytes;
    const WorkFile previous = m_reference;
    m_reference = currentWork();
    m_storedWindows = {};
    for (auto it = m_reference.windows.cbegin(); it != m_reference.windows.cend(); ++it)
        m_storedWindows.insert(it.key());
    // Windows open and only looked at stay so, measured as they loaded.
    for (auto it = previous.windows.cbegin(); it != previous.windows.cend(); ++it)
        if (!m_reference.windows.contains(it.key()) && m_registry.window(it.key()))
            m_reference.windows.insert(it.key(), it.value());
    m_modified = false;
    programValues().workName = path.isEmpty() ? QString() : workTitle();
    if (!path.isEmpty())
        programValues().workFolder = QFileInfo(path).absolutePath();
    emit stateChanged();
}

void WorkSession::windowLoaded(const QString& windowName) {
    const WindowValues* values = workWindow(windowName);
    ChildWindow* window = m_registry.window(windowName);
    // The archive windows change the work too: they place people in its
    // memory slots.
    if (window)
        followChanges(windowName, *window);
    if (!values || !window)
        return;
    if (!m_reference.windows.contains(windowName))
        m_reference.windows.insert(windowName, values->save(*window));
    // Opened again, it shows what it held when it was closed.
    if (m_closedWindows.contains(windowName))
        values->restore(*window, m_closedWindows.take(windowName));
    m_stale.insert(windowName);
    refreshModified();
}

void WorkSession::windowUnloading(const QString& windowName) {
    const WindowValues* values = workWindow(windowName);
    const ChildWindow* window = m_registry.window(windowName);
    if (!values || !window)
        return;
    // A window opened only to be looked at adds nothing to the work; one
    // the work holds, or that the user changed, keeps its values.
    const QJsonObject now = values->save(*window);
    m_stale.remove(windowName);
    m_live.remove(windowName);
    if (m_storedWindows.contains(windowName) || isFiled(windowName) ||
        now != m_reference.windows.value(windowName))
        m_closedWindows.insert(windowName, now);
}

void WorkSession::windowUnloaded(const QString& windowName) {
    if (!m_storedWindows.contains(windowName) && !m_closedWindows.contains(windowName))
        m_reference.windows.remove(windowName);
    refreshModified();
}

void WorkSession::refreshModified() {
    const bool modified = differsFromStored(keptWork());
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit stateChanged();
}

void WorkSession::remember(const QString& path) {
    m_recent = withRecentWork(m_recent, QFileInfo(path).absoluteFilePath());
    writeRecentWorks(m_recent);
    emit stateChanged();
}
