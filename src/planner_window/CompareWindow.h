// "Compare Loans - Marrowgate": up to four loans side by side, each a loan
// document with a name. The comparison shows as a table (a column a loan;
// the best figure of each row bold and starred; the inputs and terms that
// differ as bold rows, explained in their tooltips) above a chart of all
// their balances on one dated axis. The current loan (the table's current
// column) can be duplicated, removed or handed to the planner for editing;
// the comparison prints, saves as a PDF and copies as aligned text. A change
// recalculates on the next turn of the event loop, so a burst of updates
// costs one calculation.
#pragma once

#include "planner/LoanDocument.h"
#include "results/Comparison.h"

#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace mg::platform {
class OpenDialog;
class SaveDialog;
} // namespace mg::platform

namespace mg::planner_window {

class CompareChart;
class ComparisonModel;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMostScenarios = results::Comparison::kMostLoans;

    explicit CompareWindow(QWidget* parent = nullptr);
    ~CompareWindow() override;

    // Replaces the loans; beyond four the rest are refused with a message on
    // the status line.
    void setScenarios(std::vector<planner::LoanDocument> scenarios);
    // Adds a loan and makes it current; refused (false) beyond four, with a
    // message on the status line.
    bool addScenario(const planner::LoanDocument& document);
    // Adds a copy of the loan at index, named "… (copy)", and makes it current.
    bool duplicate(int index);
    bool removeScenario(int index);
    // The loan at index as edited elsewhere (the planner), shown once the
    // event loop turns.
    void updateScenario(int index, const planner::LoanDocument& document);

    const std::vector<planner::LoanDocument>& scenarios() const { return m_scenarios; }
    // The current loan's index, or -1 when there is none.
    int currentIndex() const;
    void setCurrentIndex(int index);
    // The comparison on show (none without loans); the table's model.
    const results::Comparison* comparison() const { return m_comparison.get(); }
    const ComparisonModel* model() const { return m_model; }
    QString statusText() const;

Q_SIGNALS:
    void editRequested(int index, const mg::planner::LoanDocument& document);
    void scenariosChanged();

private:
    QWidget* buildButtons();
    void describeForAccessibility();
    void changed();
    void recalculate();
    void enableCommands();
    void say(const QString& message);
    void printComparison();
    void saveComparisonAsPdf();
    void copyComparison();
    // "Add Loan File…": a loan file's loan beside the others.
    void addLoanFile();

    std::vector<planner::LoanDocument> m_scenarios;
    std::shared_ptr<const results::Comparison> m_comparison;
    QTimer m_recalculation;
    int m_current = -1; // the current loan, kept while the table is made again

    ComparisonModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    CompareChart* m_chart = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_addFile = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_savePdf = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
    std::unique_ptr<platform::SaveDialog> m_pdfDialog;
    std::unique_ptr<platform::OpenDialog> m_openDialog;
};

} // namespace mg::planner_window
