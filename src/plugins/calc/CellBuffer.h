// The values set on cells and not yet handed to the office. They go over in
// blocks: each a rectangle of cells that were all set (so a cell nobody set
// is never overwritten), plus, for each cell format, the runs of cells down
// a column that take it. A cell set twice goes over with its last value.
#pragma once

#include "plugins/calc/CellInput.h"

#include <map>
#include <vector>

namespace mg::calc {

class CellBuffer {
public:
    // Zero-based positions.
    struct Block {
        qint32 top = 0;
        qint32 left = 0;
        qint32 rows = 0;
        qint32 columns = 0;
        std::vector<CellInput> cells; // row by row
    };
    struct Run {
        qint32 column = 0;
        qint32 top = 0;
        qint32 bottom = 0; // inclusive
    };
    struct HandOver {
        std::vector<Block> blocks;
        std::map<CellInput::Format, std::vector<Run>> formats; // General left out
    };

    void set(qint32 row, qint32 column, CellInput value);
    bool isEmpty() const { return m_cells.empty(); }
    std::size_t size() const { return m_cells.size(); }

    // The blocks and runs of everything set so far; the buffer is empty afterwards.
    HandOver take();

private:
    struct Cell {
        qint32 row;
        qint32 column;
        CellInput value;
    };
    std::vector<Cell> m_cells; // in the order they were set
};

} // namespace mg::calc
