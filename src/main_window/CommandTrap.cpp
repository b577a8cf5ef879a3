#include "main_window/CommandTrap.h"

#include "BuildConfig.h"
#include "base/Failure.h"
#include "platform/MessageBox.h"

#include <new>

namespace mg::main_window {

CommandTrap::CommandTrap(QWidget* window, QString handlerName)
    : m_window(window), m_handlerName(std::move(handlerName)) {}

QString CommandTrap::prompt(const QString& description, const QString& handlerName, int line) {
    return description + QStringLiteral("\r\n") + QStringLiteral("in Quillstone11/7/2013.Form1.") +
           handlerName + QLatin1Char(' ') + QStringLiteral("at line ") + QString::number(line) +
           QStringLiteral("\r\r") + QStringLiteral("Please email screenshot of this message to ") +
           QString::fromUtf8(build::kSupportAddress);
}

void CommandTrap::report(int line, const std::exception_ptr& failure) noexcept {
    QString description;
    try {
        std::rethrow_exception(failure);
    } catch (const Failure& f) {
        description = f.description();
    } catch (const std::bad_alloc&) {
        description = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = QStringLiteral("Unexpected failure");
    }
    try {
        platform::MessageBox::show(m_window, prompt(description, m_handlerName, line),
                                   platform::MessageBox::kExclamation,
                                   QStringLiteral("Application Error"));
    } catch (...) {
        // A report that cannot be shown must not take the program down with it.
    }
}

} // namespace mg::main_window
