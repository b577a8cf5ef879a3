// The loan planner against the engine: a 32767-month plan (the engine's run
// for the baseline included) beside the engine's CalculateEMI of the same
// loan, and a months solve that tries every month beside the same number of
// bare EMI evaluations, which is all the solve can cost at least.
#include "BenchSupport.h"
#include "engine/clsLoanCalculator.h"
#include "planner/LoanPlanner.h"
#include "planner/Solve.h"

#include <optional>

namespace {

using mgbench::kPrincipal;
using mgbench::kRatePercent;

mg::planner::LoanTerms longestLoan() {
    return {kPrincipal, mgbench::kLongestTenure, kRatePercent, mgbench::startDate()};
}

void calculateEMI(benchmark::State& state) {
    mg::engine::clsLoanCalculator calculator;
    mgbench::enterLoan(calculator, mgbench::kLongestTenure);
    for (auto _ : state) {
        calculator.CalculateEMI();
        benchmark::DoNotOptimize(calculator.getScheduleData().get());
    }
}

// A plan from the loan's inputs: the planner (the engine's run for the
// baseline) and the plan. Each result is kept until the next replaces it, as
// a window keeps what it shows and as the calculator keeps its schedule.
struct Planned {
    std::optional<mg::planner::LoanPlanner> planner;
    mg::planner::Plan plan;
};
void replan(Planned& shown, const mg::planner::ExtraPayments& extras, mg::planner::Keep keep) {
    mg::planner::LoanPlanner planner(longestLoan());
    planner.plan(extras, keep, shown.plan);
    shown.planner.emplace(std::move(planner));
}

// No extras: the plan is the engine's schedule, one more pass.
void planNoExtras(benchmark::State& state) {
    Planned shown;
    for (auto _ : state) {
        replan(shown, {}, mg::planner::Keep::Emi);
        benchmark::DoNotOptimize(shown.plan.rows.data());
    }
}

// The heaviest plan of that length: an extra at every instalment and the
// term kept, so the EMI is recomputed 32766 times.
void planKeepTermEveryMonth(benchmark::State& state) {
    const mg::planner::ExtraPayments extras{
        mg::planner::ExtraPayment::from(1.0, 1, mgbench::kLongestTenure - 1)};
    Planned shown;
    for (auto _ : state) {
        replan(shown, extras, mg::planner::Keep::Term);
        benchmark::DoNotOptimize(shown.plan.rows.data());
    }
    const std::size_t rows = shown.plan.rows.size();
    if (rows != static_cast<std::size_t>(mgbench::kLongestTenure))
        state.SkipWithError("the plan does not run the whole term");
    state.counters["rows"] = static_cast<double>(rows);
}

// An instalment below the first month's interest: no month qualifies, so
// the solve tries all 32767.
void solveMonthsEveryMonth(benchmark::State& state) {
    const double instalment = 1000.0; // the interest alone is 1354.17
    for (auto _ : state) {
        const mg::planner::Solution s =
            mg::planner::solveMonths(kPrincipal, kRatePercent, instalment);
        benchmark::DoNotOptimize(s.value);
    }
}

void bareEmiEveryMonth(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0.0;
        for (int n = 1; n <= mgbench::kLongestTenure; ++n)
            sum += mg::engine::clsLoanDetails::emiFor(kPrincipal, static_cast<qint16>(n),
                                                      kRatePercent);
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(calculateEMI)->Name("planner/calculate_emi/32767")->Unit(benchmark::kMicrosecond);
BENCHMARK(planNoExtras)->Name("planner/plan_no_extras/32767")->Unit(benchmark::kMicrosecond);
BENCHMARK(planKeepTermEveryMonth)
    ->Name("planner/plan_keep_term_every_month/32767")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(solveMonthsEveryMonth)->Name("planner/solve_months/32767")->Unit(benchmark::kMicrosecond);
BENCHMARK(bareEmiEveryMonth)->Name("planner/emi_for/32767")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
