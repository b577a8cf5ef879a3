// The limit of the start-up figure: a bare Qt window with one label, built
// with Qt Widgets alone. Like the main window's child in bench_process, it
// prints the monotonic clock after QApplication is made and once its window is
// exposed (painted and flushed), then exits at once.
#include "BenchClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowgate"));
    const long long appNs = mgbench::monotonicNs();
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Marrowgate"), &window);
    label->move(10, 10);
    window.resize(320, 80);
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (timer.elapsed() > 10000)
            return 1;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QCoreApplication::processEvents();
    std::printf("app_ns %lld\npainted_ns %lld\n", appNs, mgbench::monotonicNs());
    std::fflush(stdout);
    std::_Exit(0);
}
