#pragma once

#include "core/work/workfile.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class ChildWindow;
class WindowRegistry;

// "Apri lavoro", "Salva lavoro" and "Salva con nome": the current work (the
// practice memory and the values of the common data window and of every loaded
// model window) to and from a work file.
//
// The session also knows whether the work differs from what was last opened
// or saved: it keeps that work as a reference and compares the work as it
// stands with it, as its windows' controls change. A window loaded since
// then counts with the values it had when it loaded, so that opening a
// window changes nothing by itself.
class WorkSession final : public QObject {
    Q_OBJECT
public:
    explicit WorkSession(WindowRegistry& registry, QObject* parent = nullptr);
    ~WorkSession() override;

    // The commands: each asks what it needs through the dialogs service.
    // "Apri lavoro" first settles the changes of the current work.
    bool open();
    bool save();
    bool saveAs();
    // Opens one of the recent works, settling the current changes first.
    bool openRecent(const QString& path);

    // Opens a work file without asking for it. When `confirm` is true and the
    // common data window is in use, asks before closing the current work.
    // A refused file leaves the current work exactly as it was.
    bool openFile(const QString& path, bool confirm = true);
    // Saves the work into `path`. Unless `replaceAnyway` (the user chose the
    // file and confirmed replacing it), a work file that another copy of the
    // program changed since this one read or wrote it is not overwritten.
    bool saveTo(const QString& path, bool replaceAnyway = false);
    // Puts a work in place of the current one (its windows reopened) as a
    // work with changes not yet stored in `path` (empty: never saved).
    void restoreUnsaved(const WorkFile& work, const QString& path);
    // "Nuova variante" of the practice in `path`: a new work, not saved yet,
    // after the question about the current work's changes. False when the
    // practice cannot have one (the user was told why) or the user stopped.
    bool openVariant(const QString& path);

    // Before the current work is left: when it has unsaved changes, asks
    // whether to save them (Sì saves, No drops them, Annulla stops). True when
    // the command may go on.
    bool settleChanges();
    // The current work was closed for a new one: no file, nothing changed.
    void startNewWork();

    // The work as it stands now.
    WorkFile currentWork() const;
    // Where the practice stands with the office, kept with the work.
    const PracticeRecord& practice() const { return m_practice; }
    void setPractice(const PracticeRecord& practice);
    // The print-all rows the user ticked for this work; unset until he does.
    std::optional<QList<int>> filing() const;
    void setFiling(const QList<int>& rows);
    // Whether a loaded window holds part of the work: it came with the work,
    // or the user changed it since it opened. A window opened only to be
    // looked at adds nothing to the work, nor to what it files.
    bool holdsWork(const QString& windowName) const;
    QString currentPath() const { return m_path; }
    bool isModified() const;
    // "lavoro" for ".../lavoro.pratelia"; "Nuovo lavoro" before the first save.
    QString workTitle() const;

    // The last works opened or saved, most recent first.
    QStringList recentWorks() const { return m_recent; }

signals:
    // The name of the work, its unsaved state or the recent works changed.
    void stateChanged();

private:
    // The work as it stands becomes the reference, stored in `path`.
    void markStored(const QString& path);
    void windowLoaded(const QString& windowName);
    void windowUnloading(const QString& windowName);
    void windowUnloaded(const QString& windowName);
    // The "modified" state from the values kept, read again only from the
    // windows that changed since.
    void refreshModified();
    void followChanges(const QString& windowName, ChildWindow& window);
    void markChanged(const QString& windowName);
    // The kept values of the windows that changed, or of every window.
    void readStale() const;
    void readAll() const;
    // The work from the kept values.
    WorkFile keptWork() const;
    bool differsFromStored(const WorkFile& work) const;
    void remember(const QString& path);
    void putInPlace(const WorkFile& work);
    // Whether the work files the form of this window.
    bool isFiled(const QString& windowName) const;
    // The stored values of a loaded window, unless it was only looked at.
    std::optional<QJsonObject> heldValues(const QString& windowName) const;

    WindowRegistry& m_registry;
    QString m_path;
    // The bytes of m_path as this copy last read or wrote them: the file is
    // the other copies' too, on a shared folder.
    QByteArray m_pathBytes;
    // What was last opened or saved, with the windows loaded since then as
    // they were when they loaded.
    WorkFile m_reference;
    // Windows that belong to the stored work.
    QSet<QString> m_storedWindows;
    // The values of the work's windows that the user closed: a window is a
    // view of the work, and closing it keeps what it held; they come back
    // when it opens again.
    QMap<QString, QJsonObject> m_closedWindows;
    PracticeRecord m_practice;
    // By the keys work files give the rows.
    std::optional<QStringList> m_filing;
    bool m_modified = false;
    // The values of the loaded windows as last read, and the windows whose
    // controls changed since: reading a window is the costly part.
    mutable QMap<QString, QJsonObject> m_live;
    mutable QSet<QString> m_stale;
    QStringList m_recent;
    QTimer m_recheck;
};

inline const QString WorkFileFilter = QStringLiteral("Lavori di Pratelia (*.pratelia)");
inline const QString UnsavedChangesQuestion =
    QStringLiteral("Il lavoro corrente contiene modifiche non salvate. Salvarle prima di "
                   "continuare?");
inline const QString ChangedByAnotherCopyMessage =
    QStringLiteral("Il file \"%1\" è stato modificato da un'altra copia di Pratelia dopo che "
                   "questo lavoro è stato aperto o salvato: non è stato sovrascritto. Usare "
                   "\"Salva con nome\" per salvare queste modifiche in un altro file o al suo "
                   "posto.");
inline const QString NewWorkTitle = QStringLiteral("Nuovo lavoro");
// How many works the File menu lists.
inline constexpr int RecentWorkCount = 6;

// The recent list after `path` was opened or saved: first, once, at most
// RecentWorkCount entries.
QStringList withRecentWork(QStringList recent, const QString& path);
