#include "ScheduleCommand.h"

#include "Conversions.h"
#include "DateValue.h"
#include "Failure.h"
#include "LoanInputRules.h"
#include "clsLoanCalculator.h"

#include <QDate>
#include <QRegularExpression>
#include <utility>

namespace mg {
namespace {

using namespace Qt::StringLiterals;

// A day written YYYY-MM-DD, in the years the date value covers (100 to 9999).
std::optional<QDate> isoDay(const QString& text) {
    static const QRegularExpression form(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}$"_s);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!day.isValid() || day.year() < 100)
        return std::nullopt;
    return day;
}

} // namespace

ScheduleCommand::ScheduleCommand(Inputs inputs) : m_inputs(std::move(inputs)) {}

std::optional<QString> ScheduleCommand::failedInputTest() const {
    if (const InputTest* test =
            firstFailedInputTest(m_inputs.principal, m_inputs.months, m_inputs.rate))
        return QString::fromLatin1(test->message);
    return std::nullopt;
}

int ScheduleCommand::run(ScheduleReport::Format format, QTextStream& out, QTextStream& err) const {
    if (const std::optional<QString> message = failedInputTest()) {
        err << *message << u'\n';
        return kBadInput;
    }
    const std::optional<QDate> start = isoDay(m_inputs.start);
    if (!start) {
        err << u"Loan start date must be a date written as YYYY-MM-DD."_s << u'\n';
        return kBadInput;
    }

    clsLoanCalculator calculator;
    try {
        // As the window hands its inputs over; the months can overflow 16 bits.
        setLoanInputs(calculator.getLoanDetails(), m_inputs.principal, m_inputs.months,
                      m_inputs.rate, date::fromQDate(*start));
    } catch (const Failure& failure) {
        err << failure.description() << u'\n';
        return kBadInput;
    }

    try {
        calculator.CalculateEMI();
        const QString report = ScheduleReport(calculator).render(format);
        out << report;
    } catch (const Failure& failure) {
        err << failure.description() << u'\n';
        return kCalculationFailed;
    }
    return kSuccess;
}

} // namespace mg
