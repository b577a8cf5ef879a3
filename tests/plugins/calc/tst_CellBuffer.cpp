// The blocks kept values go over in: only cells that were set, as few
// rectangles as the order of setting allows, the last value of a cell set
// twice, and the runs of cells that take a format.
#include "plugins/calc/CellBuffer.h"

#include <QTest>

using mg::calc::CellBuffer;
using mg::calc::CellInput;

namespace {

CellInput number(double value, CellInput::Format format = CellInput::Format::General) {
    CellInput input;
    input.kind = CellInput::Kind::Number;
    input.number = value;
    input.format = format;
    return input;
}

// "top,left rowsxcolumns" for each block.
QStringList shapes(const CellBuffer::HandOver& handOver) {
    QStringList list;
    for (const auto& b : handOver.blocks)
        list << QStringLiteral("%1,%2 %3x%4").arg(b.top).arg(b.left).arg(b.rows).arg(b.columns);
    return list;
}

// A grid of cells set row by row; skipped rows are left out.
CellBuffer rows(int count, int columns, const QList<int>& skipped = {}) {
    CellBuffer buffer;
    for (int r = 0; r < count; ++r) {
        if (skipped.contains(r))
            continue;
        for (int c = 0; c < columns; ++c)
            buffer.set(r, c, number(r * 10 + c));
    }
    return buffer;
}

} // namespace

class TestCellBuffer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsSetInOrderMakeOneBlock() {
        CellBuffer buffer = rows(361, 6);
        QCOMPARE(buffer.size(), std::size_t(361 * 6));
        const auto handOver = buffer.take();
        QVERIFY(buffer.isEmpty());
        QCOMPARE(shapes(handOver), QStringList{"0,0 361x6"});
        const auto& cells = handOver.blocks.front().cells;
        QCOMPARE(cells[6 * 200 + 4].number, 2004.0); // row by row
        QVERIFY(handOver.formats.empty());
    }

    // A cell nobody set is never part of a block, so nothing overwrites it.
    void cellsNotSetSplitTheBlocks_data() {
        QTest::addColumn<QList<QPoint>>("cells"); // x column, y row, in the order set
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a row left out")
            << QList<QPoint>{{0, 0}, {1, 0}, {0, 2}, {1, 2}} << QStringList{"0,0 1x2", "2,0 1x2"};
        QTest::newRow("a shorter row")
            << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}
            << QStringList{"0,0 1x3", "1,0 1x1", "2,0 1x3"};
        QTest::newRow("a gap in each row")
            << QList<QPoint>{{0, 0}, {1, 0}, {3, 0}, {0, 1}, {1, 1}, {3, 1}}
            << QStringList{"0,0 2x2", "0,3 2x1"};
        QTest::newRow("set out of order")
            << QList<QPoint>{{1, 1}, {0, 0}, {0, 1}, {1, 0}} << QStringList{"0,0 2x2"};
        QTest::newRow("one cell") << QList<QPoint>{{4, 7}} << QStringList{"7,4 1x1"};
    }
    void cellsNotSetSplitTheBlocks() {
        QFETCH(QList<QPoint>, cells);
        QFETCH(QStringList, expected);
        CellBuffer buffer;
        for (const QPoint& p : cells)
            buffer.set(p.y(), p.x(), number(p.y() * 10 + p.x()));
        const auto handOver = buffer.take();
        QCOMPARE(shapes(handOver), expected);
        std::size_t total = 0;
        for (const auto& block : handOver.blocks) {
            total += block.cells.size();
            for (qint32 r = 0; r < block.rows; ++r)
                for (qint32 c = 0; c < block.columns; ++c)
                    QCOMPARE(block.cells[r * block.columns + c].number,
                             (block.top + r) * 10.0 + block.left + c);
        }
        QCOMPARE(total, std::size_t(cells.size()));
    }

    void aCellSetTwiceKeepsItsLastValue() {
        CellBuffer buffer = rows(2, 2);
        buffer.set(0, 1, number(-1));
        buffer.set(0, 1, number(-2));
        const auto handOver = buffer.take();
        QCOMPARE(shapes(handOver), QStringList{"0,0 2x2"});
        QCOMPARE(handOver.blocks.front().cells[1].number, -2.0);
        QCOMPARE(handOver.blocks.front().cells.size(), std::size_t(4));
    }

    void formatsGoByRunsDownAColumn() {
        CellBuffer buffer;
        using F = CellInput::Format;
        for (int r = 0; r < 6; ++r) {
            buffer.set(r, 0, number(r));
            // Dates in column 1 except row 3, a time in row 5 of column 2.
            buffer.set(r, 1, number(45000 + r, r == 3 ? F::General : F::Date));
            buffer.set(r, 2, number(0.5, r == 5 ? F::Time : F::General));
        }
        const auto handOver = buffer.take();
        QCOMPARE(handOver.formats.size(), std::size_t(2));
        const auto& dates = handOver.formats.at(F::Date);
        QCOMPARE(dates.size(), std::size_t(2));
        QCOMPARE((QList<int>{dates[0].column, dates[0].top, dates[0].bottom}),
                 (QList<int>{1, 0, 2}));
        QCOMPARE((QList<int>{dates[1].column, dates[1].top, dates[1].bottom}),
                 (QList<int>{1, 4, 5}));
        const auto& times = handOver.formats.at(F::Time);
        QCOMPARE(times.size(), std::size_t(1));
        QCOMPARE((QList<int>{times[0].column, times[0].top, times[0].bottom}),
                 (QList<int>{2, 5, 5}));
    }
};

QTEST_GUILESS_MAIN(TestCellBuffer)
#include "tst_CellBuffer.moc"
