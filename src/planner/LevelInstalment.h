// The level instalment that repays a balance over a number of instalments at
// a periodic rate i, leaving a target (a balloon) owed after the last:
//   E = (B - T v^m) i / (1 - v^m),  v = 1 / (1 + i);  (B - T) / m at i = 0.
// With a yearly step g (instalments grow by the factor g each year of P
// instalments) E is the instalment of the current year:
//   E = (B - T v^m) / sum over r of g^(year of r) v^(r+1).
// Used where the engine's EMI does not apply: other frequencies or
// compoundings, a balloon, a step, a balance left after odd days.
#pragma once

namespace mg::planner {

struct YearlyStep {
    double growth = 1.0; // the factor from one year to the next
    int perYear = 12;    // instalments a year
    int firstOfYear = 0; // the first instalment's place in its year, 0-based
};

class LevelInstalment {
public:
    // Raises the floating-point failure when a figure is not finite; count
    // must be 1 or more.
    static double of(double balance, double periodicRate, int count, double target = 0.0,
                     const YearlyStep& step = YearlyStep());

    // The fewest instalments of `instalment` that repay `balance` at the
    // periodic rate, allowing half a cent for the rounding of a level
    // instalment; none when the instalment does not cover the interest, or
    // more than `most` would be needed.
    static int countToRepay(double balance, double periodicRate, double instalment, int most);
};

} // namespace mg::planner
