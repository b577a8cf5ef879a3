// Extra payments as the user writes them ("A@K", "A@K-L"): read under the
// user's conventions and rounded to cents, refused with a message that names
// them, checked against the loan, and added up where they fall together.
#include "planner/ExtraPayments.h"

#include <QTest>

using namespace Qt::StringLiterals;
using mg::RegionalSettings;
using mg::planner::ExtraPayment;
using mg::planner::ExtraProblem;
using mg::planner::LoanTerms;

namespace {

const RegionalSettings& unitedStates() {
    static const RegionalSettings rs{QLocale(QLocale::English, QLocale::UnitedStates)};
    return rs;
}
const RegionalSettings& german() {
    static const RegionalSettings rs{QLocale(QLocale::German, QLocale::Germany)};
    return rs;
}

} // namespace

class TestExtraPayments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void badWriting_data();
    void badWriting();
    void fitsTheLoan_data();
    void fitsTheLoan();
    void perInstalment();
    void writtenForm();
};

void TestExtraPayments::reading_data() {
    QTest::addColumn<bool>("inGerman");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("one instalment") << false << u"500@3"_s << 500.0 << 3 << 3;
    QTest::newRow("a run") << false << u"150.25@1-60"_s << 150.25 << 1 << 60;
    QTest::newRow("grouping") << false << u"1,000.50@12"_s << 1000.5 << 12 << 12;
    QTest::newRow("currency and spaces") << false << u" $250 @ 4 - 6 "_s << 250.0 << 4 << 6;
    QTest::newRow("German") << true << u"1.000,50@2-3"_s << 1000.5 << 2 << 3;
    // Rounded to cents, half to even on the double: 100.005 is stored a
    // little below the half, 0.125 is the half itself.
    QTest::newRow("rounded down") << false << u"100.005@2"_s << 100.0 << 2 << 2;
    QTest::newRow("half to even") << false << u"0.125@2"_s << 0.12 << 2 << 2;
    QTest::newRow("exponent") << false << u"1E3@7"_s << 1000.0 << 7 << 7;
}

void TestExtraPayments::reading() {
    QFETCH(bool, inGerman);
    QFETCH(QString, text);
    QFETCH(double, amount);
    QFETCH(int, first);
    QFETCH(int, last);

    const auto read = mg::planner::readExtraPayment(text, inGerman ? german() : unitedStates());
    if (const auto* problem = std::get_if<ExtraProblem>(&read))
        QFAIL(qPrintable(problem->message));
    const ExtraPayment& extra = std::get<ExtraPayment>(read);
    QCOMPARE(extra.amount, amount);
    QCOMPARE(extra.first, first);
    QCOMPARE(extra.last, last);
    QCOMPARE(extra.text, text);
}

void TestExtraPayments::badWriting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString shape = u"\" must be written AMOUNT@K or AMOUNT@K-L."_s;
    QTest::newRow("no @") << u"500"_s << u"Extra payment \"500"_s + shape;
    QTest::newRow("no instalment") << u"500@"_s << u"Extra payment \"500@"_s + shape;
    QTest::newRow("open run") << u"500@3-"_s << u"Extra payment \"500@3-"_s + shape;
    QTest::newRow("instalment not digits")
        << u"500@three"_s << u"Extra payment \"500@three"_s + shape;
    QTest::newRow("fraction of an instalment")
        << u"500@2.5"_s << u"Extra payment \"500@2.5"_s + shape;
    QTest::newRow("amount not numeric")
        << u"lots@3"_s << u"Extra payment \"lots@3\": the amount must be numeric entry."_s;
    QTest::newRow("no amount") << u"@3"_s
                               << u"Extra payment \"@3\": the amount must be numeric entry."_s;
    QTest::newRow("negative") << u"-5@3"_s
                              << u"Extra payment \"-5@3\": the amount must be more than 0."_s;
    QTest::newRow("in parentheses")
        << u"(500)@3"_s << u"Extra payment \"(500)@3\": the amount must be more than 0."_s;
    QTest::newRow("zero") << u"0@3"_s
                          << u"Extra payment \"0@3\": the amount must be more than 0."_s;
    QTest::newRow("less than a cent")
        << u"0.004@3"_s << u"Extra payment \"0.004@3\": the amount must be more than 0."_s;
    // Beyond the double range is no number, as in the window's boxes.
    QTest::newRow("too large") << u"1E400@3"_s
                               << u"Extra payment \"1E400@3\": the amount must be numeric entry."_s;
    QTest::newRow("instalment 0") << u"500@0"_s
                                  << u"Extra payment \"500@0\": instalments are counted from 1."_s;
    QTest::newRow("backwards run")
        << u"500@5-4"_s
        << u"Extra payment \"500@5-4\": its first instalment comes after its last."_s;
}

void TestExtraPayments::badWriting() {
    QFETCH(QString, text);
    QFETCH(QString, message);

    const auto read = mg::planner::readExtraPayment(text, unitedStates());
    QVERIFY(std::holds_alternative<ExtraProblem>(read));
    QCOMPARE(std::get<ExtraProblem>(read).message, message);
}

void TestExtraPayments::fitsTheLoan_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("principal");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("message"); // empty: it fits

    QTest::newRow("first") << u"100@1"_s << 1000.0 << 12 << QString();
    QTest::newRow("last") << u"100@1-12"_s << 1000.0 << 12 << QString();
    QTest::newRow("past the end")
        << u"100@13"_s << 1000.0 << 12
        << u"Extra payment \"100@13\": the loan has only 12 instalments."_s;
    QTest::newRow("run past the end")
        << u"100@10-99999999999"_s << 1000.0 << 12
        << u"Extra payment \"100@10-99999999999\": the loan has only 12 instalments."_s;
    QTest::newRow("no instalments")
        << u"100@1"_s << 1000.0 << 0 << u"Extra payment \"100@1\": the loan has no instalments."_s;
    QTest::newRow("zero principal")
        << u"100@1"_s << 0.0 << 12
        << u"Extra payment \"100@1\": extra payments need a principal amount above 0."_s;
    QTest::newRow("negative principal")
        << u"100@1"_s << -1000.0 << 12
        << u"Extra payment \"100@1\": extra payments need a principal amount above 0."_s;
}

void TestExtraPayments::fitsTheLoan() {
    QFETCH(QString, text);
    QFETCH(double, principal);
    QFETCH(int, months);
    QFETCH(QString, message);

    const auto read = mg::planner::readExtraPayment(text, unitedStates());
    QVERIFY(std::holds_alternative<ExtraPayment>(read));
    const LoanTerms terms{principal, static_cast<qint16>(months), 12.0, 45322.0};
    const std::optional<ExtraProblem> problem =
        mg::planner::firstExtraProblem({std::get<ExtraPayment>(read)}, terms, unitedStates());
    QCOMPARE(problem ? problem->message : QString(), message);
}

void TestExtraPayments::perInstalment() {
    // Amounts at the same instalment add up, to whole cents again; what the
    // vector held before is gone.
    std::vector<double> at(8, 9.0);
    mg::planner::extraPerInstalment({ExtraPayment::at(0.1, 2), ExtraPayment::at(0.2, 2),
                                     ExtraPayment::from(50.0, 2, 3), ExtraPayment::at(1.25, 5)},
                                    5, at);
    QCOMPARE(at.size(), std::size_t(6));
    QCOMPARE(at[1], 0.0);
    QVERIFY(at[2] == 50.3); // exactly, where 0.1 + 0.2 + 50 is not
    QVERIFY(at[3] == 50.0);
    QVERIFY(at[4] == 0.0);
    QVERIFY(at[5] == 1.25);
}

void TestExtraPayments::writtenForm() {
    QCOMPARE(ExtraPayment::at(1000.5, 3).written(german()), u"1000,5@3"_s);
    QCOMPARE(ExtraPayment::from(200.0, 1, 60).written(unitedStates()), u"200@1-60"_s);
    // Messages name an extra made without text by its written form.
    const std::optional<ExtraProblem> problem = mg::planner::extraProblem(
        ExtraPayment::at(200.0, 40), LoanTerms{1000.0, 12, 12.0, 45322.0}, unitedStates());
    QVERIFY(problem.has_value());
    QVERIFY(problem->message.startsWith(u"Extra payment \"200@40\": "_s));
}

QTEST_GUILESS_MAIN(TestExtraPayments)
#include "tst_ExtraPayments.moc"
