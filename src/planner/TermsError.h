// A term of a loan that cannot be honoured, in words that name the option or
// the value at fault ("--rate-change 9@61: ..."). The loan model raises it
// where a loan would never be repaid or a term does not fit the loan; the
// command line reports it as bad input.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace mg::planner {

class TermsError : public std::exception {
public:
    // option: the option as the user writes it ("--step"), or empty when the
    // fault is in the loan's own inputs.
    explicit TermsError(QString option, QString message);

    const QString& option() const noexcept { return m_option; }
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_option;
    QString m_message;
    QByteArray m_what;
};

} // namespace mg::planner
