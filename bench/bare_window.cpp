// The limit of the start-up figure: a bare Qt window with one label, built
// with Qt Widgets alone. Like the main window's child (startup_window.cpp), it
// prints the monotonic clock after QApplication is made and once its window is
// exposed (painted and flushed), then exits at once.
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowgate"));
    const long long appNs = mgbench::monotonicNs();
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Marrowgate"), &window);
    label->move(10, 10);
    window.resize(320, 80);
    window.show();
    mgbench::reportFirstFrame(window, appNs);
}
