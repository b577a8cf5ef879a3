// What the benchmarks share: the loan they calculate and a few helpers. Every figure of the
// budget is measured beside its limit in the same process and run, so the
// ratio holds on a noisy machine; bench/run.sh turns the figures into a table.
#pragma once

#include "BenchClock.h"
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "engine/clsLoanCalculator.h"

#include <QDate>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>

namespace mgbench {

// A realistic loan. The start lies early enough that 32767 months later is
// still a valid date (1601 + 2730 years).
inline constexpr double kPrincipal = 250000.0;
inline constexpr double kRatePercent = 6.5;
inline QDate startDay() {
    return {1601, 1, 1};
}
inline double startDate() {
    return mg::date::fromQDate(startDay());
}
inline void enterLoan(mg::engine::clsLoanCalculator& calculator, int months) {
    mg::engine::clsLoanDetails& details = calculator.getLoanDetails();
    details.setPrincipleAmount(kPrincipal);
    details.setTenure(static_cast<qint16>(months));
    details.setInterestRate(kRatePercent);
    details.setStartDate(startDate());
}

// The largest schedules: the engine takes a 16-bit tenure (32767 months);
// the grid takes a 16-bit row count, so the window's largest is one month
// less (32766 instalments and the totals row).
inline constexpr int kLongestTenure = 32767;
inline constexpr int kLongestGridTenure = 32766;
inline constexpr int kLongestGridRows = kLongestGridTenure + 1;

// United States conventions, whatever this machine's locale, so that the cell
// texts (and so the work of making them) are the same on every machine.
inline void useUnitedStates() {
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
}

// A field of /proc/self/status in kB (VmRSS, VmHWM), or -1.
inline long long procStatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = field + ':';
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::atoll(line.c_str() + key.size());
    return -1;
}

} // namespace mgbench
