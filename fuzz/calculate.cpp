// Fuzzes the whole Calculate path from three typed texts and a start date,
// taking the steps the window's Calculate command takes: the six input tests,
// a fresh calculator, the conversions into the loan details, CalculateEMI, the
// two result texts and the grid rows, and then the grid as aligned text. Then
// the planner: the solve for one input from an instalment, and the plan with
// the extra payments and keep rule, checked against the rules' invariants
// and, with no extras, against the engine's schedule.
//
// An input is UTF-8 text of lines:
//   1  the conventions: "de..." for German, anything else United States
//   2  the start date, yyyy-MM-dd; anything the picker cannot hold stands for
//      a day within its range (1 January 1601 to 31 December 9999)
//   3  principal amount, 4 months to pay, 5 interest rate
//   6  the keep rule: "term", anything else the instalment
//   7  the input to solve for: "principal", "months", "rate", or none
//   8  the instalment to solve from
//   9… extra payments, one a line, written A@K or A@K-L
//
// Every outcome must be a result or a reported failure (mg::Failure) at a
// step where the rules allow one; anything else aborts.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "engine/clsLoanCalculator.h"
#include "input_rules/LoanInputRules.h"
#include "planner/LoanPlanner.h"
#include "planner/Solve.h"
#include "results/ListText.h"
#include "results/ListViewData.h"
#include "results/ScheduleRows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using mg::Failure;
namespace failures = mg::failures;

// Rendering a long grid as text costs far more than calculating it; above
// this many rows only the calculation and the rows are checked.
constexpr int kLongestRenderedGrid = 600;

struct Inputs {
    bool german = false;
    QDate start;
    QString principal;
    QString months;
    QString rate;
    bool keepTerm = false;
    QString solveFor;
    QString instalment;
    QStringList extras;
};

QDate pickerDate(const QString& line) {
    const QDate first(1601, 1, 1);
    const QDate last(9999, 12, 31);
    const QDate typed = QDate::fromString(line.trimmed(), Qt::ISODate);
    if (typed.isValid() && typed >= first && typed <= last)
        return typed;
    // FNV-1a over the line: any text stands for some day of the range.
    quint64 hash = 14695981039346656037ULL;
    for (const QChar c : line)
        hash = (hash ^ c.unicode()) * 1099511628211ULL;
    return first.addDays(static_cast<qint64>(hash % static_cast<quint64>(first.daysTo(last) + 1)));
}

Inputs parse(const std::uint8_t* data, std::size_t size) {
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(u'\n');
    Inputs in;
    in.german = lines.value(0).startsWith(QStringLiteral("de"));
    in.start = pickerDate(lines.value(1));
    in.principal = lines.value(2);
    in.months = lines.value(3);
    in.rate = lines.value(4);
    in.keepTerm = lines.value(5).trimmed() == QStringLiteral("term");
    in.solveFor = lines.value(6).trimmed();
    in.instalment = lines.value(7);
    in.extras = lines.mid(8);
    return in;
}

[[noreturn]] void fail(const char* what, const Inputs& in) {
    std::fprintf(stderr, "calculate: %s for \"%s\" \"%s\" \"%s\" from %s (%s)\n", what,
                 qUtf8Printable(in.principal), qUtf8Printable(in.months), qUtf8Printable(in.rate),
                 qUtf8Printable(in.start.toString(Qt::ISODate)), in.german ? "de-DE" : "en-US");
    std::abort();
}

void useConventions(bool german) {
    static int current = -1;
    if (current == static_cast<int>(german))
        return;
    current = static_cast<int>(german);
    mg::RegionalSettings::setCurrent(german ? QLocale(QLocale::German, QLocale::Germany)
                                            : QLocale(QLocale::English, QLocale::UnitedStates));
}

bool fits(double principal, int months, double rate, double instalment) {
    try {
        return mg::engine::roundToCents(mg::engine::clsLoanDetails::emiFor(
                   principal, static_cast<qint16>(months), rate)) <= instalment;
    } catch (const Failure&) {
        return false;
    }
}

// A solve either answers with a value that meets its rule or says why not.
void solveFromInstalment(const Inputs& in, const mg::planner::LoanTerms& terms) {
    if (!mg::isNumeric(in.instalment))
        return;
    const double instalment = mg::textToNumber(in.instalment);
    if (in.solveFor == QStringLiteral("months")) {
        const mg::planner::Solution s =
            mg::planner::solveMonths(terms.principal, terms.rate, instalment);
        if (!s.value) {
            if (s.failure.isEmpty() || fits(terms.principal, 1, terms.rate, instalment))
                fail("a months solve found nothing, or said nothing", in);
            return;
        }
        const auto n = static_cast<int>(*s.value);
        if (n != *s.value || n < 1 || n > 32767 ||
            !fits(terms.principal, n, terms.rate, instalment) ||
            (n > 1 && fits(terms.principal, n - 1, terms.rate, instalment)))
            fail("a months solve is not the smallest month that fits", in);
    } else if (in.solveFor == QStringLiteral("principal")) {
        const mg::planner::Solution s =
            mg::planner::solvePrincipal(terms.months, terms.rate, instalment);
        if (!s.value) {
            if (s.failure.isEmpty())
                fail("a principal solve said nothing", in);
            return;
        }
        const double cents = std::round(*s.value * 100.0);
        if (cents / 100.0 != *s.value || !fits(*s.value, terms.months, terms.rate, instalment) ||
            fits((cents + 1.0) / 100.0, terms.months, terms.rate, instalment))
            fail("a principal solve is not the largest whole-cent principal that fits", in);
    } else if (in.solveFor == QStringLiteral("rate")) {
        const mg::planner::Solution s =
            mg::planner::solveRate(terms.principal, terms.months, instalment);
        if (!s.value) {
            if (s.failure.isEmpty())
                fail("a rate solve said nothing", in);
            return;
        }
        const double emi =
            mg::engine::clsLoanDetails::emiFor(terms.principal, terms.months, *s.value);
        if (!(*s.value > 0.0 && *s.value <= 1000.0) ||
            !(std::fabs(emi - instalment) <= 1e-9 * std::fabs(instalment)))
            fail("a rate solve misses its instalment", in);
    }
}

// A plan keeps the rules' invariants; with no extras it is the engine's
// schedule up to where the engine's balance would run below zero.
void planWithExtras(const Inputs& in, const mg::planner::LoanTerms& terms,
                    const mg::engine::ScheduleCollection& schedule) {
    mg::planner::ExtraPayments extras;
    for (const QString& text : in.extras) {
        auto read = mg::planner::readExtraPayment(text);
        if (const auto* extra = std::get_if<mg::planner::ExtraPayment>(&read)) {
            if (!(extra->amount > 0.0) || extra->first < 1 || extra->first > extra->last)
                fail("an extra was read that breaks its own rules", in);
            extras.push_back(*extra);
        } else if (std::get<mg::planner::ExtraProblem>(read).message.isEmpty()) {
            fail("a bad extra came without a message", in);
        }
    }
    if (mg::planner::firstExtraProblem(extras, terms))
        extras.clear(); // the command stops with the message; plan without them
    if (!(terms.principal > 0.0))
        return; // a plan needs a positive principal
    const mg::planner::Keep keep = in.keepTerm ? mg::planner::Keep::Term : mg::planner::Keep::Emi;
    std::optional<mg::planner::LoanPlanner> planner;
    try {
        planner.emplace(terms);
    } catch (const Failure&) {
        fail("the planner's engine run failed where the calculation did not", in);
    }
    mg::planner::Plan plan;
    try {
        plan = planner->plan(extras, keep);
    } catch (const Failure& f) {
        if (f.number() != 16)
            fail(qPrintable(QStringLiteral("the plan raised failure %1").arg(f.number())), in);
        return;
    }
    const auto n = static_cast<std::size_t>(std::max<int>(terms.months, 0));
    if (plan.rows.size() > n || (n > 0 && plan.rows.empty()))
        fail("a plan has more rows than months, or none", in);
    double extraTotal = 0.0;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const mg::planner::PlanRow& row = plan.rows[i];
        if (row.number != static_cast<int>(i) + 1 ||
            row.date != schedule.Item(row.number)->InstallmentDate())
            fail("a plan row's number or date is not the schedule's", in);
        if (i > 0 && row.opening != plan.rows[i - 1].closing)
            fail("a plan row does not open where the last one closed", in);
        if (!(row.extra >= 0.0) || mg::engine::roundToCents(row.extra) != row.extra)
            fail("a plan row's extra is not a whole-cent amount of at least 0", in);
        extraTotal += row.extra;
    }
    if (!plan.rows.empty() && plan.rows.back().closing != 0.0)
        fail("a plan does not end paid off", in);
    if (plan.monthsSaved != static_cast<int>(n) - static_cast<int>(plan.rows.size()))
        fail("a plan's months saved do not count its rows", in);
    if (keep == mg::planner::Keep::Emi && plan.lastEmi != planner->baseline().emi)
        fail("a plan that keeps the instalment changed it", in);
    if (mg::engine::roundToCents(extraTotal) != plan.totals.extra && std::isfinite(extraTotal))
        fail("a plan's extra total is not its rows' sum", in);
    if (extras.empty()) {
        for (std::size_t i = 0; i < plan.rows.size(); ++i) {
            const mg::engine::clsSchedule& e = *schedule.Item(static_cast<int>(i) + 1);
            const mg::planner::PlanRow& row = plan.rows[i];
            const bool early = i + 1 == plan.rows.size() && plan.rows.size() < n;
            if (row.opening != e.OpeningBalance() || row.interest != e.InterestAmount() ||
                (!early &&
                 (row.principal != e.PrincipleAmount() || row.closing != e.ClosingBalance())) ||
                (early && !(e.PrincipleAmount() >= e.OpeningBalance())))
                fail("a plan without extras is not the engine's schedule", in);
        }
    }
}

void calculate(const Inputs& in) {
    useConventions(in.german);
    if (mg::input_rules::firstFailedInputTest(in.principal, in.months, in.rate))
        return; // the window stops with its message

    // The numbered steps; a failure is recorded and the next step follows.
    QList<int> failedLines;
    const auto step = [&](int line, const auto& body, QList<qint32> allowed) {
        try {
            body();
        } catch (const Failure& f) {
            if (!allowed.contains(f.number()))
                fail(qPrintable(QStringLiteral("failure %1 at line %2").arg(f.number()).arg(line)),
                     in);
            failedLines << line;
        }
    };

    std::unique_ptr<mg::engine::clsLoanCalculator> calculator;
    const double startDate = mg::date::fromQDate(in.start);
    qint16 tenure = 0;
    step(136, [&] { calculator = std::make_unique<mg::engine::clsLoanCalculator>(); }, {});
    step(138,
         [&] {
             mg::engine::clsLoanDetails& details = calculator->getLoanDetails();
             mg::input_rules::setLoanInputs(details, in.principal, in.months, in.rate, startDate);
             tenure = details.Tenure();
         },
         {failures::kOverflow});
    step(140,
         [&] {
             try {
                 calculator->CalculateEMI();
             } catch (const Failure& f) {
                 if (f.source() != QStringLiteral("Quillstone.clsLoanDetails.CalculateEMI"))
                     fail("the component failure names another source", in);
                 throw;
             }
         },
         {mg::engine::clsLoanDetails::kComponentFailure});
    const bool calculated = !failedLines.contains(138) && !failedLines.contains(140);

    QString emiText;
    QString endText;
    step(142, [&] { emiText = mg::numberToText(calculator->getEMIAmount()); }, {});
    step(144, [&] { endText = calculator->getEndDate(); }, {});
    if (!mg::isNumeric(emiText))
        fail("the EMI text is no number", in);
    if (endText.isEmpty())
        fail("the end date text is empty", in);

    const mg::engine::ScheduleCollectionRef schedule = calculator->getScheduleData();
    mg::results::ListViewData grid;
    mg::results::addResultsColumns(grid);
    step(146,
         [&] {
             if (!schedule)
                 throw failures::objectNotSet();
             mg::results::fillScheduleRows(*schedule, grid);
         },
         {failures::kObjectNotSet, failures::kOverflow});

    if (calculated) {
        const mg::engine::clsLoanDetails& details = calculator->getLoanDetails();
        if (!std::isfinite(details.EMIAmount()))
            fail("a calculation gave an EMI that is not finite", in);
        if (!schedule || schedule->Count() != std::max<int>(tenure, 0) + 1)
            fail("a calculation gave a schedule of the wrong length", in);
        if (details.EndDate() != mg::date::addMonths(startDate, tenure))
            fail("a calculation gave the wrong end date", in);
    }
    if (failedLines.contains(146) != (!schedule || schedule->Count() > 32767))
        fail("the grid failed where it should not, or the other way round", in);
    if (!failedLines.contains(146) && grid.itemCount() != schedule->Count())
        fail("the grid does not hold one row per schedule entry", in);

    const int rows = grid.itemCount();
    for (int item = 1; item <= rows; ++item) {
        const bool totals = item == rows;
        if (grid.itemText(item) != (totals ? QString() : QString::number(item)))
            fail("a row's number cell is wrong", in);
        if (grid.subItemText(item, 1).isEmpty() != totals)
            fail("a row's date cell is wrong", in);
        for (int k = 2; k <= 5; ++k)
            if (!mg::isNumeric(grid.subItemText(item, k)))
                fail("an amount cell is no number", in);
    }
    if (calculated && tenure >= 1 && rows > 1 && grid.subItemText(rows - 1, 1) != endText)
        fail("the last instalment does not fall on the end date", in);

    if (calculated) {
        const mg::engine::clsLoanDetails& details = calculator->getLoanDetails();
        const mg::planner::LoanTerms terms{details.PrincipleAmount(), details.Tenure(),
                                           details.InterestRate(), details.StartDate()};
        solveFromInstalment(in, terms);
        planWithExtras(in, terms, *schedule);
    }

    if (rows > kLongestRenderedGrid)
        return;
    const auto lineCount = [](const std::optional<QString>& text) {
        return text ? text->count(QStringLiteral("\r\n")) : -1;
    };
    if (lineCount(mg::results::listText(grid, mg::results::ListTextLayout::File)) != rows + 1)
        fail("the file text does not hold a header and one line per row", in);
    if (lineCount(mg::results::listText(grid, mg::results::ListTextLayout::Clipboard)) !=
        (rows > 0 ? rows : -1))
        fail("the clipboard text does not hold one line per row", in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    calculate(parse(data, size));
    return 0;
}
