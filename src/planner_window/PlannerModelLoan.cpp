// The planner window's loans with the lender's terms, or at 0 %: one loan
// document made from the fields, made into a loan by the loan model (the
// same figures the command line gives), the loan without its extras beside
// it; a term the model refuses is marked at its field. And the document
// itself, which the window gives and takes whole.
#include "base/Conversions.h"
#include "base/Failure.h"
#include "controls/DateTimePicker.h"
#include "planner/TermsError.h"
#include "planner_window/ChartView.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/FieldMarks.h"
#include "planner_window/PlanScheduleModel.h"
#include "planner_window/PlannerWindow.h"
#include "planner_window/TermsPanel.h"
#include "report/ReportData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <cmath>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

std::optional<double> numberIn(const QLineEdit* field) {
    const QString text = field->text().trimmed();
    if (!isNumeric(text))
        return std::nullopt;
    try {
        return textToNumber(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

} // namespace

bool PlannerWindow::rateReadsZero() const {
    const std::optional<double> rate = numberIn(m_rate);
    return solveFor() != SolveFor::Rate && rate && *rate == 0.0;
}

// Used when the loan has terms beyond the extras and the keep rule, when the rate reads 0, or when
// a term does not read (`options` is then empty). `readLoan` is called with the solve off, so any
// solve is left to `modelLoan` through `document.solveFor`.
void PlannerWindow::recalculateModel(const std::optional<planner::LoanOptions>& options) {
    const PlannerTexts typed = texts();
    LoanReading loan = readLoan(typed, {.zeroRate = true, .solve = false});
    markFields(loan.problems);
    const bool solving = typed.solveFor != SolveFor::None;
    // The extras are checked against the loan's terms only when those terms read and nothing is
    // being solved, because a solve can still change the months, principal or rate they would be
    // checked against.
    const ExtrasReading extras =
        readExtras(m_extras->rows(), loan.terms && !solving ? &*loan.terms : nullptr);
    markExtras(extras.problems);
    // Rows with problems are left out of `extras.extras`, so the count of problems is the count
    // set aside, for example 3 problems give the plural note with 3.
    const qsizetype aside = extras.problems.size();
    m_setAsideNote =
        aside == 0   ? QString()
        : aside == 1 ? tr("1 extra payment is set aside (marked in red): the plan leaves it out.")
                     : tr("%1 extra payments are set aside (marked in red): the plan leaves "
                          "them out.")
                           .arg(aside);
    // When results are already shown they stay on screen after a failed run, and this sentence
    // tells the user they belong to earlier entries.
    const QString kept =
        hasResults() ? u" "_s + tr("The results are those of the last entries that could be used.")
                     : QString();
    // Nothing is recalculated here and `m_shown` is left as it was, so the last results stay.
    if (!loan.terms || !options) {
        setStatus(tr("Not recalculated: an entry marked in red cannot be used.") + kept);
        return;
    }
    planner::LoanDocument document;
    document.inputs.principal = loan.terms->principal;
    // When solving for months the term is left unset, which leaves the count of instalments for
    // the model to find.
    if (typed.solveFor != SolveFor::Months)
        document.inputs.term = loan.terms->months;
    document.inputs.rate = loan.terms->rate;
    document.inputs.startDate = loan.terms->startDate;
    document.options = *options;
    document.options.keep = keep();
    document.options.extras = extras.extras;
    document.solveFor = unknownOf(typed.solveFor);
    document.instalment = loan.instalment;
    try {
        planner::ModelledLoan made = planner::modelLoan(document);
        std::optional<planner::TermsPlan> withoutExtras;
        if (!document.options.extras.empty()) {
            // The comparison loan copies the document without its extras. It takes the inputs the
            // first call produced and drops `solveFor`, so a solved principal, rate or term is
            // reused rather than solved again against a different plan.
            planner::LoanDocument plain = document;
            plain.options.extras.clear();
            plain.inputs = made.inputs; // the solve made once
            plain.solveFor.reset();
            withoutExtras = planner::modelLoan(plain, false).plan;
        }
        // `m_shown` is reset whole, including any planner, so outputs and `showSolved` see only
        // the model's results. The next planner-path run then builds a fresh planner.
        m_schedule->beginPlanChange();
        m_shown = Shown{};
        m_shown.model = std::move(made);
        m_shown.modelWithoutExtras = std::move(withoutExtras);
        m_shown.extras = extras.extras;
        m_shown.solved = m_shown.model->solved;
        m_schedule->endTermsChange(&m_shown.model->plan);
    } catch (const planner::TermsError& error) {
        // An error about `--extra` goes to the extras' problem label. The terms panel takes any
        // other error it recognises. The rest are marked at the instalment field when solving and
        // at the rate otherwise; indices 3 and 2 match the field order in `markFields`.
        if (error.option() == u"--extra") {
            m_extrasProblem->setText(error.message());
            m_extrasProblem->show();
        } else if (!m_terms->showModelProblem(error)) {
            // The loan's own inputs or the solve: at the solve's field when solving.
            markField(solving ? static_cast<QWidget*>(m_instalment) : m_rate,
                      m_fieldProblems[solving ? 3 : 2], error.message());
        }
        setStatus(tr("Not recalculated: an entry marked in red cannot be used.") + kept);
        return;
    } catch (const std::exception& failure) {
        setStatus(tr("Not recalculated: the loan cannot be calculated with these entries (%1).")
                      .arg(descriptionOf(failure)) +
                  kept);
        return;
    }
    // Only `solved` is filled in, which is all `showSolved` reads, so the solved value is written
    // into its field.
    LoanReading shownSolve;
    shownSolve.solved = m_shown.solved;
    showSolved(shownSolve);
    showModelResults();
}

// `base` is the plan without extras, or the plan itself when there are none, so the two columns
// match and both savings rows read 0. For example, 120 instalments without extras and 110 with
// them show 10 in the last row.
void PlannerWindow::showModelResults() {
    const planner::ModelledLoan& made = *m_shown.model;
    const planner::TermsPlan& plan = made.plan;
    const planner::TermsPlan& base = m_shown.modelWithoutExtras.value_or(plan);
    const QLocale& locale = RegionalSettings::current().locale();
    const auto instalments = [](const planner::TermsPlan& p) {
        return static_cast<int>(p.rows.size());
    };
    const std::array<std::array<QString, 2>, 6> figures{{
        {report::amountText(base.instalment), report::amountText(plan.instalment)},
        {dateToText(base.endDate), dateToText(plan.endDate)},
        {report::amountText(base.totals.interest), report::amountText(plan.totals.interest)},
        {report::amountText(base.totals.paid + base.feesAtStart),
         report::amountText(plan.totals.paid + plan.feesAtStart)},
        {QString(), report::amountText(base.totals.interest - plan.totals.interest)},
        {QString(), locale.toString(instalments(base) - instalments(plan))},
    }};
    for (std::size_t line = 0; line < figures.size(); ++line)
        for (std::size_t side = 0; side < 2; ++side)
            m_summary[line][side]->setText(figures[line][side]);
    // Dated: the instalments fall at the frequency's own intervals.
    m_chart->setChart(chart::datedChartOfTerms(plan, made.inputs.startDate));
    showCost(made.cost, made.inputs.rate);
    setStatus(solvedStatus());
    enableCommands();
}

// Reads the fields leniently for saving. A principal or rate that does not read becomes 0. The
// term is kept only within 1..`kMostInstalments` and is rounded, so "119.6" gives 120 and "0"
// leaves it unset.
planner::LoanDocument PlannerWindow::document() const {
    planner::LoanDocument document;
    document.inputs.principal = numberIn(m_principal).value_or(0.0);
    if (const std::optional<double> term = numberIn(m_months);
        term && *term >= 1 && *term <= planner::kMostInstalments)
        document.inputs.term = static_cast<int>(std::lround(*term));
    document.inputs.rate = numberIn(m_rate).value_or(0.0);
    document.inputs.startDate = m_startDate->Value();
    // The terms as they read; a bad one is left as the default.
    document.options = *m_terms->read(false);
    document.options.keep = keep();
    // The extras are read with no loan terms, so they are not checked against the loan.
    document.options.extras = readExtras(m_extras->rows(), nullptr).extras;
    document.solveFor = unknownOf(solveFor());
    document.instalment = numberIn(m_instalment);
    document.name = m_documentName;
    return document;
}

// Fills every field from a document; an extra whose last instalment equals its first shows an
// empty last cell (first 12, last 12 gives "12" and ""). `findData` returns -1 for an unknown
// name, and `std::max` turns that into the first entry.
void PlannerWindow::setDocument(const planner::LoanDocument& document) {
    m_documentName = document.name;
    m_principal->setText(numberToText(document.inputs.principal));
    m_months->setText(document.inputs.term ? QString::number(*document.inputs.term) : QString());
    m_rate->setText(numberToText(document.inputs.rate));
    m_startDate->setValue(document.inputs.startDate);
    m_terms->setOptions(document.options);
    (document.options.keep == planner::Keep::Term ? m_keepTerm : m_keepEmi)->setChecked(true);
    QList<ExtraRow> rows;
    for (const planner::ExtraPayment& extra : document.options.extras)
        rows.append({numberToText(extra.amount), QString::number(extra.first),
                     extra.last == extra.first ? QString() : QString::number(extra.last)});
    m_extras->setRows(rows);
    m_instalment->setText(document.instalment ? numberToText(*document.instalment) : QString());
    const SolveFor solve = !document.solveFor                                  ? SolveFor::None
                           : *document.solveFor == planner::Unknown::Months    ? SolveFor::Months
                           : *document.solveFor == planner::Unknown::Principal ? SolveFor::Principal
                                                                               : SolveFor::Rate;
    m_solveFor->setCurrentIndex(std::max(0, m_solveFor->findData(solveForName(solve))));
    // Writes the extras and terms just set to the settings store, only the keys that differ from
    // what was last stored, before recalculating.
    rememberExtras();
    rememberTerms();
    recalculateNow();
}

} // namespace mg::planner_window
