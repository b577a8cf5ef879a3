// The comparison window's table: a column a loan (headed by its name), a row
// a figure, then a row for each input or term that differs between the
// loans. A best figure is bold and starred; a differing input's row is bold
// with what differs in its tooltip and accessible description; a loan that
// could not be made shows its reason in its first cell.
#pragma once

#include "results/Comparison.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

namespace mg::planner_window {

class ComparisonModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ComparisonModel(QObject* parent = nullptr);

    // Shows this comparison (none: an empty table).
    void setComparison(std::shared_ptr<const results::Comparison> comparison);
    const results::Comparison* comparison() const { return m_comparison.get(); }

    // The row of a figure, and the first row of the differing inputs.
    static int rowOf(results::ComparisonRow row) { return static_cast<int>(row); }
    static constexpr int kFirstInputRow = results::kComparisonRows;
    // The differing inputs as the rows below the figures show them.
    const std::vector<results::ComparedInput>& differences() const { return m_differences; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString explanation(int row, int column) const;

    std::shared_ptr<const results::Comparison> m_comparison;
    std::vector<results::ComparedInput> m_differences;
};

} // namespace mg::planner_window
