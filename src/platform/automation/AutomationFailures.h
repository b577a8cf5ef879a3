// The failures of late-bound automation, with their classic numbers, beside
// the platform's own in Failure.h.
#pragma once

#include "base/Failure.h"

#include <QString>

namespace mg::failures {

inline constexpr qint32 kObjectRequired = 424;
inline constexpr qint32 kUnknownMember = 438;
inline constexpr qint32 kAutomationError = 440;
inline constexpr qint32 kServerUnavailable = 462;
inline constexpr qint32 kApplicationDefined = 1004;
// RPC_E_DISCONNECTED as a signed 32-bit number.
inline constexpr qint32 kObjectDisconnected = -2147417848;

Failure cannotCreateObject(); // kAutomation: "ActiveX component can't create object"
Failure objectRequired();     // "Object required"
Failure unknownMember();      // "Object doesn't support this property or method"
// A failure inside the application: "Automation error", with its own message if it gave one.
Failure automationError(const QString& source, const QString& message);
// An argument the application's object model refuses (a cell outside the sheet, say).
Failure applicationDefined(); // "Application-defined or object-defined error"

// The application went away (closed by the user, crashed, ended).
Failure serverUnavailable(); // "The remote server machine does not exist or is unavailable"
// The object's document went away (the user closed the workbook).
Failure objectDisconnected(const QString& source);

// Whether a failure says the application or its workbook is gone, so that
// every later call on them would fail the same way.
bool isGone(const Failure& failure);

} // namespace mg::failures
