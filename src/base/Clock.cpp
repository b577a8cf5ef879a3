#include "base/Clock.h"

#include <QElapsedTimer>

namespace mg {
namespace {
std::function<QDateTime()>& nowOverride() {
    static std::function<QDateTime()> f;
    return f;
}
std::function<qint64()>& monotonicOverride() {
    static std::function<qint64()> f;
    return f;
}
} // namespace

QDateTime Clock::now() {
    return nowOverride() ? nowOverride()() : QDateTime::currentDateTime();
}

double Clock::secondsSinceMidnight() {
    return now().time().msecsSinceStartOfDay() / 1000.0;
}

qint64 Clock::monotonicMs() {
    if (monotonicOverride())
        return monotonicOverride()();
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

void Clock::setNow(std::function<QDateTime()> now) {
    nowOverride() = std::move(now);
}
void Clock::setMonotonic(std::function<qint64()> monotonicMs) {
    monotonicOverride() = std::move(monotonicMs);
}

} // namespace mg
