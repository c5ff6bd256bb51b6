#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class AboutBox;
class EditCommands;
class Toolbar;
class WindowRegistry;
class WorkRecovery;
class WorkSession;

// The frame window "frmMDI": menus, toolbar strip, workspace of child windows
// and status line. It owns the window registry and runs the commands that
// concern windows (new work, close, exit, the model commands).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up steps: program-wide values, the print settings of
    // "specroc", the print-mode ticks, the Window menu and the information
    // window.
    void startUp();

    // The work's files and its recovery copy (none in tests of the frame
    // alone): the title follows the work, and the commands that leave it ask
    // first about its unsaved changes.
    void setWork(WorkSession* session, WorkRecovery* recovery);

    WindowRegistry& registry() const { return *m_registry; }
    QMdiArea* workspace() const { return m_area; }
    QLabel* statusLine() const { return m_status; }
    Toolbar* toolbarStrip() const { return m_strip; }
    // A menu entry by its objectName (nullptr when there is none).
    QAction* entry(const QString& name) const;
    // The File-menu commands that the program's wiring carries out.
    enum class WorkCommand { Open, Save, SaveAs, ExportDossier, SignFile, VerifySignatures };
    QAction* action(WorkCommand command) const;

    // The commands of the File and Models menus.
    void newWork();
    void closeActiveWindow();
    void exitProgram();
    // Opens a window of the current work, loading the common data window
    // (hidden) first when it is not loaded.
    void openModelWindow(const QString& windowName);
    void showWindow(const QString& windowName);
    void showAboutBox();
    void setPrintMode(int mode);

    void setStatusText(const QString& text);

signals:
    // The mouse moved where the toolbar's hover tip must disappear.
    void toolbarTipHideRequested();
    // The toolbar's print button was clicked.
    void toolbarPrintRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildEditCommands();
    void toolbarButtonClicked(const QString& name);
    void buildWindowMenu(QMenu* menu);
    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption);
    void showPrintMode();
    void workStateChanged();
    void buildRecentEntries();
    bool settleChanges();

    QMdiArea* m_area;
    Toolbar* m_strip;
    QLabel* m_status;
    WindowRegistry* m_registry;
    EditCommands* m_edit = nullptr;
    QPointer<AboutBox> m_aboutBox;
    QPointer<WorkSession> m_session;
    QPointer<WorkRecovery> m_recovery;
    QList<QAction*> m_recentEntries;
    // The work's name as the title shows it.
    QString m_workName;
    // Whether the title shows the work as changed.
    bool m_workModified = false;
};

inline const QString MissingSettingsStatus =
    QStringLiteral("Manca il file %1: il comando Modifica > Spessore crocette lo crea.");
inline const QString UnreadableSettingsStatus =
    QStringLiteral("Il file %1 non si può leggere: il comando Modifica > Spessore crocette lo "
                   "riscrive.");
