// The planner window's keyboard and screen-reader side, and its wiring:
// what a screen reader announces of each control, the tab order, and every
// edit connected to the recalculation and to what the window remembers.
#include "controls/DateTimePicker.h"
#include "planner_window/ChartView.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/PlannerWindow.h"
#include "planner_window/TermsPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

} // namespace

// Names and descriptions a screen reader announces.
void PlannerWindow::describeForAccessibility() {
    // Sets both the name a screen reader announces and the description it reads after it.
    const auto describe = [](QWidget* w, const QString& name, const QString& description) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    };
    describe(m_principal, tr("Principal amount"), tr("The amount borrowed"));
    describe(m_months, tr("Months to pay"), tr("The number of monthly instalments"));
    describe(m_rate, tr("Interest rate"), tr("The annual interest rate in percent"));
    describe(m_startDate, tr("Start date"), tr("The first instalment falls one month later"));
    describe(m_solveFor, tr("Solve for"),
             tr("The input calculated from the instalment instead of typed"));
    describe(m_instalment, tr("Instalment to solve from"),
             tr("The monthly instalment the solved input should give"));
    describe(m_extrasView, tr("Extra payments"),
             tr("One row per extra payment: the amount, the first month and the last month it is "
                "paid in"));
    describe(m_addExtra, tr("Add extra payment"), tr("Adds a row to the extra payments"));
    describe(m_editExtra, tr("Edit extra payment"),
             tr("Edits the chosen cell of the extra payments"));
    describe(m_removeExtra, tr("Remove extra payment"),
             tr("Removes the chosen extra payment; Ctrl+Z puts it back"));
    describe(m_extrasNote, tr("Removed extra payment"), tr("The extra payment removed last"));
    describe(m_keepEmi, tr("Shorter term"),
             tr("The instalment stays and the loan ends sooner after an extra payment"));
    describe(m_keepTerm, tr("Lower instalment"),
             tr("The term stays and the instalment is recalculated after an extra payment"));
    describe(m_status, tr("Status"), tr("What the results were calculated from"));
    describe(m_chart, tr("Balance and interest chart"),
             tr("The balance and the interest paid so far, of the schedule and of the plan; the "
                "arrow keys read the values"));
    describe(m_chartReading, tr("Chart reading"), tr("The value marked in the chart"));
    describe(m_scheduleView, tr("Plan schedule"),
             tr("One row per instalment of the plan and a totals row"));
    describe(m_print, tr("Print"), tr("Shows the plan's report in a print preview (Ctrl+P)"));
    describe(m_savePdf, tr("Save As PDF"), tr("Saves the plan's report as a PDF file"));
    describe(m_saveWorkbook, tr("Save As Spreadsheet File"),
             tr("Saves the plan, its summary and a chart of its balance as an .xlsx file"));
    describe(m_copy, tr("Copy"), tr("Copies the plan as aligned text"));
    describe(m_useInMain, tr("Use in Main Window"),
             tr("Puts this loan into the main window's inputs, as if typed there"));
    describe(m_close, tr("Close"), tr("Closes the planner (Escape)"));
    describe(m_loanBook, tr("Loan Book"),
             tr("Opens a loan file (Ctrl+O), saves this loan as one (Ctrl+S), or compares it "
                "with others side by side (Ctrl+K)"));
    describe(m_about, tr("About Marrowgate"),
             tr("Shows the version, the licence and the home page"));
    // The order follows m_fieldProblems as buildLoan fills it, so each problem label is named
    // after its own field, for example "Principal amount problem".
    const std::array<const char*, 4> fields{QT_TR_NOOP("Principal amount"),
                                            QT_TR_NOOP("Months to pay"),
                                            QT_TR_NOOP("Interest rate"), QT_TR_NOOP("Instalment")};
    for (std::size_t i = 0; i < m_fieldProblems.size(); ++i)
        describe(m_fieldProblems[i], tr("%1 problem").arg(tr(fields[i])),
                 tr("Why the entry cannot be used"));
    describe(m_extrasProblem, tr("Extra payments problem"),
             tr("Why an extra payment cannot be used"));
    // The tab bar, not the tab widget, takes the focus, so the tab bar is what gets the name.
    describe(m_tabs->tabBar(), tr("Loan tabs"),
             tr("The loan and its extra payments, its frequency and terms, or its rate changes "
                "and fees; the arrow keys change the tab"));
}

// Chains each widget to the next one, so Tab visits them in this order and Shift+Tab in reverse.
void PlannerWindow::setTabOrder() {
    // The tab bar first, then the page shown (Tab passes over the hidden ones).
    QList<QWidget*> order{m_tabs->tabBar(), m_principal,  m_months,     m_rate,     m_startDate,
                          m_solveFor,       m_instalment, m_extrasView, m_addExtra, m_editExtra,
                          m_removeExtra,    m_keepEmi,    m_keepTerm};
    // The terms pages' own order follows the loan page's widgets, as their tabs follow the loan's
    // tab. Widgets on a hidden page cannot take the focus, so Tab passes over them.
    order << m_terms->tabOrder();
    order << QList<QWidget*>{m_chart, m_scheduleView, m_about,        m_useInMain, m_loanBook,
                             m_print, m_savePdf,      m_saveWorkbook, m_copy,      m_close};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void PlannerWindow::connectEdits() {
    // textEdited fires only on the user's typing, not on text the code sets. Filling the fields
    // from a loan or a document therefore does not come through here.
    for (QLineEdit* field : {m_principal, m_months, m_rate})
        connect(field, &QLineEdit::textEdited, this, &PlannerWindow::scheduleRecalculation);
    // The instalment is stored on every keystroke, as the other remembered choices are stored when
    // they change.
    connect(m_instalment, &QLineEdit::textEdited, this, [this](const QString& text) {
        rememberChoice("Instalment", text);
        scheduleRecalculation();
    });
    connect(m_startDate, &controls::DateTimePicker::Change, this,
            &PlannerWindow::scheduleRecalculation);
    // currentIndexChanged also fires when the code sets the index. During a restore, m_restoring
    // keeps the note about a set-aside solve. The choice is stored, the fields follow the new
    // solve through solveChanged, and only then is a recalculation scheduled.
    connect(m_solveFor, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_restoring)
            m_solveNote.clear(); // the user's own choice now
        rememberChoice("SolveFor", solveForName(solveFor()));
        solveChanged();
        scheduleRecalculation();
    });
    // toggled fires whether m_keepTerm turns on or off, so a change of the keep rule in either
    // direction reaches this handler.
    connect(m_keepTerm, &QRadioButton::toggled, this, [this] {
        rememberChoice("Keep", planner::keepName(keep()));
        scheduleRecalculation();
    });
    const auto extrasChanged = [this] {
        rememberExtras();
        scheduleRecalculation();
    };
    // An empty role list means every role changed. A change that touches only other roles, such as
    // decoration or tooltips, neither rewrites the stored extras nor recalculates.
    connect(m_extras, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::EditRole)) {
                    rememberExtras();
                    scheduleRecalculation();
                }
            });
    // Rows added or removed change the extras just as an edited cell does: the extras are stored
    // and a recalculation is scheduled.
    connect(m_extras, &QAbstractItemModel::rowsInserted, this, extrasChanged);
    connect(m_extras, &QAbstractItemModel::rowsRemoved, this, extrasChanged);
    // An edit on either terms page stores the terms and schedules a recalculation, as the loan's
    // own fields do.
    connect(m_terms, &TermsPanel::edited, this, [this] {
        rememberTerms();
        scheduleRecalculation();
    });
    connect(m_addExtra, &QPushButton::clicked, this, &PlannerWindow::addExtra);
    connect(m_editExtra, &QPushButton::clicked, this, &PlannerWindow::editExtra);
    connect(m_removeExtra, &QPushButton::clicked, this, &PlannerWindow::removeExtra);
    // In the table, Insert adds a row and Delete removes the chosen one.
    auto* insert = new QShortcut(QKeySequence(Qt::Key_Insert), m_extrasView);
    insert->setContext(Qt::WidgetShortcut);
    connect(insert, &QShortcut::activated, this, &PlannerWindow::addExtra);
    auto* remove = new QShortcut(QKeySequence::Delete, m_extrasView);
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &PlannerWindow::removeExtra);
}

} // namespace mg::planner_window
