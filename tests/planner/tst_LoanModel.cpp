// A loan document made into a loan: which options count as a lender's terms,
// the solve before the plan (at 0 % too) and the ways it is refused, and the
// cost made only when asked for.
#include "planner/LoanModel.h"
#include "planner/TermsError.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using mg::planner::LoanDocument;
using mg::planner::LoanOptions;
using mg::planner::Unknown;

Q_DECLARE_METATYPE(LoanOptions)
Q_DECLARE_METATYPE(LoanDocument)

namespace {

// 2025-01-15 as a date value (days since 1899-12-30).
constexpr double kStart = 45672.0;

LoanDocument loanOf(double principal, std::optional<int> term, double rate) {
    LoanDocument document;
    document.inputs = {principal, term, rate, kStart};
    return document;
}

} // namespace

class TestLoanModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lenderTerms_data();
    void lenderTerms();
    void plainLoan();
    void solved_data();
    void solved();
    void refusedSolve_data();
    void refusedSolve();
    void costOnlyWhenAsked();
};

void TestLoanModel::lenderTerms_data() {
    QTest::addColumn<LoanOptions>("options");
    QTest::addColumn<bool>("lender");
    const LoanOptions plain;
    QTest::newRow("none") << plain << false;
    LoanOptions o = plain;
    o.extras.push_back(mg::planner::ExtraPayment::at(100.0, 3));
    o.keep = mg::planner::Keep::Term;
    QTest::newRow("extras and the keep rule") << o << false;
    o = plain;
    o.fees.push_back({500.0, 0});
    QTest::newRow("a fee") << o << true;
    o = plain;
    o.frequency = mg::planner::Frequency::Biweekly;
    QTest::newRow("a frequency") << o << true;
    o = plain;
    o.rateChanges.push_back({7.0, 13});
    QTest::newRow("a rate change") << o << true;
    o = plain;
    o.roundUp = 1.0;
    QTest::newRow("rounding") << o << true;
    o = plain;
    o.firstPayment = kStart + 45.0;
    QTest::newRow("a first payment date") << o << true;
}

void TestLoanModel::lenderTerms() {
    QFETCH(LoanOptions, options);
    QFETCH(bool, lender);
    QCOMPARE(mg::planner::hasLenderTerms(options), lender);
}

void TestLoanModel::plainLoan() {
    // 100000 at 10 % over 12 months: 8791.59 a month, and about 12 of them
    // less the principal in interest (the rows' rounding moves a few cents).
    const mg::planner::ModelledLoan loan = mg::planner::modelLoan(loanOf(100000.0, 12, 10.0));
    QCOMPARE(loan.plan.instalment, 8791.59);
    QCOMPARE(static_cast<int>(loan.plan.rows.size()), 12);
    QVERIFY(std::fabs(loan.plan.totals.interest - (12 * 8791.59 - 100000.0)) <= 0.05);
    QVERIFY(!loan.solved);
    QVERIFY(loan.cost);
    // Without fees the APR is the nominal rate.
    QVERIFY(loan.cost->apr.percent);
    QVERIFY(std::fabs(*loan.cost->apr.percent - 10.0) < 0.01);
}

void TestLoanModel::solved_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("unknown");
    QTest::addColumn<double>("instalment");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rows");
    // The month count whose rounded EMI first fits the instalment.
    QTest::newRow("months") << 100000.0 << 0 << 10.0 << int(Unknown::Months) << 8791.59 << 12.0
                            << 12;
    // At 0 %: 300.01 / 3 is 100.00 once rounded, 300.02 / 3 is 100.01.
    QTest::newRow("principal at 0 %")
        << 0.0 << 3 << 0.0 << int(Unknown::Principal) << 100.0 << 300.01 << 3;
    QTest::newRow("months at 0 %")
        << 1000.0 << 0 << 0.0 << int(Unknown::Months) << 100.0 << 10.0 << 10;
}

void TestLoanModel::solved() {
    QFETCH(double, principal);
    QFETCH(int, term);
    QFETCH(double, rate);
    QFETCH(int, unknown);
    QFETCH(double, instalment);
    QFETCH(double, value);
    QFETCH(int, rows);
    LoanDocument document = loanOf(principal, term, rate);
    document.solveFor = static_cast<Unknown>(unknown);
    document.instalment = instalment;
    const mg::planner::ModelledLoan loan = mg::planner::modelLoan(document, false);
    QVERIFY(loan.solved);
    QCOMPARE(loan.solved->value, value);
    QCOMPARE(static_cast<int>(loan.plan.rows.size()), rows);
    QVERIFY(!loan.cost);
}

void TestLoanModel::refusedSolve_data() {
    QTest::addColumn<LoanDocument>("document");
    QTest::addColumn<QString>("reason");
    LoanDocument withFee = loanOf(100000.0, 12, 10.0);
    withFee.solveFor = Unknown::Months;
    withFee.instalment = 9000.0;
    withFee.options.fees.push_back({500.0, 0});
    QTest::newRow("with a lender's terms") << withFee << u"without other terms"_s;
    LoanDocument noTerm = loanOf(100000.0, std::nullopt, 10.0);
    noTerm.solveFor = Unknown::Rate;
    noTerm.instalment = 9000.0;
    QTest::newRow("principal or rate without a term") << noTerm << u"term of 1 to"_s;
    LoanDocument tooSmall = loanOf(100000.0, 12, 10.0);
    tooSmall.solveFor = Unknown::Months;
    tooSmall.instalment = 800.0; // below a month's interest
    QTest::newRow("no answer") << tooSmall << QString();
}

void TestLoanModel::refusedSolve() {
    QFETCH(LoanDocument, document);
    QFETCH(QString, reason);
    try {
        (void)mg::planner::modelLoan(document);
        QFAIL("the solve was not refused");
    } catch (const mg::planner::TermsError& error) {
        QVERIFY2(!error.message().isEmpty(), "a refusal names its reason");
        if (!reason.isEmpty())
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
}

void TestLoanModel::costOnlyWhenAsked() {
    LoanDocument document = loanOf(100000.0, 12, 10.0);
    document.options.fees.push_back({1000.0, 0});
    QVERIFY(!mg::planner::modelLoan(document, false).cost);
    const mg::planner::ModelledLoan loan = mg::planner::modelLoan(document);
    QVERIFY(loan.cost && loan.cost->apr.percent);
    // A fee paid at the start costs more than the nominal rate says.
    QVERIFY(*loan.cost->apr.percent > 11.0);
    QCOMPARE(loan.cost->amountFinanced, 99000.0);
}

QTEST_GUILESS_MAIN(TestLoanModel)
#include "tst_LoanModel.moc"
