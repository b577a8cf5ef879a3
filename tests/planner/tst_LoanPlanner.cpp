// Plans checked cell by cell: against the independent reference that
// data/plan_reference.py computes from the rules alone (every step of the
// rules, both keep rules, recurring extras, an extra that pays the loan off,
// a final instalment smaller than the EMI), and, with no extras, against the
// engine's own schedule over a broad set of loans, bit for bit.
#include "base/DateValue.h"
#include "engine/clsLoanCalculator.h"
#include "planner/LoanPlanner.h"
#include "support/EngineTestSupport.h"
#include "support/PlanRowChecks.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <bit>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using mg::planner::ExtraPayment;
using mg::planner::ExtraPayments;
using mg::planner::Keep;
using mg::planner::LoanPlanner;
using mg::planner::LoanTerms;
using mg::planner::Plan;
using mg::planner::PlanRow;

namespace {

struct ReferenceCase {
    LoanTerms terms;
    Keep keep = Keep::Emi;
    ExtraPayments extras;
    std::vector<PlanRow> rows;
    mg::planner::PlanTotals totals;
    double interestSaved = 0.0;
    int monthsSaved = 0;
    double endDate = 0.0;
    double lastEmi = 0.0;
};

std::map<QString, ReferenceCase> readReference(QString* error) {
    QFile file(QStringLiteral(MG_PLAN_REFERENCE_CSV));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = u"cannot open "_s + file.fileName();
        return {};
    }
    file.readLine(); // the header
    std::map<QString, ReferenceCase> cases;
    int line = 1;
    while (!file.atEnd()) {
        ++line;
        const QStringList f = QString::fromUtf8(file.readLine()).trimmed().split(u',');
        if (f.size() != 13) {
            *error = u"line %1: %2 fields"_s.arg(line).arg(f.size());
            return {};
        }
        bool ok = true;
        const auto number = [&](int i) {
            bool fieldOk = false;
            const double v = f[i].toDouble(&fieldOk);
            ok = ok && fieldOk;
            return v;
        };
        ReferenceCase& c = cases[f[0]];
        if (f[1] == u"loan") {
            c.terms = {number(4), static_cast<qint16>(f[2].toInt()), number(5), number(3)};
            c.keep = f[6] == u"term" ? Keep::Term : Keep::Emi;
            for (const QString& extra : f[7].split(u'|', Qt::SkipEmptyParts)) {
                const QStringList parts = extra.split(u'@');
                const QStringList range = parts.value(1).split(u'-');
                c.extras.push_back(ExtraPayment::from(
                    parts.value(0).toDouble(&ok), range.value(0).toInt(), range.value(1).toInt()));
            }
        } else if (f[1] == u"row") {
            c.rows.push_back(
                {f[2].toInt(), number(3), number(4), number(5), number(6), number(7), number(8)});
        } else {
            c.totals = {number(5), number(6), number(7), number(9)};
            c.interestSaved = number(10);
            c.monthsSaved = f[11].toInt();
            c.endDate = number(3);
            c.lastEmi = number(12);
        }
        if (!ok) {
            *error = u"line %1: not a number"_s.arg(line);
            return {};
        }
    }
    return cases;
}

// The engine's rows as read, beside a plan's rows, bit for bit. Empty when
// they agree, else where they first part.
//
// One difference is the rules' own: at high rates over long terms the
// engine's rounded principals can repay the balance before the last
// instalment, after which its balance runs below zero. The plan stops there,
// with a final instalment of exactly what is owed; up to that row both agree.
QString differenceFromEngine(const LoanTerms& terms, const Plan& plan) {
    mg::engine::clsLoanCalculator calculator;
    mg::engine::clsLoanDetails& loan = calculator.getLoanDetails();
    loan.setPrincipleAmount(terms.principal);
    loan.setTenure(terms.months);
    loan.setInterestRate(terms.rate);
    loan.setStartDate(terms.startDate);
    calculator.CalculateEMI();
    const mg::engine::ScheduleCollection& schedule = *calculator.getScheduleData();
    const int instalments = schedule.Count() - 1;
    const auto rows = static_cast<int>(plan.rows.size());
    if (rows > instalments)
        return u"%1 rows, the engine %2"_s.arg(rows).arg(instalments);
    const auto same = [](double a, double b) {
        return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
    };
    for (int i = 1; i <= rows; ++i) {
        const mg::engine::clsSchedule& e = *schedule.Item(i);
        const PlanRow& p = plan.rows[static_cast<std::size_t>(i - 1)];
        const bool early = i == rows && rows < instalments;
        if (early && !(e.PrincipleAmount() >= e.OpeningBalance() && e.ClosingBalance() <= 0.0))
            return u"the plan stops at row %1 where the engine still owes"_s.arg(i);
        if (p.number != e.Number() || !same(p.date, e.InstallmentDate()) ||
            !same(p.opening, e.OpeningBalance()) || !same(p.interest, e.InterestAmount()) ||
            !same(p.extra, 0.0) || !same(p.principal, early ? p.opening : e.PrincipleAmount()) ||
            !same(p.closing, early ? 0.0 : e.ClosingBalance()))
            return u"row %1 differs"_s.arg(i);
    }
    if (rows < instalments)
        return {}; // the totals part with the rows
    const mg::engine::clsSchedule& totals = *schedule.Item(schedule.Count());
    if (!same(plan.totals.principal, totals.PrincipleAmount()) ||
        !same(plan.totals.interest, totals.InterestAmount()) ||
        !same(plan.totals.paid, totals.ClosingBalance()) || !same(plan.totals.extra, 0.0))
        return u"the totals differ"_s;
    if (!same(plan.endDate, loan.EndDate()) || !same(plan.lastEmi, calculator.getEMIAmount()) ||
        plan.monthsSaved != 0 || !same(plan.interestSaved, 0.0))
        return u"the summary differs"_s;
    return {};
}

double day(int y, int m, int d) {
    return mg::date::fromCivil(y, m, d);
}

} // namespace

Q_DECLARE_METATYPE(ReferenceCase)
Q_DECLARE_METATYPE(LoanTerms)

class TestLoanPlanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void referencePlans_data();
    void referencePlans();
    void stepsOfTheRules();
    void noExtrasIsTheEngineSchedule_data();
    void noExtrasIsTheEngineSchedule();
    void badExtrasAreRefused();
    void engineFailurePassesOn();
    void keepNames();
};

void TestLoanPlanner::referencePlans_data() {
    QTest::addColumn<ReferenceCase>("reference");
    QString error;
    const std::map<QString, ReferenceCase> cases = readReference(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(cases.size() >= 10);
    for (const auto& [name, c] : cases)
        QTest::newRow(qPrintable(name)) << c;
}

void TestLoanPlanner::referencePlans() {
    QFETCH(ReferenceCase, reference);

    const LoanPlanner planner(reference.terms);
    const Plan plan = planner.plan(reference.extras, reference.keep);
    mgtest::compareRows(plan.rows, reference.rows);
    if (QTest::currentTestFailed())
        return;
    MG_COMPARE_EXACT(plan.totals.principal, reference.totals.principal);
    MG_COMPARE_EXACT(plan.totals.interest, reference.totals.interest);
    MG_COMPARE_EXACT(plan.totals.extra, reference.totals.extra);
    MG_COMPARE_EXACT(plan.totals.paid, reference.totals.paid);
    MG_COMPARE_EXACT(plan.interestSaved, reference.interestSaved);
    QCOMPARE(plan.monthsSaved, reference.monthsSaved);
    MG_COMPARE_EXACT(plan.endDate, reference.endDate);
    MG_COMPARE_EXACT(plan.lastEmi, reference.lastEmi);
    QCOMPARE(plan.keep, reference.keep);
}

// The rules' steps on the worked example (100000 over 12 months at 12 %
// from 31 January 2024), figured by hand from its published rows.
void TestLoanPlanner::stepsOfTheRules() {
    const LoanPlanner planner({100000.0, 12, 12.0, day(2024, 1, 31)});

    // The extra pays the loan off: 92115.12 owed at the second instalment,
    // 7963.73 of it principal, so the extra takes the remaining 84151.39.
    const Plan off = planner.plan({ExtraPayment::at(90000.0, 2)}, Keep::Emi);
    QCOMPARE(off.rows.size(), std::size_t(2));
    MG_COMPARE_EXACT(off.rows[1].extra, 84151.39);
    MG_COMPARE_EXACT(off.rows[1].closing, 0.0);
    MG_COMPARE_EXACT(off.totals.paid, 7884.88 + 1000.0 + 7963.73 + 921.15 + 84151.39);
    QCOMPARE(off.monthsSaved, 10);
    MG_COMPARE_EXACT(off.endDate, day(2024, 3, 31));

    // The balance falls by the extra; the instalment stays, so the last
    // instalment is smaller than the EMI and takes exactly what is owed.
    const Plan shorter = planner.plan({ExtraPayment::at(20000.0, 3)}, Keep::Emi);
    MG_COMPARE_EXACT(shorter.rows[2].closing, 76108.03 - 20000.0);
    const PlanRow& last = shorter.rows.back();
    QVERIFY(last.number < 12);
    MG_COMPARE_EXACT(last.principal, last.opening);
    QVERIFY(last.principal + last.interest < 8884.88);
    MG_COMPARE_EXACT(shorter.lastEmi, 8884.88);

    // Keep the term: twelve instalments, the EMI recomputed on 56108.03 over
    // the nine left, and the engine's own last row.
    const Plan term = planner.plan({ExtraPayment::at(20000.0, 3)}, Keep::Term);
    QCOMPARE(term.rows.size(), std::size_t(12));
    QCOMPARE(term.monthsSaved, 0);
    const double emi = mg::engine::clsLoanDetails::emiFor(76108.03 - 20000.0, 9, 12.0);
    MG_COMPARE_EXACT(term.lastEmi, mg::engine::roundToCents(emi));
    MG_COMPARE_EXACT(term.rows[3].principal + term.rows[3].interest, mg::engine::roundToCents(emi));
    MG_COMPARE_EXACT(term.rows.back().closing, 0.0);

    // A plan made into one made before is the same as a fresh one.
    Plan reused = term;
    planner.plan({ExtraPayment::at(90000.0, 2)}, Keep::Emi, reused);
    QCOMPARE(reused.rows.size(), off.rows.size());
    MG_COMPARE_EXACT(reused.rows[1].extra, off.rows[1].extra);
    MG_COMPARE_EXACT(reused.totals.paid, off.totals.paid);
    QCOMPARE(reused.keep, Keep::Emi);
    QCOMPARE(reused.monthsSaved, 10);

    // An extra at the last instalment is dropped: that row is the engine's.
    const Plan lastExtra = planner.plan({ExtraPayment::at(500.0, 12)}, Keep::Emi);
    QCOMPARE(differenceFromEngine(planner.terms(), lastExtra), QString());

    // An extra too small to save an instalment: the instalment stays, so the
    // twelfth meets a balance 500 and its interest short of the engine's. It
    // takes what is owed, 8271.40, and principal and extra repay the loan to
    // the cent, where the engine's last principal would repay it twice over.
    const Plan small = planner.plan({ExtraPayment::at(500.0, 6)}, Keep::Emi);
    QCOMPARE(small.rows.size(), std::size_t(12));
    MG_COMPARE_EXACT(small.rows.back().opening, 8271.4);
    MG_COMPARE_EXACT(small.rows.back().principal, 8271.4);
    MG_COMPARE_EXACT(mg::engine::roundToCents(small.totals.principal + small.totals.extra),
                     100000.0);
    QVERIFY(small.totals.paid < 106618.54); // less than without the extra
}

void TestLoanPlanner::noExtrasIsTheEngineSchedule_data() {
    QTest::addColumn<LoanTerms>("terms");

    // Loans people take, the longest terms and odd corners.
    QTest::newRow("worked example") << LoanTerms{100000.0, 12, 12.0, day(2024, 1, 31)};
    QTest::newRow("30 years") << LoanTerms{250000.0, 360, 6.5, day(2024, 1, 31)};
    QTest::newRow("one month") << LoanTerms{1000.0, 1, 12.0, day(2024, 1, 31)};
    QTest::newRow("32767 months") << LoanTerms{250000.0, 32767, 6.5, day(1601, 1, 1)};
    QTest::newRow("tiny rate") << LoanTerms{50000.0, 240, 0.0001, day(2000, 2, 29)};
    QTest::newRow("high rate") << LoanTerms{5000.0, 24, 99.9, day(1999, 12, 31)};
    QTest::newRow("negative rate") << LoanTerms{10000.0, 36, -2.5, day(2020, 5, 31)};
    QTest::newRow("cents") << LoanTerms{0.01, 3, 12.0, day(2024, 1, 31)};
    QTest::newRow("no instalments") << LoanTerms{1000.0, -5, 12.0, day(2024, 1, 31)};
    QTest::newRow("with a time of day") << LoanTerms{25000.0, 60, 5.5, day(2023, 8, 31) + 0.5625};

    // And a broad generated set, the same on every run.
    QRandomGenerator random(20240131);
    for (int i = 0; i < 400; ++i) {
        const double principal = static_cast<double>(random.bounded(1, 200000000)) / 100.0;
        const auto months =
            static_cast<qint16>(i % 40 == 0 ? random.bounded(1, 32767) : random.bounded(1, 601));
        // Long terms at low rates, so that the power stays finite.
        const double rate =
            static_cast<double>(random.bounded(1, months > 600 ? 2000 : 40000)) / 1000.0;
        const double start = day(1601 + static_cast<int>(random.bounded(0, 5000)),
                                 1 + static_cast<int>(random.bounded(0, 12)),
                                 1 + static_cast<int>(random.bounded(0, 28)));
        if (mg::date::isValid(start + months * 31.0))
            QTest::addRow("generated %d: %.2f over %d months at %.3f %%", i, principal, int(months),
                          rate)
                << LoanTerms{principal, months, rate, start};
    }
}

void TestLoanPlanner::noExtrasIsTheEngineSchedule() {
    QFETCH(LoanTerms, terms);

    const LoanPlanner planner(terms);
    for (const Keep keep : {Keep::Emi, Keep::Term}) {
        const Plan plan = planner.plan({}, keep);
        QCOMPARE(differenceFromEngine(terms, plan), QString());
        // At the rates people pay, the whole schedule, totals included.
        if (terms.rate <= 25.0 && terms.months <= 600)
            QCOMPARE(static_cast<int>(plan.rows.size()), std::max<int>(terms.months, 0));
    }
}

void TestLoanPlanner::badExtrasAreRefused() {
    const LoanPlanner planner({100000.0, 12, 12.0, day(2024, 1, 31)});
    for (const ExtraPayment& bad :
         {ExtraPayment::at(100.0, 13), ExtraPayment::at(100.0, 0), ExtraPayment::at(0.0, 3),
          ExtraPayment::from(100.0, 5, 4), ExtraPayment::at(100.001, 3)}) {
        const std::optional<mg::Failure> failure =
            mg::test::failureOf([&] { planner.plan({bad}, Keep::Emi); });
        QVERIFY(failure.has_value());
        QCOMPARE(failure->number(), mg::failures::kInvalidCall);
    }
}

void TestLoanPlanner::engineFailurePassesOn() {
    const std::optional<mg::Failure> failure = mg::test::failureOf([] {
        LoanPlanner({100000.0, 12, 0.0, day(2024, 1, 31)});
    });
    MG_VERIFY_COMPONENT_FAILURE(failure);
}

void TestLoanPlanner::keepNames() {
    QCOMPARE(mg::planner::keepNamed(u"emi"_s), Keep::Emi);
    QCOMPARE(mg::planner::keepNamed(u"term"_s), Keep::Term);
    QCOMPARE(mg::planner::keepNamed(u"Term"_s), std::nullopt);
    QCOMPARE(mg::planner::keepName(Keep::Term), u"term"_s);
}

QTEST_GUILESS_MAIN(TestLoanPlanner)
#include "tst_LoanPlanner.moc"
