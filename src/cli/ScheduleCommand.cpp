#include "cli/ScheduleCommand.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "engine/clsLoanCalculator.h"
#include "input_rules/LoanInputRules.h"
#include "planner/LoanPlanner.h"
#include "planner/Solve.h"

#include <QDate>
#include <QRegularExpression>
#include <utility>

namespace mg::cli {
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

// A stop on the way: the exit status and the message for standard error.
struct Stop {
    int status;
    QString message;
};

std::optional<planner::Unknown> unknownOf(const ScheduleCommand::Inputs& in, int* count) {
    std::optional<planner::Unknown> unknown;
    *count = 0;
    const std::pair<const QString&, planner::Unknown> inputs[] = {
        {in.principal, planner::Unknown::Principal},
        {in.months, planner::Unknown::Months},
        {in.rate, planner::Unknown::Rate}};
    for (const auto& [text, which] : inputs) {
        if (text.trimmed() == u"?") {
            unknown = which;
            ++*count;
        }
    }
    return unknown;
}

// The six tests, with the unknown's text standing in as a number.
std::optional<QString> failedInputTest(const ScheduleCommand::Inputs& in,
                                       std::optional<planner::Unknown> unknown) {
    const auto text = [&](planner::Unknown which, const QString& given) {
        return unknown == which ? u"0"_s : given;
    };
    if (const input_rules::InputTest* test = input_rules::firstFailedInputTest(
            text(planner::Unknown::Principal, in.principal),
            text(planner::Unknown::Months, in.months), text(planner::Unknown::Rate, in.rate)))
        return QString::fromLatin1(test->message);
    return std::nullopt;
}

} // namespace

ScheduleCommand::ScheduleCommand(Inputs inputs) : m_inputs(std::move(inputs)) {}

int ScheduleCommand::run(ScheduleReport::Format format, QByteArray& output,
                         QTextStream& err) const {
    const auto stop = [&](const Stop& s) {
        err << s.message << u'\n';
        return s.status;
    };

    int unknowns = 0;
    const std::optional<planner::Unknown> unknown = unknownOf(m_inputs, &unknowns);
    if (unknowns > 1)
        return stop({kBadInput, u"Only one of PRINCIPAL, MONTHS and RATE can be \"?\"."_s});
    if (unknown && !m_inputs.emi)
        return stop({kBadInput, u"Solving for the input given as \"?\" needs --emi AMOUNT."_s});
    if (!unknown && m_inputs.emi)
        return stop(
            {kBadInput, u"--emi needs \"?\" in place of one of PRINCIPAL, MONTHS or RATE."_s});

    if (const std::optional<QString> message = failedInputTest(m_inputs, unknown))
        return stop({kBadInput, *message});
    if (m_inputs.emi && input_rules::isBlankInput(*m_inputs.emi))
        return stop({kBadInput, u"You forgot to input the instalment amount."_s});
    if (m_inputs.emi && !isNumeric(*m_inputs.emi))
        return stop({kBadInput, u"Instalment amount must be numeric entry."_s});
    const std::optional<QDate> start = isoDay(m_inputs.start);
    if (!start)
        return stop({kBadInput, u"Loan start date must be a date written as YYYY-MM-DD."_s});

    const bool isPlan = !m_inputs.extras.isEmpty() || !m_inputs.keep.isEmpty();
    const std::optional<planner::Keep> keep =
        m_inputs.keep.isEmpty() ? planner::Keep::Emi : planner::keepNamed(m_inputs.keep);
    if (!keep)
        return stop({kBadInput, u"Unknown keep rule '%1': use emi or term."_s.arg(m_inputs.keep)});
    planner::ExtraPayments extras;
    for (const QString& text : m_inputs.extras) {
        auto read = planner::readExtraPayment(text);
        if (const auto* problem = std::get_if<planner::ExtraProblem>(&read))
            return stop({kBadInput, problem->message});
        extras.push_back(std::get<planner::ExtraPayment>(std::move(read)));
    }

    engine::clsLoanCalculator calculator;
    engine::clsLoanDetails& loan = calculator.getLoanDetails();
    std::optional<double> emi;
    try {
        // As the window hands its inputs over; the months can overflow 16 bits.
        input_rules::setLoanInputs(
            loan, unknown == planner::Unknown::Principal ? u"0"_s : m_inputs.principal,
            unknown == planner::Unknown::Months ? u"0"_s : m_inputs.months,
            unknown == planner::Unknown::Rate ? u"0"_s : m_inputs.rate, date::fromQDate(*start));
        if (m_inputs.emi)
            emi = textToNumber(*m_inputs.emi);
    } catch (const Failure& failure) {
        return stop({kBadInput, failure.description()});
    }

    std::optional<planner::Solved> solved;
    if (unknown) {
        const planner::Solution solution = planner::solve(*unknown, loan.PrincipleAmount(),
                                                          loan.Tenure(), loan.InterestRate(), *emi);
        if (!solution.value)
            return stop({kCalculationFailed, solution.failure});
        solved = planner::Solved{*unknown, *solution.value};
        switch (*unknown) {
        case planner::Unknown::Principal:
            loan.setPrincipleAmount(*solution.value);
            break;
        case planner::Unknown::Months:
            loan.setTenure(static_cast<qint16>(*solution.value));
            break;
        case planner::Unknown::Rate:
            loan.setInterestRate(*solution.value);
            break;
        }
    }

    const planner::LoanTerms terms{loan.PrincipleAmount(), loan.Tenure(), loan.InterestRate(),
                                   loan.StartDate()};
    if (isPlan) {
        if (const std::optional<planner::ExtraProblem> problem =
                planner::firstExtraProblem(extras, terms))
            return stop({kBadInput, problem->message});
        if (!(terms.principal > 0.0))
            return stop({kBadInput, u"A plan needs a principal amount above 0."_s});
    }

    try {
        calculator.CalculateEMI();
        std::optional<planner::LoanPlanner> planner;
        std::optional<planner::Plan> plan;
        if (isPlan) {
            planner.emplace(terms);
            plan = planner->plan(extras, *keep);
        }
        const ScheduleReport report(calculator, planner ? &*planner : nullptr,
                                    plan ? &*plan : nullptr, extras, solved);
        output = report.render(format);
    } catch (const Failure& failure) {
        return stop({kCalculationFailed, failure.description()});
    }
    return kSuccess;
}

} // namespace mg::cli
