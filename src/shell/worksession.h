#pragma once

#include "core/work/workfile.h"

#include <QObject>
#include <QString>

class MainWindow;

// "Apri lavoro", "Salva lavoro" and "Salva con nome": the current work (the
// practice memory and the values of the common data window and of every loaded
// model window) to and from a work file.
class WorkSession final : public QObject {
    Q_OBJECT
public:
    explicit WorkSession(MainWindow& mainWindow, QObject* parent = nullptr);

    // The commands: each asks what it needs through the dialogs service.
    bool open();
    bool save();
    bool saveAs();

    // Opens a work file without asking for it. When `confirm` is true and the
    // common data window is in use, asks before closing the current work.
    // A refused file leaves the current work exactly as it was.
    bool openFile(const QString& path, bool confirm = true);
    bool saveTo(const QString& path);

    // The work as it stands now.
    WorkFile currentWork() const;
    QString currentPath() const { return m_path; }

private:
    MainWindow& m_mainWindow;
    QString m_path;
};

inline const QString WorkFileFilter = QStringLiteral("Lavori di Pratelia (*.pratelia)");
