// The command line refuses what it cannot solve and gives one exit status
// for one kind of failure: an instalment of 0 or below (or one that rounds
// to 0) is bad input, exit 2, with nothing on standard output; a months
// solve at 0 % answers, the fewest months whose instalment, the principal
// over the months rounded to cents, is at most the amount; an overflow exits
// with 1 wherever it arises.
#include "cli/ScheduleRun.h"
#include "engine/clsSchedule.h"
#include "planner/Solve.h"

#include <cmath>

using namespace mgtest::schedule;

class TestHostileCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void instalmentAtOrBelowZero_data() {
        QTest::addColumn<QStringList>("arguments");
        const QString date = u"2024-01-31"_s;
        for (const QString& emi : {u"0"_s, u"-5"_s, u"0.004"_s, u"-0.01"_s}) {
            QTest::newRow(qPrintable(u"principal from "_s + emi))
                << QStringList{u"--emi"_s, emi, u"?"_s, u"12"_s, u"12"_s, date};
            QTest::newRow(qPrintable(u"months from "_s + emi))
                << QStringList{u"--emi"_s, emi, u"100000"_s, u"?"_s, u"12"_s, date};
            QTest::newRow(qPrintable(u"rate from "_s + emi))
                << QStringList{u"--emi"_s, emi, u"100000"_s, u"12"_s, u"?"_s, date};
        }
    }
    void instalmentAtOrBelowZero() {
        QFETCH(QStringList, arguments);
        const Run run = runSchedule(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, kBadInput);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.trimmed(), u"Instalment amount must be more than 0."_s);
    }

    // The months solve at 0 %: the fewest months n whose instalment, the
    // principal over n rounded to cents, is at most the amount. That is the
    // principal over the amount rounded up, but where the rounding lets one
    // month fewer pass.
    void monthsAtNoInterest() {
        int roundedDown = 0;
        for (const double principal : {1200.0, 1000.0, 100000.0, 99999.99, 7.0, 250000.0}) {
            for (const double emi : {100.0, 333.33, 333.32, 8333.33, 8333.34, 0.07, 0.01, 1e6}) {
                const mg::planner::Solution solved = mg::planner::solveMonths(principal, 0.0, emi);
                const double estimate = std::ceil(principal / emi);
                if (estimate > mg::planner::kMostMonths) {
                    QVERIFY(!solved.value);
                    continue;
                }
                QVERIFY2(solved.value, qPrintable(solved.failure));
                const double n = *solved.value;
                QVERIFY(n == estimate || n == estimate - 1.0);
                roundedDown += n < estimate ? 1 : 0;
                QVERIFY(mg::engine::roundToCents(principal / n) <= emi);
                if (n > 1.0)
                    QVERIFY(mg::engine::roundToCents(principal / (n - 1.0)) > emi);
            }
        }
        QVERIFY(roundedDown > 0); // 100000 over 8333.33: 12, not 13
        QCOMPARE(mg::planner::solveMonths(1200.0, 0.0, 100.0).value, std::optional<double>(12.0));
    }

    // The command line's solve at 0 % answers: the run goes on as the loan
    // of the answer's months does.
    void monthsAtNoInterestOnTheCommandLine() {
        const QString date = u"2024-01-31"_s;
        const Run solved =
            runSchedule({u"--emi"_s, u"100"_s, u"1200"_s, u"?"_s, u"0"_s, date});
        const Run given = runSchedule({u"1200"_s, u"12"_s, u"0"_s, date});
        QVERIFY(solved.finished && given.finished);
        QVERIFY2(!solved.err.contains(u"never repays"_s), qPrintable(solved.err));
        QCOMPARE(solved.exitCode, given.exitCode);
        if (given.exitCode == kSuccess)
            QVERIFY(solved.out.contains(u"Solved Months: 12"_s));
        else
            QCOMPARE(solved.err, given.err);
    }

    // An overflow is a failed calculation wherever it arises: in reading the
    // months, the principal or the instalment, or in the calculation.
    void overflowIsOneKind_data() {
        QTest::addColumn<QStringList>("arguments");
        const QString date = u"2024-01-31"_s;
        QTest::newRow("40000 months") << QStringList{u"100000"_s, u"40000"_s, u"12"_s, date};
        QTest::newRow("32767 months") << QStringList{u"100000"_s, u"32767"_s, u"12"_s, date};
        QTest::newRow("-40000 months") << QStringList{u"100000"_s, u"-40000"_s, u"12"_s, date};
        QTest::newRow("an instalment past the doubles")
            << QStringList{u"--emi"_s, u"1E+400"_s, u"100000"_s, u"?"_s, u"12"_s, date};
    }
    void overflowIsOneKind() {
        QFETCH(QStringList, arguments);
        const Run run = runSchedule(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.err.trimmed(), u"Overflow"_s);
        QCOMPARE(run.exitCode, kCalculationFailed);
        QCOMPARE(run.out, QString());
    }
};

QTEST_MAIN(TestHostileCommandLine)
#include "tst_HostileCommandLine.moc"
