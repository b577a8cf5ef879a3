// Figures that need a fresh process each time; the benchmark runs itself as
// the child:
//   startup/form1        process start to the first painted frame of the main
//                        window (Form_Load without the shared start-up
//                        procedures: no splash, no skin) ...
//   startup/bare_window  ... against a bare QWidget with one QLabel, an
//                        executable of Qt Widgets alone (bare_window.cpp),
//                        on the same platform;
//   memory/calculate     the peak resident memory of the program started and
//                        shown, before and after a 32766-month calculation.
// The parent notes the monotonic clock just before it starts the child; the
// child reports the clock once its window is exposed (Qt paints a widget
// window and flushes it while handling the expose) and exits at once.
#include "BenchWindow.h"

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChild = "--child";

// The child: prints "key value" lines, then ends without tearing anything down.
[[noreturn]] void finish(const std::map<std::string, long long>& report) {
    for (const auto& [key, value] : report)
        std::printf("%s %lld\n", key.c_str(), value);
    std::fflush(stdout);
    std::_Exit(0);
}

[[noreturn]] void startupChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowgate"));
    std::map<std::string, long long> report{{"app_ns", mgbench::monotonicNs()}};
    mg::Form1 form;
    form.Form_Load();
    form.show();
    if (!mgbench::waitExposed(form))
        finish({});
    report["painted_ns"] = mgbench::monotonicNs();
    finish(report);
}

[[noreturn]] void memoryChild(int argc, char** argv) {
    QApplication app(argc, argv);
    mgbench::useUnitedStates();
    mg::Form1& form = mgbench::benchWindow();
    mgbench::enterLoan(form, mgbench::kLongestGridTenure);
    QCoreApplication::processEvents();
    std::map<std::string, long long> report{{"hwm_before_kb", mgbench::procStatusKb("VmHWM")},
                                            {"rss_before_kb", mgbench::procStatusKb("VmRSS")}};
    if (!mgbench::calculate(form, mgbench::kLongestGridTenure) ||
        form.results().itemCount() != mgbench::kLongestGridRows)
        finish({});
    report["hwm_after_kb"] = mgbench::procStatusKb("VmHWM");
    report["rss_after_kb"] = mgbench::procStatusKb("VmRSS");
    finish(report);
}

// This executable, and the bare window's beside it.
std::string thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}
std::string bareWindowProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_bare_window")
        .string();
}

// Runs a program as a child with the arguments given; its report, and the
// monotonic clock just before it started (key "spawn_ns").
std::map<std::string, long long> runChild(const std::string& program,
                                          const std::vector<std::string>& args) {
    static QTemporaryDir config; // the children's remembered inputs
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);

    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::map<std::string, long long> report{{"spawn_ns", mgbench::monotonicNs()}};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    std::istringstream lines(text);
    std::string key;
    long long value = 0;
    while (lines >> key >> value)
        report[key] = value;
    return report;
}

// The platform the children run on, as Qt chooses it.
std::string platformName() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    return qEnvironmentVariableIsEmpty("DISPLAY") ? "default" : "xcb";
}

void startup(benchmark::State& state, bool bare) {
    long long fromApp = 0;
    for (auto _ : state) {
        const auto report =
            bare ? runChild(bareWindowProgram(), {}) : runChild(thisProgram(), {kChild, "startup"});
        if (!report.count("painted_ns")) {
            state.SkipWithError("the child's window was never exposed");
            return;
        }
        state.SetIterationTime(
            static_cast<double>(report.at("painted_ns") - report.at("spawn_ns")) * 1e-9);
        fromApp += report.at("painted_ns") - report.at("app_ns");
    }
    // From the construction of QApplication on, for comparison.
    state.counters["from_qapplication_ms"] = benchmark::Counter(
        static_cast<double>(fromApp) * 1e-6 / static_cast<double>(state.iterations()));
    state.SetLabel(platformName());
}

void memory(benchmark::State& state) {
    std::map<std::string, long long> report;
    for (auto _ : state)
        report = runChild(thisProgram(), {kChild, "memory"});
    if (!report.count("hwm_after_kb")) {
        state.SkipWithError("the calculation in the child failed");
        return;
    }
    for (const char* key : {"hwm_before_kb", "hwm_after_kb", "rss_before_kb", "rss_after_kb"})
        state.counters[key] = static_cast<double>(report.at(key));
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == kChild) {
        const std::string what = argv[2];
        int childArgc = 1; // Qt sees only the program name
        if (what == "startup")
            startupChild(childArgc, argv);
        if (what == "memory")
            memoryChild(childArgc, argv);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    // Each child is one whole start-up; a handful of them is enough.
    benchmark::RegisterBenchmark("startup/form1", startup, false)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/bare_window", startup, true)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memory/calculate", memory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
