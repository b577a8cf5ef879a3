// Figures that need a fresh process each time; the benchmark runs itself as
// the child:
//   startup/form1        process start to the first painted frame of the main
//                        window (Form_Load without the shared start-up
//                        procedures: no splash, no skin; startup_window.cpp)
//                        ...
//   startup/bare_window  ... against a bare QWidget with one QLabel, an
//                        executable of Qt Widgets alone (bare_window.cpp),
//                        on the same platform;
//   memory/calculate     the peak resident memory of the program started and
//                        shown, before and after a 32766-month calculation;
//   close/during_export  from the close of the main window half way through
//                        the export of a 32766-month schedule (into a stand-in
//                        application that takes every call) to the end of the
//                        process, with the program's own teardown ...
//   close/idle           ... against the same window closed with no command
//                        running.
// The parent notes the monotonic clock just before it starts the child; the
// child reports the clock once its window is exposed (Qt paints a widget
// window and flushes it while handling the expose) and exits at once.
#include "BenchWindow.h"
#include "platform/automation/AutomationFactory.h"
#include "platform/automation/AutomationObject.h"

#include <QTemporaryDir>
#include <QTimer>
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

[[noreturn]] void memoryChild(int argc, char** argv) {
    QApplication app(argc, argv);
    mgbench::useUnitedStates();
    mg::main_window::Form1& form = mgbench::benchWindow();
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

// A spreadsheet application that takes every call and counts the cells
// written; at the count given it has the window closed, as its user would:
// the close arrives among the window's events at the export's next yield.
struct CellCount {
    long long cells = 0;
    long long closeAt = -1;
    QWidget* window = nullptr;
};

class CountingSheet : public mg::automation::AutomationObject,
                      public std::enable_shared_from_this<CountingSheet> {
public:
    explicit CountingSheet(CellCount& count) : m_count(count) {}
    QVariant get(const QString&, const QVariantList&) override {
        return toVariant(shared_from_this());
    }
    void set(const QString&, const QVariant&, const QVariantList&) override {
        if (++m_count.cells == m_count.closeAt)
            QTimer::singleShot(0, m_count.window, &QWidget::close);
    }
    QVariant call(const QString&, const QVariantList&) override {
        return toVariant(shared_from_this());
    }

private:
    CellCount& m_count;
};

// Notes when the window's close arrives, and the cells written by then, at
// once, before the program ends.
class CloseClock : public QObject {
public:
    explicit CloseClock(const CellCount& count) : m_count(count) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            std::printf("close_ns %lld\ncells_at_close %lld\n", mgbench::monotonicNs(),
                        m_count.cells);
            std::fflush(stdout);
        }
        return false;
    }

private:
    const CellCount& m_count;
};

// The child of the close figures: the window closed during the export, or
// with nothing running; the process then ends as the program does, its
// window and application torn down.
int closeChild(int argc, char** argv, bool duringExport) {
    QApplication app(argc, argv);
    mgbench::useUnitedStates();
    mgbench::useTemporarySettings();
    mgbench::takeMessages();
    CellCount count;
    mg::automation::AutomationFactory::setCreator(
        [&count](const QString&) { return std::make_shared<CountingSheet>(count); });
    auto form = std::make_unique<mg::main_window::Form1>();
    form->Form_Load();
    form->show();
    if (!mgbench::waitExposed(*form) || !mgbench::calculate(*form, mgbench::kLongestGridTenure))
        return 1;
    count.window = form.get();
    count.closeAt = duringExport ? 6LL * mgbench::kLongestGridRows / 2 : -1;
    CloseClock clock(count);
    form->installEventFilter(&clock);
    if (duringExport)
        QTimer::singleShot(0, form.get(), [&form] { form->PushButton13_Click(); });
    else
        QTimer::singleShot(0, form.get(), &QWidget::close);
    const int code = QApplication::exec();
    std::printf("cells %lld\n", count.cells);
    std::fflush(stdout);
    return code;
}

// This executable, and the start-up children beside it.
std::string thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}
std::string besideThisProgram(const char* name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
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
    report["exited_ns"] = mgbench::monotonicNs();
    report["status"] = status;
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
            runChild(besideThisProgram(bare ? "bench_bare_window" : "bench_startup_window"), {});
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

void closeWindow(benchmark::State& state, bool duringExport) {
    std::map<std::string, long long> report;
    for (auto _ : state) {
        report = runChild(thisProgram(), {kChild, duringExport ? "close_export" : "close_idle"});
        if (!report.count("close_ns") || report.at("status") != 0) {
            state.SkipWithError("the child's window was not closed, or the child failed");
            return;
        }
        state.SetIterationTime(static_cast<double>(report.at("exited_ns") - report.at("close_ns")) *
                               1e-9);
    }
    if (!duringExport)
        return;
    // Closed half way, and no cell written after the close. (A counter that
    // is always 0 would give the table's reader a coefficient of variation
    // that is no number.)
    state.counters["cells"] = static_cast<double>(report["cells"]);
    if (report["cells"] != report["cells_at_close"] ||
        report["cells"] >= 6LL * mgbench::kLongestGridRows)
        state.SkipWithError("the export went on after the close");
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == kChild) {
        const std::string what = argv[2];
        int childArgc = 1; // Qt sees only the program name
        if (what == "memory")
            memoryChild(childArgc, argv);
        if (what == "close_export" || what == "close_idle")
            return closeChild(childArgc, argv, what == "close_export");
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
    for (const bool duringExport : {true, false})
        benchmark::RegisterBenchmark(duringExport ? "close/during_export" : "close/idle",
                                     closeWindow, duringExport)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
