// The window's long paths, offscreen, each beside its limit:
//   calculate_command/N  the Calculate command end to end (input tests,
//                        engine, labels, grid filled, layout and paint) ...
//   bulk_insert/N        ... against filling the same grid with the same
//                        strings, made beforehand, in one insertion;
//   copy_layout, save_layout with the yields of the program (EventYield, as
//                        the window holds it) against the same layout
//                        without yields, on a grid of 32767 rows.
#include "BenchWindow.h"
#include "main_window/EventYield.h"
#include "results/ListText.h"
#include "results/ScheduleRows.h"

#include <vector>

namespace {

using mgbench::benchWindow;

void calculateCommand(benchmark::State& state) {
    const auto months = static_cast<int>(state.range(0));
    mg::main_window::Form1& form = benchWindow();
    mgbench::enterLoan(form, months);
    mgbench::takeMessages();
    for (auto _ : state) {
        form.PushButton1_Click();
        QCoreApplication::processEvents();
    }
    const QStringList messages = mgbench::takeMessages();
    if (!messages.isEmpty())
        state.SkipWithError(messages.first().toStdString().c_str());
    else if (form.results().itemCount() != months + 1)
        state.SkipWithError("the grid does not hold the schedule");
}

// The texts of the grid's rows for a loan of that many months, as the command
// shows them.
std::vector<QStringList> scheduleTexts(int months) {
    mg::engine::clsLoanCalculator calculator;
    mgbench::enterLoan(calculator, months);
    calculator.CalculateEMI();
    mg::results::ListRows rows = mg::results::scheduleRows();
    mg::results::appendScheduleRows(*calculator.getScheduleData(), rows);
    std::vector<QStringList> texts;
    texts.reserve(static_cast<std::size_t>(rows.count()));
    for (int r = 0; r < rows.count(); ++r)
        texts.push_back(rows.texts(r));
    return texts;
}

// Rows of text cells that own their strings, as freshly made ones do, so the
// grid frees them when it is next cleared, as it frees the command's.
mg::results::ListRows ownCopy(const std::vector<QStringList>& texts) {
    mg::results::ListRows rows = mg::results::scheduleRows();
    rows.reserve(static_cast<int>(texts.size()));
    const auto own = [](const QString& text) { return QString(text.constData(), text.size()); };
    for (const QStringList& t : texts)
        rows.addRow({own(t[0]), own(t[1]), own(t[2]), own(t[3]), own(t[4]), own(t[5])});
    return rows;
}

void bulkInsert(benchmark::State& state) {
    const auto months = static_cast<int>(state.range(0));
    mg::main_window::Form1& form = benchWindow();
    mg::results::ListViewData& grid = form.results();
    const std::vector<QStringList> prepared = scheduleTexts(months);
    for (auto _ : state) {
        state.PauseTiming();
        mg::results::ListRows rows = ownCopy(prepared);
        state.ResumeTiming();
        grid.clear();
        grid.appendRows(std::move(rows));
        QCoreApplication::processEvents();
    }
    if (grid.itemCount() != months + 1)
        state.SkipWithError("the grid does not hold the schedule");
}

void layout(benchmark::State& state, mg::results::ListTextLayout kind, bool withYields) {
    mg::main_window::Form1& form = benchWindow();
    // Always the grid as the command fills it (the bulk insert leaves one of
    // ready-made texts, which reads faster).
    if (!mgbench::calculate(form, mgbench::kLongestGridTenure)) {
        state.SkipWithError("the Calculate command failed");
        return;
    }
    // The window keeps one EventYield and hands a lambda calling it to the
    // layout: the same two calls per yield here.
    std::function<void()> windowYield = mg::main_window::EventYield();
    const mg::results::Yield yield =
        withYields ? mg::results::Yield([&] { windowYield(); }) : mg::results::Yield();
    qsizetype length = 0;
    for (auto _ : state) {
        const std::optional<QString> text = mg::results::listText(form.results(), kind, yield);
        length = text ? text->size() : 0;
        benchmark::DoNotOptimize(length);
    }
    state.counters["chars"] = static_cast<double>(length);
}

void registerAll() {
    for (const int months : {360, mgbench::kLongestGridTenure}) {
        benchmark::RegisterBenchmark("calculate_command", calculateCommand)
            ->Arg(months)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("bulk_insert", bulkInsert)
            ->Arg(months)
            ->Unit(benchmark::kMillisecond);
    }
    using mg::results::ListTextLayout;
    const struct {
        const char* name;
        ListTextLayout kind;
        bool yields;
    } layouts[] = {{"copy_layout/yields", ListTextLayout::Clipboard, true},
                   {"copy_layout/no_yields", ListTextLayout::Clipboard, false},
                   {"save_layout/yields", ListTextLayout::File, true},
                   {"save_layout/no_yields", ListTextLayout::File, false}};
    for (const auto& l : layouts)
        benchmark::RegisterBenchmark(l.name, layout, l.kind, l.yields)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    return mgbench::runWindowBenchmarks(argc, argv, registerAll);
}
