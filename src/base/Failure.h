// A failure as the program reports it: a number, a source and a description.
// The engine and the platform layers raise these; the window's command error
// report turns them into the message the user sees.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace mg {

class Failure : public std::exception {
public:
    Failure(qint32 number, QString source, QString description);

    qint32 number() const noexcept { return m_number; }
    const QString& source() const noexcept { return m_source; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
    QByteArray m_what;
};

// The words of any failure for a message: a Failure's description, otherwise
// what the exception says.
QString descriptionOf(const std::exception& failure);

// The run-time failures the platform itself raises, with their classic numbers.
namespace failures {
inline constexpr qint32 kInvalidCall = 5;
inline constexpr qint32 kOverflow = 6;
inline constexpr qint32 kDivisionByZero = 11;
inline constexpr qint32 kTypeMismatch = 13;
inline constexpr qint32 kObjectNotSet = 91;
inline constexpr qint32 kIndexOutOfBounds = 35600;
inline constexpr qint32 kFileNotFound = 53;
inline constexpr qint32 kAutomation = 429; // object cannot be created

// The source of the failures the program raises itself: its name.
QString runtimeSource();

Failure invalidCall();      // "Invalid procedure call or argument"
Failure overflow();         // "Overflow"
Failure divisionByZero();   // "Division by zero"
Failure typeMismatch();     // "Type mismatch"
Failure objectNotSet();     // "Object variable or With block variable not set"
Failure indexOutOfBounds(); // "Index out of bounds"
} // namespace failures

} // namespace mg
