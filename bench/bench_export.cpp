// The spreadsheet export of a 360-month schedule through the automation
// layer, with the window's yields, reported per cell written:
//   export/fake    against the recording stand-in: the cost on our side alone;
//   export/office  against LibreOffice Calc, one new workbook per run. Only
//                  with an office of the runner's own (MARROWGATE_OFFICE_PIPE
//                  and MARROWGATE_OFFICE_PROFILE set, as bench/run.sh does),
//                  never the user's.
#include "BenchWindow.h"
#include "EventYield.h"
#include "RecordingAutomation.h"
#include "SpreadsheetExport.h"

#include <optional>

namespace {

constexpr int kMonths = 360;

// Title cells and the cells of the checked rows: what the export writes.
int cellsWritten(const mg::ListViewData& grid) {
    int checked = 0;
    for (int r = 1; r <= grid.itemCount(); ++r)
        checked += grid.isChecked(r) ? 1 : 0;
    return grid.columnHeaderCount() * (1 + checked);
}

void exportSchedule(benchmark::State& state, bool office) {
    mg::Form1& form = mgbench::benchWindow();
    if (form.results().itemCount() != kMonths + 1 && !mgbench::calculate(form, kMonths)) {
        state.SkipWithError("the Calculate command failed");
        return;
    }
    if (office && (qEnvironmentVariableIsEmpty("MARROWGATE_OFFICE_PIPE") ||
                   qEnvironmentVariableIsEmpty("MARROWGATE_OFFICE_PROFILE"))) {
        state.SkipWithError("no office of the runner's own (bench/run.sh starts one)");
        return;
    }
    std::optional<mg::RecordingAutomation> recorder;
    if (!office)
        recorder.emplace();
    std::function<void()> windowYield = mg::EventYield();
    const std::function<void()> yield = [&] { windowYield(); };
    mgbench::takeMessages();
    for (auto _ : state) {
        mg::exportToSpreadsheet(&form, form.results(), yield);
        if (recorder) {
            state.PauseTiming();
            recorder->clear();
            state.ResumeTiming();
        }
    }
    const QStringList messages = mgbench::takeMessages();
    if (!messages.isEmpty()) {
        state.SkipWithError(messages.first().toStdString().c_str());
        return;
    }
    state.counters["cells"] = cellsWritten(form.results());
}

} // namespace

int main(int argc, char** argv) {
    return mgbench::runWindowBenchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("export/fake", exportSchedule, false)
            ->Unit(benchmark::kMillisecond);
        // Each run adds a workbook to the office and takes seconds: a few suffice.
        benchmark::RegisterBenchmark("export/office", exportSchedule, true)
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
    });
}
