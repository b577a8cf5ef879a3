#include "Failure.h"

#include <utility>

namespace mg {

Failure::Failure(qint32 number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
      m_what(m_description.toUtf8()) {}

namespace failures {
namespace {
const QString kRuntime = QStringLiteral("Marrowgate");
}
Failure invalidCall() {
    return {kInvalidCall, kRuntime, QStringLiteral("Invalid procedure call or argument")};
}
Failure overflow() {
    return {kOverflow, kRuntime, QStringLiteral("Overflow")};
}
Failure divisionByZero() {
    return {kDivisionByZero, kRuntime, QStringLiteral("Division by zero")};
}
Failure typeMismatch() {
    return {kTypeMismatch, kRuntime, QStringLiteral("Type mismatch")};
}
Failure objectNotSet() {
    return {kObjectNotSet, kRuntime,
            QStringLiteral("Object variable or With block variable not set")};
}
Failure indexOutOfBounds() {
    return {kIndexOutOfBounds, kRuntime, QStringLiteral("Index out of bounds")};
}
} // namespace failures

} // namespace mg
