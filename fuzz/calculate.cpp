// Fuzzes the whole Calculate path from three typed texts and a start date,
// taking the steps the window's Calculate command takes: the six input tests,
// a fresh calculator, the conversions into the loan details, CalculateEMI, the
// two result texts and the grid rows, and then the grid as aligned text.
//
// An input is UTF-8 text of five lines:
//   1  the conventions: "de..." for German, anything else United States
//   2  the start date, yyyy-MM-dd; anything the picker cannot hold stands for
//      a day within its range (1 January 1601 to 31 December 9999)
//   3  principal amount, 4 months to pay, 5 interest rate
//
// Every outcome must be a result or a reported failure (mg::Failure) at a
// step where the rules allow one; anything else aborts.
#include "Conversions.h"
#include "DateValue.h"
#include "Failure.h"
#include "ListText.h"
#include "ListViewData.h"
#include "LoanInputRules.h"
#include "ScheduleRows.h"
#include "clsLoanCalculator.h"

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

void calculate(const Inputs& in) {
    useConventions(in.german);
    if (mg::firstFailedInputTest(in.principal, in.months, in.rate))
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

    std::unique_ptr<mg::clsLoanCalculator> calculator;
    const double startDate = mg::date::fromQDate(in.start);
    qint16 tenure = 0;
    step(136, [&] { calculator = std::make_unique<mg::clsLoanCalculator>(); }, {});
    step(138,
         [&] {
             mg::clsLoanDetails& details = calculator->getLoanDetails();
             mg::setLoanInputs(details, in.principal, in.months, in.rate, startDate);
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
         {mg::clsLoanDetails::kComponentFailure});
    const bool calculated = !failedLines.contains(138) && !failedLines.contains(140);

    QString emiText;
    QString endText;
    step(142, [&] { emiText = mg::numberToText(calculator->getEMIAmount()); }, {});
    step(144, [&] { endText = calculator->getEndDate(); }, {});
    if (!mg::isNumeric(emiText))
        fail("the EMI text is no number", in);
    if (endText.isEmpty())
        fail("the end date text is empty", in);

    const mg::ScheduleCollectionRef schedule = calculator->getScheduleData();
    mg::ListViewData grid;
    mg::addResultsColumns(grid);
    step(146,
         [&] {
             if (!schedule)
                 throw failures::objectNotSet();
             mg::fillScheduleRows(*schedule, grid);
         },
         {failures::kObjectNotSet, failures::kOverflow});

    if (calculated) {
        const mg::clsLoanDetails& details = calculator->getLoanDetails();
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

    if (rows > kLongestRenderedGrid)
        return;
    const auto lineCount = [](const std::optional<QString>& text) {
        return text ? text->count(QStringLiteral("\r\n")) : -1;
    };
    if (lineCount(mg::listText(grid, mg::ListTextLayout::File)) != rows + 1)
        fail("the file text does not hold a header and one line per row", in);
    if (lineCount(mg::listText(grid, mg::ListTextLayout::Clipboard)) != (rows > 0 ? rows : -1))
        fail("the clipboard text does not hold one line per row", in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    calculate(parse(data, size));
    return 0;
}
