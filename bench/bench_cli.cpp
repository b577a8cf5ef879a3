// marrowgate-schedule as a script runs it, wall time from the spawn to the
// end of the process:
//   cli/flows/1000  --flows on a quote of 1,000 lines (a drawdown and 999
//                   monthly payments): reading, the APR and the APRC, output
//   cli/version     ... against the same program started to print its
//                   version, which is all a run costs at least.
#include "BenchClock.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The program, its output sent to /dev/null; its exit status, or -1.
int run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = MG_SCHEDULE_EXECUTABLE;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A quote of 1,000 lines: 250000 drawn, then 999 monthly payments of a level
// instalment at 6 %.
QString writeQuote(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("quote.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const QDate start(2000, 1, 15);
    const double i = 0.005;
    const double instalment =
        std::round(250000.0 * i / (1.0 - std::pow(1.0 + i, -999)) * 100) / 100;
    file.write(QStringLiteral("%1,-250000\n").arg(start.toString(Qt::ISODate)).toUtf8());
    for (int k = 1; k <= 999; ++k)
        file.write(QStringLiteral("%1,%2\n")
                       .arg(start.addMonths(k).toString(Qt::ISODate))
                       .arg(instalment, 0, 'f', 2)
                       .toUtf8());
    return path;
}

void timed(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        const long long before = mgbench::monotonicNs();
        const int status = run(arguments);
        state.SetIterationTime(static_cast<double>(mgbench::monotonicNs() - before) * 1e-9);
        if (status != 0) {
            state.SkipWithError("marrowgate-schedule failed");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QTemporaryDir dir;
    const std::string quote = writeQuote(dir).toStdString();
    benchmark::RegisterBenchmark("cli/flows/1000", timed,
                                 std::vector<std::string>{"--format", "json", "--flows", quote})
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("cli/version", timed, std::vector<std::string>{"--version"})
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
