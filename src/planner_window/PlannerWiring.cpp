// The planner window's keyboard and screen-reader side, and its wiring:
// what a screen reader announces of each control, the tab order, and every
// edit connected to the recalculation and to what the window remembers.
#include "controls/DateTimePicker.h"
#include "planner_window/ChartView.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/PlannerWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

} // namespace

// Names and descriptions a screen reader announces.
void PlannerWindow::describeForAccessibility() {
    const auto describe = [](QWidget* w, const QString& name, const QString& description) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    };
    describe(m_principal, u"Principal amount"_s, u"The amount borrowed"_s);
    describe(m_months, u"Months to pay"_s, u"The number of monthly instalments"_s);
    describe(m_rate, u"Interest rate"_s, u"The annual interest rate in percent"_s);
    describe(m_startDate, u"Start date"_s, u"The first instalment falls one month later"_s);
    describe(m_solveFor, u"Solve for"_s,
             u"The input calculated from the instalment instead of typed"_s);
    describe(m_instalment, u"Instalment to solve from"_s,
             u"The monthly instalment the solved input should give"_s);
    describe(m_extrasView, u"Extra payments"_s,
             u"One row per extra payment: the amount, the first month and the last month it is "
             u"paid in"_s);
    describe(m_addExtra, u"Add extra payment"_s, u"Adds a row to the extra payments"_s);
    describe(m_editExtra, u"Edit extra payment"_s,
             u"Edits the chosen cell of the extra payments"_s);
    describe(m_removeExtra, u"Remove extra payment"_s, u"Removes the chosen extra payment"_s);
    describe(m_keepEmi, u"Shorter term"_s,
             u"The instalment stays and the loan ends sooner after an extra payment"_s);
    describe(m_keepTerm, u"Lower instalment"_s,
             u"The term stays and the instalment is recalculated after an extra payment"_s);
    describe(m_status, u"Status"_s, u"What the results were calculated from"_s);
    describe(m_chart, u"Balance and interest chart"_s,
             u"The balance and the interest paid so far, of the schedule and of the plan; the "
             u"arrow keys read the values"_s);
    describe(m_chartReading, u"Chart reading"_s, u"The value marked in the chart"_s);
    describe(m_scheduleView, u"Plan schedule"_s,
             u"One row per instalment of the plan and a totals row"_s);
    describe(m_print, u"Print"_s, u"Shows the plan's report in a print preview (Ctrl+P)"_s);
    describe(m_savePdf, u"Save As PDF"_s, u"Saves the plan's report as a PDF file"_s);
    describe(m_saveWorkbook, tr("Save As Spreadsheet File"),
             tr("Saves the plan, its summary and a chart of its balance as an .xlsx file"));
    describe(m_copy, u"Copy"_s, u"Copies the plan as aligned text"_s);
    describe(m_close, u"Close"_s, u"Closes the planner (Escape)"_s);
    describe(m_about, tr("About Marrowgate"),
             tr("Shows the version, the licence and the home page"));
    const std::array<const char*, 4> fields{"Principal amount", "Months to pay", "Interest rate",
                                            "Instalment"};
    for (std::size_t i = 0; i < m_fieldProblems.size(); ++i)
        describe(m_fieldProblems[i], QString::fromLatin1(fields[i]) + u" problem"_s,
                 u"Why the entry cannot be used"_s);
    describe(m_extrasProblem, u"Extra payments problem"_s,
             u"Why an extra payment cannot be used"_s);
}

void PlannerWindow::setTabOrder() {
    const std::array<QWidget*, 20> order{m_principal, m_months,       m_rate,       m_startDate,
                                         m_solveFor,  m_instalment,   m_extrasView, m_addExtra,
                                         m_editExtra, m_removeExtra,  m_keepEmi,    m_keepTerm,
                                         m_chart,     m_scheduleView, m_about,      m_print,
                                         m_savePdf,   m_saveWorkbook, m_copy,       m_close};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void PlannerWindow::connectEdits() {
    for (QLineEdit* field : {m_principal, m_months, m_rate})
        connect(field, &QLineEdit::textEdited, this, &PlannerWindow::scheduleRecalculation);
    connect(m_instalment, &QLineEdit::textEdited, this, [this](const QString& text) {
        rememberChoice("Instalment", text);
        scheduleRecalculation();
    });
    connect(m_startDate, &controls::DateTimePicker::Change, this,
            &PlannerWindow::scheduleRecalculation);
    connect(m_solveFor, &QComboBox::currentIndexChanged, this, [this] {
        rememberChoice("SolveFor", solveForName(solveFor()));
        solveChanged();
        scheduleRecalculation();
    });
    connect(m_keepTerm, &QRadioButton::toggled, this, [this] {
        rememberChoice("Keep", planner::keepName(keep()));
        scheduleRecalculation();
    });
    const auto extrasChanged = [this] {
        rememberExtras();
        scheduleRecalculation();
    };
    connect(m_extras, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::EditRole)) {
                    rememberExtras(topLeft.row(), bottomRight.row());
                    scheduleRecalculation();
                }
            });
    connect(m_extras, &QAbstractItemModel::rowsInserted, this, extrasChanged);
    connect(m_extras, &QAbstractItemModel::rowsRemoved, this, extrasChanged);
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
