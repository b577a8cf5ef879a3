// The comparison as the command line prints it: aligned text in the user's
// conventions, or CSV and JSON with dot decimals and ISO dates.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "results/Comparison.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <array>
#include <limits>

namespace mg::results {
namespace {

using namespace Qt::StringLiterals;

constexpr std::array kRows{ComparisonRow::Instalment,    ComparisonRow::EndDate,
                           ComparisonRow::TotalInterest, ComparisonRow::TotalCost,
                           ComparisonRow::Apr,           ComparisonRow::Aprc,
                           ComparisonRow::Instalments};

// The row's name in a file, the same in any language.
const char* rowKey(ComparisonRow row) {
    switch (row) {
    case ComparisonRow::Instalment:
        return "instalment";
    case ComparisonRow::EndDate:
        return "endDate";
    case ComparisonRow::TotalInterest:
        return "totalInterest";
    case ComparisonRow::TotalCost:
        return "totalCostOfCredit";
    case ComparisonRow::Apr:
        return "apr";
    case ComparisonRow::Aprc:
        return "aprc";
    case ComparisonRow::Instalments:
        return "instalments";
    }
    return "";
}

const char* rowCsvTitle(ComparisonRow row) {
    switch (row) {
    case ComparisonRow::Instalment:
        return "Instalment";
    case ComparisonRow::EndDate:
        return "End date";
    case ComparisonRow::TotalInterest:
        return "Total interest";
    case ComparisonRow::TotalCost:
        return "Total cost of credit";
    case ComparisonRow::Apr:
        return "APR";
    case ComparisonRow::Aprc:
        return "APRC";
    case ComparisonRow::Instalments:
        return "Instalments";
    }
    return "";
}

// A figure for a file: amounts to the cent, rates in full, dates ISO.
QString plainFigure(ComparisonRow row, double value) {
    static const RegionalSettings plain{QLocale::c()};
    switch (row) {
    case ComparisonRow::EndDate:
        return date::toQDate(value).toString(Qt::ISODate);
    case ComparisonRow::Apr:
    case ComparisonRow::Aprc:
        return QString::number(value, 'g', std::numeric_limits<double>::max_digits10);
    default:
        return numberToText(value, plain);
    }
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString frequencyOf(const planner::LoanOptions& options) {
    return planner::frequencyName(options.frequency);
}

} // namespace

QString comparisonText(const Comparison& comparison) {
    const int loans = comparison.size();
    // The grid: a title column, then a column a loan; the best figures starred.
    std::vector<QStringList> grid;
    // A name over a starred column lines up with the figures, not the stars.
    QStringList header{QString()};
    for (const ComparedLoan& loan : comparison.loans())
        header << loan.name + u"  "_s;
    grid.push_back(header);
    bool anyBest = false;
    for (const ComparisonRow row : kRows) {
        QStringList line{comparisonRowTitle(row, Wording::English)};
        for (int i = 0; i < loans; ++i) {
            if (!comparison.loans()[static_cast<std::size_t>(i)].loan) {
                line << u"-"_s;
                continue;
            }
            const bool best = comparison.isBest(i, row);
            anyBest = anyBest || best;
            line << comparison.cell(i, row, RegionalSettings::current(), Wording::English) +
                        (best ? u" *"_s : u"  "_s);
        }
        grid.push_back(line);
    }
    std::vector<qsizetype> widths(static_cast<std::size_t>(loans) + 1, 0);
    for (const QStringList& line : grid)
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], line[c].size());
    QString text;
    for (const QStringList& line : grid) {
        QString out = line[0].leftJustified(widths[0]);
        for (qsizetype c = 1; c < line.size(); ++c)
            out += u"   "_s + line[c].rightJustified(widths[static_cast<std::size_t>(c)]);
        while (out.endsWith(u' '))
            out.chop(1);
        text += out + u'\n';
    }
    if (anyBest)
        text += u"* "_s + u"the best figure of its row"_s + u'\n';
    for (const ComparedLoan& loan : comparison.loans())
        if (!loan.loan)
            text +=
                u'\n' + u"%1 could not be worked out: %2"_s.arg(loan.name, loan.failure) + u'\n';
    const std::vector<ComparedInput> differences =
        comparison.differences(RegionalSettings::current(), Wording::English);
    if (!differences.empty()) {
        text += u'\n' + u"Differences:"_s + u'\n';
        for (const ComparedInput& input : differences)
            text += u"  "_s + input.text() + u'\n';
    }
    return text;
}

QString comparisonCsv(const Comparison& comparison) {
    const int loans = comparison.size();
    QStringList lines;
    QStringList header{QString()};
    for (const ComparedLoan& loan : comparison.loans())
        header << csvField(loan.name);
    lines << (header << u"Best"_s).join(u',');
    for (const ComparisonRow row : kRows) {
        QStringList fields{QString::fromLatin1(rowCsvTitle(row))};
        for (int i = 0; i < loans; ++i) {
            const std::optional<double> value = comparison.figure(i, row);
            fields << (value ? plainFigure(row, *value) : QString());
        }
        QStringList best;
        for (const int i : comparison.best(row))
            best << comparison.loans()[static_cast<std::size_t>(i)].name;
        lines << (fields << csvField(best.join(u"; "_s))).join(u',');
    }
    QStringList frequency{u"Frequency"_s};
    QStringList accelerated{u"Accelerated"_s};
    QStringList failure{u"Failure"_s};
    for (const ComparedLoan& loan : comparison.loans()) {
        frequency << frequencyOf(loan.document.options);
        accelerated << (loan.document.options.accelerated ? u"yes"_s : u"no"_s);
        failure << csvField(loan.failure);
    }
    lines << frequency.join(u',') << accelerated.join(u',') << failure.join(u',');
    const std::vector<ComparedInput> differences = comparison.plainDifferences();
    if (!differences.empty()) {
        lines << QString() << (QStringList{u"Differs"_s} + header.mid(1, loans)).join(u',');
        for (const ComparedInput& input : differences) {
            QStringList fields{csvField(input.input)};
            for (const QString& value : input.values)
                fields << csvField(value);
            lines << fields.join(u',');
        }
    }
    return lines.join(u'\n') + u'\n';
}

QJsonObject comparisonJson(const Comparison& comparison) {
    QJsonArray loans;
    for (int i = 0; i < comparison.size(); ++i) {
        const ComparedLoan& loan = comparison.loans()[static_cast<std::size_t>(i)];
        QJsonObject object{
            {u"name"_s, loan.name},
            {u"frequency"_s, frequencyOf(loan.document.options)},
            {u"accelerated"_s, loan.document.options.accelerated},
            {u"failure"_s, loan.loan ? QJsonValue(QJsonValue::Null) : QJsonValue(loan.failure)},
        };
        for (const ComparisonRow row : kRows) {
            const std::optional<double> value = comparison.figure(i, row);
            const QString key = QString::fromLatin1(rowKey(row));
            if (!value)
                object.insert(key, QJsonValue::Null);
            else if (row == ComparisonRow::EndDate)
                object.insert(key, plainFigure(row, *value));
            else if (row == ComparisonRow::Instalments)
                object.insert(key, qRound64(*value));
            else
                object.insert(key, *value);
        }
        loans.append(object);
    }
    QJsonObject best;
    for (const ComparisonRow row : kRows) {
        QJsonArray which;
        for (const int i : comparison.best(row))
            which.append(i);
        best.insert(QString::fromLatin1(rowKey(row)), which);
    }
    QJsonArray differences;
    for (const ComparedInput& input : comparison.plainDifferences())
        differences.append(QJsonObject{{u"input"_s, input.input},
                                       {u"values"_s, QJsonArray::fromStringList(input.values)}});
    return QJsonObject{{u"loans"_s, loans}, {u"best"_s, best}, {u"differences"_s, differences}};
}

} // namespace mg::results
