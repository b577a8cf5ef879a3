#include "planner/LoanOptions.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <utility>

namespace mg::planner {
namespace {

using namespace Qt::StringLiterals;

template <typename E, std::size_t N> using NameTable = std::array<std::pair<E, const char*>, N>;

constexpr NameTable<Frequency, 9> kFrequencies{{
    {Frequency::Weekly, "weekly"},
    {Frequency::Biweekly, "biweekly"},
    {Frequency::FourWeekly, "fourweekly"},
    {Frequency::SemiMonthly, "semimonthly"},
    {Frequency::Monthly, "monthly"},
    {Frequency::BiMonthly, "bimonthly"},
    {Frequency::Quarterly, "quarterly"},
    {Frequency::SemiAnnual, "semiannual"},
    {Frequency::Annual, "annual"},
}};

constexpr NameTable<Compounding, 6> kCompoundings{{
    {Compounding::Payment, "payment"},
    {Compounding::Annual, "annual"},
    {Compounding::SemiAnnual, "semiannual"},
    {Compounding::Quarterly, "quarterly"},
    {Compounding::Monthly, "monthly"},
    {Compounding::Daily, "daily"},
}};

constexpr NameTable<DayCountBasis, 3> kDayCounts{{
    {DayCountBasis::Thirty360, "30/360"},
    {DayCountBasis::Actual365, "actual/365"},
    {DayCountBasis::Actual360, "actual/360"},
}};

template <typename E, std::size_t N> QString nameIn(const NameTable<E, N>& table, E value) {
    for (const auto& [e, name] : table)
        if (e == value)
            return QString::fromLatin1(name);
    return {};
}

template <typename E, std::size_t N>
std::optional<E> namedIn(const NameTable<E, N>& table, const QString& name) {
    for (const auto& [e, text] : table)
        if (name == QLatin1StringView(text))
            return e;
    return std::nullopt;
}

template <typename E, std::size_t N> QString namesIn(const NameTable<E, N>& table) {
    QStringList names;
    for (const auto& entry : table)
        names << QString::fromLatin1(entry.second);
    const QString last = names.takeLast();
    return QCoreApplication::translate("mg::planner", "%1 or %2").arg(names.join(u", "_s), last);
}

} // namespace

int paymentsPerYear(Frequency frequency) {
    switch (frequency) {
    case Frequency::Weekly:
        return 52;
    case Frequency::Biweekly:
        return 26;
    case Frequency::FourWeekly:
        return 13;
    case Frequency::SemiMonthly:
        return 24;
    case Frequency::Monthly:
        return 12;
    case Frequency::BiMonthly:
        return 6;
    case Frequency::Quarterly:
        return 4;
    case Frequency::SemiAnnual:
        return 2;
    case Frequency::Annual:
        return 1;
    }
    return 12;
}

int monthsPerPeriod(Frequency frequency) {
    switch (frequency) {
    case Frequency::Monthly:
        return 1;
    case Frequency::BiMonthly:
        return 2;
    case Frequency::Quarterly:
        return 3;
    case Frequency::SemiAnnual:
        return 6;
    case Frequency::Annual:
        return 12;
    default:
        return 0;
    }
}

int daysPerPeriod(Frequency frequency) {
    switch (frequency) {
    case Frequency::Weekly:
        return 7;
    case Frequency::Biweekly:
        return 14;
    case Frequency::FourWeekly:
        return 28;
    default:
        return 0;
    }
}

QString frequencyName(Frequency frequency) {
    return nameIn(kFrequencies, frequency);
}
std::optional<Frequency> frequencyNamed(const QString& name) {
    return namedIn(kFrequencies, name);
}
QString compoundingName(Compounding compounding) {
    return nameIn(kCompoundings, compounding);
}
std::optional<Compounding> compoundingNamed(const QString& name) {
    return namedIn(kCompoundings, name);
}
QString dayCountName(DayCountBasis basis) {
    return nameIn(kDayCounts, basis);
}
std::optional<DayCountBasis> dayCountNamed(const QString& name) {
    return namedIn(kDayCounts, name);
}
QString frequencyNames() {
    return namesIn(kFrequencies);
}
QString compoundingNames() {
    return namesIn(kCompoundings);
}
QString dayCountNames() {
    return namesIn(kDayCounts);
}

int compoundingsPerYear(Compounding compounding) {
    switch (compounding) {
    case Compounding::Payment:
        return 0;
    case Compounding::Annual:
        return 1;
    case Compounding::SemiAnnual:
        return 2;
    case Compounding::Quarterly:
        return 4;
    case Compounding::Monthly:
        return 12;
    case Compounding::Daily:
        return 365;
    }
    return 0;
}

} // namespace mg::planner
