#include "base/Failure.h"

#include <utility>

namespace mg {

QString descriptionOf(const std::exception& failure) {
    const auto* f = dynamic_cast<const Failure*>(&failure);
    return f ? f->description() : QString::fromLocal8Bit(failure.what());
}

Failure::Failure(qint32 number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
      m_what(m_description.toUtf8()) {}

namespace failures {

QString runtimeSource() {
    return QStringLiteral("Marrowgate");
}
Failure invalidCall() {
    return {kInvalidCall, runtimeSource(), QStringLiteral("Invalid procedure call or argument")};
}
Failure overflow() {
    return {kOverflow, runtimeSource(), QStringLiteral("Overflow")};
}
Failure divisionByZero() {
    return {kDivisionByZero, runtimeSource(), QStringLiteral("Division by zero")};
}
Failure typeMismatch() {
    return {kTypeMismatch, runtimeSource(), QStringLiteral("Type mismatch")};
}
Failure objectNotSet() {
    return {kObjectNotSet, runtimeSource(),
            QStringLiteral("Object variable or With block variable not set")};
}
Failure indexOutOfBounds() {
    return {kIndexOutOfBounds, runtimeSource(), QStringLiteral("Index out of bounds")};
}
} // namespace failures

} // namespace mg
