// A bare Qt window of the same toolkit as the program, with none of its code:
// shown on the display, given half a second, then closed. What it leaves in
// its home folder is what the desktop around a Qt program leaves there (a
// session bus started on demand, caches), which the package test tells apart
// from what the program itself leaves.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bare-window"));
    QLabel window(QStringLiteral("bare window"));
    window.show();
    QTimer::singleShot(500, &window, &QWidget::close);
    return QApplication::exec();
}
