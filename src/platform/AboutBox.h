// "About Marrowgate": the program's version, its copyright and licence, its
// home page and the Qt it was built with and runs on, in a modal box over a
// window. Tests install a handler so that no box ever waits for a person.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace mg::platform {

struct AboutRequest {
    QString title;
    QString text; // rich text: the home page is a link
};

class AboutBox {
public:
    // What the box shows.
    static AboutRequest request();

    // Shows the box modally over parent and returns when it is closed.
    static void show(QWidget* parent);

    // Replaces the real box (tests); an empty handler restores it.
    using Handler = std::function<void(const AboutRequest&)>;
    static void setHandler(Handler handler);
};

} // namespace mg::platform
