#include "engine/clsLoanDetails.h"

#include "base/DateValue.h"
#include "base/Failure.h"
#include "base/FloatingPoint.h"

#include <cmath>
#include <limits>

namespace mg::engine {
namespace {

using fp::checked;

// 16-bit signed arithmetic of the loop counters: a result outside the range
// is the overflow failure.
qint16 add16(qint16 a, int b) {
    const int r = a + b;
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        throw failures::overflow();
    return static_cast<qint16>(r);
}

// Runs a procedure body; any failure leaves it as the component failure error.
template <typename Body> void asComponent(const char* procedure, Body&& body) {
    try {
        body();
    } catch (...) {
        throw Failure(clsLoanDetails::kComponentFailure,
                      QStringLiteral("Quillstone.clsLoanDetails.") + QLatin1String(procedure),
                      clsLoanDetails::componentFailureDescription());
    }
}

} // namespace

const QString& clsLoanDetails::componentFailureDescription() {
    static const QString text = QStringLiteral("clsLoanDetails component failure");
    return text;
}

double clsLoanDetails::getMonthlyInterestRate() const {
    return monthlyInterestRate(m_interestRate);
}

void clsLoanDetails::calculateEndDate() {
    m_endDate = date::addMonths(m_startDate, Tenure());
}

double clsLoanDetails::emiFor(double principleAmount, qint16 tenure, double interestRate) {
    // Lines 100 and 102 take the same monthly rate: it is taken once.
    const double r = monthlyInterestRate(interestRate);
    /* 100 */ const double a = checked(r * principleAmount);
    const auto n = static_cast<double>(tenure);
    const double b = checked(std::pow(checked(r + 1.0), n));
    /* 104 */ const double c = checked(b - 1.0);
    /* 106 */ const double d = checked(b / c);
    /* 108 */ return checked(a * d);
}

void clsLoanDetails::CalculateEMI() {
    asComponent("CalculateEMI", [this] {
        /* 100-108 */ setEMIAmount(emiFor(PrincipleAmount(), Tenure(), InterestRate()));
        /* 110 */ generateSchedule();
    });
}

void clsLoanDetails::generateSchedule() {
    asComponent("generateSchedule", [this] {
        /* 100 */ createScheduleCollection();
        /* 102 */ calculateEndDate();
        // Every instalment date is counted from the start date: take it apart once.
        const date::Civil start = date::toCivil(m_startDate);
        /* 104 */ double balance = PrincipleAmount();
        /* 106 */ const qint16 last = add16(m_tenure, -1);
        // The instalment rows live in one block; each row shares its ownership,
        // so a reader that keeps a row keeps it valid.
        std::shared_ptr<clsSchedule[]> block;
        if (last >= 0) {
            m_scheduleCollections->reserve(static_cast<std::size_t>(last) + 2);
            block = std::make_shared<clsSchedule[]>(static_cast<std::size_t>(last) + 1);
        }
        for (qint16 i = 0; i <= last; i = add16(i, 1)) {
            const qint16 k = add16(i, 1);
            /* 108 */ ScheduleRow row(block, &block[static_cast<std::size_t>(i)]);
            /* 110 */ const double due = date::addMonths(start, k);
            /* 112 */ row->setNumber(k);
            /* 114 */ row->setInstallmentDate(due);
            /* 116 */ row->setOpeningBalance(balance);
            /* 118 */ row->setEMIAmount(m_emiAmount);
            /* 120 */ row->setInterestAmount(checked(getMonthlyInterestRate() * balance));
            /* 122 */ row->calculatePrincipleAmount();
            /* 124 */ balance = checked(balance - row->PrincipleAmount());
            /* 126 */ if (k == Tenure())
                /* 128 */ balance = 0.0;
            /* 130 */ row->setClosingBalance(balance);
            /* 132 */ addSchedule(std::move(row));
        }
        /* 134 */ addTotalRow();
    });
}

void clsLoanDetails::createScheduleCollection() {
    m_scheduleCollections = std::make_shared<ScheduleCollection>();
}

void clsLoanDetails::addSchedule(ScheduleRow row) {
    m_scheduleCollections->add(std::move(row));
}

void clsLoanDetails::addTotalRow() {
    auto row = std::make_shared<clsSchedule>();
    const double tp = getTotalPrincipleAmount();
    const double ti = getTotalInterestAmount();
    row->setPrincipleAmount(tp);
    row->setInterestAmount(ti);
    row->setClosingBalance(checked(tp + ti));
    addSchedule(std::move(row));
}

double clsLoanDetails::getTotalPrincipleAmount() const {
    double total = 0.0;
    for (const ScheduleRow& row : *m_scheduleCollections)
        total = checked(row->PrincipleAmount() + total);
    return total;
}

double clsLoanDetails::getTotalInterestAmount() const {
    double total = 0.0;
    for (const ScheduleRow& row : *m_scheduleCollections)
        total = checked(row->InterestAmount() + total);
    return total;
}

} // namespace mg::engine
