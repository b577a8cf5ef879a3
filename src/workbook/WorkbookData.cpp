// What the workbook's summary sheet says of a calculation, a plan or the
// main window's grid.
#include "base/Conversions.h"
#include "workbook/Workbook.h"

#include <QCoreApplication>

namespace mg::workbook {
namespace {

using namespace Qt::StringLiterals;
using planner::Unknown;
using results::ListCell;

QString tr(const char* text) {
    return QCoreApplication::translate("mg::workbook", text);
}

ListCell number(double value) {
    return ListCell::number(value);
}

// The loan's inputs, the solved one marked.
QList<SummaryLine> inputsOf(double principal, int months, double rate, double start,
                            const std::optional<planner::Solved>& solved) {
    const auto label = [&](Unknown input, const QString& text) {
        return solved && solved->input == input
                   ? QCoreApplication::translate("mg::workbook", "%1 (solved)").arg(text)
                   : text;
    };
    return {
        {label(Unknown::Principal, QCoreApplication::translate("mg::workbook", "Principal amount")),
         number(principal),
         {}},
        {label(Unknown::Months, QCoreApplication::translate("mg::workbook", "Months to pay")),
         number(months),
         {}},
        {label(Unknown::Rate,
               QCoreApplication::translate("mg::workbook", "Annual interest rate (%)")),
         number(rate),
         {}},
        {QCoreApplication::translate("mg::workbook", "Start date"), ListCell::date(start), {}},
    };
}

// A text of the window as the cell it reads as: a number, a date, or the
// text itself.
ListCell cellOf(const QString& text, bool date) {
    try {
        if (date && !text.trimmed().isEmpty())
            return ListCell::date(textToDate(text));
        if (!date && isNumeric(text))
            return number(textToNumber(text));
    } catch (const std::exception&) {
    }
    return ListCell(text);
}

} // namespace

WorkbookData workbookOfSchedule(const engine::clsLoanCalculator& calculator,
                                std::optional<planner::Solved> solved) {
    const engine::clsLoanDetails& loan = calculator.getLoanDetails();
    const engine::ScheduleCollection& schedule = *calculator.getScheduleData();
    const engine::clsSchedule& totals = *schedule.Item(schedule.Count());
    WorkbookData data;
    data.tableSheet = QCoreApplication::translate("mg::workbook", "Schedule");
    data.summary = inputsOf(loan.PrincipleAmount(), loan.Tenure(), loan.InterestRate(),
                            loan.StartDate(), solved);
    data.summary << SummaryLine{QCoreApplication::translate("mg::workbook", "EMI"),
                                number(calculator.getEMIAmount()),
                                {}}
                 << SummaryLine{QCoreApplication::translate("mg::workbook", "End date"),
                                ListCell::date(loan.EndDate()),
                                {}}
                 << SummaryLine{QCoreApplication::translate("mg::workbook", "Total interest"),
                                number(totals.InterestAmount()),
                                {}}
                 << SummaryLine{QCoreApplication::translate("mg::workbook", "Total paid"),
                                number(totals.ClosingBalance()),
                                {}};
    return data;
}

WorkbookData workbookOfTerms(const planner::TermsPlanner& planner, const planner::TermsPlan& plan,
                             const planner::Cost* cost, std::optional<planner::Solved> solved) {
    const planner::LoanInputs& in = planner.inputs();
    WorkbookData data;
    data.tableSheet = QCoreApplication::translate("mg::workbook", "Schedule");
    const auto solvedLabel = [&](Unknown input, const QString& text) {
        return solved && solved->input == input
                   ? QCoreApplication::translate("mg::workbook", "%1 (solved)").arg(text)
                   : text;
    };
    data.summary = {
        {solvedLabel(Unknown::Principal,
                     QCoreApplication::translate("mg::workbook", "Principal amount")),
         number(in.principal),
         {}},
        {solvedLabel(Unknown::Months, QCoreApplication::translate("mg::workbook", "Instalments")),
         in.term ? number(*in.term)
                 : ListCell(QCoreApplication::translate("mg::workbook", "until repaid")),
         {}},
        {QCoreApplication::translate("mg::workbook", "Annual interest rate (%)"),
         number(in.rate),
         {}},
        {QCoreApplication::translate("mg::workbook", "Start date"),
         ListCell::date(in.startDate),
         {}},
        {QCoreApplication::translate("mg::workbook", "Instalment"), number(plan.instalment), {}},
        {QCoreApplication::translate("mg::workbook", "End date"), ListCell::date(plan.endDate), {}},
        {QCoreApplication::translate("mg::workbook", "Total interest"),
         number(plan.totals.interest),
         {}},
        {QCoreApplication::translate("mg::workbook", "Total paid"), number(plan.totals.paid), {}},
    };
    if (cost) {
        const auto rate = [&](const char* label, const std::optional<double>& percent) {
            if (percent)
                data.summary << SummaryLine{
                    QCoreApplication::translate("mg::workbook", label), number(*percent), {}};
        };
        rate(QT_TRANSLATE_NOOP("mg::workbook", "APR (%)"), cost->apr.percent);
        rate(QT_TRANSLATE_NOOP("mg::workbook", "APRC (%)"), cost->aprc.percent);
        rate(QT_TRANSLATE_NOOP("mg::workbook", "Effective rate (%)"), cost->effectiveRate);
        data.summary << SummaryLine{QCoreApplication::translate("mg::workbook",
                                                                "Total cost of credit"),
                                    number(cost->totalCostOfCredit),
                                    {}}
                     << SummaryLine{QCoreApplication::translate("mg::workbook", "Total payable"),
                                    number(cost->totalPayable),
                                    {}}
                     << SummaryLine{QCoreApplication::translate("mg::workbook", "Amount financed"),
                                    number(cost->amountFinanced),
                                    {}};
    }
    data.balanceChart = true;
    return data;
}

WorkbookData workbookOfPlan(const planner::LoanPlanner& planner, const planner::Plan& plan,
                            const planner::ExtraPayments& extras,
                            std::optional<planner::Solved> solved) {
    const planner::LoanTerms& terms = planner.terms();
    const planner::Baseline& baseline = planner.baseline();
    WorkbookData data;
    data.tableSheet = QCoreApplication::translate("mg::workbook", "Plan");
    data.summary = inputsOf(terms.principal, terms.months, terms.rate, terms.startDate, solved);
    QStringList written;
    for (const planner::ExtraPayment& extra : extras)
        written << (extra.text.isEmpty() ? extra.written() : extra.text);
    data.summary << SummaryLine{QCoreApplication::translate("mg::workbook", "Extra payments"),
                                ListCell(written.isEmpty()
                                             ? QCoreApplication::translate("mg::workbook", "none")
                                             : written.join(u", "_s)),
                                {}}
                 << SummaryLine{
                        QCoreApplication::translate("mg::workbook", "Keep"),
                        ListCell(plan.keep == planner::Keep::Term
                                     ? QCoreApplication::translate("mg::workbook",
                                                                   "the term (lower instalment)")
                                     : QCoreApplication::translate(
                                           "mg::workbook", "the instalment (shorter term)")),
                        {}};
    data.summaryTitles = {QCoreApplication::translate("mg::workbook", "Schedule"),
                          QCoreApplication::translate("mg::workbook", "Plan")};
    const auto both = [&](const char* label, ListCell schedule, ListCell planned) {
        data.summary << SummaryLine{tr(label), std::move(schedule), std::move(planned)};
    };
    both(QT_TRANSLATE_NOOP("mg::workbook", "EMI"), number(baseline.emi), number(plan.lastEmi));
    both(QT_TRANSLATE_NOOP("mg::workbook", "Instalments"), number(baseline.instalments),
         number(static_cast<double>(plan.rows.size())));
    both(QT_TRANSLATE_NOOP("mg::workbook", "End date"), ListCell::date(baseline.endDate),
         ListCell::date(plan.endDate));
    both(QT_TRANSLATE_NOOP("mg::workbook", "Total interest"), number(baseline.totalInterest),
         number(plan.totals.interest));
    both(QT_TRANSLATE_NOOP("mg::workbook", "Total extra payments"), number(0.0),
         number(plan.totals.extra));
    both(QT_TRANSLATE_NOOP("mg::workbook", "Total paid"), number(baseline.totalPaid),
         number(plan.totals.paid));
    both(QT_TRANSLATE_NOOP("mg::workbook", "Interest saved"), ListCell(),
         number(plan.interestSaved));
    both(QT_TRANSLATE_NOOP("mg::workbook", "Months saved"), ListCell(), number(plan.monthsSaved));
    data.balanceChart = true;
    return data;
}

WorkbookData workbookOfGrid(const report::GridInputs& inputs) {
    WorkbookData data;
    data.tableSheet = QCoreApplication::translate("mg::workbook", "Schedule");
    data.summary = {
        {QCoreApplication::translate("mg::workbook", "Principal amount"),
         cellOf(inputs.principal, false),
         {}},
        {QCoreApplication::translate("mg::workbook", "Months to pay"),
         cellOf(inputs.months, false),
         {}},
        {QCoreApplication::translate("mg::workbook", "Annual interest rate (%)"),
         cellOf(inputs.rate, false),
         {}},
        {QCoreApplication::translate("mg::workbook", "Start date"),
         cellOf(inputs.startDate, true),
         {}},
        {QCoreApplication::translate("mg::workbook", "EMI"), cellOf(inputs.emi, false), {}},
        {QCoreApplication::translate("mg::workbook", "End date"), cellOf(inputs.endDate, true), {}},
    };
    return data;
}

} // namespace mg::workbook
