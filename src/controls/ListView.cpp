#include "controls/ListView.h"

#include "base/Failure.h"

#include <QHeaderView>

namespace mg::controls {

ListView::ListView(QWidget* parent) : QTreeView(parent), m_data(this) {
    setModel(&m_data);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // keeps a grid of 32767 rows quick to fill and scroll
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void ListView::setColumnHeaderWidth(int column, int twips) {
    if (column < 1 || column > m_data.columnHeaderCount())
        throw failures::indexOutOfBounds();
    setColumnWidth(column - 1, twips / 15);
}

} // namespace mg::controls
