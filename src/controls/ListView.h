// The results grid: a report-view list of text cells with a check box per
// row, shown by a QTreeView over a ListViewData. Column widths are given in
// twips (15 to a pixel at 96 dots per inch), as the window's layout is.
#pragma once

#include "results/ListViewData.h"

#include <QTreeView>

namespace mg::controls {

class ListView : public QTreeView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    results::ListViewData& items() { return m_data; }
    const results::ListViewData& items() const { return m_data; }

    // Adds a column header with its text alone.
    void addColumnHeader(const QString& text) { m_data.addColumnHeader(text); }
    // Column 1-based, width in twips.
    void setColumnHeaderWidth(int column, int twips);

private:
    results::ListViewData m_data;
};

} // namespace mg::controls
