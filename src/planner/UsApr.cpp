#include "planner/UsApr.h"

#include "base/Failure.h"
#include "planner/DayCount.h"
#include "planner/MonthArithmetic.h"

#include <QList>
#include <cmath>
#include <map>

namespace mg::planner {
namespace {

using Kind = UsApr::Unit::Kind;

UsApr::Unit weeks(int count) {
    return {Kind::Weeks, count, 52.0 / count};
}
UsApr::Unit months(int count) {
    return count == 12 ? UsApr::Unit{Kind::Years, 12, 1.0}
                       : UsApr::Unit{Kind::Months, count, 12.0 / count};
}
const UsApr::Unit kSemiMonth{Kind::SemiMonths, 1, 24.0};
const UsApr::Unit kDay{Kind::Days, 1, 365.0};

// The length of a unit period in days, to tell the smaller of two.
double lengthOf(const UsApr::Unit& unit) {
    switch (unit.kind) {
    case Kind::Days:
        return unit.count;
    case Kind::Weeks:
        return 7.0 * unit.count;
    case Kind::SemiMonths:
        return 365.0 / 24.0;
    case Kind::Months:
    case Kind::Years:
        return 365.0 / 12.0 * unit.count;
    case Kind::Term:
        return 365.0 / unit.perYear;
    }
    return 0.0;
}

// The standard interval an interval between two dates is, if it is one:
// whole months up to a year, whole weeks, or a semimonth; else none.
std::optional<UsApr::Unit> standardInterval(double from, double to) {
    const date::Civil a = date::toCivil(from);
    for (int m = 1; m <= 12; ++m) {
        const double ahead = MonthArithmetic::step(a, m);
        if (ahead == to || date::addMonths(a, m) == to)
            return months(m);
        if (ahead > to)
            break;
    }
    const long long days = DayCount::actualDays(from, to);
    if (days == 1)
        return kDay;
    if (days > 0 && days % 7 == 0 && days <= 364)
        return weeks(static_cast<int>(days / 7));
    if (days >= 13 && days <= 17)
        return kSemiMonth;
    return std::nullopt;
}

// The standard interval nearest to a length in days, the smaller when two
// are equally near.
UsApr::Unit nearestStandard(double days) {
    QList<UsApr::Unit> candidates{kDay, kSemiMonth};
    for (int w = 1; w <= 52; ++w)
        candidates << weeks(w);
    for (int m = 1; m <= 12; ++m)
        candidates << months(m);
    UsApr::Unit best = kDay;
    for (const UsApr::Unit& unit : candidates) {
        const double distance = std::fabs(lengthOf(unit) - days);
        const double bestDistance = std::fabs(lengthOf(best) - days);
        if (distance < bestDistance ||
            (distance == bestDistance && lengthOf(unit) < lengthOf(best)))
            best = unit;
    }
    return best;
}

} // namespace

UsApr::Unit UsApr::unitOf(Frequency frequency) {
    switch (frequency) {
    case Frequency::Weekly:
        return weeks(1);
    case Frequency::Biweekly:
        return weeks(2);
    case Frequency::FourWeekly:
        return weeks(4);
    case Frequency::SemiMonthly:
        return kSemiMonth;
    default:
        return months(monthsPerPeriod(frequency));
    }
}

std::optional<UsApr::Unit> UsApr::singlePaymentUnit(const CashFlowSchedule& flows, double start) {
    std::optional<double> payment;
    for (const CashFlow& flow : flows.flows()) {
        if (flow.date <= start)
            continue;
        if (flow.amount < 0.0 || (payment && *payment != flow.date))
            return std::nullopt;
        payment = flow.date;
    }
    if (!payment)
        return std::nullopt;
    const MonthArithmetic::Back back =
        MonthArithmetic::wholeMonthsBack(start, date::toCivil(*payment));
    if (back.months >= 12)
        return months(12);
    const long long days = DayCount::actualDays(start, *payment);
    const bool wholeMonths = back.reached == start;
    return Unit{Kind::Term, 1,
                wholeMonths ? 12.0 / static_cast<double>(back.months)
                            : 365.0 / static_cast<double>(days)};
}

UsApr::Unit UsApr::commonestUnit(const CashFlowSchedule& flows) {
    const std::optional<double> start = flows.firstDrawdown();
    if (!start)
        return months(1);
    if (const std::optional<Unit> single = singlePaymentUnit(flows, *start))
        return *single;
    // The periods: from the start to the first later date, then between
    // each later date and the next.
    std::vector<double> dates{*start};
    for (const CashFlow& flow : flows.flows())
        if (flow.date > *start)
            dates.push_back(flow.date);
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    std::map<std::pair<int, int>, int> counts; // (kind, count) -> occurrences
    double totalDays = 0.0;
    for (std::size_t n = 1; n < dates.size(); ++n) {
        totalDays += static_cast<double>(DayCount::actualDays(dates[n - 1], dates[n]));
        if (const std::optional<Unit> unit = standardInterval(dates[n - 1], dates[n]))
            ++counts[{static_cast<int>(unit->kind), unit->count}];
    }
    std::optional<Unit> best;
    int bestCount = 1; // a common period occurs more than once
    for (const auto& [key, count] : counts) {
        const Kind kind = static_cast<Kind>(key.first);
        const Unit unit = kind == Kind::Weeks        ? weeks(key.second)
                          : kind == Kind::SemiMonths ? kSemiMonth
                          : kind == Kind::Days       ? kDay
                                                     : months(key.second);
        if (count > bestCount || (count == bestCount && best && lengthOf(unit) < lengthOf(*best))) {
            best = unit;
            bestCount = count;
        }
    }
    if (best)
        return *best;
    return nearestStandard(totalDays /
                           static_cast<double>(std::max<std::size_t>(dates.size() - 1, 1)));
}

double UsApr::startOf(const CashFlowSchedule& flows) {
    const std::optional<double> start = flows.firstDrawdown();
    if (!start)
        throw failures::invalidCall();
    return *start;
}

UsApr::UsApr(const CashFlowSchedule& flows, Unit unit)
    : m_start(startOf(flows)), m_unit(singlePaymentUnit(flows, m_start).value_or(unit)),
      m_discounted(
          flows.flows(), [this](const CashFlow& flow) { return place(flow.date, flow.amount); },
          DiscountedFlows::Remainder::Simple) {}

DiscountedFlows::Placed UsApr::place(double date, double amount) const {
    if (date <= m_start)
        return {amount, 0, 0.0};
    const long long days = DayCount::actualDays(m_start, date);
    switch (m_unit.kind) {
    case Kind::Term:
        return {amount, 1, 0.0};
    case Kind::Days:
        return {amount, days, 0.0};
    case Kind::Weeks: {
        const long long length = 7LL * m_unit.count;
        return {amount, days / length, static_cast<double>(days % length) / length};
    }
    case Kind::SemiMonths:
    case Kind::Months: {
        const MonthArithmetic::Back back =
            MonthArithmetic::wholeMonthsBack(m_start, date::toCivil(date));
        const long long left = DayCount::actualDays(m_start, back.reached);
        if (m_unit.kind == Kind::Months && m_unit.count == 1)
            return {amount, back.months, static_cast<double>(left) / 30.0};
        // Months of 30 days and the days left, in semimonths or m-month units.
        const long long length = m_unit.kind == Kind::SemiMonths ? 15 : 30LL * m_unit.count;
        const long long all = 30 * back.months + left;
        return {amount, all / length, static_cast<double>(all % length) / length};
    }
    case Kind::Years: {
        const MonthArithmetic::Back back =
            MonthArithmetic::wholeMonthsBack(m_start, date::toCivil(date));
        const long long years = back.months / 12;
        const double yearsBack = MonthArithmetic::step(date::toCivil(date), -12 * years);
        // The rest: whole months over 12, or else its days over 365.
        if (back.reached == m_start)
            return {amount, years, static_cast<double>(back.months % 12) / 12.0};
        return {amount, years,
                static_cast<double>(DayCount::actualDays(m_start, yearsBack)) / 365.0};
    }
    }
    return {amount, 0, 0.0};
}

RootFinder::Result UsApr::solve(std::optional<double> guess) const {
    if (guess)
        guess = *guess / 100.0 / m_unit.perYear;
    RootFinder::Result result =
        RootFinder([&](double i) { return m_discounted.at(i); }, guess).find();
    if (result.root)
        result.root = *result.root * m_unit.perYear * 100.0;
    return result;
}

} // namespace mg::planner
