// The extras table of the planner window: one row per extra payment, its
// amount, first month and last month as the user typed them. A cell whose
// entry is wrong is marked, with the reason as its tooltip.
#pragma once

#include "planner_window/FieldReading.h"

#include <QAbstractTableModel>
#include <QList>

namespace mg::planner_window {

class ExtrasModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ExtrasModel(QObject* parent = nullptr);

    const QList<ExtraRow>& rows() const { return m_rows; }
    void setRows(QList<ExtraRow> rows);
    // Appends a row and returns its index (0-based).
    int addRow(const ExtraRow& row = {});
    void removeRowAt(int row);
    // Inserts a row before the row at (0-based; the count appends it).
    void insertRowAt(int at, const ExtraRow& row);

    // The problems to show; every other cell is unmarked.
    void markProblems(const QList<ExtraRowProblem>& problems);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const ExtraRowProblem* problemAt(int row, int column) const;

    QList<ExtraRow> m_rows;
    QList<ExtraRowProblem> m_problems;
};

} // namespace mg::planner_window
