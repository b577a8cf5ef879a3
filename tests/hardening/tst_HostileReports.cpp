// Reports that agree with themselves. A plan's report shows the plan's end
// date beside the plan's totals, and the schedule's beside the schedule's in
// the summary. The main window's report with rows unchecked says how many it
// shows and that its totals row counts them all, and its chart shows the
// whole loan from the principal at instalment 0. Markup typed into the
// window's boxes is printed as typed.
#include "base/DateValue.h"
#include "main_window/ResultsMenu.h"
#include "planner/LoanPlanner.h"
#include "report/PdfReport.h"
#include "report/ReportData.h"
#include "support/Fixture.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

#include <QRegularExpression>

using namespace mgtest;
using namespace Qt::StringLiterals;

namespace {

QString resultOf(const mg::report::ReportData& data, const QString& label) {
    for (const mg::report::LabelValue& line : data.results)
        if (line.label == label)
            return line.value;
    return u"<none>"_s;
}

} // namespace

class TestHostileReports : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }

    void planReportEndDates() {
        const mg::planner::LoanPlanner planner(
            {100000.0, 12, 12.0, mg::date::fromQDate(QDate(2024, 1, 31))});
        const mg::planner::ExtraPayments extras{mg::planner::ExtraPayment::at(50000.0, 6)};
        const mg::planner::Plan plan = planner.plan(extras, mg::planner::Keep::Emi);
        QCOMPARE(mg::dateToText(plan.endDate), u"8/31/2024"_s);
        const mg::report::ReportData data = mg::report::reportOfPlan(planner, plan, extras);
        QCOMPARE(resultOf(data, u"End date"_s), u"8/31/2024"_s);
        QCOMPARE(resultOf(data, u"Total paid"_s), mg::report::amountText(plan.totals.paid));
        const QString text = pdfText(mg::report::pdfReport(data));
        QVERIFY2(text.contains(QRegularExpression(u"End date:\\s+8/31/2024"_s)), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression(u"End date\\s+1/31/2025\\s+8/31/2024"_s)));
        QVERIFY(!text.contains(QRegularExpression(u"End date:\\s+1/31/2025"_s)));
    }

    void gridReportWithRowsLeftOut_data() {
        QTest::addColumn<QList<int>>("unchecked");
        QTest::addColumn<QString>("rowsShown"); // empty: no such line
        QTest::addColumn<bool>("totalsLine");
        QTest::newRow("every row") << QList<int>{} << QString() << false;
        QTest::newRow("three left out")
            << QList<int>{2, 3, 11} << u"9 of the 12 instalments"_s << true;
        QTest::newRow("the first and the totals left out")
            << QList<int>{1, 13} << u"11 of the 12 instalments"_s << false;
    }
    void gridReportWithRowsLeftOut() {
        QFETCH(QList<int>, unchecked);
        QFETCH(QString, rowsShown);
        QFETCH(bool, totalsLine);
        auto form = workedExampleWindow();
        click(*form, "PushButton1");
        for (const int item : unchecked)
            form->results().setChecked(item, false);
        const mg::report::ReportData data =
            mg::report::reportOfGrid(form->results(), form->reportInputs());
        QCOMPARE(resultOf(data, u"Rows shown"_s), rowsShown.isEmpty() ? u"<none>"_s : rowsShown);
        QCOMPARE(resultOf(data, u"Totals row"_s),
                 totalsLine ? u"of all 12 instalments, shown or not"_s : u"<none>"_s);
        // The whole loan, from the principal at instalment 0 to nothing at 12.
        const QList<QPointF>& balance = data.chart.series.at(0).points;
        QCOMPARE(balance.size(), 13);
        QCOMPARE(balance.first(), QPointF(0.0, 100000.0));
        QCOMPARE(balance.last(), QPointF(12.0, 0.0));
        const QList<QPointF>& interest = data.chart.series.at(1).points;
        QCOMPARE(interest.first(), QPointF(0.0, 0.0));
        QCOMPARE(mg::numberToText(interest.last().y()), form->results().subItemText(13, 4));

        // The same through the PDF command.
        const QString path = m_files.filePath(u"schedule.pdf"_s);
        QFile::remove(path);
        m_rec.savePaths = {path};
        form->findChild<mg::main_window::ResultsMenu*>()->mnuSaveAsPdf_Click();
        const QString text = pdfText(readFile(path));
        QCOMPARE(text.contains(u"Rows shown"_s), !rowsShown.isEmpty());
        if (!rowsShown.isEmpty())
            QVERIFY2(text.contains(rowsShown), qPrintable(text));
    }

    // The report prints the window's texts as they are: no markup is read.
    void markupTypedInTheBoxes() {
        auto form = workedExampleWindow();
        click(*form, "PushButton1");
        const QString typed = u"<h1><font color=red>100000</font></h1>"_s;
        child<QLineEdit>(*form, "Text1")->setText(typed);
        const QString text = pdfText(
            mg::report::pdfReport(mg::report::reportOfGrid(form->results(), form->reportInputs())));
        QVERIFY2(text.contains(typed), qPrintable(text));
    }
};

QTEST_MAIN(TestHostileReports)
#include "tst_HostileReports.moc"
