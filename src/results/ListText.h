// The results grid as aligned text: each column's cells padded with spaces to
// one common width and followed by a tab, one row to a line, CR LF after each.
// Two layouts share the one algorithm:
//   clipboard - no header line, widths from the cells alone, each line's last
//               tab and the spaces before it removed;
//   file      - a header line, widths covering the headers, padding and last
//               tab kept.
// Only checked rows are written; widths cover every row. The builder yields to
// the window's events once per cell (and row), as the caller's yield decides;
// if the list changes during a yield the text is abandoned with a failure, so
// nothing built from two different lists is ever delivered.
#pragma once

#include "base/Failure.h"
#include "results/ListViewData.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace mg::results {

using Yield = std::function<void()>;

enum class ListTextLayout { Clipboard, File };

// The column widths of the width pass.
std::vector<qint16> listTextWidths(const ListViewData& list, ListTextLayout layout,
                                   const Yield& yield = {});

// The whole text. For the clipboard layout an empty list gives no text at all
// (nothing is to be done); the file layout always has its header line.
std::optional<QString> listText(const ListViewData& list, ListTextLayout layout,
                                const Yield& yield = {});

// The failure raised when the list changes while its text is being built.
Failure listChangedFailure();

// Reads a list across yields to the window's events: after every yield the
// list must still be the one reading started on (listChangedFailure otherwise).
class ListReader {
public:
    ListReader(const ListViewData& list, const Yield& yield)
        : m_list(list), m_yield(yield), m_generation(list.generation()) {}

    void yield() const {
        if (m_yield)
            m_yield();
        if (m_list.generation() != m_generation)
            throw listChangedFailure();
    }

    // Column 1 is the item's text, the others its sub-items.
    QString cell(int item, int column) const {
        return column == 1 ? m_list.itemText(item) : m_list.subItemText(item, column - 1);
    }

private:
    const ListViewData& m_list;
    const Yield& m_yield;
    quint64 m_generation;
};

} // namespace mg::results
