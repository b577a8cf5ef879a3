#include "engine/ScheduleCollection.h"

#include "base/Failure.h"

namespace mg::engine {

const ScheduleRow& ScheduleCollection::Item(int position) const {
    if (position < 1 || position > Count())
        throw failures::indexOutOfBounds();
    return m_rows[static_cast<std::size_t>(position - 1)];
}

} // namespace mg::engine
