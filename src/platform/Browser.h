// The user's default web browser. open() starts it on an address and returns
// at once: nothing waits for the browser or looks at what it does. Tests
// install a handler in its place, so no test ever starts a browser.
#pragma once

#include <QUrl>
#include <functional>

namespace mg::platform {

class Browser {
public:
    // Starts the default browser on url without waiting for it. Raises a
    // failure when no browser could be started.
    static void open(const QUrl& url);

    // Replaces the real launch (tests); an empty handler restores it.
    using Handler = std::function<void(const QUrl& url)>;
    static void setHandler(Handler handler);
};

} // namespace mg::platform
