#include "AutomationFailures.h"

namespace mg::failures {
namespace {
QString runtime() {
    return QStringLiteral("Marrowgate");
}
} // namespace

Failure cannotCreateObject() {
    return {kAutomation, runtime(), QStringLiteral("ActiveX component can't create object")};
}

Failure objectRequired() {
    return {kObjectRequired, runtime(), QStringLiteral("Object required")};
}

Failure unknownMember() {
    return {kUnknownMember, runtime(),
            QStringLiteral("Object doesn't support this property or method")};
}

Failure automationError(const QString& source, const QString& message) {
    QString description = QStringLiteral("Automation error");
    if (!message.trimmed().isEmpty())
        description += QStringLiteral(": ") + message.trimmed();
    return {kAutomationError, source, description};
}

Failure serverUnavailable() {
    return {kServerUnavailable, runtime(),
            QStringLiteral("The remote server machine does not exist or is unavailable")};
}

} // namespace mg::failures
