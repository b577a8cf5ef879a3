// The ordered, 1-based collection of schedule rows, which shares its rows by
// reference with whoever reads them.
#include "engine/ScheduleCollection.h"
#include "support/EngineTestSupport.h"

#include <QTest>
#include <memory>

using mg::engine::ScheduleCollection;
using mg::engine::ScheduleRow;

class TestScheduleCollection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsOrderAndSharesRows();
    void positionOutsideFails_data();
    void positionOutsideFails();
};

void TestScheduleCollection::keepsOrderAndSharesRows() {
    ScheduleCollection collection;
    QCOMPARE(collection.Count(), 0);
    QVERIFY(collection.begin() == collection.end());

    std::vector<ScheduleRow> rows;
    for (qint16 k = 1; k <= 3; ++k) {
        rows.push_back(std::make_shared<mg::engine::clsSchedule>());
        rows.back()->setNumber(k);
        collection.add(rows.back());
    }

    QCOMPARE(collection.Count(), 3);
    for (int position = 1; position <= 3; ++position)
        QCOMPARE(collection.Item(position).get(), rows[std::size_t(position - 1)].get());
    qint16 expected = 1;
    for (const ScheduleRow& row : collection)
        QCOMPARE(row->Number(), expected++);

    // A change made through one holder shows through the other.
    rows[1]->setClosingBalance(84151.39);
    MG_COMPARE_EXACT(collection.Item(2)->ClosingBalance(), 84151.39);
}

void TestScheduleCollection::positionOutsideFails_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("position");

    QTest::newRow("empty, first") << 0 << 1;
    QTest::newRow("zero is not a position") << 2 << 0;
    QTest::newRow("negative") << 2 << -1;
    QTest::newRow("one past the end") << 2 << 3;
}

void TestScheduleCollection::positionOutsideFails() {
    QFETCH(int, rows);
    QFETCH(int, position);

    ScheduleCollection collection;
    for (int i = 0; i < rows; ++i)
        collection.add(std::make_shared<mg::engine::clsSchedule>());
    const auto failure = mg::test::failureOf([&] { collection.Item(position); });
    QVERIFY(failure.has_value());
    QCOMPARE(failure->number(), mg::failures::kIndexOutOfBounds);
}

QTEST_GUILESS_MAIN(TestScheduleCollection)
#include "tst_ScheduleCollection.moc"
