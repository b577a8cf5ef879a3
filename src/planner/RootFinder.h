// The rate at which a loan's discounted cash flows balance: the root of a
// function g of a rate x > -1 whose value and slope the caller gives.
// Brackets the root first: near a guess (the caller's, or Newton's step from
// 0), between it and its Newton step stretched a little, which brackets a
// loan's rate at once; failing that, searching outward from 0 over a fixed
// ladder of rates (to 10000 % a period upward, and towards -100 % downward).
// Then it narrows the bracket by Newton steps, taking the bisection of the
// bracket whenever a step would leave it or does not shrink fast enough. A
// bounded number of evaluations, so it never hangs; an answer only when the
// steps have closed to the last digits of a double or g is 0 there.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace mg::planner {

class RootFinder {
public:
    struct ValueAndSlope {
        double value = 0.0;
        double slope = 0.0;
    };
    using Function = std::function<ValueAndSlope(double)>;

    struct Result {
        std::optional<double> root;
        QString failure; // why there is none
        int evaluations = 0;
    };

    // Evaluations at most: the ladder's and the narrowing's together.
    static constexpr int kMostEvaluations = 400;

    explicit RootFinder(Function function, std::optional<double> guess = std::nullopt);

    Result find() const;

private:
    Function m_function;
    std::optional<double> m_guess;
};

} // namespace mg::planner
