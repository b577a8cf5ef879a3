// The planner window's outputs: the plan's report in the print preview and
// as a PDF file, the plan as a spreadsheet file, and as aligned text on the
// clipboard. A failure is
// shown in a message box; the window goes on.
#include "base/Conversions.h"
#include "base/Failure.h"
#include "planner_window/PlannerWindow.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "report/ReportOutput.h"
#include "report/TermsReportData.h"
#include "results/ListViewData.h"
#include "results/PlanRows.h"
#include "results/ResultsText.h"
#include "results/TermsRows.h"
#include "workbook/WorkbookOutput.h"

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

// The failure's description goes on its own line under the sentence saying what failed.
void showFailure(QWidget* window, const QString& what, const std::exception& failure) {
    const QString reason = descriptionOf(failure);
    platform::MessageBox::show(window, what + u"\r\n"_s + reason);
}

// The terms the report lists: those that differ from a plain monthly loan.
planner::TermTexts givenTerms(const planner::LoanOptions& o) {
    // A default-constructed `LoanOptions` is the reference. Frequency, compounding and day count
    // are named only when they differ from it, while `accelerated` is always copied.
    const planner::LoanOptions plain;
    planner::TermTexts given;
    if (o.frequency != plain.frequency)
        given.frequency = planner::frequencyName(o.frequency);
    given.accelerated = o.accelerated;
    if (o.compounding != plain.compounding)
        given.compounding = planner::compoundingName(o.compounding);
    if (o.dayCount != plain.dayCount)
        given.dayCount = planner::dayCountName(o.dayCount);
    return given;
}

} // namespace

// A loan of the loan model as the command line writes it.
QString PlannerWindow::modelText() const {
    // Needs `m_shown.model` to be set; `copyPlan` calls this only in that case. Cost lines are
    // added only when the model produced a cost.
    const planner::ModelledLoan& made = *m_shown.model;
    results::ListViewData grid;
    results::fillTermsGrid(made.plan, grid);
    return results::resultsText(made.plan.instalment, dateToText(made.plan.endDate), grid, nullptr,
                                made.solved, u"\r\n"_s,
                                made.cost ? results::costLines(*made.cost) : QStringList());
}

report::ReportData PlannerWindow::modelReport() const {
    const planner::ModelledLoan& made = *m_shown.model;
    // A missing cost is passed as a default `planner::Cost` so the report can still be made.
    return report::reportOfTerms(*made.planner, made.plan, made.cost.value_or(planner::Cost{}),
                                 givenTerms(made.planner->options()), made.solved);
}

// The plan as the command line writes it: the figures, then the schedule in
// the saved file's aligned layout, with the line ends of the clipboard.
QString planText(const planner::LoanPlanner& planner, const planner::Plan& plan,
                 const std::optional<planner::Solved>& solved) {
    // The headline figures are the baseline's EMI and end date, not the plan's, with the plan's
    // rows in the grid.
    results::ListViewData grid;
    results::addPlanColumns(grid);
    results::fillPlanRows(plan, grid);
    const planner::Baseline& baseline = planner.baseline();
    return results::resultsText(baseline.emi, dateToText(baseline.endDate), grid, &plan, solved,
                                u"\r\n"_s);
}

void PlannerWindow::printPlan() {
    if (!hasResults())
        return;
    try {
        // `recalculateModel` resets all of `m_shown` and `showResults` resets its model fields, so
        // `m_shown.model` tells which path made the results shown.
        const report::ReportData data = m_shown.model
                                            ? modelReport()
                                            : report::reportOfPlan(*m_shown.planner, m_shown.plan,
                                                                   m_shown.extras, m_shown.solved);
        report::previewReport(this, data, tr("Print Preview - %1").arg(windowTitle()));
    } catch (const std::exception& failure) {
        showFailure(this, tr("The plan could not be printed."), failure);
    }
}

void PlannerWindow::savePlanAsPdf() {
    if (!hasResults())
        return;
    try {
        // An empty path means the dialog was dismissed, and the return comes before the wait
        // cursor is set.
        const QString path = report::askForPdfPath(*m_pdfDialog, tr("Loan Plan.pdf"));
        if (path.isEmpty())
            return;
        setCursor(Qt::WaitCursor);
        const report::ReportData data = m_shown.model
                                            ? modelReport()
                                            : report::reportOfPlan(*m_shown.planner, m_shown.plan,
                                                                   m_shown.extras, m_shown.solved);
        report::saveReportAsPdf(data, path);
        unsetCursor();
    } catch (const std::exception& failure) {
        // The cursor is restored on failure too, or the wait cursor would stay over the window.
        unsetCursor();
        showFailure(this, tr("The plan could not be saved as a PDF."), failure);
    }
}

void PlannerWindow::savePlanAsSpreadsheet() {
    if (!hasResults())
        return;
    try {
        const QString path = workbook::askForWorkbookPath(*m_workbookDialog, tr("Loan Plan.xlsx"));
        if (path.isEmpty())
            return;
        setCursor(Qt::WaitCursor);
        results::ListViewData grid;
        // For the model path the terms grid is saved with the cost, or null when there is none.
        // The cursor is restored before this early return.
        if (m_shown.model) {
            const planner::ModelledLoan& made = *m_shown.model;
            results::fillTermsGrid(made.plan, grid);
            workbook::saveWorkbook(path,
                                   workbook::workbookOfTerms(*made.planner, made.plan,
                                                             made.cost ? &*made.cost : nullptr,
                                                             made.solved),
                                   grid);
            unsetCursor();
            return;
        }
        results::addPlanColumns(grid);
        results::fillPlanRows(m_shown.plan, grid);
        workbook::saveWorkbook(path,
                               workbook::workbookOfPlan(*m_shown.planner, m_shown.plan,
                                                        m_shown.extras, m_shown.solved),
                               grid);
        unsetCursor();
    } catch (const std::exception& failure) {
        unsetCursor();
        showFailure(this, tr("The plan could not be saved as a spreadsheet file."), failure);
    }
}

void PlannerWindow::copyPlan() {
    if (!hasResults())
        return;
    try {
        const QString text =
            m_shown.model ? modelText() : planText(*m_shown.planner, m_shown.plan, m_shown.solved);
        // The clipboard is emptied before the plan's text is put on it.
        platform::Clipboard::Clear();
        platform::Clipboard::SetText(text);
    } catch (const std::exception& failure) {
        showFailure(this, tr("The plan could not be copied."), failure);
    }
}

} // namespace mg::planner_window
