// Fuzzes a lender's terms as the command line reads them, the loan model and
// the loan's cost; and the reading of a quote's cash flows.
//
// An input is UTF-8 text of lines:
//   1  "flows": the rest is a quote, DATE,AMOUNT lines, read and costed
//      (line 2 may name the frequency: "frequency weekly"); anything else:
//   1  the principal, 2 the term ("?" for an open one), 3 the rate, as typed
//      under United States conventions
//   4  the start date, yyyy-MM-dd; anything else stands for a day of the
//      years 1601 to 9999
//   5… the terms, one a line, "NAME" or "NAME VALUE" as the options are
//      written without their dashes: "frequency biweekly", "rate-change 7@61",
//      "daily-interest", "keep term", "extra 500@12" ...; unknown names are
//      skipped
//
// Every outcome must be a loan that keeps the model's invariants, a
// TermsError naming an option, or a floating-point failure; and a cost is
// rates or the reason there are none. Anything else aborts.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "engine/clsSchedule.h"
#include "planner/FlowsReader.h"
#include "planner/LoanCost.h"
#include "planner/TermsError.h"
#include "planner/TermsPlanner.h"
#include "planner/TermsReader.h"

#include <QBuffer>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using mg::Failure;
namespace planner = mg::planner;

[[noreturn]] void fail(const char* what, const QString& input) {
    std::fprintf(stderr, "loan_terms: %s for:\n%s\n", what, qUtf8Printable(input));
    std::abort();
}

double startOf(const QString& line) {
    const QDate first(1601, 1, 1);
    const QDate last(9999, 12, 31);
    QDate day = QDate::fromString(line.trimmed(), Qt::ISODate);
    if (!day.isValid() || day < first || day > last) {
        quint64 hash = 14695981039346656037ULL; // FNV-1a: any text stands for some day
        for (const QChar c : line)
            hash = (hash ^ c.unicode()) * 1099511628211ULL;
        day = first.addDays(static_cast<qint64>(hash % static_cast<quint64>(first.daysTo(last))));
    }
    return mg::date::fromQDate(day);
}

planner::TermTexts termsOf(const QStringList& lines) {
    planner::TermTexts t;
    for (const QString& line : lines) {
        const QString name = line.section(u' ', 0, 0);
        const QString value = line.section(u' ', 1);
        if (name == u"frequency")
            t.frequency = value;
        else if (name == u"accelerated")
            t.accelerated = true;
        else if (name == u"compounding")
            t.compounding = value;
        else if (name == u"first-payment")
            t.firstPayment = value;
        else if (name == u"day-count")
            t.dayCount = value;
        else if (name == u"daily-interest")
            t.dailyInterest = true;
        else if (name == u"rate-change")
            t.rateChanges << value;
        else if (name == u"keep")
            t.keep = value;
        else if (name == u"interest-only")
            t.interestOnly = value;
        else if (name == u"amortize-over")
            t.amortizeOver = value;
        else if (name == u"balloon")
            t.balloon = value;
        else if (name == u"repayment")
            t.repayment = value;
        else if (name == u"step")
            t.step = value;
        else if (name == u"payment")
            t.payment = value;
        else if (name == u"round-up")
            t.roundUp = value;
        else if (name == u"adjust-last")
            t.adjustLast = true;
        else if (name == u"fee")
            t.fees << value;
        else if (name == u"financed-fee")
            t.financedFee = value;
        else if (name == u"charge")
            t.charges << value;
        else if (name == u"extra")
            t.extras << value;
    }
    return t;
}

// A cost has both rates, or says why not; its totals are finite.
void checkCost(const planner::Cost& cost, const QString& input) {
    for (const planner::RateFigure* rate : {&cost.apr, &cost.aprc})
        if (rate->percent ? !std::isfinite(*rate->percent) : rate->failure.isEmpty())
            fail("a rate is not finite, or is missing without a reason", input);
    if (!std::isfinite(cost.totalPayable) || !std::isfinite(cost.totalCostOfCredit) ||
        !std::isfinite(cost.amountFinanced))
        fail("a total is not finite", input);
}

void quote(const QStringList& lines, const QString& input) {
    std::optional<planner::Frequency> frequency;
    if (lines.value(1).startsWith(u"frequency "))
        frequency = planner::frequencyNamed(lines.value(1).mid(10).trimmed());
    QByteArray bytes = lines.mid(1).join(u'\n').toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        const planner::CashFlowSchedule flows =
            planner::FlowsReader(QStringLiteral("-")).read(buffer);
        if (!flows.firstDrawdown())
            fail("flows were read without a drawdown", input);
        checkCost(planner::LoanCost(flows, frequency).cost(), input);
    } catch (const planner::TermsError& error) {
        if (error.option() != u"--flows" || error.message().isEmpty())
            fail("a quote's fault does not name --flows", input);
    } catch (const Failure& failure) {
        if (failure.number() != 16)
            fail("a quote raised a failure other than the floating-point one", input);
    }
}

void loan(const QStringList& lines, const QString& input) {
    const mg::RegionalSettings& rs = mg::RegionalSettings::current();
    if (!mg::isNumeric(lines.value(0), rs) || !mg::isNumeric(lines.value(2), rs))
        return;
    planner::LoanInputs in;
    try {
        in.principal = mg::textToNumber(lines.value(0), rs);
        in.rate = mg::textToNumber(lines.value(2), rs);
        if (lines.value(1).trimmed() != u"?") {
            if (!mg::isNumeric(lines.value(1), rs))
                return;
            in.term = mg::textToInteger16(lines.value(1), rs);
        }
    } catch (const Failure&) {
        return; // numbers beyond what the inputs hold, refused before the model
    }
    in.startDate = startOf(lines.value(3));
    try {
        const planner::LoanOptions options = planner::TermsReader(rs).read(termsOf(lines.mid(4)));
        const planner::TermsPlanner model(in, options);
        const planner::TermsPlan plan = model.plan();
        if (plan.rows.empty() || plan.rows.size() > static_cast<std::size_t>(32767))
            fail("a loan has no rows, or more than 32767", input);
        if (plan.rows.back().closing != 0.0)
            fail("a loan's last row does not close at 0", input);
        if (in.term && !options.accelerated && options.rateChanges.empty() &&
            plan.rows.size() > static_cast<std::size_t>(*in.term))
            fail("a loan runs past its term with no rate change", input);
        double previous = in.startDate;
        for (const planner::TermsRow& row : plan.rows) {
            if (!(row.date > previous))
                fail("an instalment does not fall after the one before", input);
            previous = row.date;
            if (mg::engine::roundToCents(row.principal + row.interest) != row.payment)
                fail("a row's payment is not its principal and interest", input);
        }
        checkCost(planner::LoanCost(model.cashFlows(plan), options.frequency).cost(), input);
    } catch (const planner::TermsError& error) {
        if (error.message().isEmpty())
            fail("a term was refused without a message", input);
    } catch (const Failure& failure) {
        // The floating-point failure, and the invalid call of a date beyond 9999.
        if (failure.number() != 16 && failure.number() != mg::failures::kInvalidCall)
            fail("the model raised an unexpected failure", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool conventions = [] {
        mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    (void)conventions;
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = input.split(u'\n');
    if (lines.value(0).trimmed() == u"flows")
        quote(lines, input);
    else
        loan(lines, input);
    return 0;
}
