#include "plugins/calc/CellBuffer.h"

#include <algorithm>
#include <utility>

namespace mg::calc {

void CellBuffer::set(qint32 row, qint32 column, CellInput value) {
    m_cells.push_back({row, column, std::move(value)});
}

CellBuffer::HandOver CellBuffer::take() {
    std::vector<Cell> cells = std::exchange(m_cells, {});
    const auto before = [](const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    // Cells are mostly set row by row, left to right: then there is nothing to sort.
    if (!std::is_sorted(cells.begin(), cells.end(), before) ||
        std::adjacent_find(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
            return a.row == b.row && a.column == b.column;
        }) != cells.end()) {
        std::stable_sort(cells.begin(), cells.end(), before);
        // Of a cell set more than once, the last value counts.
        std::vector<Cell> unique;
        unique.reserve(cells.size());
        for (Cell& cell : cells) {
            if (!unique.empty() && unique.back().row == cell.row &&
                unique.back().column == cell.column)
                unique.back() = std::move(cell);
            else
                unique.push_back(std::move(cell));
        }
        cells = std::move(unique);
    }

    HandOver handOver;
    // Format runs, column by column, before the values move into the blocks.
    std::map<std::pair<CellInput::Format, qint32>, std::vector<Run>> runs;
    for (const Cell& cell : cells) {
        if (cell.value.format == CellInput::Format::General)
            continue;
        std::vector<Run>& column = runs[{cell.value.format, cell.column}];
        if (!column.empty() && column.back().bottom == cell.row - 1)
            column.back().bottom = cell.row;
        else
            column.push_back({cell.column, cell.row, cell.row});
    }
    for (auto& [key, list] : runs) {
        std::vector<Run>& all = handOver.formats[key.first];
        all.insert(all.end(), list.begin(), list.end());
    }

    // Each row's cells fall into segments of adjacent columns; a segment
    // joins the block right above it when that block spans the same columns.
    std::map<std::pair<qint32, qint32>, std::size_t> open; // columns -> block still growing
    qint32 row = -1;
    std::map<std::pair<qint32, qint32>, std::size_t> grown;
    for (std::size_t i = 0; i < cells.size();) {
        if (cells[i].row != row) {
            // Blocks that did not grow in the row just done are closed.
            open = cells[i].row == row + 1 ? std::exchange(grown, {}) : decltype(open){};
            grown.clear();
            row = cells[i].row;
        }
        std::size_t end = i + 1;
        while (end < cells.size() && cells[end].row == row &&
               cells[end].column == cells[end - 1].column + 1)
            ++end;
        const std::pair<qint32, qint32> span{cells[i].column, cells[end - 1].column};
        std::size_t index = 0;
        if (const auto found = open.find(span); found != open.end()) {
            index = found->second;
            ++handOver.blocks[index].rows;
        } else {
            index = handOver.blocks.size();
            handOver.blocks.push_back(
                {row, span.first, 1, span.second - span.first + 1, std::vector<CellInput>()});
        }
        grown[span] = index;
        std::vector<CellInput>& values = handOver.blocks[index].cells;
        for (std::size_t k = i; k < end; ++k)
            values.push_back(std::move(cells[k].value));
        i = end;
    }
    return handOver;
}

} // namespace mg::calc
