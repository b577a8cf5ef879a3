// The terms a lender writes into a loan beyond the engine's four inputs:
// how often it is paid and how its rate compounds, when the first instalment
// falls and how days are counted, rate changes, interest-only, balloon and
// linear phases, rounding, fees and charges. A default LoanOptions is the
// engine's loan: monthly instalments at a twelfth of the annual rate.
#pragma once

#include "planner/ExtraPayments.h"
#include "planner/LoanPlanner.h"

#include <QString>
#include <optional>
#include <vector>

namespace mg::planner {

enum class Frequency {
    Weekly,
    Biweekly,
    FourWeekly,
    SemiMonthly,
    Monthly,
    BiMonthly,
    Quarterly,
    SemiAnnual,
    Annual
};

// How the annual rate becomes the rate of one payment period: divided by the
// payments a year (Payment), or compounded C times a year and converted,
// (1 + j/C)^(C/P) - 1.
enum class Compounding { Payment, Annual, SemiAnnual, Quarterly, Monthly, Daily };

// 30/360 is the US (NASD) rule that LibreOffice's DAYS360(;;0) follows.
enum class DayCountBasis { Thirty360, Actual365, Actual360 };

enum class Repayment { Annuity, Linear };

// From instalment `from` on, the annual rate is `rate` percent.
struct RateChange {
    double rate = 0.0;
    int from = 1;
};

// A charge the borrower pays that is not lent: at START (at 0) or with
// instalment `at`.
struct Fee {
    double amount = 0.0;
    int at = 0;
};

// A charge with instalments first..last, every `every`-th one.
struct Charge {
    double amount = 0.0;
    int first = 1;
    int last = 1;
    int every = 1;
};

struct LoanOptions {
    Frequency frequency = Frequency::Monthly;
    bool accelerated = false;
    Compounding compounding = Compounding::Payment;
    std::optional<double> firstPayment; // date value of the first instalment
    DayCountBasis dayCount = DayCountBasis::Thirty360;
    bool dailyInterest = false;
    std::vector<RateChange> rateChanges; // in instalment order, at most one per instalment
    Keep keep = Keep::Emi;               // after a rate change or an extra
    int interestOnly = 0;
    int amortizeOver = 0; // 0: over the term
    std::optional<double> balloon;
    Repayment repayment = Repayment::Annuity;
    std::optional<double> linearAmount; // principal repaid each instalment
    std::optional<double> step;         // percent a year
    std::optional<double> payment;      // a fixed instalment
    double roundUp = 0.0;               // 0: the instalment is not rounded up
    bool adjustLast = false;
    std::vector<Fee> fees;
    double financedFee = 0.0;
    std::vector<Charge> charges;
    ExtraPayments extras;
};

// The loan's own inputs. The term counts instalments at the chosen frequency
// (months for the monthly default); none when it is open ("?"), for a loan
// that runs until it is repaid.
struct LoanInputs {
    double principal = 0.0;
    std::optional<int> term;
    double rate = 0.0;      // annual, in percent
    double startDate = 0.0; // a whole day
};

// Instalments a loan can have, and rows any loop of the model may run.
inline constexpr int kMostInstalments = 32767;

int paymentsPerYear(Frequency frequency);
// The months between instalments for the monthly kinds (0 for the others),
// the days for the weekly kinds (0 for the others).
int monthsPerPeriod(Frequency frequency);
int daysPerPeriod(Frequency frequency);

QString frequencyName(Frequency frequency);
std::optional<Frequency> frequencyNamed(const QString& name);
QString compoundingName(Compounding compounding);
std::optional<Compounding> compoundingNamed(const QString& name);
// Times a year the rate compounds; 0 for Payment (the payments a year).
int compoundingsPerYear(Compounding compounding);
QString dayCountName(DayCountBasis basis);
std::optional<DayCountBasis> dayCountNamed(const QString& name);

// The names, in the order the help lists them, joined by ", " and " or ".
QString frequencyNames();
QString compoundingNames();
QString dayCountNames();

} // namespace mg::planner
