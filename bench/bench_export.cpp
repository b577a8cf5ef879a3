// The spreadsheet export through the automation layer, with the window's
// yields, each figure beside its limit from the same run:
//   export/fake           360 months against the recording stand-in: the cost
//                         on our side alone, per cell written;
//   export/office/N       N grid rows (a 360-month and the longest schedule)
//                         into a running office of the runner's own
//                         (MARROWGATE_OFFICE_PIPE and MARROWGATE_OFFICE_PROFILE,
//                         set by bench/run.sh, never the user's), a new
//                         workbook each run ...
//   bulk/N                ... against the same texts into the same office as
//                         one block: a new document, setFormulaArray over the
//                         range, the six columns set to their optimal width;
//   cold/361              no office running: from the click to a filled and
//                         fitted sheet of a 360-month schedule, the program
//                         starting the office (MG_BENCH_SOFFICE, on a profile
//                         and pipe of the benchmark's own) ...
//   office_start          ... against that office's own start on the same
//                         profile: from running it to a new, empty
//                         spreadsheet in its window, as when the user starts
//                         Calc (an office accepts connections seconds before
//                         it opens its first document).
#include "BenchWindow.h"
#include "main_window/EventYield.h"
#include "main_window/export/SpreadsheetExport.h"
#include "support/automation/RecordingAutomation.h"

#ifdef MG_BENCH_OFFICE
#include "OfficeClient.h"
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kMonths = 360;

// Title cells and the cells of the checked rows: what the export writes.
int cellsWritten(const mg::results::ListViewData& grid) {
    int checked = 0;
    for (int r = 1; r <= grid.itemCount(); ++r)
        checked += grid.isChecked(r) ? 1 : 0;
    return grid.columnHeaderCount() * (1 + checked);
}

// The window with a grid of that many months calculated.
mg::main_window::Form1* windowWith(benchmark::State& state, int months) {
    mg::main_window::Form1& form = mgbench::benchWindow();
    if (form.results().itemCount() != months + 1 && !mgbench::calculate(form, months)) {
        state.SkipWithError("the Calculate command failed");
        return nullptr;
    }
    return &form;
}

// Runs the export once per iteration, with the window's yields; false (and
// the benchmark marked failed) when it reported anything.
void exportEachIteration(benchmark::State& state, mg::main_window::Form1& form) {
    std::function<void()> windowYield = mg::main_window::EventYield();
    const std::function<void()> yield = [&] { windowYield(); };
    mgbench::takeMessages();
    for (auto _ : state)
        mg::main_window::exportToSpreadsheet(&form, form.results(), yield);
    const QStringList messages = mgbench::takeMessages();
    if (!messages.isEmpty()) {
        state.SkipWithError(messages.first().toStdString().c_str());
        return;
    }
    state.counters["cells"] = cellsWritten(form.results());
}

void exportToFake(benchmark::State& state) {
    mg::main_window::Form1* form = windowWith(state, kMonths);
    if (!form)
        return;
    mg::test::RecordingAutomation recorder;
    std::function<void()> windowYield = mg::main_window::EventYield();
    const std::function<void()> yield = [&] { windowYield(); };
    mgbench::takeMessages();
    for (auto _ : state) {
        mg::main_window::exportToSpreadsheet(form, form->results(), yield);
        state.PauseTiming();
        recorder.clear();
        state.ResumeTiming();
    }
    if (!mgbench::takeMessages().isEmpty()) {
        state.SkipWithError("the export reported a failure");
        return;
    }
    state.counters["cells"] = cellsWritten(form->results());
}

#ifdef MG_BENCH_OFFICE

// The runner's office, reached over a connection of the benchmark's own.
mgbench::OfficeClient* runnersOffice(benchmark::State& state) {
    // Kept to the end of the process; bench/run.sh ends its office.
    static mgbench::OfficeClient* client = nullptr;
    if (!client && !qEnvironmentVariableIsEmpty("MARROWGATE_OFFICE_PIPE") &&
        !qEnvironmentVariableIsEmpty("MARROWGATE_OFFICE_PROFILE"))
        client =
            mgbench::OfficeClient::connect(qEnvironmentVariable("MARROWGATE_OFFICE_PIPE"), 120000)
                .release();
    if (!client)
        state.SkipWithError("no office of the runner's own (bench/run.sh starts one)");
    return client;
}

void exportIntoOffice(benchmark::State& state, int months) {
    mg::main_window::Form1* form = windowWith(state, months);
    mgbench::OfficeClient* office = form ? runnersOffice(state) : nullptr;
    if (!office)
        return;
    office->closeAll(); // the previous runs' workbooks
    exportEachIteration(state, *form);
}

// The texts the export writes, as one block of rows.
std::vector<QStringList> gridTexts(const mg::results::ListViewData& grid) {
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(grid.itemCount()) + 1);
    QStringList titles;
    for (int c = 1; c <= grid.columnHeaderCount(); ++c)
        titles << grid.columnHeaderText(c);
    rows.push_back(titles);
    for (int r = 1; r <= grid.itemCount(); ++r) {
        QStringList row{grid.itemText(r)};
        for (int c = 2; c <= grid.columnHeaderCount(); ++c)
            row << grid.subItemText(r, c - 1).remove(u'=');
        rows.push_back(row);
    }
    return rows;
}

void bulkIntoOffice(benchmark::State& state, int months) {
    mg::main_window::Form1* form = windowWith(state, months);
    mgbench::OfficeClient* office = form ? runnersOffice(state) : nullptr;
    if (!office)
        return;
    const std::vector<QStringList> rows = gridTexts(form->results());
    office->closeAll();
    for (auto _ : state) {
        if (!office->writeBlock(rows)) {
            state.SkipWithError(office->error().toStdString().c_str());
            return;
        }
    }
    state.counters["cells"] = cellsWritten(form->results());
}

// An office program, profile and pipe of the benchmark's own, for the
// figures that start an office.
struct ColdOffice {
    QString program = qEnvironmentVariable("MG_BENCH_SOFFICE");
    QTemporaryDir folder;
    QString pipe =
        QStringLiteral("marrowgate-bench-cold-%1").arg(QCoreApplication::applicationPid());
    QString profile() const { return folder.filePath(QStringLiteral("profile")); }
    QString log() const { return folder.filePath(QStringLiteral("office.log")); }
    QString started() const { return folder.filePath(QStringLiteral("started")); }
    bool ready = false;

    // What the program runs in its place: the office, noting the process
    // group it runs in and sending its output to the log.
    QString wrapper() const { return folder.filePath(QStringLiteral("office")); }

    bool prepare() {
        if (ready)
            return true;
        if (program.isEmpty() || !folder.isValid())
            return false;
        QFile script(wrapper());
        if (!script.open(QIODevice::WriteOnly))
            return false;
        const QString headless =
            qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("--headless ") : QString();
        script.write(
            QStringLiteral("#!/bin/sh\ncut -d' ' -f5 /proc/$$/stat > '%1'\nexec '%2' %3--norestore "
                           "\"$@\" >> '%4' 2>&1\n")
                .arg(started(), program, headless, log())
                .toLocal8Bit());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A first start on a new profile sets the profile up, and its first
        // document window more: neither is measured.
        const long long group = mgbench::startOffice(program, pipe, profile(), log());
        auto client = mgbench::OfficeClient::connect(pipe, 120000);
        if (client) {
            client->writeBlock({{QStringLiteral("1"), QStringLiteral("2")}});
            client->terminate();
        }
        client.reset();
        mgbench::endOffice(group, pipe);
        ready = group > 0;
        return ready;
    }

    // Ends the office the program started.
    void endStarted() {
        QFile file(started());
        const long long group =
            file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
        file.close();
        QFile::remove(started());
        if (auto client = mgbench::OfficeClient::connect(pipe, 1000))
            client->terminate();
        mgbench::endOffice(group, pipe);
    }
};

ColdOffice& coldOffice() {
    static ColdOffice office;
    return office;
}

// The program's automation pointed at another office for as long as it lives.
class Pointed {
public:
    Pointed(const QString& program, const QString& pipe, const QString& profile) {
        for (const char* name : kNames)
            m_saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                              : std::nullopt);
        qputenv(kNames[0], program.toLocal8Bit());
        qputenv(kNames[1], pipe.toLocal8Bit());
        qputenv(kNames[2], profile.toLocal8Bit());
    }
    ~Pointed() {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (m_saved[i])
                qputenv(kNames[i], *m_saved[i]);
            else
                qunsetenv(kNames[i]);
        }
    }
    Pointed(const Pointed&) = delete;
    Pointed& operator=(const Pointed&) = delete;

private:
    static constexpr const char* kNames[] = {"MARROWGATE_OFFICE", "MARROWGATE_OFFICE_PIPE",
                                             "MARROWGATE_OFFICE_PROFILE"};
    std::vector<std::optional<QByteArray>> m_saved;
};

void coldExport(benchmark::State& state) {
    mg::main_window::Form1* form = windowWith(state, kMonths);
    ColdOffice& office = coldOffice();
    if (!form)
        return;
    if (!office.prepare()) {
        state.SkipWithError("no office program to start (MG_BENCH_SOFFICE)");
        return;
    }
    {
        const Pointed pointed(office.wrapper(), office.pipe, office.profile());
        exportEachIteration(state, *form);
    }
    office.endStarted();
}

void officeStart(benchmark::State& state) {
    ColdOffice& office = coldOffice();
    if (!office.prepare()) {
        state.SkipWithError("no office program to start (MG_BENCH_SOFFICE)");
        return;
    }
    long long group = 0;
    std::unique_ptr<mgbench::OfficeClient> client;
    bool opened = false;
    for (auto _ : state) {
        group = mgbench::startOffice(office.program, office.pipe, office.profile(), office.log());
        client = mgbench::OfficeClient::connect(office.pipe, 120000);
        opened = client && client->openSpreadsheet();
    }
    if (client)
        client->terminate();
    if (!opened)
        state.SkipWithError("the office did not open a spreadsheet");
    client.reset();
    mgbench::endOffice(group, office.pipe);
}

#endif // MG_BENCH_OFFICE

} // namespace

int main(int argc, char** argv) {
    return mgbench::runWindowBenchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("export/fake", exportToFake)->Unit(benchmark::kMillisecond);
#ifdef MG_BENCH_OFFICE
        // Each run adds a workbook to the office or starts one: a few suffice.
        for (const int months : {kMonths, mgbench::kLongestGridTenure}) {
            const std::string rows = std::to_string(months + 1);
            benchmark::RegisterBenchmark(("export/office/" + rows).c_str(), exportIntoOffice,
                                         months)
                ->Iterations(1)
                ->Repetitions(3)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("bulk/" + rows).c_str(), bulkIntoOffice, months)
                ->Iterations(1)
                ->Repetitions(3)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("cold/361", coldExport)
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("office_start", officeStart)
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
#endif
    });
}
