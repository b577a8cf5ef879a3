// The failures of late-bound automation, with their classic numbers, beside
// the platform's own in Failure.h.
#pragma once

#include "Failure.h"

#include <QString>

namespace mg::failures {

inline constexpr qint32 kObjectRequired = 424;
inline constexpr qint32 kUnknownMember = 438;
inline constexpr qint32 kAutomationError = 440;
inline constexpr qint32 kServerUnavailable = 462;

Failure cannotCreateObject(); // kAutomation: "ActiveX component can't create object"
Failure objectRequired();     // "Object required"
Failure unknownMember();      // "Object doesn't support this property or method"
// A failure inside the application: "Automation error", with its own message if it gave one.
Failure automationError(const QString& source, const QString& message);
// The application went away (closed by the user, crashed).
Failure serverUnavailable(); // "The remote server machine does not exist or is unavailable"

} // namespace mg::failures
