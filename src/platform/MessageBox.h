// The modal message box: a prompt, a style value (48 = OK button and the
// exclamation icon) and a title ("Marrowgate" when none is given).
// Tests install a handler so that no box ever waits for a person.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace mg::platform {

struct MessageRequest {
    QString prompt;
    int style = 0;
    QString title;
};

class MessageBox {
public:
    static constexpr int kExclamation = 48;
    static constexpr int kYesNo = 4;
    // The answers, by the button chosen.
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    // Shows the box modally over parent and returns the button chosen.
    static int show(QWidget* parent, const QString& prompt, int style = kExclamation,
                    const QString& title = QString());

    // Replaces the real box (tests); an empty handler restores it.
    using Handler = std::function<int(const MessageRequest&)>;
    static void setHandler(Handler handler);
};

} // namespace mg::platform
