// The results grid's context menu (right click, or the Menu key) and the
// main window's shortcuts beside it: the four output commands, run by the
// same handlers as their buttons; "Print…" (Ctrl+P) and "Save As PDF…", the
// report of the grid as it stands, only its checked rows; "Save As
// Spreadsheet File…", the same rows in an .xlsx file; and "Plan Extra
// Payments…" (Ctrl+L), which opens the planner window with the window's
// inputs, one planner at a time: reopened in the same run while the inputs
// are as they were, it opens with the loan it had when closed, and its "Use
// in Main Window" puts its loan into the inputs; "About Marrowgate". A loan
// file given on the program's command line opens in the planner too. The
// shortcuts work anywhere in the window.
// Entries that need rows are disabled while the grid has none: Copy, the
// spreadsheet export and Clear do nothing with an empty grid, and there is
// no report to print; Save as text still writes its header line.
#pragma once

#include "main_window/Form1.h"
#include "planner_window/PlannerWindow.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QPoint;

namespace mg::platform {
class SaveDialog;
} // namespace mg::platform

namespace mg::main_window {

class CommandTrap;

class ResultsMenu : public QObject {
    Q_OBJECT
public:
    explicit ResultsMenu(Form1& form);
    ~ResultsMenu() override;

    // The open planner window, if any.
    planner_window::PlannerWindow* plannerWindow() const;

    // Commands, each under the command error trap like the window's own.
    void mnuPrint_Click();
    void mnuSaveAsPdf_Click();
    void mnuSaveAsSpreadsheet_Click();
    void mnuPlanExtraPayments_Click();
    // Opens the loan file in the planner window, opening the window first
    // (with empty fields) when it is not open.
    void openLoanFile(const QString& path);

    // Shows the menu at a position on the screen.
    void popup(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateEnabled();
    void openPlanner(const std::optional<planner_window::PlannerLoan>& loan,
                     const Form1::TypedInputs& typed);
    // The planner's loan from the inputs, after their tests (lines 104 to 108).
    std::optional<planner_window::PlannerLoan> loanOf(CommandTrap& trap,
                                                      const Form1::TypedInputs& typed);

    Form1& m_form;
    QMenu* m_menu = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_saveText = nullptr;
    QAction* m_export = nullptr;
    QAction* m_clear = nullptr;
    QAction* m_print = nullptr;
    QAction* m_savePdf = nullptr;
    QAction* m_saveWorkbook = nullptr;
    QAction* m_plan = nullptr;
    QAction* m_about = nullptr;
    QPointer<planner_window::PlannerWindow> m_planner;
    // The inputs the planner last opened with, and its loan when it closed.
    std::optional<Form1::TypedInputs> m_plannerOpenedWith;
    std::optional<planner_window::PlannerLoan> m_plannerLoan;
    std::unique_ptr<platform::SaveDialog> m_pdfDialog;
    std::unique_ptr<platform::SaveDialog> m_workbookDialog;
};

} // namespace mg::main_window
