// Reading a loan's terms as the command line gives them, under United
// States and German conventions, with every kind of bad text refused in
// words that name its option; and reading a loan written as dated flows.
#include "base/DateValue.h"
#include "planner/FlowsReader.h"
#include "planner/TermsError.h"
#include "planner/TermsReader.h"

#include <QBuffer>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using mg::planner::TermsError;
using mg::planner::TermsReader;
using mg::planner::TermTexts;

namespace {

const mg::RegionalSettings& german() {
    static const mg::RegionalSettings settings{QLocale(QLocale::German, QLocale::Germany)};
    return settings;
}
const mg::RegionalSettings& american() {
    static const mg::RegionalSettings settings{QLocale(QLocale::English, QLocale::UnitedStates)};
    return settings;
}

QString faultOf(const TermTexts& texts) {
    try {
        TermsReader(american()).read(texts);
    } catch (const TermsError& error) {
        return error.option() + u" | "_s + error.message();
    }
    return {};
}

mg::planner::CashFlowSchedule flowsOf(const QByteArray& text) {
    QByteArray data = text;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return mg::planner::FlowsReader(u"quote.csv"_s).read(buffer);
}

} // namespace

Q_DECLARE_METATYPE(TermTexts)

class TestTermsReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEveryTerm();
    void readsUnderTheUsersConventions();
    void badTextNamesItsOption_data();
    void badTextNamesItsOption();
    void flows();
    void badFlows_data();
    void badFlows();
};

void TestTermsReader::readsEveryTerm() {
    TermTexts t;
    t.frequency = u"biweekly"_s;
    t.accelerated = true;
    t.compounding = u"semiannual"_s;
    t.firstPayment = u"2024-03-01"_s;
    t.dayCount = u"actual/365"_s;
    t.dailyInterest = true;
    t.rateChanges = {u"7.25@61"_s, u"6@13"_s};
    t.keep = u"term"_s;
    t.interestOnly = u"12"_s;
    t.balloon = u"5000"_s;
    t.repayment = u"linear:250.5"_s;
    t.step = u"-2.5"_s;
    t.payment = u"900"_s;
    t.roundUp = u"1"_s;
    t.adjustLast = true;
    t.fees = {u"500"_s, u"25@12"_s};
    t.financedFee = u"1000"_s;
    t.charges = {u"10@1-12/3"_s, u"4.5@2-5"_s};
    t.extras = {u"100@3-4"_s};
    QVERIFY(t.anyTerm());

    const mg::planner::LoanOptions o = TermsReader(american()).read(t);
    QCOMPARE(o.frequency, mg::planner::Frequency::Biweekly);
    QVERIFY(o.accelerated && o.dailyInterest && o.adjustLast);
    QCOMPARE(o.compounding, mg::planner::Compounding::SemiAnnual);
    QCOMPARE(*o.firstPayment, mg::date::fromCivil(2024, 3, 1));
    QCOMPARE(o.dayCount, mg::planner::DayCountBasis::Actual365);
    QCOMPARE(o.rateChanges.size(), std::size_t(2)); // in instalment order
    QCOMPARE(o.rateChanges[0].from, 13);
    QCOMPARE(o.rateChanges[1].rate, 7.25);
    QCOMPARE(o.keep, mg::planner::Keep::Term);
    QCOMPARE(o.interestOnly, 12);
    QCOMPARE(*o.balloon, 5000.0);
    QCOMPARE(o.repayment, mg::planner::Repayment::Linear);
    QCOMPARE(*o.linearAmount, 250.5);
    QCOMPARE(*o.step, -2.5);
    QCOMPARE(*o.payment, 900.0);
    QCOMPARE(o.roundUp, 1.0);
    QCOMPARE(o.fees.size(), std::size_t(2));
    QCOMPARE(o.fees[0].at, 0);
    QCOMPARE(o.fees[1].at, 12);
    QCOMPARE(o.financedFee, 1000.0);
    QCOMPARE(o.charges[0].every, 3);
    QCOMPARE(o.charges[1].last, 5);
    QCOMPARE(o.charges[1].every, 1);
    QCOMPARE(o.extras.size(), std::size_t(1));

    QVERIFY(!TermTexts{}.anyTerm());
    TermTexts extrasOnly;
    extrasOnly.extras = {u"100@3"_s};
    extrasOnly.keep = u"emi"_s;
    QVERIFY(!extrasOnly.anyTerm());
}

void TestTermsReader::readsUnderTheUsersConventions() {
    TermTexts t;
    t.rateChanges = {u"5,5@13"_s};
    t.fees = {u"1.234,50"_s};
    const mg::planner::LoanOptions o = TermsReader(german()).read(t);
    QCOMPARE(o.rateChanges[0].rate, 5.5);
    QCOMPARE(o.fees[0].amount, 1234.5);
}

void TestTermsReader::badTextNamesItsOption_data() {
    QTest::addColumn<TermTexts>("texts");
    QTest::addColumn<QString>("fault");

    const auto with = [](auto change) {
        TermTexts t;
        change(t);
        return t;
    };
    QTest::newRow("frequency") << with([](TermTexts& t) { t.frequency = u"daily"_s; })
                               << u"--frequency | --frequency daily: use weekly, biweekly, "
                                  u"fourweekly, semimonthly, monthly, bimonthly, quarterly, "
                                  u"semiannual or annual."_s;
    QTest::newRow("compounding") << with([](TermTexts& t) { t.compounding = u"hourly"_s; })
                                 << u"--compounding | --compounding hourly: use payment, annual, "
                                    u"semiannual, quarterly, monthly or daily."_s;
    QTest::newRow("day count") << with([](TermTexts& t) { t.dayCount = u"30E/360"_s; })
                               << u"--day-count | --day-count 30E/360: use 30/360, actual/365 or "
                                  u"actual/360."_s;
    QTest::newRow("first payment") << with([](TermTexts& t) { t.firstPayment = u"3/1/2024"_s; })
                                   << u"--first-payment | --first-payment 3/1/2024: write the "
                                      u"date YYYY-MM-DD."_s;
    QTest::newRow("rate change without K")
        << with([](TermTexts& t) { t.rateChanges = {u"7"_s}; })
        << u"--rate-change | --rate-change 7: write it RATE@K."_s;
    QTest::newRow("rate change, K not a count")
        << with([](TermTexts& t) { t.rateChanges = {u"7@x"_s}; })
        << u"--rate-change | --rate-change 7@x: an instalment count must be a whole number from 0 "
           u"to 32767."_s;
    QTest::newRow("fee amount") << with([](TermTexts& t) { t.fees = {u"ten"_s}; })
                                << u"--fee | --fee ten: the amount must be numeric entry."_s;
    QTest::newRow("fee at instalment 0")
        << with([](TermTexts& t) { t.fees = {u"10@0"_s}; })
        << u"--fee | --fee 10@0: instalments are counted from 1; without @K the fee falls at "
           u"START."_s;
    QTest::newRow("charge shape") << with([](TermTexts& t) { t.charges = {u"10@3"_s}; })
                                  << u"--charge | --charge 10@3: write it AMOUNT@K-L or "
                                     u"AMOUNT@K-L/S."_s;
    QTest::newRow("repayment") << with([](TermTexts& t) { t.repayment = u"bullet"_s; })
                               << u"--repayment | --repayment bullet: use annuity, linear or "
                                  u"linear:AMOUNT."_s;
    QTest::newRow("round-up unit") << with([](TermTexts& t) { t.roundUp = u"0"_s; })
                                   << u"--round-up | --round-up 0: the unit must be above 0."_s;
    QTest::newRow("keep") << with([](TermTexts& t) { t.keep = u"rate"_s; })
                          << u"--keep | --keep rate: use emi or term."_s;
    QTest::newRow("extra") << with([](TermTexts& t) { t.extras = {u"100"_s}; })
                           << u"--extra | Extra payment \"100\" must be written AMOUNT@K or "
                              u"AMOUNT@K-L."_s;
}

void TestTermsReader::badTextNamesItsOption() {
    QFETCH(TermTexts, texts);
    QFETCH(QString, fault);
    QCOMPARE(faultOf(texts), fault);
}

void TestTermsReader::flows() {
    const mg::planner::CashFlowSchedule f = flowsOf("# a quote\n"
                                                    "2024-02-15,88.85\n"
                                                    "\n"
                                                    "2024-01-15,-1000\n"
                                                    "2024-01-15, 25.5\n"
                                                    "2024-03-15 , 88.85\r\n");
    QCOMPARE(f.flows().size(), std::size_t(4));
    QCOMPARE(*f.firstDrawdown(), mg::date::fromCivil(2024, 1, 15));
    QCOMPARE(f.received(), 1000.0);
    QCOMPARE(f.paidAtFirstDrawdown(), 25.5);
    QCOMPARE(f.flows().back().date, mg::date::fromCivil(2024, 3, 15));
}

void TestTermsReader::badFlows_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("no comma") << QByteArray("2024-01-15 -1000\n")
                              << u"--flows quote.csv line 1: write each flow DATE,AMOUNT "
                                 u"(\"2024-01-15 -1000\")."_s;
    QTest::newRow("a date") << QByteArray("2024-01-15,-1000\n15.02.2024,100\n")
                            << u"--flows quote.csv line 2: the date \"15.02.2024\" must be "
                               u"written YYYY-MM-DD."_s;
    QTest::newRow("a comma for decimals")
        << QByteArray("2024-01-15,-1000\n2024-02-15,88,85\n")
        << u"--flows quote.csv line 2: the amount \"88,85\" must be a number with a dot for "
           u"decimals."_s;
    QTest::newRow("nothing received") << QByteArray("2024-01-15,1000\n")
                                      << u"--flows quote.csv: no flow is negative: a loan needs "
                                         u"what the borrower receives, as a negative amount."_s;
    QTest::newRow("nothing paid back") << QByteArray("2024-01-15,-1000\n")
                                       << u"--flows quote.csv: no payment falls after the first "
                                          u"drawdown."_s;
    QTest::newRow("paid before") << QByteArray("2024-01-15,-1000\n2024-01-01,10\n2024-02-15,1010\n")
                                 << u"--flows quote.csv: a payment falls before the first "
                                    u"drawdown."_s;
}

void TestTermsReader::badFlows() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    try {
        flowsOf(text);
        QFAIL("the flows were read");
    } catch (const TermsError& error) {
        QCOMPARE(error.option(), u"--flows"_s);
        QCOMPARE(error.message(), message);
    }
}

QTEST_GUILESS_MAIN(TestTermsReader)
#include "tst_TermsReader.moc"
