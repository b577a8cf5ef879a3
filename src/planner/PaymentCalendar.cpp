#include "planner/PaymentCalendar.h"

#include "base/Failure.h"
#include "planner/MonthArithmetic.h"

#include <algorithm>
#include <cmath>

namespace mg::planner {
namespace {

double wholeDay(double value) {
    if (!date::isValid(value) || value != std::trunc(value))
        throw failures::invalidCall();
    return value;
}

} // namespace

PaymentCalendar::PaymentCalendar(Frequency frequency, double start,
                                 std::optional<double> firstPayment)
    : m_frequency(frequency), m_start(wholeDay(start)),
      m_anchor(firstPayment ? wholeDay(*firstPayment) : m_start),
      m_anchorIndex(firstPayment ? 1 : 0), m_anchorDay(date::toCivil(m_anchor)),
      m_months(monthsPerPeriod(frequency)), m_days(daysPerPeriod(frequency)) {
    if (frequency == Frequency::SemiMonthly) {
        m_halfMonthSide = m_anchorDay.day > 15 ? 1 : 0;
        m_halfMonthDay = m_anchorDay.day > 15 ? m_anchorDay.day - 15 : m_anchorDay.day;
    }
}

double PaymentCalendar::dateOf(int k) const {
    const long long offset = static_cast<long long>(k) - m_anchorIndex;
    if (m_days > 0) {
        const double day = m_anchor + static_cast<double>(offset * m_days);
        if (!date::isValid(day))
            throw failures::invalidCall();
        return day;
    }
    if (m_months > 0)
        return date::addMonths(m_anchorDay, offset * m_months);
    // Semimonthly: half-month h from the anchor's month, even on the earlier day.
    const long long h = m_halfMonthSide + offset;
    const long long months = h >= 0 ? h / 2 : -((-h + 1) / 2);
    const bool later = (h - months * 2) == 1;
    date::Civil first = m_anchorDay;
    first.day = 1;
    const date::Civil month = date::toCivil(date::addMonths(first, months));
    const int day = std::min(m_halfMonthDay + (later ? 15 : 0),
                             MonthArithmetic::monthLength(month.year, month.month));
    return date::fromCivil(month.year, month.month, day);
}

} // namespace mg::planner
