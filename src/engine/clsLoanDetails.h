// The loan record and calculation core: the four inputs of one loan, the
// monthly instalment (EMI), the end date and the repayment schedule.
// It validates nothing; every failure of a calculation comes out as the
// component failure error.
#pragma once

#include "base/FloatingPoint.h"
#include "engine/ScheduleCollection.h"

#include <QtGlobal>

namespace mg::engine {

class clsLoanDetails {
public:
    static constexpr qint32 kComponentFailure = -2147221404; // 0x80040064
    static const QString& componentFailureDescription();

    double PrincipleAmount() const { return m_principleAmount; }
    void setPrincipleAmount(double value) { m_principleAmount = value; }
    qint16 Tenure() const { return m_tenure; }
    void setTenure(qint16 value) { m_tenure = value; }
    double InterestRate() const { return m_interestRate; }
    void setInterestRate(double value) { m_interestRate = value; }
    double EMIAmount() const { return m_emiAmount; }
    void setEMIAmount(double value) { m_emiAmount = value; }
    double StartDate() const { return m_startDate; }
    void setStartDate(double value) { m_startDate = value; }
    double EndDate() const { return m_endDate; }
    void setEndDate(double value) { m_endDate = value; }
    const ScheduleCollectionRef& ScheduleCollections() const { return m_scheduleCollections; }

    // Computes the EMI, then the end date and the schedule. Raises the
    // component failure error (source "...CalculateEMI") on any failure.
    void CalculateEMI();

    // The current schedule collection itself (null before the first calculation).
    ScheduleCollectionRef getScheduleData() const { return m_scheduleCollections; }

    // The monthly rate and the unrounded EMI of the given inputs, computed as
    // CalculateEMI computes them but without building a schedule, for callers
    // that weigh many loans. A fault raises the platform's floating-point
    // failure itself, not the component failure.
    static double monthlyInterestRate(double interestRate) {
        // Two divisions, not one by 1200: the last bit differs (7.5 % gives
        // 0.0062499999999999995, not 0.00625).
        return fp::checked(fp::checked(interestRate / 100.0) / 12.0);
    }
    static double emiFor(double principleAmount, qint16 tenure, double interestRate);

private:
    double getMonthlyInterestRate() const;
    void calculateEndDate();
    void generateSchedule();
    void createScheduleCollection();
    void addSchedule(ScheduleRow row);
    void addTotalRow();
    double getTotalPrincipleAmount() const;
    double getTotalInterestAmount() const;

    double m_principleAmount = 0.0;
    qint16 m_tenure = 0;
    double m_interestRate = 0.0;
    double m_emiAmount = 0.0;
    double m_startDate = 0.0;
    double m_endDate = 0.0;
    ScheduleCollectionRef m_scheduleCollections;
};

} // namespace mg::engine
