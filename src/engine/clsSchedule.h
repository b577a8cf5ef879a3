// One row of the repayment schedule. Amounts are stored at full precision and
// read back rounded to cents (half to even), so every reader, the schedule
// builder included, works with the figures the user sees.
#pragma once

#include <QtGlobal>
#include <cmath>

namespace mg::engine {

class clsSchedule {
public:
    qint16 Number() const { return m_number; }
    void setNumber(qint16 value) { m_number = value; }
    double InstallmentDate() const { return m_installmentDate; }
    void setInstallmentDate(double value) { m_installmentDate = value; }

    double OpeningBalance() const;
    void setOpeningBalance(double value) { m_openingBalance = value; }
    double PrincipleAmount() const;
    void setPrincipleAmount(double value) { m_principleAmount = value; }
    double InterestAmount() const;
    void setInterestAmount(double value) { m_interestAmount = value; }
    double EMIAmount() const;
    void setEMIAmount(double value) { m_emiAmount = value; }
    double ClosingBalance() const;
    void setClosingBalance(double value) { m_closingBalance = value; }

    // Stored principal = stored EMI - stored interest; a non-finite result is
    // the platform's floating-point failure.
    void calculatePrincipleAmount();

    // The stored, unrounded amounts.
    struct Stored {
        double openingBalance, principleAmount, interestAmount, emiAmount, closingBalance;
    };
    Stored stored() const {
        return {m_openingBalance, m_principleAmount, m_interestAmount, m_emiAmount,
                m_closingBalance};
    }

private:
    qint16 m_number = 0;
    double m_installmentDate = 0.0;
    double m_openingBalance = 0.0;
    double m_principleAmount = 0.0;
    double m_interestAmount = 0.0;
    double m_emiAmount = 0.0;
    double m_closingBalance = 0.0;
};

// Scale by 100, round to the nearest integer with an exact half to even, scale back.
// Inline: a schedule or a plan rounds several figures on every row.
inline double roundToCents(double value) {
    // nearbyint rounds in the current mode, which this program never changes
    // from round-to-nearest-even.
    const double scaled = value * 100.0;
    if (!std::isfinite(scaled))
        return value; // too large to carry cents at all
    return std::nearbyint(scaled) / 100.0;
}

} // namespace mg::engine
