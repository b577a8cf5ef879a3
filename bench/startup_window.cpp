// The start-up figure's child: the program's main window after Form_Load
// without the shared start-up procedures (no splash, no skin), started as the
// program starts it (its font configuration and image plug-ins loaded beside
// the rest); an executable of the program's own libraries beside the bare
// window's (bare_window.cpp), so that neither carries the benchmark library.
// It prints the monotonic clock after QApplication is made and once its window
// is exposed (painted and flushed), then exits at once.
#include "FirstFrame.h"
#include "main_window/Form1.h"
#include "platform/StartupWarmUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    mg::platform::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowgate"));
    const long long appNs = mgbench::monotonicNs();
    fontConfig.wait();
    const mg::platform::ImageFormatsWarmUp imageFormats;
    mg::main_window::Form1 form;
    form.Form_Load();
    form.show();
    mgbench::reportFirstFrame(form, appNs);
}
