// The grid's content: rows handed over in one insertion whatever their width
// or the rows already there, value cells written as text when read, dates that
// are no dates refused when their cell is made, and the 1-based accessors.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "results/ListViewData.h"
#include "support/FailureOf.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <limits>

using mg::results::ListCell;
using mg::results::ListRows;
using mg::results::ListViewData;
using Texts = QList<QStringList>;
using namespace Qt::StringLiterals;

using mgtest::failureNumberOf;

namespace {

Texts gridTexts(const ListViewData& grid) {
    Texts texts;
    for (int r = 1; r <= grid.itemCount(); ++r) {
        QStringList row{grid.itemText(r)};
        for (int c = 1; c < grid.columnHeaderCount(); ++c)
            row.append(grid.subItemText(r, c));
        texts.append(row);
    }
    return texts;
}

} // namespace

class TestListViewData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void insertion_data();
    void insertion();
    void valueCells_data();
    void valueCells();
    void dateCellRefusesNoDate_data();
    void dateCellRefusesNoDate();
    void accessorsOutOfBounds_data();
    void accessorsOutOfBounds();
};

void TestListViewData::cleanupTestCase() {
    mg::RegionalSettings::setCurrent(QLocale::system());
}

void TestListViewData::insertion_data() {
    QTest::addColumn<int>("headers");
    QTest::addColumn<Texts>("before");
    QTest::addColumn<int>("rowColumns");
    QTest::addColumn<Texts>("added");
    QTest::addColumn<bool>("headerAfter");
    QTest::addColumn<Texts>("expected");

    const Texts two{{u"a"_s, u"b"_s, u"c"_s}, {u"d"_s, u"e"_s, u"f"_s}};
    QTest::newRow("cleared grid, same width") << 3 << Texts{} << 3 << two << false << two;
    QTest::newRow("after rows already there")
        << 3 << Texts{{u"x"_s, u"y"_s, u"z"_s}} << 3 << two << false
        << Texts{{u"x"_s, u"y"_s, u"z"_s}, two[0], two[1]};
    QTest::newRow("narrower rows get blank cells") << 3 << Texts{} << 2 << Texts{{u"a"_s, u"b"_s}}
                                                   << false << Texts{{u"a"_s, u"b"_s, QString()}};
    QTest::newRow("wider rows lose their extra cells")
        << 2 << Texts{{u"x"_s, u"y"_s}} << 3 << Texts{{u"a"_s, u"b"_s, u"c"_s}} << false
        << Texts{{u"x"_s, u"y"_s}, {u"a"_s, u"b"_s}};
    QTest::newRow("a column added after the rows")
        << 2 << Texts{{u"x"_s, u"y"_s}} << 2 << Texts{{u"a"_s, u"b"_s}} << true
        << Texts{{u"x"_s, u"y"_s, QString()}, {u"a"_s, u"b"_s, QString()}};
    QTest::newRow("no headers: the item text alone")
        << 0 << Texts{} << 1 << Texts{{u"a"_s}, {u"b"_s}} << false << Texts{{u"a"_s}, {u"b"_s}};
}

void TestListViewData::insertion() {
    QFETCH(int, headers);
    QFETCH(Texts, before);
    QFETCH(int, rowColumns);
    QFETCH(Texts, added);
    QFETCH(bool, headerAfter);
    QFETCH(Texts, expected);

    ListViewData grid;
    for (int c = 0; c < headers; ++c)
        grid.addColumnHeader(QString::number(c));
    for (const QStringList& row : before) {
        const int item = grid.addItem(row[0]);
        for (int c = 1; c < row.size(); ++c)
            grid.setSubItem(item, c, row[c]);
    }
    // The added rows unchecked, the others checked: the flags travel with their rows.
    ListRows rows(rowColumns);
    for (const QStringList& row : added)
        rows.addRow({row.value(0), row.value(1), row.value(2)}, false);

    const quint64 generation = grid.generation();
    QSignalSpy inserted(&grid, &ListViewData::rowsInserted);
    grid.appendRows(std::move(rows));
    if (headerAfter)
        grid.addColumnHeader(u"added"_s);

    QCOMPARE(gridTexts(grid), expected);
    QCOMPARE(inserted.size(), 1); // one insertion, however many rows
    QCOMPARE(inserted.at(0).at(1).toInt(), int(before.size()));
    QCOMPARE(inserted.at(0).at(2).toInt(), int(before.size() + added.size()) - 1);
    QVERIFY(grid.generation() != generation);
    for (int r = 1; r <= grid.itemCount(); ++r)
        QCOMPARE(grid.isChecked(r), r <= before.size());
}

void TestListViewData::valueCells_data() {
    QTest::addColumn<bool>("isDate");
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("amount, en-US") << false << 7884.88 << us << u"7884.88"_s;
    QTest::newRow("amount, de-DE") << false << 7884.88 << de << u"7884,88"_s;
    QTest::newRow("whole number") << false << 13.0 << us << u"13"_s;
    QTest::newRow("exponent form") << false << 1e16 << us << u"1E+16"_s;
    QTest::newRow("date, en-US") << true << 45351.0 << us << u"2/29/2024"_s;
    QTest::newRow("date, de-DE") << true << 45351.0 << de << u"29.02.2024"_s;
}

void TestListViewData::valueCells() {
    QFETCH(bool, isDate);
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);

    ListViewData grid;
    grid.addColumnHeader(u"#"_s);
    grid.addColumnHeader(u"value"_s);
    ListRows rows(2);
    rows.addRow({u"1"_s, isDate ? ListCell::date(value) : ListCell::number(value)});
    grid.appendRows(std::move(rows));

    // The text follows the conversions of the settings in force when read.
    mg::RegionalSettings::setCurrent(locale);
    const QString expected = isDate ? mg::dateToText(value) : mg::numberToText(value);
    QCOMPARE(expected, text);
    QCOMPARE(grid.subItemText(1, 1), text);
    QCOMPARE(grid.data(grid.index(0, 1), Qt::DisplayRole).toString(), text);
    QCOMPARE(grid.data(grid.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TestListViewData::dateCellRefusesNoDate_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("after 9999") << 2958466.0;
    QTest::newRow("before 100") << -657435.0;
}

void TestListViewData::dateCellRefusesNoDate() {
    QFETCH(double, value);
    // Refused when the cell is made, as making its text would, never later
    // when the grid paints it.
    QCOMPARE(failureNumberOf([&] { ListCell::date(value); }), mg::failures::kInvalidCall);
    QCOMPARE(failureNumberOf([&] { mg::dateToText(value); }), mg::failures::kInvalidCall);
}

void TestListViewData::accessorsOutOfBounds_data() {
    QTest::addColumn<std::function<void(ListViewData&)>>("call");
    using Call = std::function<void(ListViewData&)>;
    QTest::newRow("item 0") << Call([](ListViewData& g) { g.itemText(0); });
    QTest::newRow("item past the last") << Call([](ListViewData& g) { g.itemText(3); });
    QTest::newRow("sub-item 0") << Call([](ListViewData& g) { g.subItemText(1, 0); });
    QTest::newRow("sub-item past the columns")
        << Call([](ListViewData& g) { g.subItemText(1, 2); });
    QTest::newRow("set sub-item of no item")
        << Call([](ListViewData& g) { g.setSubItem(3, 1, u"x"_s); });
    QTest::newRow("check of no item") << Call([](ListViewData& g) { g.setChecked(0, false); });
    QTest::newRow("header 0") << Call([](ListViewData& g) { g.columnHeaderText(0); });
    QTest::newRow("row cell past its columns") << Call([](ListViewData&) {
        ListRows rows(2);
        rows.addRow({u"a"_s});
        rows.cell(0, 2);
    });
}

void TestListViewData::accessorsOutOfBounds() {
    QFETCH(std::function<void(ListViewData&)>, call);
    ListViewData grid;
    grid.addColumnHeader(u"a"_s);
    grid.addColumnHeader(u"b"_s);
    ListRows rows(2);
    rows.addRow({u"1"_s, u"x"_s});
    rows.addRow({u"2"_s, u"y"_s});
    grid.appendRows(std::move(rows));
    const Texts before = gridTexts(grid);

    QCOMPARE(failureNumberOf([&] { call(grid); }), mg::failures::kIndexOutOfBounds);
    QCOMPARE(gridTexts(grid), before);
}

QTEST_GUILESS_MAIN(TestListViewData)
#include "tst_ListViewData.moc"
