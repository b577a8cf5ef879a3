// The planner window's recalculation: the fields read and marked, the solve,
// the planner (kept while the loan stays the same, so a change of the extras
// or the keep rule costs one pass over the instalments), the plan, and what
// the window shows of it.
#include "base/Conversions.h"
#include "base/Failure.h"
#include "controls/DateTimePicker.h"
#include "controls/PlainText.h"
#include "planner_window/ChartView.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/FieldMarks.h"
#include "planner_window/PlanScheduleModel.h"
#include "planner_window/PlannerWindow.h"
#include "planner_window/TermsPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

// The four inputs are compared exactly. When all match, the planner is kept, so changing only the
// extras or the keep rule reuses it.
bool sameLoan(const planner::LoanTerms& a, const planner::LoanTerms& b) {
    return a.principal == b.principal && a.months == b.months && a.rate == b.rate &&
           a.startDate == b.startDate;
}

} // namespace

PlannerTexts PlannerWindow::texts() const {
    return {m_principal->text(),  m_months->text(), m_rate->text(),
            m_startDate->Value(), solveFor(),       m_instalment->text()};
}

planner::Keep PlannerWindow::keep() const {
    return m_keepTerm->isChecked() ? planner::Keep::Term : planner::Keep::Emi;
}

// Missing or unknown item data reads as no solve.
SolveFor PlannerWindow::solveFor() const {
    return solveForNamed(m_solveFor->currentData().toString()).value_or(SolveFor::None);
}

// An empty loan clears the three text fields but leaves the start date as it is. Then a solve that
// no longer fits is set aside before recalculating.
void PlannerWindow::setLoan(const std::optional<PlannerLoan>& loan) {
    m_principal->setText(loan ? loan->principal : QString());
    m_months->setText(loan ? loan->months : QString());
    m_rate->setText(loan ? loan->rate : QString());
    if (loan)
        m_startDate->setValue(loan->startDate);
    setAsideUnfittingSolve();
    recalculateNow();
}

PlannerLoan PlannerWindow::loan() const {
    return {m_principal->text(), m_months->text(), m_rate->text(), m_startDate->Value()};
}

// Keystrokes that arrive together are one recalculation: the timer fires
// once the events waiting have been handled.
void PlannerWindow::scheduleRecalculation() {
    // A running timer is not restarted, so a recalculation already scheduled keeps its place.
    if (!m_recalculation.isActive())
        m_recalculation.start();
}

void PlannerWindow::recalculateNow() {
    recalculate();
}

void PlannerWindow::recalculate() {
    recalculateLoan();
    showInComparison();
}

void PlannerWindow::recalculateLoan() {
    // Stopping the timer keeps a recalculation already scheduled from repeating this one.
    m_recalculation.stop();
    // Terms beyond the extras and the keep rule, or a rate of 0, make the
    // loan with the loan model; a term that does not read stops it too.
    const std::optional<planner::LoanOptions> options = m_terms->read();
    // An unreadable term also takes the model path, which reports it in the status.
    if (!options || planner::hasLenderTerms(*options) || rateReadsZero()) {
        recalculateModel(options);
        return;
    }
    const LoanReading loan = readLoan(texts());
    markFields(loan.problems);
    // A solved value is written into its field before the extras are read.
    showSolved(loan);
    const ExtrasReading extras = readExtras(m_extras->rows(), loan.terms ? &*loan.terms : nullptr);
    markExtras(extras.problems);
    // An extra that cannot be used is left out of the plan, never blanking it.
    const qsizetype aside = extras.problems.size();
    m_setAsideNote =
        aside == 0   ? QString()
        : aside == 1 ? tr("1 extra payment is set aside (marked in red): the plan leaves it out.")
                     : tr("%1 extra payments are set aside (marked in red): the plan leaves "
                          "them out.")
                           .arg(aside);
    const QString kept =
        hasResults() ? u" "_s + tr("The results are those of the last entries that could be used.")
                     : QString();
    if (!loan.terms) {
        setStatus(tr("Not recalculated: an entry marked in red cannot be used.") + kept);
        return;
    }
    try {
        // The planner is rebuilt only when there is none or the loan changed. It is built in a
        // local first, so a constructor that throws leaves the previous planner in place.
        if (!m_shown.planner || !sameLoan(m_shown.planner->terms(), *loan.terms)) {
            planner::LoanPlanner made(*loan.terms);
            m_shown.planner.emplace(std::move(made));
        }
    } catch (const std::exception& failure) {
        setStatus(tr("Not recalculated: the loan cannot be calculated with these entries (%1).")
                      .arg(descriptionOf(failure)) +
                  kept);
        return;
    }
    // On failure the schedule is ended with no plan and all results are cleared, so nothing shows
    // a plan that could not be made.
    m_schedule->beginPlanChange();
    try {
        m_shown.planner->plan(extras.extras, keep(), m_shown.plan);
    } catch (const std::exception& failure) {
        m_schedule->endPlanChange(nullptr);
        clearResults();
        setStatus(tr("The plan cannot be calculated with these entries (%1).")
                      .arg(descriptionOf(failure)));
        return;
    }
    m_schedule->endPlanChange(&m_shown.plan);
    m_shown.extras = extras.extras;
    m_shown.solved = loan.solved;
    showResults();
}

// Field indices follow this array: principal 0, months 1, rate 2, instalment 3. If a field has
// several problems the last one wins, and an empty message clears its mark.
void PlannerWindow::markFields(const QList<FieldProblem>& problems) {
    const std::array<QLineEdit*, 4> fields{m_principal, m_months, m_rate, m_instalment};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QString problem;
        for (const FieldProblem& p : problems)
            if (static_cast<std::size_t>(p.field) == i)
                problem = p.message;
        markField(fields[i], m_fieldProblems[i], problem);
    }
}

void PlannerWindow::markExtras(const QList<ExtraRowProblem>& problems) {
    m_extras->markProblems(problems);
    // The first few, and a count of the rest: a thousand bad rows would make
    // the window taller than any screen. Each row also shows its own.
    QStringList messages;
    // With `kMostProblemsListed` N, N plus 4 problems list N messages and then "… and 4 more."
    for (const ExtraRowProblem& p : problems) {
        if (messages.size() == kMostProblemsListed) {
            messages << u"… and %1 more."_s.arg(problems.size() - kMostProblemsListed);
            break;
        }
        messages << p.message;
    }
    m_extrasProblem->setText(messages.join(u'\n'));
    m_extrasProblem->setVisible(!messages.isEmpty());
    // The tooltip repeats the same list.
    m_extrasView->setToolTip(controls::plainToolTip(messages.join(u'\n')));
}

// The solved input shows in its field, which the solve fills.
void PlannerWindow::showSolved(const LoanReading& reading) {
    // The cast to int truncates months, so a solved 119.7 shows as 119.
    if (!reading.solved)
        return;
    const double value = reading.solved->value;
    switch (reading.solved->input) {
    case planner::Unknown::Months:
        m_months->setText(QString::number(static_cast<int>(value)));
        break;
    case planner::Unknown::Principal:
        m_principal->setText(numberToText(value));
        break;
    case planner::Unknown::Rate:
        m_rate->setText(numberToText(value));
        break;
    }
}

// The solved input is made read-only, and the instalment is editable only while solving.
void PlannerWindow::solveChanged() {
    const SolveFor solve = solveFor();
    m_principal->setReadOnly(solve == SolveFor::Principal);
    m_months->setReadOnly(solve == SolveFor::Months);
    m_rate->setReadOnly(solve == SolveFor::Rate);
    m_instalment->setEnabled(solve != SolveFor::None);
    // A solve starts from the instalment the loan has now, unless one is given.
    if (solve != SolveFor::None && m_instalment->text().trimmed().isEmpty() &&
        (m_shown.planner || m_shown.model)) {
        m_instalment->setText(numberToText(m_shown.planner ? m_shown.planner->baseline().emi
                                                           : m_shown.model->plan.instalment));
        rememberChoice("Instalment", m_instalment->text());
    }
}

// The left column is the planner's baseline, the loan without extras, and the right column is the
// plan. The model's results are dropped so outputs take the planner path.
void PlannerWindow::showResults() {
    const planner::Baseline& baseline = m_shown.planner->baseline();
    const planner::Plan& plan = m_shown.plan;
    const QLocale& locale = RegionalSettings::current().locale();
    const std::array<std::array<QString, 2>, 6> figures{{
        {report::amountText(baseline.emi), report::amountText(plan.lastEmi)},
        {dateToText(baseline.endDate), dateToText(plan.endDate)},
        {report::amountText(baseline.totalInterest), report::amountText(plan.totals.interest)},
        {report::amountText(baseline.totalPaid), report::amountText(plan.totals.paid)},
        {QString(), report::amountText(plan.interestSaved)},
        {QString(), locale.toString(plan.monthsSaved)},
    }};
    for (std::size_t line = 0; line < figures.size(); ++line)
        for (std::size_t side = 0; side < 2; ++side)
            m_summary[line][side]->setText(figures[line][side]);
    m_chart->setChart(chart::chartOf(*m_shown.planner, &plan));
    m_shown.model.reset();
    m_shown.modelWithoutExtras.reset();
    const planner::LoanTerms& terms = m_shown.planner->terms();
    // A cost that cannot be worked out is shown as absent while the plan stays shown.
    try {
        const planner::CashFlowSchedule flows =
            planner::LoanCost::flowsOf(plan, terms.principal, terms.startDate);
        showCost(planner::LoanCost(flows).cost(terms.rate), terms.rate);
    } catch (const std::exception&) {
        showCost(std::nullopt, terms.rate); // the plan stands without its cost
    }
    setStatus(solvedStatus());
    enableCommands();
}

// Empty when the shown results involve no solve.
QString PlannerWindow::solvedStatus() const {
    const QLocale& locale = RegionalSettings::current().locale();
    QString status;
    if (m_shown.solved) {
        const double value = m_shown.solved->value;
        switch (m_shown.solved->input) {
        case planner::Unknown::Months:
            status = tr("Solved: %1 months to pay.").arg(locale.toString(static_cast<int>(value)));
            break;
        case planner::Unknown::Principal:
            status = tr("Solved: a principal amount of %1.").arg(report::amountText(value));
            break;
        case planner::Unknown::Rate:
            status = tr("Solved: an interest rate of %1 %.").arg(numberToText(value));
            break;
        }
    }
    return status;
}

// The main text comes first, then the set-aside and solve notes, and any empty ones are dropped.
void PlannerWindow::setStatus(const QString& text) {
    QStringList lines{text};
    lines << m_setAsideNote << m_solveNote;
    lines.removeAll(QString());
    m_status->setText(lines.join(u'\n'));
}

// Clears everything shown, including the cost, and disables the output commands.
void PlannerWindow::clearResults() {
    m_shown = Shown{};
    m_schedule->setPlan(nullptr);
    m_chart->clear();
    for (auto& line : m_summary)
        for (QLabel* label : line)
            label->clear();
    showCost(std::nullopt, 0.0);
    enableCommands();
}

void PlannerWindow::enableCommands() {
    for (QPushButton* command : {m_print, m_savePdf, m_saveWorkbook, m_copy})
        command->setEnabled(hasResults());
    // Editing and removing an extra need at least one row.
    const bool rows = m_extras->rowCount() > 0;
    m_editExtra->setEnabled(rows);
    m_removeExtra->setEnabled(rows);
}

} // namespace mg::planner_window
