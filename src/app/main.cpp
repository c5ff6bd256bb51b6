#include "app/programwindows.h"
#include "core/program/programvalues.h"
#include "core/work/workexport.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Any argument asks for the command line; without arguments the program
// opens its windows.
bool runsWithoutWindows(int argc) {
    return argc > 1;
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
    parser.addOptions({help, version, exportPdf, prePrinted});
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
                      "Senza argomenti avvia il programma.\n\n"
                      "  --export-pdf FILE.pdf  stampa in un unico PDF tutti i modelli del lavoro\n"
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
    const bool unattended = runsWithoutWindows(argc);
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
    MainWindow mainWindow;
    registerProgramWindows(mainWindow);
    mainWindow.show();
    mainWindow.startUp();
    return QApplication::exec();
}
