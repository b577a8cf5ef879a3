// The four inputs of one loan as values, the way the engine takes them.
#pragma once

#include <QtGlobal>

namespace mg::planner {

struct LoanTerms {
    double principal = 0.0;
    qint16 months = 0;
    double rate = 0.0;      // annual, in percent
    double startDate = 0.0; // date value; instalment k falls k months after it
};

} // namespace mg::planner
