#include "planner/RootFinder.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;

// Rates a period, from 0 outward; loans people take have their rate within
// the first few steps.
constexpr std::array<double, 14> kUpward{0.001, 0.005, 0.01, 0.02, 0.05, 0.1,  0.2,
                                         0.5,   1.0,   2.0,  5.0,  10.0, 30.0, 100.0};
constexpr std::array<double, 10> kDownward{-0.001, -0.01, -0.05, -0.1,   -0.3,
                                           -0.6,   -0.9,  -0.99, -0.999, -0.99999};

// A step this small, relative to the rate (or absolute below 1), leaves the
// rate good to far more digits than any disclosure shows: a hundred-
// thousandth of a millionth of a percentage point.
constexpr double kTolerance = 1e-13;

bool opposite(double a, double b) {
    return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0);
}

} // namespace

RootFinder::RootFinder(Function function, std::optional<double> guess)
    : m_function(std::move(function)), m_guess(guess) {}

RootFinder::Result RootFinder::find() const {
    Result result;
    const auto at = [&](double x) {
        ++result.evaluations;
        return m_function(x);
    };
    double lo = 0.0;
    double hi = 0.0;
    double gLo = 0.0;
    bool found = false;
    // A bracket between x0 and x, whichever way round, when g changes sign.
    const auto brackets = [&](double x0, double g0, double x, double g) {
        if (!(g == 0.0 || opposite(g0, g)))
            return false;
        lo = std::min(x0, x);
        hi = std::max(x0, x);
        gLo = x0 < x ? g0 : g;
        if (g == 0.0)
            lo = hi = x;
        return found = true;
    };

    // First near the guess (or where Newton's step from 0 points): Newton's
    // step from it, and that step stretched, usually bracket the root at once.
    ValueAndSlope atZero{};
    double guess = 0.0;
    if (m_guess && std::isfinite(*m_guess) && *m_guess > -1.0) {
        guess = *m_guess;
    } else {
        atZero = at(0.0);
        if (atZero.value == 0.0) {
            result.root = 0.0;
            return result;
        }
        if (std::isfinite(atZero.value) && std::isfinite(atZero.slope) && atZero.slope != 0.0)
            guess = -atZero.value / atZero.slope;
    }
    if (guess != 0.0 && guess > -1.0 && std::isfinite(guess)) {
        const ValueAndSlope g = at(guess);
        if (g.value == 0.0) {
            result.root = guess;
            return result;
        }
        if (std::isfinite(g.value) && std::isfinite(g.slope) && g.slope != 0.0) {
            const double step = -g.value / g.slope;
            for (const double stretch : {1.5, 4.0, 16.0}) {
                const double x = guess + stretch * step;
                if (!(x > -1.0) || !std::isfinite(x))
                    break;
                const double gx = at(x).value;
                if (!std::isfinite(gx) || brackets(guess, g.value, x, gx))
                    break;
            }
        }
    }

    // Else the first change of sign from 0 outward, upward first.
    if (!found && m_guess) {
        atZero = at(0.0);
        if (atZero.value == 0.0) {
            result.root = 0.0;
            return result;
        }
    }
    const auto search = [&](const auto& ladder) {
        double x0 = 0.0;
        double g0 = atZero.value;
        for (const double x : ladder) {
            const double g = at(x).value;
            if (!std::isfinite(g) || brackets(x0, g0, x, g))
                return; // found, or the flows cannot be weighed further out
            x0 = x;
            g0 = g;
        }
    };
    if (!found && std::isfinite(atZero.value)) {
        search(kUpward);
        if (!found)
            search(kDownward);
    }
    if (!found) {
        result.failure = QCoreApplication::translate(
            "mg::planner", "no rate balances the payments with the credit");
        return result;
    }
    if (lo == hi) {
        result.root = lo;
        return result;
    }

    // Narrowing: Newton inside the bracket, bisection whenever a Newton step
    // would leave it or would not shrink the steps fast enough.
    const auto converged = [](double step, double x) {
        return std::fabs(step) <= kTolerance * std::max(1.0, std::fabs(x));
    };
    double x = lo + (hi - lo) / 2.0;
    double step = hi - lo;
    double stepBefore = step;
    while (result.evaluations < kMostEvaluations) {
        const ValueAndSlope g = at(x);
        if (!std::isfinite(g.value))
            break;
        if (g.value == 0.0) {
            result.root = x;
            return result;
        }
        if (opposite(g.value, gLo)) {
            hi = x;
        } else {
            lo = x;
            gLo = g.value;
        }
        const double newton = std::isfinite(g.slope) && g.slope != 0.0 ? x - g.value / g.slope : x;
        stepBefore = step;
        if (newton > lo && newton < hi && std::fabs(newton - x) < std::fabs(stepBefore) / 2.0) {
            step = newton - x;
            x = newton;
        } else {
            step = (hi - lo) / 2.0;
            x = lo + step;
            if (x <= lo || x >= hi) { // the bracket holds two neighbouring doubles
                result.root = lo;
                return result;
            }
        }
        if (converged(step, x)) {
            result.root = x;
            return result;
        }
    }
    result.failure =
        QCoreApplication::translate("mg::planner", "the computation of the rate did not converge");
    return result;
}

} // namespace mg::planner
