// Exports the sample practice with the command line, as whole processes, in
// turn with bench_pdffloor, the bare Qt program that writes as many pages of
// text and lines to PDF/A: pratelia-cli --export-pdf (goals: at most 1.1
// times the floor's time and 25 MiB), pratelia --export-pdf, the program with
// its widgets (at most 1.5 times and 30 MiB), and pratelia-cli
// --export-dossier (at most 1.3 times the time of the same work's
// --export-pdf). Prints the median wall time, processor time and peak memory
// of each, the ratios, and whether each goal is met. Missing a goal is
// reported, not failed: this is a measurement.

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr double TimeGoal = 1.5;     // export time / floor time
constexpr double PeakGoalMiB = 30.0; // export's peak resident memory

struct Run {
    bool ok = false;
    double ms = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

// fork and wait4 rather than QProcess: wait4 hands back the resource usage of
// that one child, whose ru_maxrss is its peak resident memory.
Run runProcess(const std::vector<std::string>& command, const std::string& folder,
               const std::string& errorLog) {
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int devNull = open("/dev/null", O_WRONLY);
        const int log = open(errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (chdir(folder.c_str()) != 0 || devNull < 0 || log < 0)
            _exit(127);
        dup2(devNull, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return {};
    const auto end = std::chrono::steady_clock::now();
    Run run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.ms = std::chrono::duration<double, std::milli>(end - start).count();
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.peakMiB = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> peakMiB;
};

void printErrorLog(const std::string& path) {
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, file))
            std::fputs(line, stderr);
        std::fclose(file);
    }
}

// The pages of a PDF the program wrote: its page objects.
int pageCount(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int pages = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(file.readAll())); match.hasNext();
         match.next())
        ++pages;
    return pages;
}

} // namespace

int main() {
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const std::string sample = PRATELIA_SOURCE_DIR "/examples/esempio.pratelia";
    const std::string errorLog = dir + "/stderr.txt";
    const std::vector<std::string> cliCommand = {PRATELIA_BINARY_DIR "/pratelia-cli",
                                                 "--export-pdf", dir + "/cli.pdf", sample};
    const std::vector<std::string> programCommand = {PRATELIA_BINARY_DIR "/pratelia",
                                                     "--export-pdf", dir + "/program.pdf", sample};
    const std::vector<std::string> dossierCommand = {
        PRATELIA_BINARY_DIR "/pratelia-cli", "--export-dossier", dir + "/fascicolo", sample};
    // The floor paints as many pages as the export prints.
    const std::vector<std::string> firstRun = {PRATELIA_BINARY_DIR "/pratelia-cli", "--export-pdf",
                                               dir + "/pages.pdf", sample};
    if (!runProcess(firstRun, dir, errorLog).ok) {
        std::fprintf(stderr, "pratelia-cli failed:\n");
        printErrorLog(errorLog);
        return 1;
    }
    const int pages = pageCount(dir + "/pages.pdf");
    const std::vector<std::string> floorCommand = {PRATELIA_BINARY_DIR "/bench/bench_pdffloor",
                                                   dir + "/floor.pdf", std::to_string(pages)};
    // Every one without a display, whatever the shell running the benchmark has.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    struct Program {
        const std::vector<std::string>& command;
        const char* name;
        Figures figures;
    };
    Program programs[] = {{cliCommand, "pratelia-cli --export-pdf", {}},
                          {programCommand, "pratelia --export-pdf", {}},
                          {dossierCommand, "pratelia-cli --export-dossier", {}},
                          {floorCommand, "floor", {}}};
    // The first, unmeasured, run of each loads libraries and fonts into the
    // page cache; then they alternate, so that a busy machine slows them all.
    for (int run = 0; run <= Runs; ++run) {
        for (Program& program : programs) {
            const Run result = runProcess(program.command, dir, errorLog);
            if (!result.ok) {
                std::fprintf(stderr, "%s failed:\n", program.name);
                printErrorLog(errorLog);
                return 1;
            }
            if (run > 0) {
                program.figures.ms.push_back(result.ms);
                program.figures.cpuMs.push_back(result.cpuMs);
                program.figures.peakMiB.push_back(result.peakMiB);
            }
        }
    }

    // Processor time besides wall time: on a shared machine it moves less.
    std::printf("export of the sample practice (%d pages), whole processes, median of %d:\n", pages,
                Runs);
    for (const Program& program : programs)
        std::printf("  %-30s %6.0f ms (processor %4.0f ms)  peak %5.1f MiB\n", program.name,
                    median(program.figures.ms), median(program.figures.cpuMs),
                    median(program.figures.peakMiB));
    const Figures& floor = programs[3].figures;
    const auto goal = [](const char* what, double ratio, double limit) {
        std::printf("  %-44s %5.2f  goal <= %.1f: %s\n", what, ratio, limit,
                    ratio <= limit ? "met" : "NOT met");
    };
    const auto peak = [](const char* what, const Figures& figures, double limit) {
        const double mib = median(figures.peakMiB);
        std::printf("  %-44s %5.1f  goal <= %.0f MiB: %s\n", what, mib, limit,
                    mib <= limit ? "met" : "NOT met");
    };
    const auto ratio = [](const Figures& a, const Figures& b) {
        return median(a.ms) / median(b.ms);
    };
    goal("pratelia-cli --export-pdf / floor, time", ratio(programs[0].figures, floor), 1.1);
    peak("pratelia-cli --export-pdf, peak", programs[0].figures, 25);
    goal("pratelia --export-pdf / floor, time", ratio(programs[1].figures, floor), 1.5);
    peak("pratelia --export-pdf, peak", programs[1].figures, 30);
    goal("--export-dossier / --export-pdf, time", ratio(programs[2].figures, programs[0].figures),
         1.3);
    return 0;
}
