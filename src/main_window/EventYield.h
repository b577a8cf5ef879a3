// The yield of the long output commands: lets the window handle the events
// that are waiting, then comes back. Handing control to the event loop costs
// far more than building a cell of text, so the events are processed at most
// once per interval; a yield in between counts, and every 32nd reads the clock.
#pragma once

#include "base/Clock.h"

#include <QCoreApplication>

namespace mg::main_window {

class EventYield {
public:
    explicit EventYield(qint64 intervalMs = 15) : m_intervalMs(intervalMs) {}

    void operator()() {
        // Even reading the clock costs about as much as building a cell of
        // text: it is read on every few yields only, a few microseconds apart.
        if (++m_calls < kYieldsPerClockRead)
            return;
        m_calls = 0;
        const qint64 now = Clock::monotonicMs();
        if (now - m_last < m_intervalMs)
            return;
        QCoreApplication::processEvents();
        m_last = Clock::monotonicMs();
    }

private:
    static constexpr int kYieldsPerClockRead = 32;

    qint64 m_intervalMs;
    int m_calls = 0;
    qint64 m_last = 0;
};

} // namespace mg::main_window
