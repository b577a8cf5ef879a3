// Loans compared side by side. The figures of the three loans below are what
// marrowgate-schedule prints for each of them alone (with --cost, --fee 2000,
// --frequency biweekly --accelerated); arithmetic apart from the program (the
// level instalment, each period's interest on the balance carried unrounded,
// the rounded cells summed; the rates by bisection of the loans' own flows)
// agrees with them to within cents of rounding.
#include "base/DateValue.h"
#include "base/RegionalSettings.h"
#include "results/Comparison.h"
#include "support/FailureOf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using mg::planner::LoanDocument;
using mg::results::Comparison;
using mg::results::ComparisonRow;

namespace {

LoanDocument loan(const QString& name, double rate) {
    LoanDocument d;
    d.inputs = {200000.0, 360, rate, mg::date::fromCivil(2025, 1, 15)};
    d.name = name;
    return d;
}

// 6.5 % monthly; 6 % with a fee of 2,000 at the start; 6.5 % accelerated
// biweekly (half the monthly instalment every two weeks).
std::vector<LoanDocument> threeLoans() {
    LoanDocument fee = loan(u"6 % with a fee"_s, 6.0);
    fee.options.fees = {{2000.0, 0}};
    LoanDocument biweekly = loan(u"Biweekly"_s, 6.5);
    biweekly.options.frequency = mg::planner::Frequency::Biweekly;
    biweekly.options.accelerated = true;
    return {loan(u"Monthly"_s, 6.5), fee, biweekly};
}

const Comparison& threeCompared() {
    static const Comparison comparison(threeLoans());
    return comparison;
}

} // namespace

class TestComparison : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void figures_data();
    void figures();
    void differences_data();
    void differences();
    void failingLoanKeepsItsColumn();
    void renderings();
    void oneToFourLoans();
};

void TestComparison::initTestCase() {
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestComparison::figures_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<double>>("figures");
    QTest::addColumn<QList<int>>("best");
    QTest::addColumn<double>("tolerance");

    // Instalments of different frequencies are not ranked.
    QTest::newRow("instalment") << int(ComparisonRow::Instalment)
                                << QList<double>{1264.14, 1199.10, 632.07} << QList<int>{} << 0.0;
    // 628 fortnights after 15 January 2025.
    QTest::newRow("end date") << int(ComparisonRow::EndDate)
                              << QList<double>{mg::date::fromCivil(2055, 1, 15),
                                               mg::date::fromCivil(2055, 1, 15),
                                               mg::date::fromCivil(2025, 1, 15) + 628 * 14}
                              << QList<int>{2} << 0.0;
    QTest::newRow("total interest")
        << int(ComparisonRow::TotalInterest) << QList<double>{255088.91, 231676.32, 196339.36}
        << QList<int>{2} << 0.005;
    // The fee is a cost of the credit, not interest.
    QTest::newRow("total cost of credit")
        << int(ComparisonRow::TotalCost) << QList<double>{255088.93, 233676.46, 196339.36}
        << QList<int>{2} << 0.005;
    QTest::newRow("APR") << int(ComparisonRow::Apr) << QList<double>{6.5, 6.094, 6.5}
                         << QList<int>{1} << 0.001;
    // (1 + i)^periods - 1 of each period's rate.
    QTest::newRow("APRC") << int(ComparisonRow::Aprc) << QList<double>{6.697, 6.267, 6.7105}
                          << QList<int>{1} << 0.01;
    QTest::newRow("instalments") << int(ComparisonRow::Instalments) << QList<double>{360, 360, 628}
                                 << QList<int>{} << 0.0;
}

void TestComparison::figures() {
    QFETCH(int, row);
    QFETCH(QList<double>, figures);
    QFETCH(QList<int>, best);
    QFETCH(double, tolerance);

    const Comparison& comparison = threeCompared();
    QCOMPARE(comparison.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> figure = comparison.figure(i, ComparisonRow(row));
        QVERIFY(figure.has_value());
        QVERIFY2(std::abs(*figure - figures[i]) <= tolerance,
                 qPrintable(u"loan %1: %2"_s.arg(i).arg(*figure, 0, 'f', 4)));
    }
    const std::vector<int> found = comparison.best(ComparisonRow(row));
    QCOMPARE(QList<int>(found.begin(), found.end()), best);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(comparison.isBest(i, ComparisonRow(row)), best.contains(i));
}

void TestComparison::differences_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the same loan twice") << 0 << QStringList{};
    QTest::newRow("rate rises two points") << 1 << QStringList{u"Rate: 6.5 % vs 8.5 %"_s};
    QTest::newRow("rate changes") << 2 << QStringList{u"Rate changes: none vs 7.5 % from 61"_s};
    QTest::newRow("a fee and a lower rate")
        << 3 << QStringList{u"Rate: 6.5 % vs 6 %"_s, u"Fees: none vs 2000 at the start"_s};
    QTest::newRow("extra payments and the keep rule")
        << 4 << QStringList{u"Keep: emi vs term"_s, u"Extra payments: none vs 100@1-360"_s};
    QTest::newRow("solved for the rate")
        << 5
        << QStringList{u"Rate: 6.5 % vs solved"_s, u"Instalment to solve from: none vs 1300"_s};
    QTest::newRow("start and frequency")
        << 6
        << QStringList{u"Start date: 1/15/2025 vs 2/1/2025"_s,
                       u"Frequency: monthly vs biweekly, accelerated"_s};
}

void TestComparison::differences() {
    QFETCH(int, change);
    QFETCH(QStringList, expected);

    const LoanDocument first = loan(u"A"_s, 6.5);
    LoanDocument second = first;
    switch (change) {
    case 1:
        second.inputs.rate = 8.5;
        break;
    case 2:
        second.options.rateChanges = {{7.5, 61}};
        break;
    case 3:
        second.inputs.rate = 6.0;
        second.options.fees = {{2000.0, 0}};
        break;
    case 4:
        second.options.extras = {mg::planner::ExtraPayment::from(100.0, 1, 360)};
        second.options.keep = mg::planner::Keep::Term;
        break;
    case 5:
        second.solveFor = mg::planner::Unknown::Rate;
        second.instalment = 1300.0;
        break;
    case 6:
        second.inputs.startDate = mg::date::fromCivil(2025, 2, 1);
        second.options.frequency = mg::planner::Frequency::Biweekly;
        second.options.accelerated = true;
        break;
    default:
        break;
    }
    // A third loan like the first: a value is named once, however many share it.
    const Comparison comparison({first, second, first});
    QStringList found;
    for (const mg::results::ComparedInput& input : comparison.differences()) {
        QCOMPARE(input.values.size(), 3);
        found << input.text();
    }
    QCOMPARE(found, expected);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(comparison.loans()[static_cast<std::size_t>(i)].failure.isEmpty(),
                 qPrintable(comparison.loans()[static_cast<std::size_t>(i)].failure));
}

// A loan whose terms do not fit keeps its column, with the reason; the others
// are still ranked between themselves.
void TestComparison::failingLoanKeepsItsColumn() {
    std::vector<LoanDocument> documents = threeLoans();
    LoanDocument broken = loan(u"Broken"_s, 6.5);
    broken.options.rateChanges = {{7.0, 400}};
    documents.insert(documents.begin() + 1, broken);
    const Comparison comparison(documents);
    QCOMPARE(comparison.size(), 4);
    const mg::results::ComparedLoan& failed = comparison.loans()[1];
    QCOMPARE(failed.name, u"Broken"_s);
    QVERIFY(!failed.loan.has_value());
    QVERIFY2(failed.failure.contains(u"400"_s), qPrintable(failed.failure));
    QCOMPARE(comparison.cell(1, ComparisonRow::Instalment), failed.failure);
    for (int row = 0; row < mg::results::kComparisonRows; ++row)
        QVERIFY(!comparison.figure(1, ComparisonRow(row)).has_value());
    QCOMPARE(comparison.best(ComparisonRow::TotalInterest), std::vector<int>{3});
    QCOMPARE(comparison.best(ComparisonRow::Apr), std::vector<int>{2});
    QCOMPARE(comparison.cell(0, ComparisonRow::Instalment), u"1,264.14"_s);

    const QString text = mg::results::comparisonText(comparison);
    QVERIFY2(text.contains(u"Broken could not be worked out: "_s + failed.failure),
             qPrintable(text));
    const QJsonObject json = mg::results::comparisonJson(comparison);
    const QJsonObject jsonFailed = json[u"loans"_s].toArray()[1].toObject();
    QCOMPARE(jsonFailed[u"failure"_s].toString(), failed.failure);
    QVERIFY(jsonFailed[u"totalInterest"_s].isNull());
    QVERIFY(json[u"loans"_s].toArray()[0].toObject()[u"failure"_s].isNull());
}

void TestComparison::renderings() {
    const Comparison& comparison = threeCompared();

    // Text: a column a loan, the figures right-aligned under the names, the
    // best starred, the differences below.
    const QStringList text = mg::results::comparisonText(comparison).split(u'\n');
    QVERIFY(text[0].endsWith(u"Biweekly"_s));
    const QString interest = text[3];
    QVERIFY2(interest.startsWith(u"Total interest"_s), qPrintable(interest));
    QVERIFY2(interest.endsWith(u"196,339.36 *"_s), qPrintable(interest));
    QVERIFY2(text[1].endsWith(u"632.07"_s), qPrintable(text[1]));
    // The columns end where their names do (the star aside).
    const qsizetype column = text[0].indexOf(u"6 % with a fee"_s) + 14;
    QCOMPARE(text[2].lastIndexOf(u"1/15/2055"_s) + 9, column);
    QVERIFY(text.contains(u"  Rate: 6.5 % vs 6 %"_s));
    QVERIFY(text.contains(u"  Frequency: monthly vs biweekly, accelerated"_s));

    // CSV: dot decimals, ISO dates, the best by name; the differences below.
    const QStringList csv = mg::results::comparisonCsv(comparison).split(u'\n');
    QCOMPARE(csv[0], u",Monthly,6 % with a fee,Biweekly,Best"_s);
    QCOMPARE(csv[1], u"Instalment,1264.14,1199.1,632.07,"_s);
    QCOMPARE(csv[2], u"End date,2055-01-15,2055-01-15,2049-02-10,Biweekly"_s);
    QCOMPARE(csv[3], u"Total interest,255088.91,231676.32,196339.36,Biweekly"_s);
    QVERIFY(csv.contains(u"Frequency,monthly,monthly,biweekly"_s));
    QVERIFY(csv.contains(u"Fees,none,2000 at the start,none"_s));

    // JSON: numbers as numbers, the best as indexes.
    const QJsonObject json =
        QJsonDocument::fromJson(QJsonDocument(mg::results::comparisonJson(comparison)).toJson())
            .object();
    const QJsonArray loans = json[u"loans"_s].toArray();
    QCOMPARE(loans.size(), 3);
    QCOMPARE(loans[2].toObject()[u"instalments"_s].toInt(), 628);
    QCOMPARE(loans[2].toObject()[u"endDate"_s].toString(), u"2049-02-10"_s);
    QCOMPARE(loans[1].toObject()[u"instalment"_s].toDouble(), 1199.10);
    QCOMPARE(json[u"best"_s].toObject()[u"apr"_s].toArray(), QJsonArray{1});
    QCOMPARE(json[u"differences"_s].toArray().size(), 3);
}

void TestComparison::oneToFourLoans() {
    QCOMPARE(mgtest::failureNumberOf([] { Comparison({}); }), mg::failures::kInvalidCall);
    const std::vector<LoanDocument> five(5, loan(u"A"_s, 6.5));
    QCOMPARE(mgtest::failureNumberOf([&] { Comparison{five}; }), mg::failures::kInvalidCall);
    // One loan alone: its figures, nothing ranked, no name given.
    LoanDocument unnamed = loan({}, 6.5);
    const Comparison one({unnamed});
    QCOMPARE(one.loans()[0].name, u"Loan 1"_s);
    QVERIFY(one.best(ComparisonRow::TotalInterest).empty());
    QVERIFY(one.differences().empty());
}

QTEST_MAIN(TestComparison)
#include "tst_Comparison.moc"
