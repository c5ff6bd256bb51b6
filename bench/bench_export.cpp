// Exports the sample practice to PDF with the command line, as a whole
// process, several times; prints the best and median times and the PDF size.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("esempio.pdf"));
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        QProcess process;
        process.setWorkingDirectory(folder.path());
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral(PRATELIA_BINARY_DIR "/pratelia"),
                      {QStringLiteral("--export-pdf"), pdf,
                       QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(stderr, "export failed: %s\n", process.readAllStandardError().constData());
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("export of the sample practice (12 pages), whole process: best %.0f ms, "
                "median %.0f ms; PDF %.1f KB\n",
                times.front(), times[times.size() / 2], QFileInfo(pdf).size() / 1024.0);
    return 0;
}
