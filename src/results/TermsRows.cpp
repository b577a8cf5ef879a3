#include "results/TermsRows.h"

#include "base/Conversions.h"
#include "base/Failure.h"
#include "base/RegionalSettings.h"

#include <array>
#include <cmath>
#include <limits>

namespace mg::results {

using namespace Qt::StringLiterals;

std::vector<TermsColumn> termsColumns(const planner::TermsPlan& plan) {
    std::vector<TermsColumn> columns{TermsColumn::Number, TermsColumn::Date, TermsColumn::Opening,
                                     TermsColumn::Principal, TermsColumn::Interest};
    if (plan.totals.extra != 0.0)
        columns.push_back(TermsColumn::Extra);
    if (plan.totals.charges != 0.0)
        columns.push_back(TermsColumn::Charges);
    columns.push_back(TermsColumn::Payment);
    columns.push_back(TermsColumn::Closing);
    return columns;
}

const char* termsColumnTitle(TermsColumn column) {
    switch (column) {
    case TermsColumn::Number:
        return "#";
    case TermsColumn::Date:
        return "Date";
    case TermsColumn::Opening:
        return "Opening Bal.";
    case TermsColumn::Principal:
        return "Principle Amt.";
    case TermsColumn::Interest:
        return "Interest Amt.";
    case TermsColumn::Extra:
        return "Extra Pmt.";
    case TermsColumn::Charges:
        return "Charges";
    case TermsColumn::Payment:
        return "Payment";
    case TermsColumn::Closing:
        return "Closing Bal.";
    }
    return "";
}

std::optional<double> termsValue(const planner::TermsPlan& plan, int row, TermsColumn column) {
    if (row == static_cast<int>(plan.rows.size())) {
        const planner::TermsTotals& t = plan.totals;
        switch (column) {
        case TermsColumn::Number:
        case TermsColumn::Date:
            return std::nullopt;
        case TermsColumn::Opening:
            return 0.0;
        case TermsColumn::Principal:
            return t.principal;
        case TermsColumn::Interest:
            return t.interest;
        case TermsColumn::Extra:
            return t.extra;
        case TermsColumn::Charges:
            return t.charges;
        case TermsColumn::Payment:
            return t.payment;
        case TermsColumn::Closing:
            return t.paid;
        }
        return std::nullopt;
    }
    const planner::TermsRow& r = plan.rows[static_cast<std::size_t>(row)];
    switch (column) {
    case TermsColumn::Number:
        return r.number;
    case TermsColumn::Date:
        return r.date;
    case TermsColumn::Opening:
        return r.opening;
    case TermsColumn::Principal:
        return r.principal;
    case TermsColumn::Interest:
        return r.interest;
    case TermsColumn::Extra:
        return r.extra;
    case TermsColumn::Charges:
        return r.charges;
    case TermsColumn::Payment:
        return r.payment;
    case TermsColumn::Closing:
        return r.closing;
    }
    return std::nullopt;
}

ListCell termsCell(const planner::TermsPlan& plan, int row, TermsColumn column) {
    const std::optional<double> value = termsValue(plan, row, column);
    if (!value)
        return {};
    return column == TermsColumn::Date ? ListCell::date(*value) : ListCell::number(*value);
}

void fillTermsGrid(const planner::TermsPlan& plan, ListViewData& grid) {
    if (plan.rows.size() + 1 > static_cast<std::size_t>(std::numeric_limits<qint16>::max()))
        throw failures::overflow();
    const std::vector<TermsColumn> columns = termsColumns(plan);
    for (const TermsColumn column : columns)
        grid.addColumnHeader(QString::fromLatin1(termsColumnTitle(column)));
    const auto count = static_cast<int>(plan.rows.size()) + 1; // the totals row last
    ListRows rows(static_cast<int>(columns.size()));
    rows.reserve(count);
    // The shown columns first; the cells beyond them are dropped.
    std::array<ListCell, 9> cells;
    for (int row = 0; row < count; ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            cells[c] = termsCell(plan, row, columns[c]);
        rows.addRow({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7],
                     cells[8]});
    }
    grid.appendRows(std::move(rows));
}

QString percentText(double percent) {
    const double rounded = std::floor(percent * 100.0 + 0.5) / 100.0;
    return RegionalSettings::current().locale().toString(rounded, 'f', 2) + u" %"_s;
}

QStringList costLines(const planner::Cost& cost) {
    QStringList lines;
    if (cost.apr.percent)
        lines << u"APR: "_s + percentText(*cost.apr.percent);
    if (cost.aprc.percent)
        lines << u"APRC: "_s + percentText(*cost.aprc.percent);
    if (cost.effectiveRate)
        lines << u"Effective Rate: "_s + percentText(*cost.effectiveRate);
    lines << u"Total Cost of Credit: "_s + numberToText(cost.totalCostOfCredit)
          << u"Total Payable: "_s + numberToText(cost.totalPayable)
          << u"Amount Financed: "_s + numberToText(cost.amountFinanced);
    return lines;
}

} // namespace mg::results
