// A table of the loan's terms as typed: the rate changes (annual rate, from
// instalment) or the fees and charges (amount, first and last instalment,
// every how many). Each row is its cells' texts; a cell whose entry is wrong
// is marked, with the reason as its tooltip. Rows are read by the terms
// panel, never here.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace mg::planner_window {

struct TermsRowProblem {
    int row = 0; // 0-based
    int column = 0;
    QString message;

    bool operator==(const TermsRowProblem&) const = default;
};

class TermsRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // titles: the columns' captions, untranslated (marked in the terms panel,
    // whose words they are).
    explicit TermsRowsModel(QList<const char*> titles, QObject* parent = nullptr);

    const QList<QStringList>& rows() const { return m_rows; }
    void setRows(QList<QStringList> rows);
    int addRow();
    void removeRowAt(int row);
    void insertRowAt(int at, const QStringList& row);
    static bool isBlank(const QStringList& row);

    void markProblems(const QList<TermsRowProblem>& problems);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList fitted(QStringList row) const;
    const TermsRowProblem* problemAt(int row, int column) const;

    QList<const char*> m_titles;
    QList<QStringList> m_rows;
    QList<TermsRowProblem> m_problems;
};

} // namespace mg::planner_window
