/*
 * Builds the main window: a toolbar strip over an MDI workspace, a status label, and a menu bar
 * whose entries are found again later by object name through entry(). Child windows are created,
 * shown and unloaded through the WindowRegistry, and the print dispatcher reads the active child's
 * name from it; the destructor cuts both links. Work state comes from the WorkSession given to
 * setWork, which drives the title, the modified asterisk and the recent-work entries. startUp runs
 * after construction to load the print settings and show the information window. Closing first
 * settles unsaved changes and can be refused.
 */
#include "shell/mainwindow.h"

#include "core/archives/countsfile.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/forms.h"
#include "shell/aboutbox.h"
#include "shell/editcommands.h"
#include "shell/infowindow.h"
#include "shell/programicon.h"
#include "shell/toolbar.h"
#include "shell/workrecovery.h"
#include "shell/worksession.h"
#include "ui/dialogs.h"
#include "ui/printing/printdispatch.h"
#include "ui/printsettingsprompts.h"
#include "ui/twips.h"
#include "ui/windowregistry.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace WindowNames;

namespace {

// This is the part of the title from the modified placeholder on; the workspace appends a
// maximised child's caption after it.
const QString TitleEnd = QStringLiteral("[*] - Pratelia");

// The title with `name` in front and what the workspace added after it (the
// caption of a maximised child, "name[*] - Pratelia - [caption]") kept.
QString titleNaming(const QString& name, const QString& title) {
    // Suppose the name is "lavoro" and the title is "vecchio[*] - Pratelia - [Dati]". Then end is
    // 7, the tail " - [Dati]" is kept, and the result is "lavoro[*] - Pratelia - [Dati]". A title
    // without the marker gives just the name followed by TitleEnd.
    const qsizetype end = title.indexOf(TitleEnd);
    return name % TitleEnd % (end < 0 ? QString() : title.mid(end + TitleEnd.size()));
}

// A working folder the program has kept archives in, as opposed to a new one.
bool holdsArchives() {
    const QString names[] = {CountsFileName, archiveFileName(ArchiveKind::Technicians),
                             archiveFileName(ArchiveKind::Firms),
                             archiveFileName(ArchiveKind::Clients)};
    // True as soon as any one of the counts file or the three archive files exists in the data
    // folder. startUp uses this to tell a lost settings file from a fresh folder.
    return std::any_of(std::cbegin(names), std::cend(names),
                       [](const QString& name) { return QFileInfo::exists(dataFilePath(name)); });
}

} // namespace

// The registry receives the workspace and the list of windows that depend on the common data.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
    , m_strip(new Toolbar(this))
    , m_status(new QLabel(this))
    , m_registry(new WindowRegistry(m_area, programForms().windowsDependingOnCommonData(), this)) {
    setObjectName(QStringLiteral("frmMDI"));
    // This sets the initial title and asterisk. It works before setWork too, since
    // workStateChanged checks for a missing session.
    workStateChanged();
    setWindowIcon(programIcon());
    // Position and size are given in twips and converted to pixels.
    setGeometry(twipsToPixels(45), twipsToPixels(720), twipsToPixels(15165), twipsToPixels(10740));

    m_area->setObjectName(QStringLiteral("workspace"));
    m_area->setBackground(palette().brush(QPalette::Dark));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    // A stretch of 1 gives the workspace all the height the toolbar does not take.
    layout->addWidget(m_area, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("Picture2"));
    statusBar()->setSizeGripEnabled(false);
    m_status->setObjectName(QStringLiteral("etcStato"));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_status->setMinimumHeight(twipsToPixels(260));
    statusBar()->addWidget(m_status, 1);

    // The menus must exist before buildEditCommands and the tip connections below, because both
    // look entries up by name.
    buildMenus();

    connect(m_registry, &WindowRegistry::statusText, this, &MainWindow::setStatusText);
    connect(m_registry, &WindowRegistry::backgroundMouseMoved, this,
            &MainWindow::toolbarTipHideRequested);
    // Only the information window's factory is set here; startUp is what shows it.
    m_registry->setFactory(Information, [this] { return new InfoWindow; });

    connect(m_strip, &Toolbar::statusText, this, &MainWindow::setStatusText);
    connect(m_strip, &Toolbar::buttonClicked, this, &MainWindow::toolbarButtonClicked);
    connect(this, &MainWindow::toolbarTipHideRequested, m_strip, &Toolbar::hideTip);
    // The tip belongs to the mouse resting on a button: a menu that opens
    // over it takes the user elsewhere.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::toolbarTipHideRequested);
    buildEditCommands();

    // The print dispatcher asks this lambda for the active child's name. The destructor clears the
    // lambda, so the dispatcher never calls into a destroyed window.
    printDispatch().setActiveWindowSource([this] { return m_registry->activeWindowName(); });
    connect(this, &MainWindow::toolbarPrintRequested, this, [] { printDispatch().toolbarPrint(); });
}

void MainWindow::buildEditCommands() {
    m_edit = new EditCommands(*m_registry, this);
    // Each command gets both its menu entry and its toolbar button, so it enables or disables them
    // together.
    m_edit->setCutControls({entry("mnumtaglia"), m_strip->button("imgtaglia")});
    m_edit->setCopyControls({entry("mnumcopia"), m_strip->button("imgcopia")});
    m_edit->setPasteControls({entry("mnumincolla"), m_strip->button("imgincolla")});
    connect(entry("mnumtaglia"), &QAction::triggered, m_edit, &EditCommands::cut);
    connect(entry("mnumcopia"), &QAction::triggered, m_edit, &EditCommands::copy);
    connect(entry("mnumincolla"), &QAction::triggered, m_edit, &EditCommands::paste);
}

void MainWindow::toolbarButtonClicked(const QString& name) {
    // A form whose toolbar button matches the name takes precedence over every fixed button below.
    // A name that matches nothing is ignored.
    const auto form =
        std::find_if(programForms().entries().cbegin(), programForms().entries().cend(),
                     [&name](const FormEntry& f) { return f.toolbar.button == name; });
    if (form != programForms().entries().cend())
        openModelWindow(form->windowName);
    else if (name == QLatin1String("imgnuovo"))
        newWork();
    else if (name == QLatin1String("imgapri"))
        action(WorkCommand::Open)->trigger();
    else if (name == QLatin1String("imgsalva"))
        action(WorkCommand::Save)->trigger();
    else if (name == QLatin1String("imgstampa"))
        emit toolbarPrintRequested();
    else if (name == QLatin1String("imgtaglia"))
        m_edit->cut();
    else if (name == QLatin1String("imgcopia"))
        m_edit->copy();
    else if (name == QLatin1String("imgincolla"))
        m_edit->paste();
    else if (name == QLatin1String("imgfsin"))
        showWindow(WindowNames::CommonData);
    else if (name == QLatin1String("imgcontrollo"))
        entry(QStringLiteral("mnuopcontrollo"))->trigger();
    else if (name == QLatin1String("imgregistro"))
        entry(QStringLiteral("mnufregistro"))->trigger();
}

MainWindow::~MainWindow() {
    // The print routines read this main window's windows.
    printDispatch().setActiveWindowSource({});
    printDispatch().clearRoutines();
    // Child windows still report focus changes while they are torn down; the
    // status line may already be gone by then.
    disconnect(m_registry, nullptr, this, nullptr);
    disconnect(m_strip, nullptr, this, nullptr);
}

// Maps a WorkCommand to its File menu entry. buildMenus leaves these entries unconnected, so the
// commands act only through whoever takes the returned action.
QAction* MainWindow::action(WorkCommand command) const {
    switch (command) {
    case WorkCommand::Open:
        return entry(QStringLiteral("mnufapri"));
    case WorkCommand::Save:
        return entry(QStringLiteral("mnufsalva"));
    case WorkCommand::SaveAs:
        return entry(QStringLiteral("mnufsalnome"));
    case WorkCommand::ExportDossier:
        return entry(QStringLiteral("mnufesportafascicolo"));
    case WorkCommand::SignFile:
        return entry(QStringLiteral("mnuffirmafile"));
    case WorkCommand::VerifySignatures:
        return entry(QStringLiteral("mnufverificafirme"));
    }
    // Reached only for a value outside the listed cases.
    return nullptr;
}

// A caption of "-" makes a named separator, so separators can be found by entry() like any other
// action; the recent-works anchor relies on this.
QAction* MainWindow::addEntry(QMenu* menu, const QString& name, const QString& caption) {
    if (caption == QLatin1String("-")) {
        QAction* separator = menu->addSeparator();
        separator->setObjectName(name);
        return separator;
    }
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

void MainWindow::changeEvent(QEvent* event) {
    // The workspace puts back the title it found when a child was maximised,
    // which may name the work as it was then.
    if (event->type() == QEvent::WindowTitleChange) {
        // This re-applies the work name and keeps any maximised-child suffix. The comparison makes
        // the chain end: after a change, the next title event finds the title already right and
        // does nothing.
        const QString title = titleNaming(m_workName, windowTitle());
        if (title != windowTitle())
            setWindowTitle(title);
    }
    // The workspace clears the flag whenever a maximised child's buttons leave
    // the menu bar (another child activated, one closed, the print preview
    // opened) and sets it to a child's own when they come: the asterisk
    // belongs to the work alone.
    if (event->type() == QEvent::ModifiedChange && isWindowModified() != m_workModified)
        setWindowModified(m_workModified);
    // A dialog in front, or another program: the tip would stay on its own.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit toolbarTipHideRequested();
    // The event is passed on in every case, so the base class still handles it.
    QMainWindow::changeEvent(event);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // The menu and its menu action share one object name, so entry() can reach the menu's action
    // by that name.
    auto menuNamed = [bar](const QString& name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };

    QMenu* file = menuNamed(QStringLiteral("mnuf"), QStringLiteral("&File"));
    connect(addEntry(file, "mnufnuovo", "Nuovo lavoro"), &QAction::triggered, this,
            &MainWindow::newWork);
    addEntry(file, "mnufapri", "Apri lavoro");
    addEntry(file, "mnufsalva", "Salva lavoro");
    addEntry(file, "mnufsalnome", "Salva con nome");
    connect(addEntry(file, "mnufchiudi", "Chiudi"), &QAction::triggered, this,
            &MainWindow::closeActiveWindow);
    addEntry(file, "mnuff1", "-");
    connect(addEntry(file, "mnuimpst", "Imposta stampante"), &QAction::triggered, this,
            [] { printDispatch().printerSetup(); });
    connect(addEntry(file, "mnufstampa", "Stampa"), &QAction::triggered, this,
            [] { printDispatch().filePrint(); });
    connect(addEntry(file, "mnufanteprima", "Anteprima di stampa"), &QAction::triggered, this,
            [] { printDispatch().filePreview(); });
    connect(addEntry(file, "mnufesportapdf", "Esporta PDF..."), &QAction::triggered, this,
            [] { printDispatch().fileExportPdf(); });
    addEntry(file, "mnufesportafascicolo", "Esporta fascicolo...");
    addEntry(file, "mnuffirmafile", "Firma file...");
    addEntry(file, "mnufverificafirme", "Verifica firme...");
    connect(addEntry(file, "mnufregistro", "Registro pratiche..."), &QAction::triggered, this,
            [this] { showWindow(WindowNames::Register); });
    addEntry(file, "mnuff2", "-");
    // The recent works go between these two separators once there are any.
    addEntry(file, "mnufrecenti", "-")->setVisible(false);
    connect(addEntry(file, "mnufesci", "Esci"), &QAction::triggered, this,
            &MainWindow::exitProgram);
    const QList<std::pair<const char*, QKeySequence>> shortcuts{
        {"mnufnuovo", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnufapri", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnufsalva", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnufsalnome", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"mnufstampa", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnufesci", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    // Shortcuts are assigned by name once all File entries exist.
    for (const auto& [name, keys] : shortcuts)
        entry(QString::fromLatin1(name))->setShortcut(keys);

    QMenu* edit = menuNamed(QStringLiteral("mnum"), QStringLiteral("&Modifica"));
    addEntry(edit, "mnumtaglia", "Taglia");
    addEntry(edit, "mnumcopia", "Copia");
    addEntry(edit, "mnumincolla", "Incolla");
    addEntry(edit, "mnum1", "-");
    QAction* prePrinted = addEntry(edit, "mnumprest", "Stampa su modulo prestampato");
    QAction* withForm = addEntry(edit, "mnumstampamod", "Stampa anche il modulo");
    prePrinted->setCheckable(true);
    withForm->setCheckable(true);
    // The two captions choose between printing on a pre-printed form (mode 1) and printing the
    // form as well (mode 2). setPrintMode and showPrintMode keep exactly one of the two ticked.
    connect(prePrinted, &QAction::triggered, this, [this] { setPrintMode(1); });
    connect(withForm, &QAction::triggered, this, [this] { setPrintMode(2); });
    addEntry(edit, "mnum2", "-");
    QMenu* offsets = edit->addMenu(QStringLiteral("Spostamento stampa"));
    offsets->setObjectName(QStringLiteral("mnumdirez"));
    offsets->menuAction()->setObjectName(QStringLiteral("mnumdirez"));
    const QList<std::tuple<const char*, const char*, PrintOffset>> offsetEntries{
        {"mnumcrocor", "crocette in orizzontale", PrintOffset::CrossX},
        {"mnumscrocvert", "crocette in verticale pag. superiore", PrintOffset::CrossYTop},
        {"mnumscrocvert3", "crocette in verticale pag. centrale", PrintOffset::CrossYMiddle},
        {"mnumscrocvert2", "crocette in verticale pag. inferiore", PrintOffset::CrossYBottom},
        {"mnumtestoorizz", "testo in orizzontale", PrintOffset::TextX},
        {"mnumtestovert", "testo in verticale pag. superiore", PrintOffset::TextYTop},
        {"mnumtestovert3", "testo in verticale pag. centrale", PrintOffset::TextYMiddle},
        {"mnumtestovert2", "testo in verticale pag. inferiore", PrintOffset::TextYBottom},
    };
    for (const auto& [name, caption, which] : offsetEntries) {
        // The value is copied into a local so the lambda captures a plain value; before C++20,
        // lambdas cannot capture structured bindings.
        const PrintOffset offset = which;
        connect(addEntry(offsets, QString::fromLatin1(name), QString::fromUtf8(caption)),
                &QAction::triggered, this, [offset] { promptPrintOffset(offset); });
    }
    addEntry(edit, "mnumlinea", "-");
    connect(addEntry(edit, "mnumspecroc", "Spessore crocette"), &QAction::triggered, this,
            [] { promptCrossLineWidth(); });
    addEntry(edit, "mnum6", "-");
    connect(addEntry(edit, "mnumaz", "Archivio Tecnici"), &QAction::triggered, this,
            [this] { showWindow(Technicians); });
    connect(addEntry(edit, "mnumcat", "Archivio Imprese"), &QAction::triggered, this,
            [this] { showWindow(Firms); });
    connect(addEntry(edit, "mnumcom", "Archivio Committenti"), &QAction::triggered, this,
            [this] { showWindow(Clients); });
    connect(addEntry(edit, "mnumtavole", "Archivio Tavole grafiche"), &QAction::triggered, this,
            [this] { showWindow(DrawingTitles); });

    QMenu* view = menuNamed(QStringLiteral("mnuvisualizza"), QStringLiteral("&Visualizza"));
    QAction* toolbar = addEntry(view, "mnubarrastr", "Barra degli strumenti");
    QAction* statusbar = addEntry(view, "mnubarrast", "Barra di stato");
    for (QAction* toggle : {toolbar, statusbar}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    // Both toggles start checked, matching the visible strip and status bar, and toggling shows or
    // hides them directly.
    connect(toolbar, &QAction::toggled, m_strip, &QWidget::setVisible);
    connect(statusbar, &QAction::toggled, statusBar(), &QWidget::setVisible);

    QMenu* models =
        menuNamed(QStringLiteral("mnuop"), QStringLiteral("Modelli per Autorizzazione"));
    connect(addEntry(models, "mnuautcomuni", "Dati comuni a più modelli"), &QAction::triggered,
            this, [this] { showWindow(WindowNames::CommonData); });
    // The forms of the authorisation open beside the common data window; the
    // others stand on their own.
    const auto addFormCommands = [this](QMenu* menu, const QString& menuName, bool withCommonData) {
        for (const FormEntry& form : programForms().entries()) {
            if (form.menuName != menuName)
                continue;
            const QString windowName = form.windowName;
            connect(addEntry(menu, form.commandName, form.commandCaption), &QAction::triggered,
                    this, [this, windowName, withCommonData] {
                        // True only for the authorisation menu, whose forms go through
                        // openModelWindow and so load the common data window first.
                        if (withCommonData)
                            openModelWindow(windowName);
                        else
                            showWindow(windowName);
                    });
        }
    };
    // The authorisation forms come before the print-all, check and status entries of the same
    // menu.
    addFormCommands(models, QStringLiteral("mnuop"), true);
    connect(addEntry(models, "mnuopstampatutti", "Gestione stampa di tutti i modelli"),
            &QAction::triggered, this, [this] { openModelWindow(PrintAll); });
    connect(addEntry(models, "mnuopcontrollo", "Controllo completezza"), &QAction::triggered, this,
            [this] { showWindow(WindowNames::Check); });
    connect(addEntry(models, "mnuopstato", "Stato della pratica"), &QAction::triggered, this,
            [this] { showWindow(WindowNames::PracticeStatus); });
    addFormCommands(
        menuNamed(QStringLiteral("mnumin"), QStringLiteral("Modelli per lavori minori")),
        QStringLiteral("mnumin"), false);
    addFormCommands(menuNamed(QStringLiteral("mnugeo"), QStringLiteral("Modelli geotecnici")),
                    QStringLiteral("mnugeo"), false);

    buildWindowMenu(menuNamed(QStringLiteral("mnufinestra"), QStringLiteral("&Finestra")));

    QMenu* help = menuNamed(QStringLiteral("mnucosa"), QStringLiteral("?"));
    connect(addEntry(help, "mnuinf", "Informazioni"), &QAction::triggered, this,
            &MainWindow::showAboutBox);
}

void MainWindow::buildWindowMenu(QMenu* menu) {
    for (const WindowEntry& windowEntry : programForms().windowEntries()) {
        // Each Window menu entry is checkable and is handed to the registry under its window's
        // name.
        QAction* action = addEntry(menu, windowEntry.entryName, windowEntry.entryCaption);
        action->setCheckable(true);
        m_registry->setEntry(windowEntry.windowName, action);
        const QString windowName = windowEntry.windowName;
        connect(action, &QAction::triggered, this, [this, windowName] {
            // The information window's entry only reflects its state.
            if (windowName != Information)
                m_registry->show(windowName);
            m_registry->refreshEntries();
        });
    }
}

QAction* MainWindow::entry(const QString& name) const {
    // Searches all of this window's descendants by object name and returns null for an unknown
    // name. Callers that dereference the result rely on buildMenus having created that entry.
    return findChild<QAction*>(name);
}

void MainWindow::startUp() {
    ProgramValues& values = programValues();
    // 2 is the mode in force unless the loaded settings change it.
    values.printMode = 2;
    const bool settingsRead = loadPrintSettings();
    // Tells whether the file on disk now holds usable settings; it decides the status text at the
    // end.
    bool settingsStored = settingsRead;
    // There are three cases. If the settings were read, nothing is said. If the file exists but
    // cannot be read, there is a warning and the file is kept. If the file is missing, the
    // defaults are written, with a warning if that fails or if the folder already held archives.
    if (!settingsRead && !QFileInfo::exists(printSettingsFilePath())) {
        // Written with the defaults so that a lost file is reported once; a
        // new folder simply starts with them.
        settingsStored = storePrintSettings();
        if (!settingsStored || holdsArchives())
            warn(MissingFileMessage);
    } else if (!settingsRead) {
        // Left as it is: whatever keeps it from being read may pass.
        warn(UnreadableSettingsMessage);
    }
    showPrintMode();
    // A zero cross line width is replaced by 2.
    if (values.crossLineWidth == 0)
        values.crossLineWidth = 2;

    // Only the information window's entry starts visible.
    for (const WindowEntry& windowEntry : programForms().windowEntries())
        entry(windowEntry.entryName)->setVisible(windowEntry.windowName == Information);

    m_registry->show(Information);
    // The message goes; the status line stays to tell what to do.
    if (!settingsStored)
        setStatusText((QFileInfo::exists(printSettingsFilePath()) ? UnreadableSettingsStatus
                                                                  : MissingSettingsStatus)
                          .arg(QDir::toNativeSeparators(printSettingsFilePath())));
}

void MainWindow::setPrintMode(int mode) {
    // Any value other than 1 is stored as 2, so the mode is always 1 or 2.
    programValues().printMode = mode == 1 ? 1 : 2;
    showPrintMode();
    // The new mode stays in force for this session even if it cannot be saved.
    if (!storePrintSettings())
        warn(PrintSettingsNotSavedMessage);
}

void MainWindow::showPrintMode() {
    entry(QStringLiteral("mnumprest"))->setChecked(programValues().printMode == 1);
    entry(QStringLiteral("mnumstampamod"))->setChecked(programValues().printMode == 2);
}

void MainWindow::setWork(WorkSession* session, WorkRecovery* recovery) {
    m_session = session;
    m_recovery = recovery;
    connect(session, &WorkSession::stateChanged, this, &MainWindow::workStateChanged);
    // Applies the new session's title, asterisk and recent works right away.
    workStateChanged();
}

void MainWindow::workStateChanged() {
    // The name and the flag are kept so changeEvent can restore them after the workspace rewrites
    // the title or clears the asterisk.
    m_workName = m_session ? m_session->workTitle() : NewWorkTitle;
    setWindowTitle(titleNaming(m_workName, windowTitle()));
    m_workModified = m_session && m_session->isModified();
    setWindowModified(m_workModified);
    buildRecentEntries();
}

void MainWindow::buildRecentEntries() {
    // The old recent entries are deleted and all of them rebuilt on every work state change.
    qDeleteAll(m_recentEntries);
    m_recentEntries.clear();
    QAction* exitEntry = entry(QStringLiteral("mnufesci"));
    QAction* separator = entry(QStringLiteral("mnufrecenti"));
    // Without a session, or before buildMenus has made the two anchor entries, no recent works are
    // listed. The call from the constructor runs before buildMenus.
    if (!m_session || !exitEntry || !separator)
        return;
    QMenu* file = findChild<QMenu*>(QStringLiteral("mnuf"));
    const QStringList recent = m_session->recentWorks();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        // "&1 lavoro.pratelia": the number is the access key, as in most programs.
        auto* action =
            new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), file);
        action->setObjectName(QStringLiteral("mnufrecente%1").arg(i + 1));
        action->setStatusTip(QDir::toNativeSeparators(path));
        action->setToolTip(QDir::toNativeSeparators(path));
        // The path is captured by value, so each entry opens its own file.
        connect(action, &QAction::triggered, this, [this, path] {
            if (m_session)
                m_session->openRecent(path);
        });
        // Inserting before the hidden separator keeps the list in order between mnuff2 and that
        // separator.
        file->insertAction(separator, action);
        m_recentEntries << action;
    }
    separator->setVisible(!recent.isEmpty());
}

bool MainWindow::settleChanges() {
    // With no session there is nothing to save, so starting a new work or closing goes ahead.
    return !m_session || m_session->settleChanges();
}

void MainWindow::setStatusText(const QString& text) {
    m_status->setText(text);
}

void MainWindow::showWindow(const QString& windowName) {
    m_registry->show(windowName);
}

void MainWindow::openModelWindow(const QString& windowName) {
    // A name with no factory is ignored. Otherwise the common data window is loaded first if it is
    // not already loaded.
    if (!m_registry->hasFactory(windowName))
        return;
    if (!m_registry->isLoaded(WindowNames::CommonData))
        m_registry->load(WindowNames::CommonData);
    m_registry->show(windowName);
}

void MainWindow::newWork() {
    if (!settleChanges())
        return;
    // The windows of the work being left go with it, whichever window was
    // last active: left open, they would pass its values to the new work.
    const QStringList workWindows = programForms().windowsDependingOnCommonData();
    const bool workShown =
        m_registry->isLoaded(WindowNames::CommonData) ||
        std::any_of(workWindows.cbegin(), workWindows.cend(),
                    [this](const QString& name) { return m_registry->isLoaded(name); });
    // The question is asked when the active window kind is 1 or any work window is loaded. With
    // none of them, the new work starts without asking.
    if (programValues().activeWindowKind == 1 || workShown) {
        if (!dialogs().question(
                QStringLiteral("L'operazione chiuderà tutte le finestre. Sei sicuro "
                               "di voler continuare?"),
                QStringLiteral("Conferma di nuovo lavoro")))
            return;
        // The common data window is unloaded before the windows that depend on it.
        m_registry->unload(WindowNames::CommonData);
        for (const QString& name : workWindows)
            m_registry->unload(name);
    }
    if (m_session)
        m_session->startNewWork();
    // The common data window is shown only after the session has started the new work.
    m_registry->show(WindowNames::CommonData);
}

void MainWindow::closeActiveWindow() {
    const QString active = m_registry->activeWindowName();
    // With no active child there is nothing to close, and the information window is never closed.
    if (active.isEmpty() || active == Information)
        return;
    if (active == WindowNames::CommonData) {
        if (!dialogs().question(QStringLiteral("Sei sicuro di voler continuare e chiudere anche la "
                                               "finestra dei dati comuni?"),
                                QStringLiteral("Conferma di chiusura")))
            return;
    }
    m_registry->unload(active);
}

void MainWindow::exitProgram() {
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // If the pending changes are not settled, the close is refused and the program keeps running.
    if (!settleChanges()) {
        event->ignore();
        return;
    }
    // Reached only once the changes are settled: every child is unloaded, and then any recovery
    // data is discarded.
    m_registry->unloadAll();
    if (m_recovery)
        m_recovery->discard();
    if (m_aboutBox)
        m_aboutBox->close();
    QMainWindow::closeEvent(event);
    // Quits the application as soon as the main window accepts closing.
    QApplication::quit();
}

void MainWindow::showAboutBox() {
    // Created on first use and reused afterwards; it is brought to the front each time.
    if (!m_aboutBox)
        m_aboutBox = new AboutBox(this);
    m_aboutBox->show();
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
}
