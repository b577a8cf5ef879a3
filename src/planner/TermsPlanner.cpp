#include "planner/TermsPlanner.h"

#include "base/Conversions.h"
#include "base/FloatingPoint.h"
#include "engine/clsLoanDetails.h"
#include "engine/clsSchedule.h"
#include "planner/LevelInstalment.h"
#include "planner/TermsCheck.h"
#include "planner/TermsError.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;
using engine::roundToCents;
using fp::checked;

// Sums of the rounded cells in row order, each rounded, in one pass.
TermsTotals totalsOf(const std::vector<TermsRow>& rows) {
    double principal = 0.0;
    double interest = 0.0;
    double extra = 0.0;
    double charges = 0.0;
    double payment = 0.0;
    for (const TermsRow& row : rows) {
        principal += row.principal;
        interest += row.interest;
        extra += row.extra;
        charges += row.charges;
        payment += row.payment;
    }
    TermsTotals t{checked(roundToCents(principal)), checked(roundToCents(interest)),
                  checked(roundToCents(extra)),     checked(roundToCents(charges)),
                  checked(roundToCents(payment)),   0.0};
    t.paid = roundToCents(checked(checked(t.payment + t.extra) + t.charges));
    return t;
}

// Up to a whole multiple of the unit; a value a hair above a multiple (the
// binary noise of the division) stays on it.
double roundedUp(double value, double unit) {
    const double units = checked(value / unit);
    const double nearest = std::nearbyint(units);
    const double whole = std::fabs(units - nearest) < 1e-9 ? nearest : std::ceil(units);
    return roundToCents(checked(whole * unit));
}

const LoanInputs& checkedInputs(const LoanInputs& inputs, const LoanOptions& options) {
    TermsCheck().check(inputs, options);
    return inputs;
}

} // namespace

TermsPlanner::TermsPlanner(const LoanInputs& inputs, const LoanOptions& options)
    : m_inputs(checkedInputs(inputs, options)), m_options(options),
      m_calendar(options.frequency, inputs.startDate, options.firstPayment),
      m_rates(inputs.rate, options.rateChanges, options.frequency, options.compounding),
      m_dayCount(options.dayCount) {}

TermsPlan TermsPlanner::plan() const {
    TermsPlan made;
    plan(made);
    return made;
}

void TermsPlanner::chargesPerInstalment(std::vector<double>& chargeAt) const {
    int last = 0;
    for (const Fee& fee : m_options.fees)
        last = std::max(last, fee.at);
    for (const Charge& charge : m_options.charges)
        last = std::max(last, charge.last);
    chargeAt.assign(static_cast<std::size_t>(last) + 1, 0.0);
    for (const Fee& fee : m_options.fees)
        if (fee.at > 0)
            chargeAt[static_cast<std::size_t>(fee.at)] += fee.amount;
    for (const Charge& charge : m_options.charges)
        for (int k = charge.first; k <= charge.last; k += charge.every)
            chargeAt[static_cast<std::size_t>(k)] += charge.amount;
    for (double& amount : chargeAt)
        amount = roundToCents(amount);
}

double TermsPlanner::levelAt(int k, double balance, int lastOfAmortisation) const {
    const int count = lastOfAmortisation - k + 1;
    const double annual = m_rates.annualAt(k);
    const bool engineLoan = m_options.frequency == Frequency::Monthly &&
                            m_options.compounding == Compounding::Payment && !m_options.balloon &&
                            !m_options.step && annual != 0.0;
    double level = 0.0;
    if (engineLoan) {
        level = engine::clsLoanDetails::emiFor(balance, static_cast<qint16>(count), annual);
    } else {
        const int perYear = paymentsPerYear(m_options.frequency);
        YearlyStep step;
        if (m_options.step) {
            step.growth = checked(1.0 + *m_options.step / 100.0);
            step.perYear = perYear;
            step.firstOfYear = (k - 1) % perYear;
        }
        level = LevelInstalment::of(balance, m_rates.periodicAt(k), count,
                                    m_options.balloon.value_or(0.0), step);
    }
    return m_options.roundUp > 0.0 ? roundedUp(level, m_options.roundUp) : level;
}

double TermsPlanner::acceleratedInstalment(double balance) const {
    // The monthly instalment of the same loan over the term in months, as a
    // lender quotes it (in cents), divided by the payments a month.
    const int months = *m_inputs.term;
    const double annual = m_rates.annualAt(1);
    double monthly = 0.0;
    if (m_options.compounding == Compounding::Payment && annual != 0.0)
        monthly = engine::clsLoanDetails::emiFor(balance, static_cast<qint16>(months), annual);
    else
        monthly = LevelInstalment::of(balance, m_rates.monthlyOf(annual), months);
    const double divided = roundToCents(
        checked(roundToCents(monthly) / (m_options.frequency == Frequency::Weekly ? 4.0 : 2.0)));
    return m_options.roundUp > 0.0 ? roundedUp(divided, m_options.roundUp) : divided;
}

void TermsPlanner::neverRepaid(int k, double instalment, double interest) const {
    const QString why =
        QCoreApplication::translate("mg::planner",
                                    "the instalment of %1 no longer covers the interest "
                                    "of %2, so the loan would never be "
                                    "repaid.")
            .arg(numberToText(roundToCents(instalment)), numberToText(roundToCents(interest)));
    for (const RateChange& change : m_options.rateChanges)
        if (change.from == k && k > 1)
            throw TermsError(u"--rate-change"_s,
                             QCoreApplication::translate(
                                 "mg::planner", "--rate-change %1@%2: from instalment %2 %3")
                                 .arg(numberToText(change.rate), QString::number(k), why));
    const QString option = m_options.accelerated ? u"--accelerated"_s : u"--payment"_s;
    throw TermsError(option, QCoreApplication::translate("mg::planner", "%1: from instalment %2 %3")
                                 .arg(option, QString::number(k), why));
}

void TermsPlanner::plan(TermsPlan& into) const {
    const LoanOptions& o = m_options;
    const std::optional<int> term = m_inputs.term;
    const int perYear = paymentsPerYear(o.frequency);
    const bool linear = o.repayment == Repayment::Linear;
    const bool fixed = o.payment.has_value() || o.accelerated; // the instalment never changes
    const bool open = !term || o.accelerated;                  // runs until it is repaid
    const int firstAmortising = o.interestOnly + 1;
    const int lastOfAmortisation = o.amortizeOver > 0 ? o.amortizeOver : term.value_or(0);
    int lastPlanned = open ? 0 : *term;
    bool payAll = o.adjustLast || o.balloon || o.amortizeOver > 0 || o.payment || linear ||
                  o.dailyInterest || o.roundUp > 0.0 || (term && o.interestOnly >= *term);

    TermsPlan& plan = into;
    plan.rows.clear();
    plan.rows.reserve(static_cast<std::size_t>(open ? 64 : *term));
    plan.received = m_inputs.principal;
    plan.owed = checked(m_inputs.principal + o.financedFee);
    double feesAtStart = 0.0;
    for (const Fee& fee : o.fees)
        if (fee.at == 0)
            feesAtStart = checked(feesAtStart + fee.amount);
    plan.feesAtStart = roundToCents(feesAtStart);
    chargesPerInstalment(plan.chargeAt);
    std::vector<double> extraAt;
    int lastExtra = 0;
    for (const ExtraPayment& extra : o.extras)
        lastExtra = std::max(lastExtra, extra.last);
    extraPerInstalment(o.extras, lastExtra, extraAt);

    // The days before the first regular period, charged at the nominal rate;
    // the level instalment is worked out on the balance after them.
    const double oddYears =
        o.firstPayment ? m_dayCount.yearFraction(m_inputs.startDate, m_calendar.regularStart())
                       : 0.0;
    const double oddAmount =
        checked(checked(plan.owed * checked(m_rates.annualAt(1) / 100.0)) * oddYears);
    const double oddInterest = o.dailyInterest ? 0.0 : oddAmount;
    const double afterOdd = checked(plan.owed + oddAmount);
    plan.oddDaysInterest = roundToCents(oddAmount);

    double level = 0.0; // the instalment of the step year levelYear, unrounded
    int levelYear = 0;
    if (o.payment)
        level = *o.payment;
    if (o.accelerated)
        level = acceleratedInstalment(afterOdd);
    const int linearCount = std::max(term.value_or(1) - o.interestOnly, 1);
    const double linearShare =
        !linear ? 0.0 : roundToCents(o.linearAmount ? *o.linearAmount : plan.owed / linearCount);
    const double growth = o.step ? checked(1.0 + *o.step / 100.0) : 1.0;
    const auto stepFactor = [&](int k) {
        if (!o.step)
            return 1.0;
        const int years = (k - 1) / perYear - levelYear;
        return years == 0 ? 1.0 : checked(std::pow(growth, years));
    };

    plan.level = fixed ? level : 0.0;
    plan.instalment = roundToCents(plan.level);
    double balance = plan.owed;
    double openingCents = roundToCents(balance);
    double previousDate = m_inputs.startDate;
    bool extraLowered = false;
    // The rate in force, walked along with the instalments.
    const std::vector<InterestRates::Segment>& segments = m_rates.segments();
    std::size_t segment = 0;
    for (int k = 1;; ++k) {
        if (k > kMostInstalments) {
            const QString option = o.payment       ? u"--payment"_s
                                   : o.accelerated ? u"--accelerated"_s
                                   : linear        ? u"--repayment"_s
                                                   : u"--rate-change"_s;
            throw TermsError(option,
                             option + u": "_s +
                                 QCoreApplication::translate(
                                     "mg::planner", "the loan is not repaid within %1 instalments.")
                                     .arg(kMostInstalments));
        }
        const double date = m_calendar.dateOf(k);
        bool newRate = false;
        while (segment + 1 < segments.size() && segments[segment + 1].from <= k) {
            newRate = newRate || segments[segment + 1].periodic != segments[segment].periodic;
            ++segment;
        }
        const double i = segments[segment].periodic;
        const double annual = segments[segment].annual;
        const double opening = balance;
        double interest = 0.0;
        if (o.dailyInterest)
            interest = checked(checked(balance * checked(annual / 100.0)) *
                               m_dayCount.yearFraction(previousDate, date));
        else if (k == 1 && oddInterest != 0.0)
            interest = checked(checked(i * afterOdd) + oddInterest);
        else
            interest = checked(i * balance);

        // A new rate: a fixed or kept instalment must still cover the
        // interest; with the term kept the instalment is worked out again.
        if (k > firstAmortising && !linear && newRate) {
            if (fixed || o.keep == Keep::Emi) {
                const double instalment = checked(level * stepFactor(k));
                if (!(instalment > interest))
                    neverRepaid(k, instalment, interest);
                if (!open) {
                    const int count = LevelInstalment::countToRepay(balance, i, instalment,
                                                                    kMostInstalments - k + 1);
                    if (count == 0)
                        neverRepaid(k, instalment, interest);
                    lastPlanned = k - 1 + count;
                    payAll = true;
                }
            } else if (k <= lastOfAmortisation) {
                // The loan is no longer the engine's: its last instalment
                // pays what is owed, so that the principal repaid is the
                // principal lent.
                level = levelAt(k, balance, lastOfAmortisation);
                levelYear = (k - 1) / perYear;
                payAll = true;
            }
        }

        double principal = 0.0;
        if (k < firstAmortising) {
            principal = 0.0; // interest only
        } else if (linear) {
            principal = linearShare;
        } else {
            if (k == firstAmortising && !fixed) {
                level = levelAt(k, k == 1 ? afterOdd : balance, lastOfAmortisation);
                levelYear = (k - 1) / perYear;
                payAll = payAll || i == 0.0;
                plan.level = level;
                plan.instalment = roundToCents(level);
            }
            const double instalment = checked(level * stepFactor(k));
            if (fixed && k == 1 && !(instalment > interest))
                neverRepaid(k, instalment, interest);
            principal = roundToCents(checked(instalment - interest));
        }

        double extra = static_cast<std::size_t>(k) < extraAt.size()
                           ? extraAt[static_cast<std::size_t>(k)]
                           : 0.0;
        double closing = 0.0;
        bool paidOff = true;
        if (!open && k == lastPlanned) {
            // The last instalment: the engine's own, or what is owed.
            if (payAll || (o.keep == Keep::Emi && extraLowered && principal >= opening))
                principal = openingCents;
            extra = 0.0;
        } else if (principal >= opening) {
            principal = openingCents; // a final instalment smaller than the others
            extra = 0.0;
        } else if (checked(principal + extra) >= opening) {
            extra = roundToCents(checked(opening - principal)); // the extra pays it off
        } else {
            balance = checked(checked(opening - principal) - extra);
            closing = roundToCents(balance);
            paidOff = false;
            extraLowered = extraLowered || extra > 0.0;
            if (o.keep == Keep::Term && extra > 0.0 && !fixed && !linear && k >= firstAmortising &&
                k < lastOfAmortisation) {
                level = levelAt(k + 1, balance, lastOfAmortisation);
                levelYear = k / perYear;
            }
        }
        const double interestCents = roundToCents(interest);
        const double charges = static_cast<std::size_t>(k) < plan.chargeAt.size()
                                   ? plan.chargeAt[static_cast<std::size_t>(k)]
                                   : 0.0;
        plan.rows.push_back({k, date, annual, openingCents, principal, interestCents, extra,
                             charges, roundToCents(checked(principal + interestCents)), closing});
        if (paidOff)
            break;
        openingCents = closing;
        previousDate = date;
    }

    if (plan.level == 0.0 && !plan.rows.empty())
        plan.level = plan.instalment = plan.rows.front().payment;
    plan.totals = totalsOf(plan.rows);
    plan.endDate = plan.rows.empty() ? m_inputs.startDate : plan.rows.back().date;
}

CashFlowSchedule TermsPlanner::cashFlows(const TermsPlan& plan) const {
    CashFlowSchedule flows;
    flows.reserve(plan.rows.size() + 2);
    flows.add(m_inputs.startDate, -plan.received);
    flows.add(m_inputs.startDate, plan.feesAtStart);
    for (const TermsRow& row : plan.rows)
        flows.add(row.date,
                  row.extra == 0.0 && row.charges == 0.0
                      ? row.payment
                      : roundToCents(checked(checked(row.payment + row.extra) + row.charges)));
    return flows;
}

} // namespace mg::planner
