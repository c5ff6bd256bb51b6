#include "app/programwindows.h"

#include "core/practice/rolelists.h"
#include "core/program/clock.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "core/register/registerfiles.h"
#include "core/register/registerindex.h"
#include "core/register/registertexts.h"
#include "forms/forms.h"
#include "forms/printall/ui/printallwindow.h"
#include "forms/ui/formwindows.h"
#include "shell/checkwindow.h"
#include "shell/dossiercommand.h"
#include "shell/mainwindow.h"
#include "shell/signercommand.h"
#include "shell/workrecovery.h"
#include "shell/worksession.h"
#include "ui/archives/clientswindow.h"
#include "ui/archives/drawingtitleswindow.h"
#include "ui/archives/firmswindow.h"
#include "ui/archives/technicianswindow.h"
#include "ui/practice/commondatawindow.h"
#include "ui/printing/printdispatch.h"
#include "ui/register/practicestatewindow.h"
#include "ui/register/registerwindow.h"
#include "ui/register/reminderdialog.h"
#include "ui/windowregistry.h"

#include <QAction>
#include <QMap>
#include <QPointer>

#include <memory>

namespace {

// Brings up the window of a field, as its menu command would, and puts the
// focus on the field.
void showField(MainWindow& mainWindow, const QString& windowName, const QString& control) {
    if (programForms().find(windowName) || windowName == WindowNames::PrintAll)
        mainWindow.openModelWindow(windowName);
    else
        mainWindow.showWindow(windowName);
    ChildWindow* window = mainWindow.registry().window(windowName);
    if (!window)
        return;
    if (auto* field = window->findChild<QWidget*>(control); field && field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
}

// A person's or firm's data are mended where they are kept: the archive
// window, with the practice's record of that role on screen. False when that
// window cannot be shown.
bool showPersonData(MainWindow& mainWindow, const Finding::Person& person) {
    static const QMap<ArchiveKind, QString> windows{
        {ArchiveKind::Technicians, WindowNames::Technicians},
        {ArchiveKind::Firms, WindowNames::Firms},
        {ArchiveKind::Clients, WindowNames::Clients}};
    mainWindow.showWindow(windows.value(person.archive));
    auto* archive =
        qobject_cast<ArchiveWindow*>(mainWindow.registry().window(windows.value(person.archive)));
    if (!archive)
        return false;
    const PracticeMemory& memory = programValues().practiceMemory;
    ArchiveRecord record(person.archive);
    for (int number = 1; number <= record.fieldCount(); ++number)
        record.setField(number, memory.field(person.archive, person.slot, number));
    archive->showForCorrection(record, person.field);
    return true;
}

} // namespace

void registerProgramWindows(MainWindow& mainWindow) {
    WindowRegistry& registry = mainWindow.registry();

    // Archives.
    registry.setFactory(WindowNames::Technicians, [] { return new TechniciansWindow; });
    registry.setFactory(WindowNames::Firms, [] { return new FirmsWindow; });
    registry.setFactory(WindowNames::Clients, [] { return new ClientsWindow; });
    registry.setFactory(WindowNames::DrawingTitles, [] { return new DrawingTitlesWindow; });

    // The current work.
    registry.setFactory(WindowNames::CommonData, [] { return new CommonDataWindow; });
    const auto commonData = [&registry] { return currentCommonData(registry); };

    // Opening and storing the work.
    auto* session = new WorkSession(mainWindow.registry(), &mainWindow);
    session->setObjectName(QStringLiteral("workSession"));
    using Command = MainWindow::WorkCommand;
    QObject::connect(mainWindow.action(Command::Open), &QAction::triggered, session,
                     &WorkSession::open);
    QObject::connect(mainWindow.action(Command::Save), &QAction::triggered, session,
                     &WorkSession::save);
    QObject::connect(mainWindow.action(Command::SaveAs), &QAction::triggered, session,
                     &WorkSession::saveAs);
    QObject::connect(mainWindow.action(Command::ExportDossier), &QAction::triggered, session,
                     [session] { exportDossierCommand(*session); });
    QObject::connect(mainWindow.action(Command::SignFile), &QAction::triggered, &mainWindow,
                     [] { signFileCommand(); });
    QObject::connect(mainWindow.action(Command::VerifySignatures), &QAction::triggered, &mainWindow,
                     [&mainWindow] { verifySignaturesCommand(&mainWindow); });
    auto* recovery = new WorkRecovery(*session, registry, &mainWindow);
    recovery->setObjectName(QStringLiteral("workRecovery"));
    mainWindow.setWork(session, recovery);

    // The completeness check reads the work as a save would store it.
    registry.setFactory(WindowNames::Check, [&mainWindow, session] {
        return new CheckWindow(
            [session] { return checkWorkFile(programForms(), session->currentWork()); },
            [&mainWindow](const Finding& finding) {
                if (!finding.person || !showPersonData(mainWindow, *finding.person))
                    showField(mainWindow, finding.windowName, finding.control);
            });
    });

    // The practice's own record travels with the work: the window shows the
    // session's copy and hands its changes back, so that they are saved, or
    // dropped, with the rest of the work.
    registry.setFactory(WindowNames::PracticeStatus, [session] {
        return new PracticeStateWindow(
            [session] { return session->practice(); },
            [session](const PracticeRecord& record) { session->setPractice(record); });
    });
    QObject::connect(session, &WorkSession::stateChanged, &registry, [&registry] {
        if (auto* window =
                qobject_cast<PracticeStateWindow*>(registry.window(WindowNames::PracticeStatus)))
            window->refresh();
    });

    // The register of every practice in the user's folders.
    // Works read once are taken from the index of the working folder.
    registry.setFactory(WindowNames::Register, [session] {
        auto index = std::make_shared<RegisterIndex>(dataFilePath(RegisterIndexName));
        auto* window = new RegisterWindow(
            [index](const QStringList& folders) {
                return index->scan(folders, DeadlineSettings{}, today());
            },
            [session](const QString& path) { session->openRecent(path); });
        window->setVariantMaker([session](const QString& path) { session->openVariant(path); });
        return window;
    });

    // Print-all.
    registry.setFactory(WindowNames::PrintAll, [&registry, commonData, session] {
        // Its ticks are the work's: kept with it, and printed by the exports.
        auto* window = new PrintAllWindow(
            registry, commonData,
            {session->filing(),
             [session](const QString& windowName) { return session->holdsWork(windowName); },
             [session](const QList<int>& rows) { session->setFiling(rows); }});
        window->setFindingsCount(
            [session] { return checkWorkFile(programForms(), session->currentWork()).size(); });
        return window;
    });
    printDispatch().registerPrintAllRun([&registry](Sheet& sheet) {
        if (auto* window = qobject_cast<PrintAllWindow*>(registry.window(WindowNames::PrintAll)))
            window->printOn(sheet);
    });

    // The forms: each window opens beside the common data window as it is
    // then. A form prints the values of its window, loading it hidden when it
    // is not open (the common data window first, as the form commands do).
    const auto openCommonData = [&registry] {
        auto* window = qobject_cast<CommonDataWindow*>(registry.window(WindowNames::CommonData));
        return window ? window->state() : commonDataAtLoad(today(), programValues().practiceMemory);
    };
    const QPointer<WindowRegistry> windows(&registry);
    for (const FormEntry& form : programForms().entries()) {
        registry.setFactory(form.windowName, [&form, openCommonData, windows]() -> ChildWindow* {
            FormWindow* window = createFormWindow(form, openCommonData);
            // Choices made in another form's window, when that one is loaded;
            // a work being opened puts its stored values on top afterwards.
            if (window && form.takenValues && windows && windows->isLoaded(form.takesFrom)) {
                const auto* source = qobject_cast<FormWindow*>(windows->window(form.takesFrom));
                if (!source)
                    return window;
                FormValues values = window->values();
                const FormValues taken = form.takenValues(source->values());
                for (auto value = taken.begin(); value != taken.end(); ++value)
                    values.insert(value.key(), value.value());
                window->setValues(values);
            }
            return window;
        });
        printDispatch().registerDocument(form.windowName, form.documentTitle,
                                         form.printsFromFileMenu);
        for (const int mode : {PrintModePrePrinted, PrintModeWithForm})
            printDispatch().registerRoutine(
                form.windowName, mode, [windows, &form, mode](Sheet& sheet) {
                    if (!windows)
                        return;
                    const CommonData common = currentCommonData(*windows);
                    const auto* window = qobject_cast<FormWindow*>(windows->load(form.windowName));
                    if (!window)
                        return;
                    printForm(form, sheet, mode, window->values(), common,
                              programValues().practiceMemory, programValues().printOffsets);
                });
    }
}

CommonData currentCommonData(WindowRegistry& registry) {
    if (auto* window = qobject_cast<CommonDataWindow*>(registry.load(WindowNames::CommonData)))
        return window->state();
    return commonDataAtLoad(today(), programValues().practiceMemory);
}

void resumeWork(MainWindow& mainWindow, const QString& workPath) {
    auto* recovery = mainWindow.findChild<WorkRecovery*>(QStringLiteral("workRecovery"));
    if (recovery && recovery->offer())
        return;
    auto* session = mainWindow.findChild<WorkSession*>(QStringLiteral("workSession"));
    if (session && !workPath.isEmpty())
        session->openFile(workPath, false);
}

void remindDeadlines(MainWindow& mainWindow) {
    const QDate day = today();
    if (reminderQuietOn(day))
        return;
    RegisterIndex index(dataFilePath(RegisterIndexName));
    QList<RegisterRow> due;
    for (const RegisterRow& row : index.scan(readRegisterFolders(), DeadlineSettings{}, day))
        if (row.nextDeadline && deadlineIsNear(row.nextDeadline->daysLeft))
            due << row;
    if (due.isEmpty())
        return;
    const QPointer<WorkSession> session =
        mainWindow.findChild<WorkSession*>(QStringLiteral("workSession"));
    auto* reminder = new ReminderDialog(
        std::move(due),
        [session](const QString& path) {
            if (session)
                session->openRecent(path);
        },
        &mainWindow);
    reminder->setAttribute(Qt::WA_DeleteOnClose);
    reminder->show();
}
