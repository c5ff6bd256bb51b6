// Exports the sample practice to PDF with the command line, as a whole
// process, several times, and as many times runs bench_pdffloor, the bare Qt
// program that writes as many pages of text and lines to PDF/A. Prints the
// median wall time, processor time and peak memory of each, the ratios, and
// whether the export is within its goals: at most 1.5 times the floor's time
// and 30 MiB. Missing a goal is reported, not failed: this is a measurement.

#include <QFileInfo>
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

} // namespace

int main() {
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const std::string exportPdf = dir + "/esempio.pdf";
    const std::string floorPdf = dir + "/floor.pdf";
    const std::string errorLog = dir + "/stderr.txt";
    const std::vector<std::string> exportCommand = {
        PRATELIA_BINARY_DIR "/pratelia", "--export-pdf", exportPdf,
        PRATELIA_SOURCE_DIR "/examples/esempio.pratelia"};
    const std::vector<std::string> floorCommand = {PRATELIA_BINARY_DIR "/bench/bench_pdffloor",
                                                   floorPdf};
    // Both without a display, whatever the shell running the benchmark has.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    Figures exported;
    Figures floor;
    struct Program {
        const std::vector<std::string>& command;
        Figures& figures;
        const char* name;
    };
    const Program programs[] = {{exportCommand, exported, "export"},
                                {floorCommand, floor, "floor"}};
    // The first, unmeasured, run of each loads libraries and fonts into the
    // page cache; then the two alternate, so that a busy machine slows both.
    for (int run = 0; run <= Runs; ++run) {
        for (const Program& program : programs) {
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

    const double exportMs = median(exported.ms);
    const double floorMs = median(floor.ms);
    const double exportPeak = median(exported.peakMiB);
    const double floorPeak = median(floor.peakMiB);
    const double timeRatio = exportMs / floorMs;
    const auto kilobytes = [](const std::string& path) {
        return QFileInfo(QString::fromStdString(path)).size() / 1024.0;
    };
    // Processor time besides wall time: on a shared machine it moves less.
    std::printf("export of the sample practice (12 pages), whole process, median of %d:\n", Runs);
    std::printf("  export %6.0f ms (processor %4.0f ms)  peak %5.1f MiB  PDF %.1f KB\n", exportMs,
                median(exported.cpuMs), exportPeak, kilobytes(exportPdf));
    std::printf("  floor  %6.0f ms (processor %4.0f ms)  peak %5.1f MiB  PDF %.1f KB\n", floorMs,
                median(floor.cpuMs), floorPeak, kilobytes(floorPdf));
    std::printf("  export / floor: time %.2f, processor %.2f, peak %.2f\n", timeRatio,
                median(exported.cpuMs) / median(floor.cpuMs), exportPeak / floorPeak);
    std::printf("  goal time <= %.1f x floor: %s\n", TimeGoal,
                timeRatio <= TimeGoal ? "met" : "NOT met");
    std::printf("  goal peak <= %.0f MiB: %s\n", PeakGoalMiB,
                exportPeak <= PeakGoalMiB ? "met" : "NOT met");
    return 0;
}
