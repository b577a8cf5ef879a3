// CalculateEMI with its whole schedule, against a bare loop that does the same
// arithmetic and the same date steps into a preallocated array: no objects, no
// shared rows, no fault tests, a calendar without range checks. That loop is
// the nearest thing to what the calculation can cost at all.
#include "BenchSupport.h"
#include "engine/clsLoanCalculator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using mgbench::kPrincipal;
using mgbench::kRatePercent;

struct BareRow {
    int number;
    double date, opening, emi, interest, principal, closing;
};

double cents(double value) {
    return std::nearbyint(value * 100.0) / 100.0;
}

// Days since 1 March of year 0 (proleptic Gregorian), shifted to day zero of
// the shared date value by the caller.
constexpr long long daysFromCivil(long long y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}
constexpr long long kDayZero = daysFromCivil(1899, 12, 30);

int daysInMonth(long long y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// The start advanced by k calendar months, day clamped, time of day kept.
double bareAddMonths(const mg::date::Civil& start, long long k) {
    const long long total = static_cast<long long>(start.year) * 12 + (start.month - 1) + k;
    const long long year = total / 12;
    const int month = static_cast<int>(total - year * 12) + 1;
    const int day = std::min(start.day, daysInMonth(year, month));
    const auto serial = static_cast<double>(daysFromCivil(year, month, day) - kDayZero);
    return serial >= 0.0 ? serial + start.timeOfDay : serial - start.timeOfDay;
}

// The engine's steps in the engine's order: the EMI, then each instalment,
// then the totals row (rows must hold months + 1 entries).
void bareSchedule(int months, double startDate, std::vector<BareRow>& rows) {
    const double r = kRatePercent / 100.0 / 12.0;
    const double a = r * kPrincipal;
    const double b = std::pow(r + 1.0, static_cast<double>(months));
    const double emi = a * (b / (b - 1.0));
    const mg::date::Civil start = mg::date::toCivil(startDate);
    double balance = kPrincipal;
    for (int k = 1; k <= months; ++k) {
        BareRow& row = rows[static_cast<std::size_t>(k - 1)];
        row.number = k;
        row.date = bareAddMonths(start, k);
        row.opening = balance;
        row.emi = emi;
        row.interest = r * balance;
        row.principal = emi - row.interest;
        balance = balance - cents(row.principal);
        if (k == months)
            balance = 0.0;
        row.closing = balance;
    }
    double tp = 0.0;
    double ti = 0.0;
    for (int k = 0; k < months; ++k)
        tp = cents(rows[static_cast<std::size_t>(k)].principal) + tp;
    for (int k = 0; k < months; ++k)
        ti = cents(rows[static_cast<std::size_t>(k)].interest) + ti;
    rows[static_cast<std::size_t>(months)] = {0, 0.0, 0.0, 0.0, ti, tp, tp + ti};
}

// True when the bare loop gives the engine's schedule to the last bit, so the
// limit does the very same work.
bool sameAsEngine(int months, const std::vector<BareRow>& bare) {
    mg::engine::clsLoanCalculator calculator;
    mgbench::enterLoan(calculator, months);
    calculator.CalculateEMI();
    const mg::engine::ScheduleCollection& schedule = *calculator.getScheduleData();
    if (schedule.Count() != months + 1)
        return false;
    for (int i = 1; i <= schedule.Count(); ++i) {
        const mg::engine::clsSchedule& row = *schedule.Item(i);
        const BareRow& b = bare[static_cast<std::size_t>(i - 1)];
        const mg::engine::clsSchedule::Stored s = row.stored();
        if (row.Number() != b.number || row.InstallmentDate() != b.date ||
            s.openingBalance != b.opening || s.emiAmount != b.emi ||
            s.interestAmount != b.interest || s.principleAmount != b.principal ||
            s.closingBalance != b.closing)
            return false;
    }
    return true;
}

void calculateEMI(benchmark::State& state) {
    const auto months = static_cast<int>(state.range(0));
    mg::engine::clsLoanCalculator calculator;
    mgbench::enterLoan(calculator, months);
    for (auto _ : state) {
        calculator.CalculateEMI();
        benchmark::DoNotOptimize(calculator.getScheduleData().get());
    }
    state.counters["rows"] = calculator.getScheduleData()->Count();
}

void bareLoop(benchmark::State& state) {
    const auto months = static_cast<int>(state.range(0));
    const double start = mgbench::startDate();
    std::vector<BareRow> rows(static_cast<std::size_t>(months) + 1);
    bareSchedule(months, start, rows);
    if (!sameAsEngine(months, rows)) {
        state.SkipWithError("the bare loop does not compute the engine's schedule");
        return;
    }
    for (auto _ : state) {
        bareSchedule(months, start, rows);
        benchmark::DoNotOptimize(rows.data());
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}

} // namespace

BENCHMARK(calculateEMI)
    ->Name("calculate_emi")
    ->Arg(12)
    ->Arg(360)
    ->Arg(mgbench::kLongestTenure)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(bareLoop)
    ->Name("bare_loop")
    ->Arg(12)
    ->Arg(360)
    ->Arg(mgbench::kLongestTenure)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
