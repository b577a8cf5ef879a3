#include "results/Comparison.h"

#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "planner/TermsError.h"
#include "results/TermsRows.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace mg::results {
namespace {

using namespace Qt::StringLiterals;

// The frequency as the table names it: "monthly", "biweekly, accelerated".
QString frequencyText(const planner::LoanOptions& options, Wording wording) {
    QString text = frequencyWord(options.frequency, wording);
    if (options.accelerated)
        text += u", "_s + comparisonWord(QT_TRANSLATE_NOOP("mg::results", "accelerated"), wording);
    return text;
}

ComparedLoan made(const planner::LoanDocument& document, int index) {
    ComparedLoan loan;
    loan.name = document.name.trimmed().isEmpty()
                    ? QCoreApplication::translate("mg::results", "Loan %1").arg(index + 1)
                    : document.name.trimmed();
    loan.document = document;
    try {
        loan.loan = planner::modelLoan(document);
    } catch (const planner::TermsError& error) {
        loan.failure =
            error.option().isEmpty() ? error.message() : error.option() + u": "_s + error.message();
    } catch (const std::exception& failure) {
        loan.failure = descriptionOf(failure);
    }
    return loan;
}

} // namespace

// The program's names, for the translation (their words are the names).
[[maybe_unused]] constexpr std::array kNameWords{
    QT_TRANSLATE_NOOP("mg::results", "weekly"),     QT_TRANSLATE_NOOP("mg::results", "biweekly"),
    QT_TRANSLATE_NOOP("mg::results", "fourweekly"), QT_TRANSLATE_NOOP("mg::results", "semimonthly"),
    QT_TRANSLATE_NOOP("mg::results", "monthly"),    QT_TRANSLATE_NOOP("mg::results", "bimonthly"),
    QT_TRANSLATE_NOOP("mg::results", "quarterly"),  QT_TRANSLATE_NOOP("mg::results", "semiannual"),
    QT_TRANSLATE_NOOP("mg::results", "annual"),     QT_TRANSLATE_NOOP("mg::results", "emi"),
    QT_TRANSLATE_NOOP("mg::results", "term")};

QString frequencyWord(planner::Frequency frequency, Wording wording) {
    return comparisonWord(planner::frequencyName(frequency).toLatin1().constData(), wording);
}

QString keepWord(planner::Keep keep, Wording wording) {
    return comparisonWord(planner::keepName(keep).toLatin1().constData(), wording);
}

QString comparisonWord(const char* text, Wording wording) {
    return wording == Wording::Translated ? QCoreApplication::translate("mg::results", text)
                                          : QString::fromUtf8(text);
}

QString comparisonRowTitle(ComparisonRow row, Wording wording) {
    const auto word = [wording](const char* text) { return comparisonWord(text, wording); };
    switch (row) {
    case ComparisonRow::Instalment:
        return word(QT_TRANSLATE_NOOP("mg::results", "Instalment"));
    case ComparisonRow::EndDate:
        return word(QT_TRANSLATE_NOOP("mg::results", "End date"));
    case ComparisonRow::TotalInterest:
        return word(QT_TRANSLATE_NOOP("mg::results", "Total interest"));
    case ComparisonRow::TotalCost:
        return word(QT_TRANSLATE_NOOP("mg::results", "Total cost of credit"));
    case ComparisonRow::Apr:
        return word(QT_TRANSLATE_NOOP("mg::results", "APR"));
    case ComparisonRow::Aprc:
        return word(QT_TRANSLATE_NOOP("mg::results", "APRC"));
    case ComparisonRow::Instalments:
        return word(QT_TRANSLATE_NOOP("mg::results", "Instalments"));
    }
    return {};
}

QString ComparedInput::text() const {
    QStringList distinct;
    for (const QString& value : values)
        if (!distinct.contains(value))
            distinct << value;
    return input + u": "_s + distinct.join(u" vs "_s);
}

Comparison::Comparison(const std::vector<planner::LoanDocument>& documents) {
    if (documents.empty() || documents.size() > static_cast<std::size_t>(kMostLoans))
        throw failures::invalidCall();
    m_loans.reserve(documents.size());
    for (std::size_t i = 0; i < documents.size(); ++i)
        m_loans.push_back(made(documents[i], static_cast<int>(i)));
}

std::optional<double> Comparison::figure(int loan, ComparisonRow row) const {
    if (loan < 0 || loan >= size() || !m_loans[static_cast<std::size_t>(loan)].loan)
        return std::nullopt;
    const planner::ModelledLoan& m = *m_loans[static_cast<std::size_t>(loan)].loan;
    switch (row) {
    case ComparisonRow::Instalment:
        return m.plan.instalment;
    case ComparisonRow::EndDate:
        return m.plan.endDate;
    case ComparisonRow::TotalInterest:
        return m.plan.totals.interest;
    case ComparisonRow::TotalCost:
        return m.cost ? std::optional(m.cost->totalCostOfCredit) : std::nullopt;
    case ComparisonRow::Apr:
        return m.cost ? m.cost->apr.percent : std::nullopt;
    case ComparisonRow::Aprc:
        return m.cost ? m.cost->aprc.percent : std::nullopt;
    case ComparisonRow::Instalments:
        return static_cast<double>(m.plan.rows.size());
    }
    return std::nullopt;
}

QString Comparison::cell(int loan, ComparisonRow row, const RegionalSettings& rs,
                         Wording wording) const {
    if (loan < 0 || loan >= size())
        return {};
    const ComparedLoan& compared = m_loans[static_cast<std::size_t>(loan)];
    if (!compared.loan)
        return row == ComparisonRow::Instalment ? compared.failure : QString();
    const std::optional<double> value = figure(loan, row);
    if (!value)
        return comparisonWord(QT_TRANSLATE_NOOP("mg::results", "none"), wording);
    switch (row) {
    case ComparisonRow::Instalment:
    case ComparisonRow::TotalInterest:
    case ComparisonRow::TotalCost:
        return rs.locale().toString(*value, 'f', 2);
    case ComparisonRow::EndDate:
        return dateToText(*value, rs);
    case ComparisonRow::Apr:
    case ComparisonRow::Aprc: {
        const double rounded = std::floor(*value * 100.0 + 0.5) / 100.0;
        return rs.locale().toString(rounded, 'f', 2) + u" %"_s;
    }
    case ComparisonRow::Instalments:
        return rs.locale().toString(qRound64(*value)) + u' ' +
               frequencyText(compared.document.options, wording);
    }
    return {};
}

std::vector<int> Comparison::best(ComparisonRow row) const {
    std::vector<int> with;
    for (int i = 0; i < size(); ++i)
        if (figure(i, row))
            with.push_back(i);
    if (with.size() < 2)
        return {};
    if (row == ComparisonRow::Instalment || row == ComparisonRow::Instalments) {
        // A biweekly instalment is not better than a monthly one for being smaller.
        const auto frequency = [&](int i) {
            const planner::LoanOptions& o = m_loans[static_cast<std::size_t>(i)].document.options;
            return std::pair(o.frequency, o.accelerated);
        };
        for (const int i : with)
            if (frequency(i) != frequency(with.front()))
                return {};
    }
    // Figures as shown: two loans whose figures round alike tie.
    const auto shown = [&](int i) {
        const double value = *figure(i, row);
        return row == ComparisonRow::EndDate || row == ComparisonRow::Instalments
                   ? value
                   : std::floor(value * 100.0 + 0.5) / 100.0;
    };
    double lowest = shown(with.front());
    double highest = lowest;
    for (const int i : with) {
        lowest = std::min(lowest, shown(i));
        highest = std::max(highest, shown(i));
    }
    if (lowest == highest)
        return {};
    std::vector<int> found;
    for (const int i : with)
        if (shown(i) == lowest)
            found.push_back(i);
    return found;
}

bool Comparison::isBest(int loan, ComparisonRow row) const {
    const std::vector<int> found = best(row);
    return std::find(found.begin(), found.end(), loan) != found.end();
}

} // namespace mg::results
