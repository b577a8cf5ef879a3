#include "planner/FlowsReader.h"

#include "planner/TermsError.h"
#include "planner/TermsReader.h"

#include <QCoreApplication>
#include <cmath>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;

// Far more lines than any loan has; past them the input is not a loan.
constexpr qsizetype kMostLines = 1000000;

} // namespace

void FlowsReader::fault(qsizetype line, const QString& why) const {
    const QString where =
        line > 0 ? QCoreApplication::translate("mg::planner", " line %1").arg(line) : QString();
    throw TermsError(u"--flows"_s, u"--flows %1%2: %3"_s.arg(m_source, where, why));
}

CashFlowSchedule FlowsReader::read(QIODevice& input) const {
    CashFlowSchedule flows;
    qsizetype line = 0;
    while (!input.atEnd()) {
        if (++line > kMostLines)
            fault(
                0,
                QCoreApplication::translate("mg::planner", "more than %1 lines.").arg(kMostLines));
        const QString text = QString::fromUtf8(input.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const qsizetype comma = text.indexOf(u',');
        if (comma < 0)
            fault(line, QCoreApplication::translate("mg::planner",
                                                    "write each flow DATE,AMOUNT (\"%1\").")
                            .arg(text));
        const QString day = text.left(comma).trimmed();
        const QString value = text.mid(comma + 1).trimmed();
        const std::optional<double> date = TermsReader::isoDay(day);
        if (!date)
            fault(line, QCoreApplication::translate("mg::planner",
                                                    "the date \"%1\" must be written YYYY-MM-DD.")
                            .arg(day));
        bool ok = false;
        const double amount = value.toDouble(&ok); // the C locale's reading
        if (!ok || !std::isfinite(amount))
            fault(line,
                  QCoreApplication::translate(
                      "mg::planner", "the amount \"%1\" must be a number with a dot for decimals.")
                      .arg(value));
        flows.add(*date, amount);
    }
    flows.sortByDate();
    const std::optional<double> start = flows.firstDrawdown();
    if (!start)
        fault(0, QCoreApplication::translate("mg::planner",
                                             "no flow is negative: a loan needs what the borrower "
                                             "receives, as a negative amount."));
    bool paysLater = false;
    for (const CashFlow& flow : flows.flows()) {
        if (flow.amount > 0.0 && flow.date < *start)
            fault(0, QCoreApplication::translate("mg::planner",
                                                 "a payment falls before the first drawdown."));
        paysLater = paysLater || (flow.amount > 0.0 && flow.date > *start);
    }
    if (!paysLater)
        fault(0, QCoreApplication::translate("mg::planner",
                                             "no payment falls after the first drawdown."));
    return flows;
}

} // namespace mg::planner
