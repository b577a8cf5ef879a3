// The loan planner against the engine: a 32767-month plan (the engine's run
// for the baseline included) beside the engine's CalculateEMI of the same
// loan, and a months solve that tries every month beside the same number of
// bare EMI evaluations, which is all the solve can cost at least. The loan
// model with every term at once over 32767 instalments, its plan and its
// cost, beside the same CalculateEMI; and the APRC of 360 monthly flows
// beside one bare discounting of those flows.
#include "BenchSupport.h"
#include "engine/clsLoanCalculator.h"
#include "planner/EuAprc.h"
#include "planner/LoanCost.h"
#include "planner/LoanPlanner.h"
#include "planner/Solve.h"
#include "planner/TermsPlanner.h"

#include <cmath>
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

// Weekly instalments over 32767 weeks with every term that goes with the
// others: half-yearly compounding, an odd first period, daily interest by
// actual/365, a year of interest only, three rate changes with the term kept,
// a balloon, fees at the start and with an instalment, a financed fee, a
// monthly charge and an extra payment.
mg::planner::LoanOptions everyTerm() {
    mg::planner::LoanOptions o;
    o.frequency = mg::planner::Frequency::Weekly;
    o.compounding = mg::planner::Compounding::SemiAnnual;
    o.firstPayment = mgbench::startDate() + 10.0;
    o.dayCount = mg::planner::DayCountBasis::Actual365;
    o.dailyInterest = true;
    o.rateChanges = {{5.5, 261}, {4.75, 5000}, {5.25, 20000}};
    o.keep = mg::planner::Keep::Term;
    o.interestOnly = 52;
    o.balloon = 10000.0;
    o.fees = {{1500.0, 0}, {250.0, 52}};
    o.financedFee = 2000.0;
    o.charges = {{12.5, 1, mgbench::kLongestTenure, 4}};
    o.extras = {mg::planner::ExtraPayment::at(5000.0, 520)};
    return o;
}

void termsPlanAndCost(benchmark::State& state) {
    const mg::planner::LoanInputs inputs{kPrincipal, mgbench::kLongestTenure, 5.0,
                                         mgbench::startDate()};
    const mg::planner::LoanOptions options = everyTerm();
    mg::planner::TermsPlan plan;
    double apr = 0.0;
    for (auto _ : state) {
        const mg::planner::TermsPlanner planner(inputs, options);
        planner.plan(plan);
        const mg::planner::Cost cost =
            mg::planner::LoanCost(planner.cashFlows(plan), options.frequency).cost(inputs.rate);
        apr = cost.apr.percent.value_or(-1.0);
        benchmark::DoNotOptimize(apr);
    }
    if (plan.rows.size() != static_cast<std::size_t>(mgbench::kLongestTenure) || !(apr > 0.0))
        state.SkipWithError("the loan does not run its term, or has no APR");
    state.counters["rows"] = static_cast<double>(plan.rows.size());
}

// 360 monthly instalments of a 30-year loan with a fee at the start.
mg::planner::CashFlowSchedule flows360() {
    mg::planner::CashFlowSchedule flows;
    const double start = mgbench::startDate();
    flows.add(start, -kPrincipal);
    flows.add(start, 2500.0);
    const double instalment =
        mg::engine::roundToCents(mg::engine::clsLoanDetails::emiFor(kPrincipal, 360, kRatePercent));
    for (int k = 1; k <= 360; ++k)
        flows.add(mg::date::addMonths(start, k), instalment);
    return flows;
}

void aprc360(benchmark::State& state) {
    const mg::planner::CashFlowSchedule flows = flows360();
    for (auto _ : state) {
        const mg::planner::RootFinder::Result aprc =
            mg::planner::EuAprc(flows, mg::planner::EuAprc::Basis::Months).solve();
        benchmark::DoNotOptimize(aprc.root);
    }
}

// The limit: the same flows discounted once at one rate, each by its own power.
void discount360(benchmark::State& state) {
    const mg::planner::CashFlowSchedule flows = flows360();
    const double start = mgbench::startDate();
    for (auto _ : state) {
        double sum = 0.0;
        for (const mg::planner::CashFlow& flow : flows.flows())
            sum += flow.amount * std::pow(1.07, -(flow.date - start) / 365.0);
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
BENCHMARK(termsPlanAndCost)
    ->Name("planner/terms_plan_and_cost/32767")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(aprc360)->Name("planner/aprc/360")->Unit(benchmark::kMicrosecond);
BENCHMARK(discount360)->Name("planner/discount/360")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
