// The problems marked on a table's rows follow the rows as rows come and go:
// a removed row takes its problems with it, and the rows after it move up or
// down by one. Problem is any type with an int `row`.
#pragma once

#include <QList>

namespace mg::planner_window {

template <typename Problem> void forgetRow(QList<Problem>& problems, int row) {
    problems.removeIf([row](const Problem& p) { return p.row == row; });
    for (Problem& p : problems)
        if (p.row > row)
            --p.row;
}

template <typename Problem> void makeRoomAt(QList<Problem>& problems, int at) {
    for (Problem& p : problems)
        if (p.row >= at)
            ++p.row;
}

} // namespace mg::planner_window
