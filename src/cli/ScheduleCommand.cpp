#include "cli/ScheduleCommand.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "cli/GroupSeparators.h"
#include "cli/TermsReport.h"
#include "engine/clsLoanCalculator.h"
#include "engine/clsSchedule.h"
#include "input_rules/LoanInputRules.h"
#include "planner/LoanCost.h"
#include "planner/LoanModel.h"
#include "planner/LoanPlanner.h"
#include "planner/Solve.h"
#include "planner/TermsError.h"
#include "planner/TermsPlanner.h"
#include "planner/TermsReader.h"

#include <QCoreApplication>
#include <utility>

namespace mg::cli {
namespace {

using namespace Qt::StringLiterals;

using Stop = ScheduleCommand::Stop;

// A TERM of "?" is an open term, not an unknown, for a fixed instalment or
// linear amount with nothing to solve from.
bool openTermOf(const ScheduleCommand::Inputs& in) {
    const planner::TermTexts& t = in.terms;
    return in.months.trimmed() == u"?" && !in.emi &&
           (t.payment || (t.repayment && t.repayment->startsWith(u"linear:")));
}

std::optional<planner::Unknown> unknownOf(const ScheduleCommand::Inputs& in, int* count) {
    std::optional<planner::Unknown> unknown;
    *count = 0;
    const std::pair<const QString&, planner::Unknown> inputs[] = {
        {in.principal, planner::Unknown::Principal},
        {in.months, planner::Unknown::Months},
        {in.rate, planner::Unknown::Rate}};
    for (const auto& [text, which] : inputs) {
        if (text.trimmed() == u"?" && !(which == planner::Unknown::Months && openTermOf(in))) {
            unknown = which;
            ++*count;
        }
    }
    return unknown;
}

// The six tests, with the unknown's text (and an open term's) standing in as a number.
std::optional<QString> failedInputTest(const ScheduleCommand::Inputs& in,
                                       std::optional<planner::Unknown> unknown) {
    const bool open = openTermOf(in);
    const auto text = [&](planner::Unknown which, const QString& given) {
        return unknown == which || (which == planner::Unknown::Months && open) ? u"0"_s : given;
    };
    if (const input_rules::InputTest* test = input_rules::firstFailedInputTest(
            text(planner::Unknown::Principal, in.principal),
            text(planner::Unknown::Months, in.months), text(planner::Unknown::Rate, in.rate)))
        return QCoreApplication::translate("mg::input_rules", test->message);
    return std::nullopt;
}

} // namespace

ScheduleCommand::ScheduleCommand(Inputs inputs) : m_inputs(std::move(inputs)) {}

int ScheduleCommand::run(ScheduleReport::Format format, QByteArray& output,
                         QTextStream& err) const {
    std::variant<QByteArray, Stop> made = Stop{kBadInput, {}};
    std::variant<Request, Stop> request = read(m_inputs);
    if (const Request* r = std::get_if<Request>(&request))
        made = compute(*r, format);
    else
        made = std::get<Stop>(std::move(request));
    if (const Stop* stop = std::get_if<Stop>(&made)) {
        err << QCoreApplication::applicationName() << u": "_s << stop->message << u'\n';
        return stop->status;
    }
    output = std::get<QByteArray>(std::move(made));
    return kSuccess;
}

std::variant<ScheduleCommand::Request, Stop> ScheduleCommand::read(const Inputs& in) {
    int unknowns = 0;
    Request request;
    request.unknown = unknownOf(in, &unknowns);
    const std::optional<planner::Unknown>& unknown = request.unknown;
    request.openTerm = openTermOf(in);
    if (unknowns > 1)
        return Stop{kBadInput,
                    QCoreApplication::translate(
                        "mg::cli", "Only one of PRINCIPAL, TERM and RATE can be \"?\".")};
    if (unknown && !in.emi)
        return Stop{kBadInput,
                    QCoreApplication::translate(
                        "mg::cli", "Solving for the input given as \"?\" needs --emi AMOUNT.")};
    if (!unknown && in.emi)
        return Stop{
            kBadInput,
            QCoreApplication::translate(
                "mg::cli", "--emi needs \"?\" in place of one of PRINCIPAL, TERM or RATE.")};
    if (unknown && in.terms.anyTerm())
        return Stop{kBadInput, QCoreApplication::translate(
                                   "mg::cli", "--emi solves a monthly loan without other terms: "
                                              "with these terms give the instalment as --payment "
                                              "AMOUNT and TERM as \"?\".")};

    // Group separators the window would read past are refused first.
    QStringList numbers{in.principal, in.months, in.rate, in.emi.value_or(QString())};
    for (const QString& extra : in.extras)
        numbers << extra.section(u'@', 0, 0);
    // The lender's terms' amounts and counts are read the same way.
    const planner::TermTexts& t = in.terms;
    for (const QStringList* given : {&t.rateChanges, &t.fees, &t.charges})
        for (const QString& term : *given)
            numbers << term.section(u'@', 0, 0);
    for (const std::optional<QString>* given : {&t.interestOnly, &t.amortizeOver, &t.balloon,
                                                &t.step, &t.payment, &t.roundUp, &t.financedFee})
        if (*given)
            numbers << **given;
    if (t.repayment && t.repayment->contains(u':'))
        numbers << t.repayment->section(u':', 1);
    for (const QString& number : std::as_const(numbers))
        if (const std::optional<QString> message = misplacedGroupSeparator(number))
            return Stop{kBadInput, *message};
    if (const std::optional<QString> message = failedInputTest(in, unknown))
        return Stop{kBadInput, *message};
    if (in.emi && input_rules::isBlankInput(*in.emi))
        return Stop{kBadInput, QCoreApplication::translate(
                                   "mg::cli", "You forgot to input the instalment amount.")};
    if (in.emi && !isNumeric(*in.emi))
        return Stop{kBadInput, QCoreApplication::translate(
                                   "mg::cli", "Instalment amount must be numeric entry.")};
    // A day written YYYY-MM-DD, in the years the date value covers.
    const std::optional<double> start = planner::TermsReader::isoDay(in.start);
    if (!start)
        return Stop{kBadInput,
                    QCoreApplication::translate(
                        "mg::cli", "Loan start date must be a date written as YYYY-MM-DD.")};

    request.isPlan = !in.extras.isEmpty() || !in.keep.isEmpty();
    const std::optional<planner::Keep> keep =
        in.keep.isEmpty() ? planner::Keep::Emi : planner::keepNamed(in.keep);
    if (!keep)
        return Stop{kBadInput, QCoreApplication::translate(
                                   "mg::cli", "Unknown keep rule '%1': use emi or term.")
                                   .arg(in.keep)};
    request.keep = *keep;
    for (const QString& text : in.extras) {
        auto read = planner::readExtraPayment(text);
        if (const auto* problem = std::get_if<planner::ExtraProblem>(&read))
            return Stop{kBadInput, problem->message};
        request.extras.push_back(std::get<planner::ExtraPayment>(std::move(read)));
    }

    try {
        // As the window hands its inputs over; the months can overflow 16 bits.
        engine::clsLoanDetails loan;
        input_rules::setLoanInputs(
            loan, unknown == planner::Unknown::Principal ? u"0"_s : in.principal,
            unknown == planner::Unknown::Months || request.openTerm ? u"0"_s : in.months,
            unknown == planner::Unknown::Rate ? u"0"_s : in.rate, *start);
        request.terms = planner::termsOf(loan);
        if (in.emi)
            request.emi = textToNumber(*in.emi);
    } catch (const Failure& failure) {
        // A number too large for the calculation (an overflow) is the same
        // failure here as in the calculation itself.
        return Stop{kCalculationFailed, failure.description()};
    }

    request.texts = in.terms;
    request.texts.extras = in.extras;
    if (!in.keep.isEmpty())
        request.texts.keep = in.keep;
    try {
        request.options = planner::TermsReader().read(request.texts);
    } catch (const planner::TermsError& error) {
        return Stop{kBadInput, error.message()};
    }
    request.model = in.terms.anyTerm() || request.openTerm ||
                    (request.terms.rate == 0.0 && unknown != planner::Unknown::Rate);
    request.cost = in.cost || in.terms.anyTerm();
    // No instalment of 0 or below pays anything back: nothing to solve from.
    if (request.emi && !(engine::roundToCents(*request.emi) > 0.0))
        return Stop{kBadInput, QCoreApplication::translate(
                                   "mg::cli", "Instalment amount must be more than 0.")};
    return request;
}

std::variant<QByteArray, Stop> ScheduleCommand::compute(const Request& request,
                                                        ScheduleReport::Format format) {
    planner::LoanTerms terms = request.terms;
    std::optional<planner::Solved> solved;
    if (request.unknown) {
        const planner::Solution solution =
            planner::solveLoan(*request.unknown, terms, request.emi.value_or(0.0));
        if (!solution.value)
            return Stop{kCalculationFailed, solution.failure};
        solved = planner::Solved{*request.unknown, *solution.value};
        terms = planner::withSolved(terms, *solved);
    }

    if (request.model)
        return computeWithTerms(request, terms, solved, format);
    if (request.isPlan) {
        if (const std::optional<planner::ExtraProblem> problem =
                planner::firstExtraProblem(request.extras, terms))
            return Stop{kBadInput, problem->message};
        if (!(terms.principal > 0.0))
            return Stop{kBadInput, QCoreApplication::translate(
                                       "mg::cli", "A plan needs a principal amount above 0.")};
    }

    try {
        engine::clsLoanCalculator calculator;
        planner::setLoanTerms(calculator.getLoanDetails(), terms);
        calculator.CalculateEMI();
        std::optional<planner::LoanPlanner> planner;
        std::optional<planner::Plan> plan;
        if (request.isPlan) {
            planner.emplace(terms);
            plan = planner->plan(request.extras, request.keep);
        }
        std::optional<planner::Cost> cost;
        if (request.cost) {
            const planner::CashFlowSchedule flows =
                plan ? planner::LoanCost::flowsOf(*plan, terms.principal, terms.startDate)
                     : planner::LoanCost::flowsOf(*calculator.getScheduleData(), terms.principal,
                                                  terms.startDate);
            cost = planner::LoanCost(flows, planner::Frequency::Monthly).cost(terms.rate);
            cost->effectiveRate =
                planner::InterestRates(terms.rate, {}, planner::Frequency::Monthly,
                                       planner::Compounding::Payment)
                    .effectiveAnnual(terms.rate);
            if (const std::optional<QString> why = TermsReport::costFailure(*cost))
                return Stop{kCalculationFailed, *why};
        }
        const ScheduleReport report(calculator, planner ? &*planner : nullptr,
                                    plan ? &*plan : nullptr, request.extras, solved, cost);
        return report.render(format);
    } catch (const Failure& failure) {
        return Stop{kCalculationFailed, failure.description()};
    }
}

std::variant<QByteArray, Stop>
ScheduleCommand::computeWithTerms(const Request& request, const planner::LoanTerms& terms,
                                  std::optional<planner::Solved> solved,
                                  ScheduleReport::Format format) {
    const planner::LoanInputs inputs{
        terms.principal, request.openTerm ? std::nullopt : std::optional<int>(terms.months),
        terms.rate, terms.startDate};
    try {
        const planner::ModelledLoan loan =
            planner::modelLoan({inputs, request.options, {}, {}, {}}, request.cost);
        if (loan.cost)
            if (const std::optional<QString> why = TermsReport::costFailure(*loan.cost))
                return Stop{kCalculationFailed, *why};
        const TermsReport report(*loan.planner, loan.plan, loan.cost ? &*loan.cost : nullptr,
                                 request.texts, solved);
        return report.render(format);
    } catch (const planner::TermsError& error) {
        return Stop{kBadInput, error.message()};
    } catch (const Failure& failure) {
        return Stop{kCalculationFailed, failure.description()};
    }
}

} // namespace mg::cli
