// A window's first frame, for the benchmarks and their start-up children:
// waited for, and reported on the clock the parent shares. Qt Widgets alone,
// so that the bare window's child can use it too.
#pragma once

#include "BenchClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace mgbench {

// Processes events until the window has been exposed, and so painted.
inline bool waitExposed(QWidget& window, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QCoreApplication::processEvents();
    return true;
}

// A start-up child's end: once the shown window is exposed, prints the clock
// noted after QApplication was made and the clock now, then exits at once
// without tearing anything down; exits with 1 if it never is.
[[noreturn]] inline void reportFirstFrame(QWidget& window, long long appNs) {
    if (!waitExposed(window))
        std::_Exit(1);
    std::printf("app_ns %lld\npainted_ns %lld\n", appNs, monotonicNs());
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace mgbench
