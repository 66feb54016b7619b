// Start-up: the whole program, from starting its process to its start page
// loaded in the preview view (the program's own start-page check ends it
// there), against a bare QMainWindow with one QWebEngineView of the same size
// loading the same page (barewindow). The two are started in turn, so both
// meet the same machine load; each pair alternates which one goes first.
//
// Counters: the medians of the wall time and of the peak resident memory of
// the process (its own pages; the browser's helper processes are not
// counted), for the program and for the bare window, and their ratios. The
// windows use the platform of this run: Xvfb when DISPLAY is set (run the
// benchmark under xvfb-run), else Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run {
    double seconds;
    double peakMiB;
};

// Starts the program with stdout and stderr going nowhere and waits for it.
Run runToEnd(const std::string &program, const std::string &workDir)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string previous = QDir::currentPath().toStdString();
    if (chdir(workDir.c_str()) != 0)
        throw std::runtime_error("cannot enter " + workDir);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (chdir(previous.c_str()) != 0 || spawned != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not load its start page");
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartUpAgainstBareWindow(benchmark::State &state)
{
    // The program reads the preset database from its working directory.
    QTemporaryDir work;
    QFile::copy(QStringLiteral(BIN_DIR "/search.db"), work.filePath(QStringLiteral("search.db")));
    const std::string dir = work.path().toStdString();
    // STARTUP_BENCH_PROGRAM measures another build of the program instead.
    const char *other = getenv("STARTUP_BENCH_PROGRAM");
    const std::string program = other ? other : BIN_DIR "/SearchBox", bare = BIN_DIR "/barewindow";
    setenv("SEARCHBOX_CHECK_START_PAGE", "1", 1);
    if (!getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);

    runToEnd(program, dir);   // a first start fills the disk cache for both
    std::vector<double> programTime, bareTime, programMemory, bareMemory;
    bool programFirst = true;
    for (auto _ : state) {
        Run p {}, b {};
        if (programFirst) {
            p = runToEnd(program, dir);
            b = runToEnd(bare, dir);
        } else {
            b = runToEnd(bare, dir);
            p = runToEnd(program, dir);
        }
        programFirst = !programFirst;
        state.SetIterationTime(p.seconds);
        programTime.push_back(p.seconds);
        bareTime.push_back(b.seconds);
        programMemory.push_back(p.peakMiB);
        bareMemory.push_back(b.peakMiB);
    }
    state.counters["program_s"] = median(programTime);
    state.counters["bare_s"] = median(bareTime);
    state.counters["time_ratio"] = median(programTime) / median(bareTime);
    state.counters["program_MiB"] = median(programMemory);
    state.counters["bare_MiB"] = median(bareMemory);
    state.counters["memory_ratio"] = median(programMemory) / median(bareMemory);
    state.SetLabel(getenv("DISPLAY") ? "Xvfb" : "offscreen");
}
BENCHMARK(BM_StartUpAgainstBareWindow)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
