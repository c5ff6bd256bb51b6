#include "app/programwindows.h"
#include "app/startoptions.h"
#include "core/check/workcheck.h"
#include "core/program/programvalues.h"
#include "core/work/dossierexport.h"
#include "core/work/workexport.h"
#include "shell/mainwindow.h"
#include "shell/workrecovery.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

int commandLine() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pratelia: pratiche di autorizzazione sismica.\n"
                       "Senza argomenti avvia il programma."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Mostra questo aiuto."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Mostra la versione."));
    const QCommandLineOption exportPdf(
        QStringLiteral("export-pdf"),
        QStringLiteral("Stampa in un unico PDF tutti i modelli del lavoro indicato."),
        QStringLiteral("PDF"));
    const QCommandLineOption prePrinted(
        QStringLiteral("preprinted"),
        QStringLiteral("Stampa solo i dati, per i moduli prestampati."));
    // Accepted here too, so that a command given with it (scripts/run) reads
    // the same working folder as the windows would.
    const QCommandLineOption workdir(QStringLiteral("workdir"),
                                     QStringLiteral("La cartella di lavoro."),
                                     QStringLiteral("CARTELLA"));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Controlla la completezza del lavoro indicato, senza stamparlo."));
    const QCommandLineOption exportDossier(
        QStringLiteral("export-dossier"),
        QStringLiteral("Scrive nella cartella indicata un PDF per ogni modello da firmare e il "
                       "fascicolo completo."),
        QStringLiteral("CARTELLA"));
    parser.addOptions({help, version, exportPdf, prePrinted, workdir, check, exportDossier});
    parser.addPositionalArgument(QStringLiteral("lavoro"),
                                 QStringLiteral("Il file del lavoro (.pratelia)."));

    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        printLine(stderr, unknown.isEmpty()
                              ? QStringLiteral("pratelia: argomenti non validi; vedere --help.")
                              : QStringLiteral("pratelia: opzione sconosciuta: %1; vedere --help.")
                                    .arg(unknown.constFirst()));
        return 2;
    }
    if (parser.isSet(help)) {
        printLine(stdout,
                  QStringLiteral(
                      "Uso: pratelia [--export-pdf FILE.pdf LAVORO.pratelia [--preprinted]]\n"
                      "       pratelia --export-dossier CARTELLA LAVORO.pratelia [--preprinted]\n"
                      "       pratelia --check LAVORO.pratelia\n"
                      "Senza argomenti avvia il programma.\n\n"
                      "  --export-pdf FILE.pdf  stampa in un unico PDF tutti i modelli del lavoro\n"
                      "  --export-dossier CARTELLA\n"
                      "                         scrive nella cartella un PDF/A per ogni modello\n"
                      "                         da firmare, nell'ordine del fascicolo, e il\n"
                      "                         fascicolo completo\n"
                      "  --check                controlla la completezza del lavoro: un problema\n"
                      "                         per riga; esce con 3 se ne trova, con 0 se non\n"
                      "                         ne trova\n"
                      "  --preprinted           stampa solo i dati, per i moduli prestampati\n"
                      "  -h, --help             mostra questo aiuto\n"
                      "  -v, --version          mostra la versione"));
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout,
                  QStringLiteral("Pratelia %1").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (parser.isSet(check)) {
        if (parser.isSet(exportPdf) || parser.positionalArguments().size() != 1) {
            printLine(stderr, QStringLiteral("pratelia: indicare --check e un solo file di "
                                             "lavoro; vedere --help."));
            return 2;
        }
        const WorkFileCheck result = checkWorkAt(parser.positionalArguments().constFirst());
        if (!result.ok) {
            printLine(
                stderr,
                QStringLiteral("pratelia: %1").arg(QString(result.error).replace(u'\n', u' ')));
            return 1;
        }
        for (const Finding& finding : result.findings)
            printLine(stdout, findingLine(finding));
        if (result.findings.isEmpty())
            printLine(stdout, QStringLiteral("Nessun problema trovato."));
        return result.findings.isEmpty() ? 0 : 3;
    }
    if (parser.isSet(workdir))
        programValues().appDir = QDir(parser.value(workdir)).absolutePath();
    if (parser.isSet(exportDossier)) {
        if (parser.isSet(exportPdf) || parser.positionalArguments().size() != 1) {
            printLine(stderr, QStringLiteral("pratelia: indicare --export-dossier CARTELLA e un "
                                             "solo file di lavoro; vedere --help."));
            return 2;
        }
        const DossierExportResult result =
            exportDossierAt(parser.positionalArguments().constFirst(), parser.value(exportDossier),
                            parser.isSet(prePrinted));
        if (!result.ok) {
            printLine(stderr, QStringLiteral("pratelia: %1").arg(result.error));
            return 1;
        }
        printLine(stdout, QStringLiteral("Fascicolo scritto in %1 (%2 file)")
                              .arg(QDir::current().absoluteFilePath(parser.value(exportDossier)),
                                   QString::number(result.files.size())));
        return 0;
    }
    if (!parser.isSet(exportPdf) || parser.positionalArguments().size() != 1) {
        printLine(stderr, QStringLiteral("pratelia: indicare --export-pdf FILE.pdf e un solo "
                                         "file di lavoro; vedere --help."));
        return 2;
    }

    const PdfExportResult result =
        exportWorkToPdf(parser.positionalArguments().constFirst(), parser.value(exportPdf),
                        parser.isSet(prePrinted));
    if (!result.ok) {
        printLine(stderr, QStringLiteral("pratelia: %1").arg(result.error));
        return 1;
    }
    // One arg() for both values: a '%' in the file name must stay as typed.
    printLine(stdout, QStringLiteral("PDF scritto in %1 (%2 pagine)")
                          .arg(QDir::current().absoluteFilePath(parser.value(exportPdf)),
                               QString::number(result.pages)));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<WindowedStart> windowed = windowedStart(argumentsOf(argc, argv));
    const bool unattended = !windowed;
    // The export needs no display at all.
    if (unattended && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Without windows, the only output is the command's own: one line.
    if (unattended)
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const auto identify = [] {
        QCoreApplication::setApplicationName(QStringLiteral("Pratelia"));
        QCoreApplication::setApplicationVersion(QStringLiteral(PRATELIA_VERSION));
        programValues().appDir = QDir::currentPath();
    };
    if (unattended) {
        // The export runs on the core alone: fonts and PDF, no widgets.
        QGuiApplication app(argc, argv);
        identify();
        return commandLine();
    }

    QApplication app(argc, argv);
    identify();
    loadQtTranslations(app);

    const Workdir workdir = openWorkdir(
        chooseWorkdir(*windowed, qEnvironmentVariable("PRATELIA_WORKDIR"),
                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    if (workdir.alreadyOpen) {
        warn(AlreadyOpenMessage);
        return 1;
    }
    // Relative to where the program was started, not to the working folder.
    const QString workPath =
        windowed->workPath.isEmpty() ? QString() : QFileInfo(windowed->workPath).absoluteFilePath();

    MainWindow mainWindow;
    registerProgramWindows(mainWindow);
    mainWindow.show();
    if (!workdir.writable) {
        warn(ReadOnlyFolderMessage.arg(QDir::toNativeSeparators(programValues().appDir)));
        if (auto* recovery = mainWindow.findChild<WorkRecovery*>(QStringLiteral("workRecovery")))
            recovery->setEnabled(false);
    }
    mainWindow.startUp();
    resumeWork(mainWindow, workPath);
    return QApplication::exec();
}
