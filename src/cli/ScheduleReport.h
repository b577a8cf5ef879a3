// The results of one calculation as the command line prints them:
//   text - the EMI and end date as the window labels them, then the schedule
//          in the saved file's aligned layout (same rows, padding and tabs),
//          with "\n" line ends; all in the user's conventions;
//   csv  - a header of the grid's column titles and one line per row, dot
//          decimals and ISO dates whatever the locale, the totals row's
//          number and date left empty;
//   json - the inputs, the EMI, the end date and the rows, amounts as JSON
//          numbers, dates ISO, the totals row's number and date null.
#pragma once

#include "clsLoanCalculator.h"

#include <QString>
#include <optional>

namespace mg {

class ScheduleReport {
public:
    enum class Format { Text, Csv, Json };

    // The format of a --format value ("text", "csv", "json"), if it is one.
    static std::optional<Format> formatNamed(const QString& name);

    // The calculator must hold a successful calculation.
    explicit ScheduleReport(const clsLoanCalculator& calculator);

    // Raises what the conversions raise (the overflow failure when the
    // schedule has more rows than the grid's 16-bit count allows, for text).
    QString render(Format format) const;

private:
    QString text() const;
    QString csv() const;
    QString json() const;

    const clsLoanCalculator& m_calculator;
};

} // namespace mg
