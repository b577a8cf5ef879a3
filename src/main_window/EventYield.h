// The yield of the long output commands: lets the window handle the events
// that are waiting, then comes back. Handing control to the event loop costs
// far more than building a cell of text, so the events are processed at most
// once per interval; a yield in between only reads the clock.
#pragma once

#include "Clock.h"

#include <QCoreApplication>

namespace mg {

class EventYield {
public:
    explicit EventYield(qint64 intervalMs = 15) : m_intervalMs(intervalMs) {}

    void operator()() {
        const qint64 now = Clock::monotonicMs();
        if (now - m_last < m_intervalMs)
            return;
        QCoreApplication::processEvents();
        m_last = Clock::monotonicMs();
    }

private:
    qint64 m_intervalMs;
    qint64 m_last = 0;
};

} // namespace mg
