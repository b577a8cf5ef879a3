// A plan's rows compared with another's, every cell to the last bit: for the
// planner's tests and for the planner window's, whose shown plan must be the
// planner's own.
#pragma once

#include "planner/LoanPlanner.h"
#include "support/EngineTestSupport.h"

#include <QTest>
#include <vector>

namespace mgtest {

// Fails the test at the first cell that differs; the caller checks
// QTest::currentTestFailed() before going on.
inline void compareRows(const std::vector<mg::planner::PlanRow>& actual,
                        const std::vector<mg::planner::PlanRow>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const mg::planner::PlanRow& a = actual[i];
        const mg::planner::PlanRow& e = expected[i];
        QCOMPARE(a.number, e.number);
        MG_COMPARE_EXACT(a.date, e.date);
        MG_COMPARE_EXACT(a.opening, e.opening);
        MG_COMPARE_EXACT(a.principal, e.principal);
        MG_COMPARE_EXACT(a.interest, e.interest);
        MG_COMPARE_EXACT(a.extra, e.extra);
        MG_COMPARE_EXACT(a.closing, e.closing);
    }
}

} // namespace mgtest
