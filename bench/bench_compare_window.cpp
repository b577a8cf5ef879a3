// The comparison window while a loan is edited: four loans of the same
// length, each with two rate changes and one of them with a fee, one loan's
// rate changed (as the planner hands an edit over with updateScenario), the
// recalculation on the window's zero-timer (the four loans made by the loan
// model with their cost, the table and the chart) and the window painted
// again, at 360 and 32767 instalments. Beside it, in the same run: the
// comparison alone (the same four loans made and compared) and an empty
// repaint of the same window with nothing changed.
#include "BenchWindow.h"
#include "planner_window/CompareWindow.h"
#include "results/Comparison.h"

#include <QApplication>
#include <QWindow>
#include <map>

namespace {

using namespace Qt::StringLiterals;
using mgbench::kPrincipal;
using mgbench::kRatePercent;

// Monthly at the rate, two points higher, lower with a fee, and biweekly;
// each with its rate raised twice.
std::vector<mg::planner::LoanDocument> fourLoans(int instalments, double rate) {
    std::vector<mg::planner::LoanDocument> loans;
    for (int i = 0; i < 4; ++i) {
        mg::planner::LoanDocument d;
        d.inputs = {kPrincipal, instalments,
                    rate + (i == 1   ? 2.0
                            : i == 2 ? -0.5
                                     : 0.0),
                    mgbench::startDate()};
        // The term kept, so that every loan runs its whole length.
        d.options.rateChanges = {{d.inputs.rate + 1.0, 61}, {d.inputs.rate + 1.5, 121}};
        d.options.keep = mg::planner::Keep::Term;
        if (i == 2)
            d.options.fees = {{2500.0, 0}};
        if (i == 3)
            d.options.frequency = mg::planner::Frequency::Biweekly;
        d.name = u"Loan %1"_s.arg(i + 1);
        loans.push_back(d);
    }
    return loans;
}

mg::planner_window::CompareWindow& compareWindow(int instalments) {
    static std::map<int, mg::planner_window::CompareWindow*> windows;
    auto& window = windows[instalments];
    if (!window) {
        mgbench::takeMessages();
        window = new mg::planner_window::CompareWindow;
        window->setScenarios(fourLoans(instalments, kRatePercent));
        window->resize(1200, 720);
        window->show();
        mgbench::waitExposed(*window);
        QCoreApplication::processEvents();
    }
    return *window;
}

bool allMade(const mg::results::Comparison* comparison, int instalments) {
    if (!comparison || comparison->size() != 4)
        return false;
    for (const mg::results::ComparedLoan& loan : comparison->loans())
        if (!loan.loan || loan.loan->plan.rows.size() != static_cast<std::size_t>(instalments))
            return false;
    return true;
}

void edit(benchmark::State& state) {
    const auto instalments = static_cast<int>(state.range(0));
    mg::planner_window::CompareWindow& window = compareWindow(instalments);
    mg::planner::LoanDocument first = window.scenarios().front();
    bool raised = false;
    for (auto _ : state) {
        // The first loan's rate up a quarter point and back in turn.
        raised = !raised;
        first.inputs.rate = kRatePercent + (raised ? 0.25 : 0.0);
        window.updateScenario(0, first);
        QCoreApplication::processEvents(); // the zero-timer: one recalculation
        window.repaint();
    }
    if (!allMade(window.comparison(), instalments) || !mgbench::takeMessages().isEmpty())
        state.SkipWithError("the window did not recalculate the four loans");
    else if (!window.windowHandle() || !window.windowHandle()->isExposed())
        state.SkipWithError("the window was not shown, so it did not paint");
}

void comparisonAlone(benchmark::State& state) {
    const auto instalments = static_cast<int>(state.range(0));
    bool raised = false;
    for (auto _ : state) {
        raised = !raised;
        const mg::results::Comparison comparison(
            fourLoans(instalments, kRatePercent + (raised ? 0.25 : 0.0)));
        benchmark::DoNotOptimize(comparison.loans().data());
        if (!allMade(&comparison, instalments))
            state.SkipWithError("the four loans were not made");
    }
}

void emptyRepaint(benchmark::State& state) {
    mg::planner_window::CompareWindow& window = compareWindow(static_cast<int>(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.repaint();
}

void registerAll() {
    // Run names "compare_window/edit/360" and so on: the length is the argument.
    for (const int instalments : {360, mgbench::kLongestTenure}) {
        benchmark::RegisterBenchmark("compare_window/edit", edit)
            ->Arg(instalments)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("compare_window/comparison", comparisonAlone)
            ->Arg(instalments)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("compare_window/repaint", emptyRepaint)
            ->Arg(instalments)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    return mgbench::runWindowBenchmarks(argc, argv, registerAll);
}
