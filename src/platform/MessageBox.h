// The modal message box: a prompt, a style value (48 = OK button and the
// exclamation icon) and a title ("Marrowgate" when none is given). The
// prompt is shown as it is written, never as markup: it may name a file or
// repeat what the user typed.
// Tests install a handler so that no box ever waits for a person.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;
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

    // Hands the real box, built as the user would see it, to a test in place
    // of showing it (when no handler above is set); the test gives the
    // button chosen (a QMessageBox::StandardButton). Empty restores showing it.
    using BoxHandler = std::function<int(QMessageBox&)>;
    static void setBoxHandler(BoxHandler handler);
};

} // namespace mg::platform
