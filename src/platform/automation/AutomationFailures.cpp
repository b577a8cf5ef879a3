#include "platform/automation/AutomationFailures.h"

namespace mg::failures {
Failure cannotCreateObject() {
    return {kAutomation, runtimeSource(), QStringLiteral("ActiveX component can't create object")};
}

Failure objectRequired() {
    return {kObjectRequired, runtimeSource(), QStringLiteral("Object required")};
}

Failure unknownMember() {
    return {kUnknownMember, runtimeSource(),
            QStringLiteral("Object doesn't support this property or method")};
}

Failure automationError(const QString& source, const QString& message) {
    QString description = QStringLiteral("Automation error");
    if (!message.trimmed().isEmpty())
        description += QStringLiteral(": ") + message.trimmed();
    return {kAutomationError, source, description};
}

Failure applicationDefined() {
    return {kApplicationDefined, runtimeSource(),
            QStringLiteral("Application-defined or object-defined error")};
}

Failure serverUnavailable() {
    return {kServerUnavailable, runtimeSource(),
            QStringLiteral("The remote server machine does not exist or is unavailable")};
}

Failure objectDisconnected(const QString& source) {
    return {kObjectDisconnected, source,
            QStringLiteral("Automation error: The object invoked has disconnected from its "
                           "clients.")};
}

bool isGone(const Failure& failure) {
    return failure.number() == kServerUnavailable || failure.number() == kObjectDisconnected;
}

} // namespace mg::failures
