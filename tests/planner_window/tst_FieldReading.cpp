// The planner window's fields read into a loan: the main window's input tests
// and messages field by field, its conversions, the ranges a plan needs, the
// solves against published figures, and the extras table's rows with the
// cell each problem belongs to.
#include "base/Conversions.h"
#include "planner_window/FieldReading.h"

#include <QTest>

using mg::planner_window::ExtraColumn;
using mg::planner_window::PlannerField;
using mg::planner_window::SolveFor;

Q_DECLARE_METATYPE(PlannerField)
Q_DECLARE_METATYPE(SolveFor)
Q_DECLARE_METATYPE(ExtraColumn)

namespace {

mg::planner_window::PlannerTexts loan(const QString& principal, const QString& months,
                                      const QString& rate, SolveFor solve = SolveFor::None,
                                      const QString& instalment = {}) {
    return {principal, months, rate, 45322.0 /* 31 January 2024 */, solve, instalment};
}

QString problemAt(const mg::planner_window::LoanReading& reading, PlannerField field) {
    for (const mg::planner_window::FieldProblem& p : reading.problems)
        if (p.field == field)
            return p.message;
    return {};
}

} // namespace

class TestFieldReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Each field gets the first test it fails, with the main window's words;
    // unlike the Calculate command, every bad field is marked at once.
    void fieldProblems_data() {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<PlannerField>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("count");
        QTest::newRow("empty principal")
            << " "
            << "12"
            << "12" << PlannerField::Principal << "You forgot to input principal amount." << 1;
        QTest::newRow("all empty")
            << ""
            << ""
            << "" << PlannerField::Months << "You forgot to input tenure months." << 3;
        QTest::newRow("letters in the rate")
            << "100000"
            << "12"
            << "1..2" << PlannerField::Rate << "Interest rate must be numeric entry." << 1;
        QTest::newRow("empty before numeric")
            << "abc"
            << ""
            << "12" << PlannerField::Principal << "Principal amount must be numeric entry." << 2;
        QTest::newRow("months beyond 16 bits")
            << "100000"
            << "40000"
            << "12" << PlannerField::Months << "Tenure months must be from 1 to 32767." << 1;
        QTest::newRow("no months")
            << "100000"
            << "0"
            << "12" << PlannerField::Months << "Tenure months must be from 1 to 32767." << 1;
        QTest::newRow("negative principal")
            << "(500)"
            << "12"
            << "12" << PlannerField::Principal << "Principal amount must be more than 0." << 1;
        QTest::newRow("no interest")
            << "100000"
            << "12"
            << "0" << PlannerField::Rate << "Interest rate must be more than 0." << 1;
        QTest::newRow("beyond a double is no number")
            << "1E400"
            << "12"
            << "12" << PlannerField::Principal << "Principal amount must be numeric entry." << 1;
    }
    void fieldProblems() {
        QFETCH(QString, principal);
        QFETCH(QString, months);
        QFETCH(QString, rate);
        QFETCH(PlannerField, field);
        QFETCH(QString, message);
        QFETCH(int, count);
        const mg::planner_window::LoanReading reading =
            mg::planner_window::readLoan(loan(principal, months, rate));
        QVERIFY(!reading.terms);
        QCOMPARE(reading.problems.size(), count);
        QCOMPARE(problemAt(reading, field), message);
    }

    // The conversions are the Calculate command's: the user's separators,
    // hexadecimal, and months rounded half to even.
    void conversions_data() {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("expectedPrincipal");
        QTest::addColumn<int>("expectedMonths");
        QTest::addColumn<double>("expectedRate");
        QTest::newRow("plain") << "100000"
                               << "12"
                               << "12" << 100000.0 << 12 << 12.0;
        QTest::newRow("grouping and spaces") << " 100,000 "
                                             << "12.5"
                                             << "10.75" << 100000.0 << 12 << 10.75;
        QTest::newRow("half to even up") << "&H186A0"
                                         << "13.5"
                                         << "1E1" << 100000.0 << 14 << 10.0;
    }
    void conversions() {
        QFETCH(QString, principal);
        QFETCH(QString, months);
        QFETCH(QString, rate);
        const mg::planner_window::LoanReading reading =
            mg::planner_window::readLoan(loan(principal, months, rate));
        QVERIFY(reading.problems.isEmpty());
        QVERIFY(reading.terms);
        QTEST(reading.terms->principal, "expectedPrincipal");
        QTEST(int(reading.terms->months), "expectedMonths");
        QTEST(reading.terms->rate, "expectedRate");
        QCOMPARE(reading.terms->startDate, 45322.0);
        QVERIFY(!reading.solved);
    }

    // Solving replaces the unknown field, which is then not read at all; the
    // figures are the published ones.
    void solves_data() {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<SolveFor>("solve");
        QTest::addColumn<QString>("instalment");
        QTest::addColumn<double>("value");
        QTest::newRow("months: 360.10 payments make 361")
            << "100000"
            << ""
            << "13.25" << SolveFor::Months << "1125.75" << 361.0;
        QTest::newRow("principal") << "junk"
                                   << "180"
                                   << "7.5" << SolveFor::Principal << "1854.02" << 200000.03;
        QTest::newRow("rate") << "200000"
                              << "180"
                              << "" << SolveFor::Rate << "1854.02" << 7.49995846992204;
    }
    void solves() {
        QFETCH(QString, principal);
        QFETCH(QString, months);
        QFETCH(QString, rate);
        QFETCH(SolveFor, solve);
        QFETCH(QString, instalment);
        QFETCH(double, value);
        const mg::planner_window::LoanReading reading =
            mg::planner_window::readLoan(loan(principal, months, rate, solve, instalment));
        QVERIFY2(reading.problems.isEmpty(), qPrintable(reading.problems.value(0).message));
        QVERIFY(reading.solved && reading.terms);
        QCOMPARE(mg::numberToText(reading.solved->value), mg::numberToText(value));
        QCOMPARE(reading.solved->input, *mg::planner_window::unknownOf(solve));
        const double completed = solve == SolveFor::Months      ? reading.terms->months
                                 : solve == SolveFor::Principal ? reading.terms->principal
                                                                : reading.terms->rate;
        QCOMPARE(completed, reading.solved->value);
    }

    void solveProblems_data() {
        QTest::addColumn<QString>("instalment");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "  "
                               << "You forgot to input the instalment.";
        QTest::newRow("letters") << "abc"
                                 << "Instalment must be numeric entry.";
        QTest::newRow("zero") << "0"
                              << "Instalment must be more than 0.";
        QTest::newRow("below the interest")
            << "1000"
            << "An instalment of 1000 never repays the loan within 32767 months: the "
               "first month's interest alone is 1104.17.";
    }
    void solveProblems() {
        QFETCH(QString, instalment);
        QFETCH(QString, message);
        const mg::planner_window::LoanReading reading =
            mg::planner_window::readLoan(loan("100000", "", "13.25", SolveFor::Months, instalment));
        QVERIFY(!reading.terms);
        QCOMPARE(reading.problems.size(), 1);
        QCOMPARE(problemAt(reading, PlannerField::Instalment), message);
    }

    void extras_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<ExtraColumn>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc"
                                 << "3"
                                 << "" << ExtraColumn::Amount
                                 << "Extra payment \"abc@3\": the amount must be numeric entry.";
        QTest::newRow("nothing to pay")
            << "0.001"
            << "3"
            << "" << ExtraColumn::Amount
            << "Extra payment \"0.001@3\": the amount must be more than 0.";
        QTest::newRow("month in words")
            << "500"
            << "third"
            << "" << ExtraColumn::First
            << "Extra payment \"500@third\" must be written AMOUNT@K or AMOUNT@K-L.";
        QTest::newRow("month 0") << "500"
                                 << "0"
                                 << "" << ExtraColumn::First
                                 << "Extra payment \"500@0\": instalments are counted from 1.";
        QTest::newRow("backwards")
            << "500"
            << "6"
            << "2" << ExtraColumn::Last
            << "Extra payment \"500@6-2\": its first instalment comes after its last.";
        QTest::newRow("past the loan")
            << "500"
            << "6"
            << "13" << ExtraColumn::Last
            << "Extra payment \"500@6-13\": the loan has only 12 instalments.";
        QTest::newRow("starts past the loan")
            << "500"
            << "14"
            << "" << ExtraColumn::First
            << "Extra payment \"500@14\": the loan has only 12 instalments.";
    }
    void extras() {
        QFETCH(QString, amount);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(ExtraColumn, column);
        QFETCH(QString, message);
        const mg::planner::LoanTerms terms{100000.0, 12, 12.0, 45322.0};
        const QList<mg::planner_window::ExtraRow> rows{
            {"1,000", "1", "12"}, {}, {amount, first, last}};
        const mg::planner_window::ExtrasReading reading =
            mg::planner_window::readExtras(rows, &terms);
        QCOMPARE(reading.extras.size(), std::size_t(1)); // the good row; the blank one skipped
        QCOMPARE(reading.extras.front().amount, 1000.0);
        QCOMPARE(reading.extras.front().last, 12);
        QCOMPARE(reading.problems.size(), 1);
        QCOMPARE(reading.problems.first().row, 2);
        QCOMPARE(reading.problems.first().column, column);
        QCOMPARE(reading.problems.first().message, message);
    }

    // Without a loan the rows are read for their own shape alone.
    void extrasWithoutLoan() {
        const mg::planner_window::ExtrasReading reading =
            mg::planner_window::readExtras({{"500", "6", "13"}, {"x", "1", ""}}, nullptr);
        QCOMPARE(reading.extras.size(), std::size_t(1));
        QCOMPARE(reading.extras.front().text, QStringLiteral("500@6-13"));
        QCOMPARE(reading.problems.size(), 1);
        QCOMPARE(reading.problems.first().row, 1);
    }
};

QTEST_GUILESS_MAIN(TestFieldReading)
#include "tst_FieldReading.moc"
