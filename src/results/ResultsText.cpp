#include "results/ResultsText.h"

#include "base/Conversions.h"
#include "results/ListText.h"
#include "results/PlanRows.h"

#include <QStringList>

namespace mg::results {

using namespace Qt::StringLiterals;

QString resultsText(double emi, const QString& endDate, const ListViewData& grid,
                    const planner::Plan* plan, const std::optional<planner::Solved>& solved,
                    const QString& lineEnd, const QStringList& costLines) {
    QStringList lines{u"EMI Amount: "_s + numberToText(emi), u"Loan End Date: "_s + endDate};
    if (plan)
        lines << planSummaryLines(*plan);
    if (solved)
        lines << solvedLine(*solved);
    lines << costLines;
    QString table = listText(grid, ListTextLayout::File).value_or(QString());
    if (lineEnd != u"\r\n")
        table.replace(u"\r\n"_s, lineEnd);
    return lines.join(lineEnd) + lineEnd + lineEnd + table;
}

} // namespace mg::results
