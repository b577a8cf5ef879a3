#include "main_window/ProgramEnd.h"

#include <QCoreApplication>
#include <QPointer>

namespace mg::main_window {
namespace {

QPointer<QObject>& closedWindow() {
    static QPointer<QObject> window;
    return window;
}

} // namespace

void ProgramEnd::begin(QObject& mainWindow) {
    closedWindow() = &mainWindow;
    QCoreApplication::exit(0);
}

bool ProgramEnd::ending() {
    return !closedWindow().isNull();
}

void ProgramEnd::raiseIfEnding() {
    if (ending())
        throw Ending();
}

} // namespace mg::main_window
