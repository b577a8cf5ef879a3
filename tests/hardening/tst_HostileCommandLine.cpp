// The command line refuses what it cannot solve and gives one exit status
// for one kind of failure: an instalment of 0 or below (or one that rounds
// to 0) is bad input, exit 2, with nothing on standard output; a months
// solve at 0 % answers, the fewest months whose instalment, the principal
// over the months rounded to cents, is at most the amount; an overflow exits
// with 1 wherever it arises. The solve examples of the README and of the
// help, typed into a shell in a folder holding a one-letter file name, still
// answer: their '?' is quoted.
#include "cli/ScheduleRun.h"
#include "engine/clsSchedule.h"
#include "planner/Solve.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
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
        QCOMPARE(run.err, u"marrowgate-schedule: Instalment amount must be more than 0.\n"_s);
    }

    // The months solve at 0 %: the fewest months n whose instalment, the
    // principal over n rounded to cents, is at most the amount. That is near
    // the principal over the amount rounded up, but the rounding lets fewer
    // months pass, many fewer for an amount of a few cents.
    void monthsAtNoInterest() {
        const auto fits = [](double principal, double emi, int n) {
            return mg::engine::roundToCents(principal / n) <= emi;
        };
        int roundedDown = 0;
        for (const double principal : {1200.0, 1000.0, 100000.0, 99999.99, 7.0, 250000.0}) {
            for (const double emi : {100.0, 333.33, 333.32, 8333.33, 8333.34, 0.07, 0.01, 1e6}) {
                const mg::planner::Solution solved =
                    mg::planner::solveMonthsInterestFree(principal, emi);
                // The answer by trying every month in turn.
                std::optional<double> fewest;
                for (int n = 1; n <= mg::planner::kMostMonths && !fewest; ++n)
                    if (fits(principal, emi, n))
                        fewest = n;
                QCOMPARE(solved.value, fewest);
                if (fewest && *fewest < std::ceil(principal / emi))
                    ++roundedDown;
            }
        }
        QVERIFY(roundedDown > 0); // 100000 over 8333.33: 12, not 13; 7 over 0.01: 467, not 700
        QCOMPARE(mg::planner::solveMonthsInterestFree(1200.0, 100.0).value,
                 std::optional<double>(12.0));
    }

    // The command line's solve at 0 % answers: the run goes on as the loan
    // of the answer's months does.
    void monthsAtNoInterestOnTheCommandLine() {
        const QString date = u"2024-01-31"_s;
        const Run solved = runSchedule({u"--emi"_s, u"100"_s, u"1200"_s, u"?"_s, u"0"_s, date});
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
    // months or in the calculation. (A number past the doubles is no number
    // at all: the input tests refuse it, as the window's do.)
    void overflowIsOneKind_data() {
        QTest::addColumn<QStringList>("arguments");
        const QString date = u"2024-01-31"_s;
        QTest::newRow("40000 months") << QStringList{u"100000"_s, u"40000"_s, u"12"_s, date};
        QTest::newRow("32767 months") << QStringList{u"100000"_s, u"32767"_s, u"12"_s, date};
        QTest::newRow("-40000 months") << QStringList{u"100000"_s, u"-40000"_s, u"12"_s, date};
    }
    void overflowIsOneKind() {
        QFETCH(QStringList, arguments);
        const Run run = runSchedule(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.err, u"marrowgate-schedule: Overflow\n"_s);
        QCOMPARE(run.exitCode, kCalculationFailed);
        QCOMPARE(run.out, QString());
    }

    // Each solve example as a user pastes it into a shell, in a folder whose
    // one-letter file an unquoted '?' would turn into.
    void solveExamplesAnswerInAShell_data() {
        QTest::addColumn<QString>("example"); // the arguments, as the shell reads them
        QFile readme(QStringLiteral(MG_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString help = runSchedule({u"--help"_s}).out;
        static const QRegularExpression example(
            uR"(^\s*\$?\s*marrowgate-schedule (--emi [^#\n]*))"_s,
            QRegularExpression::MultilineOption);
        int found = 0;
        for (const auto& [where, text] :
             {std::pair{"README", QString::fromUtf8(readme.readAll())}, std::pair{"help", help}}) {
            for (auto m = example.globalMatch(text); m.hasNext(); ++found) {
                const QString arguments = m.next().captured(1).trimmed();
                QTest::addRow("%s: %s", where, qPrintable(arguments)) << arguments;
            }
        }
        QVERIFY(found >= 6); // three in each
    }
    void solveExamplesAnswerInAShell() {
        QFETCH(QString, example);
        QTemporaryDir folder;
        QFile oneLetter(folder.filePath(u"x"_s));
        QVERIFY(oneLetter.open(QIODevice::WriteOnly));
        oneLetter.close();
        QProcess shell;
        shell.setWorkingDirectory(folder.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        shell.setProcessEnvironment(env);
        shell.start(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" "_s + example,
                                   QString::fromUtf8(MG_SCHEDULE_EXECUTABLE)});
        QVERIFY(shell.waitForFinished(60000));
        QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
        QVERIFY(!shell.readAllStandardOutput().isEmpty());
    }
};

QTEST_MAIN(TestHostileCommandLine)
#include "tst_HostileCommandLine.moc"
