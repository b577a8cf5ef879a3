// The printed report read back from its PDF as a reader would: the figures
// in the user's conventions, the paper of the user's measurement system,
// every row of the schedule once with the column titles on every page, the
// pages numbered "Page N of M", a plan's summary, and the results grid's
// report with only its checked rows.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "report/PdfReport.h"
#include "report/ReportData.h"
#include "report/ReportLayout.h"
#include "results/ListViewData.h"
#include "results/ScheduleRows.h"
#include "support/PdfText.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using mg::report::ReportData;

namespace {

void calculate(mg::engine::clsLoanCalculator& calculator, double principal, int months,
               double rate) {
    mg::engine::clsLoanDetails& loan = calculator.getLoanDetails();
    loan.setPrincipleAmount(principal);
    loan.setTenure(static_cast<qint16>(months));
    loan.setInterestRate(rate);
    loan.setStartDate(mg::date::fromCivil(2024, 1, 31));
    calculator.CalculateEMI();
}

// The numbers that open the table's lines, before their dates: the
// instalments shown.
QList<int> instalmentsIn(const QString& text) {
    static const QRegularExpression row(uR"(^\s*(\d+)\s+\d{1,2}[/.]\d{1,2}[/.]\d{4}\s)"_s,
                                        QRegularExpression::MultilineOption);
    QList<int> numbers;
    for (auto it = row.globalMatch(text); it.hasNext();)
        numbers << it.next().captured(1).toInt();
    return numbers;
}

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void regionalSettings_data();
    void regionalSettings();
    void everyRowOnceOverNumberedPages();
    void planSummary();
    void gridAsItStands();
    void anyPagedDevice();
};

void TestReportLayout::regionalSettings_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("emi");
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<QString>("totalPaid");

    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << u"letter"_s
                           << u"8,884.88"_s << u"1/31/2025"_s << u"106,618.54"_s;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << u"A4"_s << u"8.884,88"_s
                           << u"31.01.2025"_s << u"106.618,54"_s;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << u"A4"_s
                           << u"8,884.88"_s << u"31/01/2025"_s << u"106,618.54"_s;
    QTest::newRow("C reads as en_US")
        << QLocale::c() << u"letter"_s << u"8,884.88"_s << u"1/31/2025"_s << u"106,618.54"_s;
}

void TestReportLayout::regionalSettings() {
    QFETCH(QLocale, locale);
    QFETCH(QString, paper);
    QFETCH(QString, emi);
    QFETCH(QString, endDate);
    QFETCH(QString, totalPaid);

    mg::RegionalSettings::setCurrent(locale);
    mg::engine::clsLoanCalculator calculator;
    calculate(calculator, 100000.0, 12, 12.0);
    const QByteArray pdf = mg::report::pdfReport(mg::report::reportOfSchedule(calculator));

    QVERIFY2(mgtest::pdfInfo(pdf).value(u"Page size"_s).contains(u'(' + paper + u')'),
             qPrintable(mgtest::pdfInfo(pdf).value(u"Page size"_s)));
    const QString text = mgtest::pdfText(pdf);
    for (const QString& part :
         {u"Loan Schedule"_s, u"EMI:\\s+"_s + QRegularExpression::escape(emi),
          u"End date:\\s+"_s + QRegularExpression::escape(endDate),
          u"Total paid:\\s+"_s + QRegularExpression::escape(totalPaid), u"Page 1 of 1"_s})
        QVERIFY2(text.contains(QRegularExpression(part)),
                 qPrintable(part + u" not in:\n"_s + text));
    QVERIFY(!text.contains(u"Extra Pmt."_s));
}

void TestReportLayout::everyRowOnceOverNumberedPages() {
    mg::engine::clsLoanCalculator calculator;
    calculate(calculator, 250000.0, 360, 6.5);
    const ReportData data = mg::report::reportOfSchedule(calculator);
    const QByteArray pdf = mg::report::pdfReport(data);

    const int pages = mgtest::pdfInfo(pdf).value(u"Pages"_s).toInt();
    QVERIFY2(pages >= 5, qPrintable(QString::number(pages)));
    QList<int> seen;
    for (int page = 1; page <= pages; ++page) {
        const QString text = mgtest::pdfText(pdf, page);
        QVERIFY2(text.contains(u"Page %1 of %2"_s.arg(page).arg(pages)), qPrintable(text));
        for (const mg::results::ResultsColumn& column : mg::results::kResultsColumns)
            QVERIFY2(text.contains(QString::fromLatin1(column.title)),
                     qPrintable(u"page %1 lacks %2"_s.arg(page).arg(column.title)));
        seen << instalmentsIn(text);
    }
    QCOMPARE(seen.size(), 360);
    for (int i = 0; i < seen.size(); ++i)
        QCOMPARE(seen[i], i + 1);
    // The totals row closes the last page: 249,999.65 principal, 318,861.57
    // interest, 568,861.22 paid, as the engine's totals read.
    const QString last = mgtest::pdfText(pdf, pages);
    QVERIFY(last.contains(QRegularExpression(u"249,999.65\\s+318,861.57\\s+568,861.22"_s)));
}

void TestReportLayout::planSummary() {
    const mg::planner::LoanPlanner planner({100000.0, 12, 12.0, mg::date::fromCivil(2024, 1, 31)});
    const mg::planner::ExtraPayments extras{mg::planner::ExtraPayment::at(90000.0, 2)};
    const mg::planner::Plan plan = planner.plan(extras, mg::planner::Keep::Emi);
    const QString text =
        mgtest::pdfText(mg::report::pdfReport(mg::report::reportOfPlan(planner, plan, extras)));

    for (const QString& part :
         {u"Loan Plan"_s, u"Extra Pmt."_s, u"90000@2"_s, u"Schedule"_s, u"Plan"_s})
        QVERIFY2(text.contains(part), qPrintable(part));
    // The summary: the plain schedule's figure, then the plan's.
    QVERIFY(text.contains(QRegularExpression(u"Total interest\\s+6,618.53\\s+1,921.15"_s)));
    QVERIFY(text.contains(QRegularExpression(u"Instalments\\s+12\\s+2\\b"_s)));
    QVERIFY(text.contains(QRegularExpression(u"Interest saved\\s+4,697.38"_s)));
    QVERIFY(text.contains(QRegularExpression(u"Months saved\\s+10"_s)));
    QVERIFY(text.contains(QRegularExpression(u"3/31/2024\\s+92,115.12\\s+7,963.73\\s+921.15\\s+"
                                             u"84,151.39\\s+0.00"_s)));
    QCOMPARE(instalmentsIn(text), (QList<int>{1, 2}));
}

void TestReportLayout::gridAsItStands() {
    mg::engine::clsLoanCalculator calculator;
    calculate(calculator, 100000.0, 12, 12.0);
    mg::results::ListViewData grid;
    mg::results::addResultsColumns(grid);
    mg::results::fillScheduleRows(*calculator.getScheduleData(), grid);
    for (const int unchecked : {2, 3, 11})
        grid.setChecked(unchecked, false);

    const ReportData data = mg::report::reportOfGrid(
        grid, {u"100000"_s, u"12"_s, u"12"_s, u"1/31/2024"_s, u"8884.88"_s, u"1/31/2025"_s});
    QCOMPARE(data.table.rows.size(), 13 - 3);
    QVERIFY(data.table.hasTotalsRow);
    const QString text = mgtest::pdfText(mg::report::pdfReport(data));
    QCOMPARE(instalmentsIn(text), (QList<int>{1, 4, 5, 6, 7, 8, 9, 10, 12}));
    // The grid's own texts, as the window shows them.
    QVERIFY(text.contains(QRegularExpression(u"12\\s+1/31/2025\\s+8796.9\\s+8796.91\\s+87.97"_s)));
    QVERIFY(text.contains(u"EMI:"_s) && text.contains(u"8884.88"_s));
    // The chart shows the loan from the principal, every instalment's row.
    QCOMPARE(data.chart.series.at(0).points.size(), 13);
    QCOMPARE(data.chart.series.at(0).points.first(), QPointF(0.0, 100000.0));
    double interest = 0.0;
    for (int item = 1; item < grid.itemCount(); ++item)
        interest += mg::textToNumber(grid.subItemText(item, 4));
    QCOMPARE(data.chart.series.at(1).points.first(), QPointF(0.0, 0.0));
    QCOMPARE(data.chart.series.at(1).points.last().y(), interest);
    QCOMPARE(data.chart.series.at(0).points.last(), QPointF(12.0, 0.0));
}

// One layout for every paged device: a printer at another resolution gets
// the same pages, the first page's chart where the layout put it.
void TestReportLayout::anyPagedDevice() {
    mg::engine::clsLoanCalculator calculator;
    calculate(calculator, 250000.0, 360, 6.5);
    const ReportData data = mg::report::reportOfSchedule(calculator);
    QList<int> counts;
    for (const int dpi : {96, 300, 1200}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const mg::report::ReportLayout layout(data, writer);
        QVERIFY(layout.chartRect().height() > writer.height() / 8);
        QVERIFY(QRectF(0, 0, writer.width(), writer.height()).contains(layout.chartRect()));
        counts << layout.pageCount();
    }
    QCOMPARE(counts.at(0), counts.at(1));
    QCOMPARE(counts.at(1), counts.at(2));
}

QTEST_MAIN(TestReportLayout)
#include "tst_ReportLayout.moc"
