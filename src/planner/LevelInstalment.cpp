#include "planner/LevelInstalment.h"

#include "base/FloatingPoint.h"

#include <cmath>

namespace mg::planner {

using fp::checked;

double LevelInstalment::of(double balance, double periodicRate, int count, double target,
                           const YearlyStep& step) {
    const double i = periodicRate;
    const double m = count;
    // log(v) and v^m, with the small rates' digits kept.
    const double logV = -checked(std::log1p(i));
    const double vm = checked(std::exp(m * logV));
    const double owedNow = checked(balance - target * vm);
    if (step.growth == 1.0) {
        if (i == 0.0)
            return checked(owedNow / m);
        const double oneLessVm = checked(-std::expm1(m * logV));
        return checked(checked(owedNow * i) / oneLessVm);
    }
    // Sum year by year: each year's instalments are a geometric run of v.
    double sum = 0.0;
    double factor = 1.0;
    int r = 0;
    int inYear = step.perYear - step.firstOfYear;
    while (r < count) {
        const int run = inYear < count - r ? inYear : count - r;
        // v^(r+1) (1 - v^run) / (1 - v), or run v^(r+1) at i = 0.
        const double first = checked(std::exp((r + 1.0) * logV));
        const double part = i == 0.0 ? static_cast<double>(run)
                                     : checked(-std::expm1(run * logV) / -std::expm1(logV));
        sum = checked(sum + checked(factor * first * part));
        factor = checked(factor * step.growth);
        r += run;
        inYear = step.perYear;
    }
    return checked(owedNow / sum);
}

int LevelInstalment::countToRepay(double balance, double periodicRate, double instalment,
                                  int most) {
    if (!(balance > 0.0))
        return 1;
    if (!(instalment > 0.0))
        return 0;
    const double i = periodicRate;
    double exact = 0.0;
    if (i == 0.0) {
        exact = balance / instalment;
    } else {
        // The instalment a level payment over m would be is at most E + 0.005.
        const double e = instalment + 0.005;
        const double share = balance * i / e;
        if (!(share < 1.0))
            return 0; // the interest alone takes the instalment
        exact = -std::log1p(-share) / std::log1p(i);
    }
    if (!std::isfinite(exact) || exact > most)
        return 0;
    const double count = std::ceil(exact - 1e-9);
    return count < 1.0 ? 1 : static_cast<int>(count);
}

} // namespace mg::planner
