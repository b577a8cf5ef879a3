// What the fuzz targets that need widgets share: one application on the
// offscreen platform, made once for the whole run, United States conventions,
// and message boxes answered at once, counted, so that nothing waits on a
// person.
#pragma once

#include "base/Conversions.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>

namespace mgfuzz {

inline int& messagesShown() {
    static int count = 0;
    return count;
}

inline void startApplication(const char* name) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    static QApplication app(argc, argv);
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
    mg::platform::MessageBox::setHandler([](const mg::platform::MessageRequest&) {
        ++messagesShown();
        return mg::platform::MessageBox::kOk;
    });
}

// Deletes what was given to deleteLater(), as the event loop would.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace mgfuzz
