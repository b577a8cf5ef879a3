// The time of day and a monotonic clock, with a seam so tests can set them.
#pragma once

#include <QDateTime>
#include <functional>

namespace mg {

class Clock {
public:
    // The local date and time (QDateTime::currentDateTime unless a test set one).
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Seconds since midnight, fractions included.
    static double secondsSinceMidnight();
    // Milliseconds of a clock that never goes back.
    static qint64 monotonicMs();

    static void setNow(std::function<QDateTime()> now);            // empty restores
    static void setMonotonic(std::function<qint64()> monotonicMs); // empty restores
};

} // namespace mg
