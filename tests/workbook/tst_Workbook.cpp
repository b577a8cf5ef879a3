// The spreadsheet file: the user's short date format as a number format;
// the worked example's schedule and a plan written and read back by two
// readers, Python's zip and XML readers and LibreOffice, with the numbers
// and dates as values, their formats, the bold titles over a frozen row, the
// totals row, the column widths, the summary sheet and a plan's chart; and
// the safe write's failure for a folder that is not there.
#include "base/DateValue.h"
#include "base/Failure.h"
#include "platform/TextFile.h"
#include "results/PlanRows.h"
#include "support/Loan.h"
#include "support/TestFiles.h"
#include "support/WorkedExample.h"
#include "support/XlsxReading.h"
#include "workbook/WorkbookOutput.h"

#include <QJsonArray>

using namespace mgtest;
using mg::workbook::WorkbookData;

namespace {

double serial(QDate day) {
    return mg::date::fromQDate(day);
}

QJsonObject written(const WorkbookData& data, const mg::results::ListViewData& grid,
                    const QString& path) {
    mg::workbook::saveWorkbook(path, data, grid);
    return readXlsx(path);
}

} // namespace

class TestWorkbook : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;

    static void setRegion(QLocale::Language language, QLocale::Territory territory) {
        mg::RegionalSettings::setCurrent(QLocale(language, territory));
    }

private Q_SLOTS:
    void init() { setRegion(QLocale::English, QLocale::UnitedStates); }

    void dateNumberFormat_data() {
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<QString>("format");
        QTest::newRow("United States") << "M/d/yyyy"
                                       << R"(m\/d\/yyyy)";
        QTest::newRow("Germany") << "dd.MM.yyyy"
                                 << R"(dd\.mm\.yyyy)";
        QTest::newRow("ISO") << "yyyy-MM-dd"
                             << R"(yyyy\-mm\-dd)";
        QTest::newRow("quoted text") << "d 'de' MMMM 'de' yyyy"
                                     << R"(d\ \d\e\ mmmm\ \d\e\ yyyy)";
        QTest::newRow("quoted quote") << "d''MM"
                                      << R"(d\'mm)";
    }
    void dateNumberFormat() {
        QFETCH(QString, shortDate);
        QFETCH(QString, format);
        QCOMPARE(mg::workbook::dateNumberFormat(shortDate), format);
    }

    // The worked example's schedule, as the command line writes it.
    void schedule() {
        mg::engine::clsLoanCalculator calculator;
        setLoan(calculator.getLoanDetails(), 100000.0, 12, 12.0, serial(QDate(2024, 1, 31)));
        calculator.CalculateEMI();
        mg::results::ListViewData grid;
        fillScheduleGrid(grid);
        const QString path = m_files.filePath("schedule.xlsx");
        const QJsonObject book = written(mg::workbook::workbookOfSchedule(calculator), grid, path);

        const QJsonObject table = sheetNamed(book, "Schedule");
        QCOMPARE(table.value("frozen").toString(), QStringLiteral("A2"));
        const QStringList titles{
            "#", "Date", "Opening Bal.", "Principle Amt.", "Interest Amt.", "Closing Bal."};
        const char* const titleCells[] = {"A1", "B1", "C1", "D1", "E1", "F1"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(cellAt(table, titleCells[i]).value("value").toString(), titles[i]);
            QVERIFY(cellAt(table, titleCells[i]).value("bold").toBool());
        }
        // Values, not texts, with their formats.
        QCOMPARE(cellAt(table, "A2").value("value").toDouble(), 1.0);
        QCOMPARE(cellAt(table, "B2").value("value").toDouble(), serial(QDate(2024, 2, 29)));
        QCOMPARE(cellAt(table, "B2").value("format").toString(), QStringLiteral(R"(m\/d\/yyyy)"));
        QCOMPARE(cellAt(table, "D2").value("value").toDouble(), 7884.88);
        QCOMPARE(cellAt(table, "D2").value("format").toString(), QStringLiteral("#,##0.00"));
        QCOMPARE(cellAt(table, "B13").value("value").toDouble(), serial(QDate(2025, 1, 31)));
        // The totals row: no number or date, bold amounts.
        QVERIFY(cellAt(table, "A14").isEmpty());
        QVERIFY(cellAt(table, "B14").isEmpty());
        QCOMPARE(cellAt(table, "D14").value("value").toDouble(), 100000.01);
        QCOMPARE(cellAt(table, "F14").value("value").toDouble(), 106618.54);
        QVERIFY(cellAt(table, "F14").value("bold").toBool());
        QVERIFY(cellAt(table, "A15").isEmpty());
        // Each column as wide as its widest text: "Principle Amt." and "100,000.00".
        const QJsonArray columns = table.value("columns").toArray();
        QCOMPARE(columns.size(), 6);
        QVERIFY(columns[3].toObject().value("width").toDouble() >= 14.0);
        QVERIFY(columns[0].toObject().value("width").toDouble() <
                columns[3].toObject().value("width").toDouble());
        QVERIFY(!table.value("drawing").toBool());

        const QJsonObject summary = sheetNamed(book, "Summary");
        QCOMPARE(cellAt(summary, "A1").value("value").toString(),
                 QStringLiteral("Principal amount"));
        QCOMPARE(cellAt(summary, "B1").value("value").toDouble(), 100000.0);
        QCOMPARE(cellAt(summary, "B2").value("value").toDouble(), 12.0);
        QCOMPARE(cellAt(summary, "B4").value("value").toDouble(), serial(QDate(2024, 1, 31)));
        QCOMPARE(cellAt(summary, "A5").value("value").toString(), QStringLiteral("EMI"));
        QCOMPARE(cellAt(summary, "B5").value("value").toDouble(), 8884.88);
        QCOMPARE(cellAt(summary, "B6").value("value").toDouble(), serial(QDate(2025, 1, 31)));
        QVERIFY(book.value("charts").toArray().isEmpty());

        // LibreOffice reads the same numbers and dates, shown in its locale.
        const QStringList shown = officeCsv(path, "en_US.UTF-8");
        if (shown.isEmpty())
            QSKIP("no LibreOffice to read the file");
        QCOMPARE(shown.size(), 14);
        QCOMPARE(shown[1],
                 QStringLiteral(R"(1,2/29/2024,"100,000.00","7,884.88","1,000.00","92,115.12")"));
        QCOMPARE(shown[13], QStringLiteral(R"(,,0.00,"100,000.01","6,618.53","106,618.54")"));
    }

    // A plan under German conventions: its "Extra Pmt." column, the summary
    // of the schedule beside the plan's, and the chart of its balance.
    void planUnderGermanConventions() {
        setRegion(QLocale::German, QLocale::Germany);
        const mg::planner::LoanPlanner planner(
            mg::planner::LoanTerms{100000.0, 12, 12.0, serial(QDate(2024, 1, 31))});
        const mg::planner::ExtraPayments extras{mg::planner::ExtraPayment::at(20000.0, 3)};
        const mg::planner::Plan plan = planner.plan(extras, mg::planner::Keep::Emi);
        mg::results::ListViewData grid;
        mg::results::addPlanColumns(grid);
        mg::results::fillPlanRows(plan, grid);
        const QString path = m_files.filePath("plan.xlsx");
        const QJsonObject book =
            written(mg::workbook::workbookOfPlan(planner, plan, extras), grid, path);

        const QJsonObject table = sheetNamed(book, "Plan");
        QCOMPARE(cellAt(table, "F1").value("value").toString(), QStringLiteral("Extra Pmt."));
        QCOMPARE(cellAt(table, "F4").value("value").toDouble(), 20000.0);
        QCOMPARE(cellAt(table, "B2").value("format").toString(), QStringLiteral(R"(dd\.mm\.yyyy)"));
        const int rows = static_cast<int>(plan.rows.size());
        QVERIFY(rows < 12);
        const QByteArray totals = "G" + QByteArray::number(rows + 2);
        QCOMPARE(cellAt(table, totals.constData()).value("value").toDouble(), plan.totals.paid);

        const QJsonObject summary = sheetNamed(book, "Summary");
        QCOMPARE(cellAt(summary, "B1").value("value").toString(), QStringLiteral("Schedule"));
        QCOMPARE(cellAt(summary, "C1").value("value").toString(), QStringLiteral("Plan"));
        bool saved = false;
        for (const QJsonValue& cell : summary.value("cells").toObject())
            saved = saved || cell.toObject().value("value").toString() == u"Months saved";
        QVERIFY(saved);
        QVERIFY(summary.value("drawing").toBool());
        const QJsonArray charts = book.value("charts").toArray();
        QCOMPARE(charts.size(), 1);
        QCOMPARE(charts[0].toObject().value("kinds").toArray().first().toString(),
                 QStringLiteral("lineChart"));
        const QStringList ranges = charts[0].toObject().value("ranges").toVariant().toStringList();
        const QString last = QString::number(rows + 1);
        QVERIFY2(ranges.contains(QStringLiteral("Plan!$A$2:$A$") + last),
                 qPrintable(ranges.join(' ')));
        QVERIFY2(ranges.contains(QStringLiteral("Plan!$G$2:$G$") + last),
                 qPrintable(ranges.join(' ')));

        const QStringList shown = officeCsv(path, "de_DE.UTF-8");
        if (shown.isEmpty())
            QSKIP("no LibreOffice to read the file");
        QVERIFY2(shown[1].startsWith(QStringLiteral(R"(1,29.02.2024,"100.000,00")")),
                 qPrintable(shown[1]));
    }

    // The file goes through the safe write: a missing folder is its failure.
    void missingFolderFails() {
        mg::results::ListViewData grid;
        fillScheduleGrid(grid);
        const QString path = m_files.filePath("missing/schedule.xlsx");
        try {
            mg::workbook::saveWorkbook(path, mg::workbook::workbookOfGrid({}), grid);
            QFAIL("no failure");
        } catch (const mg::Failure& failure) {
            QVERIFY2(failure.description().startsWith(QStringLiteral("Path/File access error")),
                     qPrintable(failure.description()));
        }
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestWorkbook)
#include "tst_Workbook.moc"
