#include "platform/Browser.h"

#include "base/Failure.h"

#include <QDesktopServices>
#include <QProcess>

namespace mg::platform {
namespace {

Browser::Handler& handler() {
    static Browser::Handler h;
    return h;
}

bool launch(const QUrl& url) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // xdg-open finds the user's browser on every free desktop, also where Qt
    // has no desktop services (no portal, no known desktop environment).
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
#else
    return QDesktopServices::openUrl(url);
#endif
}

} // namespace

void Browser::open(const QUrl& url) {
    if (handler()) {
        handler()(url);
        return;
    }
    if (!launch(url))
        throw Failure(
            failures::kFileNotFound, failures::runtimeSource(),
            QStringLiteral("No web browser could be started for %1.").arg(url.toDisplayString()));
}

void Browser::setHandler(Handler h) {
    handler() = std::move(h);
}

} // namespace mg::platform
