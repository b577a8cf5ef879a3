// The grid rows made from a real schedule: the cell texts of the worked
// 12-month example, the blank number and date of the totals row, the user's
// conventions in every cell, and the aligned text of those rows in both forms.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "engine/clsLoanCalculator.h"
#include "results/ListText.h"
#include "results/ListViewData.h"
#include "results/ScheduleRows.h"
#include "support/WorkedExample.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

using mg::results::ListViewData;
using mgtest::workedExampleRows;
using namespace Qt::StringLiterals;

namespace {

QList<int> widthsOf(const std::vector<qint16>& widths) {
    return QList<int>(widths.begin(), widths.end());
}

// The offsets of the tabs in a line, the first `count` of them.
QList<qsizetype> tabOffsets(const QString& line, int count) {
    QList<qsizetype> offsets;
    for (qsizetype at = line.indexOf(u'\t'); at >= 0 && offsets.size() < count;
         at = line.indexOf(u'\t', at + 1))
        offsets.append(at);
    return offsets;
}

} // namespace

class TestScheduleRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void workedExample_data();
    void workedExample();
    void everyRowCheckedAndComplete();
    void appendsAfterExistingRows();
    void userConventions_data();
    void userConventions();
    void clipboardText();
    void fileText();
};

void TestScheduleRows::init() {
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestScheduleRows::cleanupTestCase() {
    mg::RegionalSettings::setCurrent(QLocale::system());
}

void TestScheduleRows::workedExample_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");

    // The worked example's figures; amounts show no trailing zeros.
    QTest::newRow("1") << 1 << QStringList{u"1"_s,       u"2/29/2024"_s, u"100000"_s,
                                           u"7884.88"_s, u"1000"_s,      u"92115.12"_s};
    QTest::newRow("2") << 2 << QStringList{u"2"_s,       u"3/31/2024"_s, u"92115.12"_s,
                                           u"7963.73"_s, u"921.15"_s,    u"84151.39"_s};
    QTest::newRow("3") << 3 << QStringList{u"3"_s,       u"4/30/2024"_s, u"84151.39"_s,
                                           u"8043.36"_s, u"841.51"_s,    u"76108.03"_s};
    QTest::newRow("11") << 11 << QStringList{u"11"_s,      u"12/31/2024"_s, u"17506.71"_s,
                                             u"8709.81"_s, u"175.07"_s,     u"8796.9"_s};
    QTest::newRow("12, closing forced to zero")
        << 12
        << QStringList{u"12"_s, u"1/31/2025"_s, u"8796.9"_s, u"8796.91"_s, u"87.97"_s, u"0"_s};
    QTest::newRow("totals") << 13 << QStringList{QString(),      QString(),    u"0"_s,
                                                 u"100000.01"_s, u"6618.53"_s, u"106618.54"_s};
}

void TestScheduleRows::workedExample() {
    QFETCH(int, row);
    QFETCH(QStringList, cells);

    const mg::results::ListRows rows = workedExampleRows();
    QCOMPARE(rows.count(), 13);
    QCOMPARE(rows.texts(row - 1), cells);
}

void TestScheduleRows::everyRowCheckedAndComplete() {
    const mg::results::ListRows rows = workedExampleRows();
    QCOMPARE(rows.count(), 13);
    QCOMPARE(rows.columns(), int(mg::results::kResultsColumns.size()));
    for (int i = 0; i < rows.count(); ++i) {
        QVERIFY(rows.isChecked(i));
        // Instalments are numbered in order; only the totals row is blank.
        const QString number = i + 1 < rows.count() ? QString::number(i + 1) : QString();
        QCOMPARE(rows.cell(i, 0).text(), number);
        QCOMPARE(rows.cell(i, 1).text().isEmpty(), i + 1 == rows.count());
    }
}

void TestScheduleRows::appendsAfterExistingRows() {
    mg::engine::clsLoanCalculator calculator;
    mgtest::setLoan(calculator.getLoanDetails(), 1000.0, 1, 12.0,
                    mg::date::fromQDate(QDate(2024, 1, 31)));
    calculator.CalculateEMI();

    mg::results::ListRows rows = mg::results::scheduleRows();
    rows.addRow({u"kept"_s}, false);
    mg::results::appendScheduleRows(*calculator.getScheduleData(), rows);
    QCOMPARE(rows.count(), 3);
    QCOMPARE(rows.texts(0), (QStringList{u"kept"_s, {}, {}, {}, {}, {}}));
    QVERIFY(!rows.isChecked(0));
    QCOMPARE(rows.texts(1),
             (QStringList{u"1"_s, u"2/29/2024"_s, u"1000"_s, u"1000"_s, u"10"_s, u"0"_s}));
    QCOMPARE(rows.texts(2),
             (QStringList{QString(), QString(), u"0"_s, u"1000"_s, u"10"_s, u"1010"_s}));
}

void TestScheduleRows::userConventions_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("second");

    QTest::newRow("en-US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringList{u"2"_s,       u"3/31/2024"_s, u"92115.12"_s,
                                          u"7963.73"_s, u"921.15"_s,    u"84151.39"_s};
    QTest::newRow("de-DE") << QLocale(QLocale::German, QLocale::Germany)
                           << QStringList{u"2"_s,       u"31.03.2024"_s, u"92115,12"_s,
                                          u"7963,73"_s, u"921,15"_s,     u"84151,39"_s};
    // Never a thousands separator, whatever the locale uses.
    QTest::newRow("en-GB") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                           << QStringList{u"2"_s,       u"31/03/2024"_s, u"92115.12"_s,
                                          u"7963.73"_s, u"921.15"_s,     u"84151.39"_s};
}

void TestScheduleRows::userConventions() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, second);

    mg::RegionalSettings::setCurrent(locale);
    QCOMPARE(workedExampleRows().texts(1), second);
}

void TestScheduleRows::clipboardText() {
    ListViewData list;
    mgtest::fillScheduleGrid(list);

    // Widths from the cells alone: "12", "12/31/2024", "92115.12", "100000.01", ...
    QCOMPARE(widthsOf(mg::results::listTextWidths(list, mg::results::ListTextLayout::Clipboard)),
             (QList<int>{2, 10, 8, 9, 7, 9}));
    const QString text = *mg::results::listText(list, mg::results::ListTextLayout::Clipboard);
    QVERIFY(text.endsWith(u"\r\n"_s));
    const QStringList lines = text.chopped(2).split(u"\r\n"_s);
    QCOMPARE(lines.size(), 13);

    QCOMPARE(lines.first(), u"1 \t2/29/2024 \t100000  \t7884.88  \t1000   \t92115.12"_s);
    // The totals line starts with the blank "#" and "Date" columns.
    QCOMPARE(lines.last(), u"  \t          \t0       \t100000.01\t6618.53\t106618.54"_s);
    const QList<qsizetype> aligned = tabOffsets(lines.first(), 5);
    for (const QString& line : lines) {
        QCOMPARE(line.count(u'\t'), 5);
        QCOMPARE(tabOffsets(line, 5), aligned);
        QVERIFY(!line.endsWith(u' '));
    }
}

void TestScheduleRows::fileText() {
    ListViewData list;
    mgtest::fillScheduleGrid(list);

    // Widths covering the titles too.
    QCOMPARE(widthsOf(mg::results::listTextWidths(list, mg::results::ListTextLayout::File)),
             (QList<int>{2, 10, 12, 14, 13, 12}));
    const QString text = *mg::results::listText(list, mg::results::ListTextLayout::File);
    QVERIFY(text.endsWith(u"\r\n"_s));
    const QStringList lines = text.chopped(2).split(u"\r\n"_s);
    QCOMPARE(lines.size(), 14);

    QCOMPARE(lines.first(),
             u"# \tDate      \tOpening Bal.\tPrinciple Amt.\tInterest Amt.\tClosing Bal.\t"_s);
    QVERIFY(lines.at(1).startsWith(u"1 \t2/29/2024 \t100000      \t7884.88       \t"_s));
    QVERIFY(lines.last().startsWith(u"  \t          \t0           \t100000.01     \t"_s));
    // Every line is as long as the header: each cell padded, each tab kept.
    for (const QString& line : lines) {
        QCOMPARE(line.size(), lines.first().size());
        QCOMPARE(tabOffsets(line, 6), tabOffsets(lines.first(), 6));
    }
}

QTEST_GUILESS_MAIN(TestScheduleRows)
#include "tst_ScheduleRows.moc"
