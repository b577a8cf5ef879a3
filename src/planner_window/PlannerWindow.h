// The loan planner window, "Loan Planner - Marrowgate": a loan (opened with
// the main window's inputs), the extra payments paid on top of it in a table,
// the keep rule, and the one input to solve for from an instalment. Every
// edit recalculates on the next turn of the event loop, so a burst of
// keystrokes costs one calculation: the plain schedule and the plan side by
// side, the plan's schedule with its "Extra Pmt." column, and the chart of the
// balance and the interest, with the value under the pointer read out. A bad
// entry is marked at its field with the reason, and nothing is calculated
// from it. The plan prints, saves as a PDF or a spreadsheet file and copies
// as aligned text. The
// extras, the keep rule and the solve are remembered in the settings store's
// section "Planner". The lender's terms (frequency, rate changes, fees ...)
// are on tabs of their own beside the loan; with any of them, or at 0 %, the
// loan is made by the loan model, and the summary gives its true cost.
#pragma once

#include "planner/LoanDocument.h"
#include "planner/LoanModel.h"
#include "planner/LoanPlanner.h"
#include "planner_window/FieldReading.h"
#include "report/ReportData.h"

#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGridLayout;
class QSplitter;
class QTabWidget;
class QTableView;

namespace mg::controls {
class DateTimePicker;
} // namespace mg::controls

namespace mg::platform {
class OpenDialog;
class SaveDialog;
} // namespace mg::platform

namespace mg::planner_window {

class ChartView;
class CompareWindow;
class ExtrasModel;
class PlanScheduleModel;
class TermsPanel;

// The loan the window opens with, as the main window's inputs read, and the
// loan its fields hold.
struct PlannerLoan {
    QString principal;
    QString months;
    QString rate;
    double startDate = 0.0;

    bool operator==(const PlannerLoan&) const = default;
};

class PlannerWindow : public QWidget {
    Q_OBJECT
public:
    // The settings store's section of the planner.
    static constexpr QLatin1String kSection{"Planner"};
    // The problems of the extras listed below the table; a count tells of the rest.
    static constexpr int kMostProblemsListed = 5;
    // The most extra payments the table holds and the window remembers.
    static constexpr int kMostExtras = 10000;

    // A window of its own above parent, which it closes with; it deletes
    // itself when closed.
    explicit PlannerWindow(QWidget* parent = nullptr);
    ~PlannerWindow() override;

    // Puts the loan in the fields, or empties them; recalculates. A
    // remembered solve that would change one of the loan's inputs is set aside.
    void setLoan(const std::optional<PlannerLoan>& loan);
    // The loan the fields hold, as typed (a solved input as it was solved).
    PlannerLoan loan() const;

    // Recalculates now, as the next turn of the event loop would.
    void recalculateNow();

    // The loan the fields hold, every term with it, under the regional
    // settings; a field that does not read counts as empty. A solved input
    // holds the value solved.
    planner::LoanDocument document() const;
    // Puts every value of the document into the fields, under the regional
    // settings, and recalculates.
    void setDocument(const planner::LoanDocument& document);

    // What the window shows: nothing until a loan could be calculated.
    bool hasResults() const { return m_shown.planner.has_value() || m_shown.model.has_value(); }
    // The loan the loan model made, when the terms asked for it.
    const planner::ModelledLoan* shownModel() const;
    const planner::LoanPlanner* shownPlanner() const;
    const planner::Plan* shownPlan() const;
    std::optional<planner::Solved> shownSolve() const { return m_shown.solved; }

    // Commands.
    void printPlan();
    void savePlanAsPdf();
    void savePlanAsSpreadsheet();
    void copyPlan();
    // Puts back the extra payment removed last.
    void undoRemove();

    // Loan files (PlannerLoanFiles.cpp): "Save Loan…" writes the document,
    // "Open Loan…" and openLoanFile read one; a file that does not read is
    // named in a message box and nothing changes (false).
    void saveLoan();
    void openLoan();
    bool openLoanFile(const QString& path);

    // "Compare…" (PlannerComparing.cpp): the comparison window, opened with
    // this loan; the planner then edits its current loan.
    void compareLoans();
    CompareWindow* compareWindow() const;

Q_SIGNALS:
    // "Use in Main Window": the loan the fields hold, for the main window's inputs.
    void useInMainWindow(const mg::planner_window::PlannerLoan& loan);
    // The window is closing, with the loan its fields hold.
    void closing(const mg::planner_window::PlannerLoan& loan);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Shown {
        std::optional<planner::LoanPlanner> planner;
        planner::Plan plan;
        planner::ExtraPayments extras;
        std::optional<planner::Solved> solved;
        std::optional<planner::ModelledLoan> model;
        std::optional<planner::TermsPlan> modelWithoutExtras;
    };

    // Layout (PlannerWindow.cpp).
    QWidget* buildLoan();
    QWidget* buildExtras();
    static QLabel* problemLabel(QWidget* parent, const char* name);
    QWidget* buildResults();
    int buildCost(QWidget* box, QGridLayout* grid, int row, int column);
    QWidget* buildChart();
    QWidget* buildSchedule();
    QWidget* buildButtons();
    void describeForAccessibility();
    void setTabOrder();
    void connectEdits();
    void fitToScreen();

    // Recalculation (PlannerRecalculation.cpp).
    PlannerTexts texts() const;
    planner::Keep keep() const;
    SolveFor solveFor() const;
    void scheduleRecalculation();
    // The loan, then the comparison's copy of it.
    void recalculate();
    void recalculateLoan();
    void followComparison();
    void showInComparison();
    void markFields(const QList<FieldProblem>& problems);
    void markExtras(const QList<ExtraRowProblem>& problems);
    void showSolved(const LoanReading& reading);
    void solveChanged();
    void showResults();
    QString solvedStatus() const;

    // The loan model's loan (PlannerModelLoan.cpp).
    bool rateReadsZero() const;
    void recalculateModel(const std::optional<planner::LoanOptions>& options);
    void showModelResults();
    void showCost(const std::optional<planner::Cost>& cost, double nominalRate);
    void rememberTerms();

    // The outputs of a loan of the loan model (PlannerOutputs.cpp).
    QString modelText() const;
    report::ReportData modelReport() const;
    void clearResults();
    void setStatus(const QString& text);
    void enableCommands();
    void addExtra();
    void editExtra();
    void removeExtra();

    // The user's work kept (PlannerKeeping.cpp).
    void setAsideUnfittingSolve();
    void placeOverMainWindow();
    void addQuitKeys();
    void showRemovedNote();

    // What the window remembers (PlannerMemory.cpp).
    void restoreChoices();
    // The extras' keys that differ from what was last stored, in one write.
    void rememberExtras();
    void rememberChoice(const char* key, const QString& value);
    void reportStoreFailure(const std::exception& failure);

    QLineEdit* m_principal = nullptr;
    QLineEdit* m_months = nullptr;
    QLineEdit* m_rate = nullptr;
    controls::DateTimePicker* m_startDate = nullptr;
    QComboBox* m_solveFor = nullptr;
    QLineEdit* m_instalment = nullptr;
    std::array<QLabel*, 4> m_fieldProblems{}; // by PlannerField
    ExtrasModel* m_extras = nullptr;
    QTableView* m_extrasView = nullptr;
    QLabel* m_extrasProblem = nullptr;
    QPushButton* m_addExtra = nullptr;
    QPushButton* m_editExtra = nullptr;
    QPushButton* m_removeExtra = nullptr;
    QRadioButton* m_keepEmi = nullptr;
    QRadioButton* m_keepTerm = nullptr;
    // The summary: for each line, the plain schedule's figure and the plan's.
    std::array<std::array<QLabel*, 2>, 6> m_summary{};
    QLabel* m_status = nullptr;
    // The cost: the nominal rate, the APR, the APRC, the total cost of credit
    // and the amount financed.
    std::array<QLabel*, 5> m_cost{};
    std::array<QLabel*, 5> m_costCaptions{};
    bool m_aprcLeads = false;
    TermsPanel* m_terms = nullptr;
    QTabWidget* m_tabs = nullptr;
    QMap<QString, QString> m_storedTerms; // the terms as last stored
    ChartView* m_chart = nullptr;
    QLabel* m_chartReading = nullptr;
    PlanScheduleModel* m_schedule = nullptr;
    QTableView* m_scheduleView = nullptr;
    QSplitter* m_splitter = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_savePdf = nullptr;
    QPushButton* m_saveWorkbook = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_useInMain = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_extrasNote = nullptr;
    QPushButton* m_about = nullptr;
    std::unique_ptr<platform::SaveDialog> m_pdfDialog;
    std::unique_ptr<platform::SaveDialog> m_workbookDialog;
    QPushButton* m_loanBook = nullptr; // its menu: open, save, compare
    std::unique_ptr<platform::SaveDialog> m_loanFileDialog;
    std::unique_ptr<platform::OpenDialog> m_openLoanDialog;
    QPointer<CompareWindow> m_compare;
    int m_compared = -1;    // the comparison's loan the planner edits
    QString m_documentName; // the name of the loan opened, kept when it is saved again

    QTimer m_recalculation;
    Shown m_shown;
    QStringList m_storedRows;                  // the extras as last stored, one text a row
    QList<std::pair<int, ExtraRow>> m_removed; // for Ctrl+Z, the last removed last
    QString m_solveNote;                       // why a remembered solve was set aside
    QString m_setAsideNote;                    // which extras the plan leaves out
    bool m_restoring = false;
    bool m_splitSet = false;
    bool m_storeFailureReported = false;
};

// The plan as aligned text, the way Copy puts it on the clipboard: the
// figures as the command line prints them, then the schedule with its header
// line in the saved file's layout, CR LF after each line.
QString planText(const planner::LoanPlanner& planner, const planner::Plan& plan,
                 const std::optional<planner::Solved>& solved);

} // namespace mg::planner_window
