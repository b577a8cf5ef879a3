// The ordered, 1-based collection of schedule rows: the instalments in order,
// then one totals row. Rows are shared by reference with whoever reads them;
// the loan details build a new collection on every calculation and never
// touch one they handed out.
#pragma once

#include "engine/clsSchedule.h"

#include <memory>
#include <vector>

namespace mg::engine {

using ScheduleRow = std::shared_ptr<clsSchedule>;

class ScheduleCollection {
public:
    void add(ScheduleRow row) { m_rows.push_back(std::move(row)); }
    int Count() const { return static_cast<int>(m_rows.size()); }
    // 1-based; raises the index-out-of-bounds failure outside 1..Count().
    const ScheduleRow& Item(int position) const;

    void reserve(std::size_t rows) { m_rows.reserve(rows); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    std::vector<ScheduleRow> m_rows;
};

using ScheduleCollectionRef = std::shared_ptr<ScheduleCollection>;

} // namespace mg::engine
