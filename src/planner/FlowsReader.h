// Reads a loan written as its dated cash flows, one "DATE,AMOUNT" line each:
// the date YYYY-MM-DD, the amount with a dot for decimals whatever the
// locale (as the command line's CSV writes it), negative for what the
// borrower receives and positive for what the borrower pays. Blank lines
// and lines starting with '#' are skipped. A line that does not read, or
// flows without a drawdown and a later payment, raise a TermsError naming
// --flows and the line.
#pragma once

#include "planner/CashFlowSchedule.h"

#include <QIODevice>
#include <QString>

namespace mg::planner {

class FlowsReader {
public:
    // source: how messages name the input ("-" for standard input).
    explicit FlowsReader(QString source) : m_source(std::move(source)) {}

    // The flows in date order.
    CashFlowSchedule read(QIODevice& input) const;

private:
    [[noreturn]] void fault(qsizetype line, const QString& why) const;

    QString m_source;
};

} // namespace mg::planner
