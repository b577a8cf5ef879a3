#include "ScheduleReport.h"

#include "Conversions.h"
#include "DateValue.h"
#include "Failure.h"
#include "ListText.h"
#include "ListViewData.h"
#include "ScheduleRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

namespace mg {
namespace {

using namespace Qt::StringLiterals;

const ScheduleCollection& scheduleOf(const clsLoanCalculator& calculator) {
    const ScheduleCollectionRef schedule = calculator.getScheduleData();
    if (!schedule)
        throw failures::objectNotSet();
    return *schedule;
}

QString isoDate(double dateValue) {
    return date::toQDate(dateValue).toString(Qt::ISODate);
}

// Scripts read numbers the same way on every machine: dot decimals, no grouping.
const RegionalSettings& plainNumbers() {
    static const RegionalSettings settings{QLocale::c()};
    return settings;
}

} // namespace

std::optional<ScheduleReport::Format> ScheduleReport::formatNamed(const QString& name) {
    if (name == u"text")
        return Format::Text;
    if (name == u"csv")
        return Format::Csv;
    if (name == u"json")
        return Format::Json;
    return std::nullopt;
}

ScheduleReport::ScheduleReport(const clsLoanCalculator& calculator) : m_calculator(calculator) {}

QString ScheduleReport::render(Format format) const {
    switch (format) {
    case Format::Text:
        return text();
    case Format::Csv:
        return csv();
    case Format::Json:
        return json();
    }
    return {};
}

QString ScheduleReport::text() const {
    // The same grid rows and the same layout as the saved file, so what the
    // terminal shows lines up exactly as the file would.
    ListViewData grid;
    addResultsColumns(grid);
    fillScheduleRows(scheduleOf(m_calculator), grid);
    QString table = listText(grid, ListTextLayout::File).value_or(QString());
    table.replace(u"\r\n"_s, u"\n"_s);

    return u"EMI Amount: "_s + numberToText(m_calculator.getEMIAmount()) + u"\nLoan End Date: "_s +
           m_calculator.getEndDate() + u"\n\n"_s + table;
}

QString ScheduleReport::csv() const {
    QStringList titles;
    for (const ResultsColumn& column : kResultsColumns)
        titles.append(QString::fromLatin1(column.title));
    QString out = titles.join(u',') + u'\n';

    // No field can hold a comma, a quote or a line break, so none is quoted.
    const ScheduleCollection& schedule = scheduleOf(m_calculator);
    const RegionalSettings& plain = plainNumbers();
    for (int i = 1; i <= schedule.Count(); ++i) {
        const clsSchedule& entry = *schedule.Item(i);
        const bool totals = i == schedule.Count();
        const QStringList fields{totals ? QString() : QString::number(i),
                                 totals ? QString() : isoDate(entry.InstallmentDate()),
                                 numberToText(entry.OpeningBalance(), plain),
                                 numberToText(entry.PrincipleAmount(), plain),
                                 numberToText(entry.InterestAmount(), plain),
                                 numberToText(entry.ClosingBalance(), plain)};
        out += fields.join(u',') + u'\n';
    }
    return out;
}

QString ScheduleReport::json() const {
    const clsLoanDetails& loan = m_calculator.getLoanDetails();
    const ScheduleCollection& schedule = scheduleOf(m_calculator);

    QJsonArray rows;
    for (int i = 1; i <= schedule.Count(); ++i) {
        const clsSchedule& entry = *schedule.Item(i);
        const bool totals = i == schedule.Count();
        rows.append(QJsonObject{
            {u"number"_s, totals ? QJsonValue(QJsonValue::Null) : QJsonValue(i)},
            {u"date"_s,
             totals ? QJsonValue(QJsonValue::Null) : QJsonValue(isoDate(entry.InstallmentDate()))},
            {u"openingBalance"_s, entry.OpeningBalance()},
            {u"principalAmount"_s, entry.PrincipleAmount()},
            {u"interestAmount"_s, entry.InterestAmount()},
            {u"closingBalance"_s, entry.ClosingBalance()},
        });
    }
    const QJsonObject inputs{
        {u"principal"_s, loan.PrincipleAmount()},
        {u"months"_s, static_cast<int>(loan.Tenure())},
        {u"rate"_s, loan.InterestRate()},
        {u"startDate"_s, isoDate(loan.StartDate())},
    };
    const QJsonObject root{
        {u"inputs"_s, inputs},
        {u"emi"_s, m_calculator.getEMIAmount()},
        {u"endDate"_s, isoDate(loan.EndDate())},
        {u"rows"_s, rows},
    };
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace mg
