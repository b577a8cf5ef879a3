#include "main_window/ResultsMenu.h"

#include "base/Conversions.h"
#include "base/Failure.h"
#include "controls/DateTimePicker.h"
#include "controls/ListView.h"
#include "input_rules/LoanInputRules.h"
#include "main_window/CommandTrap.h"
#include "main_window/Form1.h"
#include "planner_window/PlannerWindow.h"
#include "platform/AboutBox.h"
#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "report/ReportData.h"
#include "report/ReportOutput.h"
#include "workbook/WorkbookOutput.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace mg::main_window {
namespace {

using namespace Qt::StringLiterals;

} // namespace

ResultsMenu::ResultsMenu(Form1& form)
    : QObject(&form), m_form(form), m_pdfDialog(std::make_unique<platform::SaveDialog>(&form)),
      m_workbookDialog(std::make_unique<platform::SaveDialog>(&form)) {
    setObjectName(u"ResultsMenu"_s);
    const auto action = [this](const QString& text, auto handler) {
        auto* a = new QAction(text, this);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    m_copy = action(u"Copy Results To Clipboard"_s, [this] { m_form.PushButton11_Click(); });
    m_saveText = action(u"Save Results As Text File"_s, [this] { m_form.PushButton9_Click(); });
    m_export = action(u"Save Results As Excel File"_s, [this] { m_form.PushButton13_Click(); });
    m_clear = action(u"Clear Results"_s, [this] { m_form.PushButton10_Click(); });
    m_print = action(tr("Print\u2026"), [this] { mnuPrint_Click(); });
    m_savePdf = action(tr("Save As PDF\u2026"), [this] { mnuSaveAsPdf_Click(); });
    m_saveWorkbook =
        action(tr("Save As Spreadsheet File\u2026"), [this] { mnuSaveAsSpreadsheet_Click(); });
    m_plan = action(tr("Plan Extra Payments\u2026"), [this] { mnuPlanExtraPayments_Click(); });
    m_about = action(tr("About Marrowgate"), [this] { platform::AboutBox::show(&m_form); });
    m_print->setShortcut(QKeySequence::Print);
    m_plan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    for (QAction* a : {m_print, m_plan}) {
        a->setShortcutContext(Qt::WindowShortcut);
        m_form.addAction(a);
    }

    m_menu = new QMenu(&m_form);
    m_menu->setObjectName(u"ResultsContextMenu"_s);
    m_menu->setAccessibleName(tr("Results"));
    m_menu->addActions({m_copy, m_saveText, m_export, m_clear});
    m_menu->addSeparator();
    m_menu->addActions({m_print, m_savePdf, m_saveWorkbook});
    m_menu->addSeparator();
    m_menu->addAction(m_plan);
    m_menu->addSeparator();
    m_menu->addAction(m_about);

    // The grid takes a right click in its viewport and the Menu key itself.
    controls::ListView* grid = &m_form.resultsGrid();
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    results::ListViewData& rows = m_form.results();
    connect(&rows, &QAbstractItemModel::rowsInserted, this, &ResultsMenu::updateEnabled);
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, &ResultsMenu::updateEnabled);
    connect(&rows, &QAbstractItemModel::modelReset, this, &ResultsMenu::updateEnabled);
    updateEnabled();
}

ResultsMenu::~ResultsMenu() = default;

planner_window::PlannerWindow* ResultsMenu::plannerWindow() const {
    return m_planner;
}

void ResultsMenu::updateEnabled() {
    const bool rows = m_form.results().itemCount() > 0;
    for (QAction* a : {m_copy, m_export, m_clear, m_print, m_savePdf, m_saveWorkbook})
        a->setEnabled(rows);
}

void ResultsMenu::popup(const QPoint& globalPosition) {
    updateEnabled();
    m_menu->popup(globalPosition);
}

bool ResultsMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    controls::ListView* grid = &m_form.resultsGrid();
    const auto* request = static_cast<QContextMenuEvent*>(event);
    QPoint at = request->globalPos();
    if (request->reason() == QContextMenuEvent::Keyboard) {
        // From the keyboard the menu opens below the current row, or at the
        // grid's top left when no row is current or in sight.
        const QRect row = grid->visualRect(grid->currentIndex());
        const bool inSight = row.isValid() && grid->viewport()->rect().intersects(row);
        at = grid->viewport()->mapToGlobal(inSight ? row.bottomLeft() : QPoint(0, 0));
    }
    popup(at);
    return true;
}

void ResultsMenu::mnuPrint_Click() {
    CommandTrap trap(&m_form, u"mnuPrint_Click"_s);
    std::optional<report::ReportData> data;
    trap.run(100, [&] { data = report::reportOfGrid(m_form.results(), m_form.reportInputs()); });
    if (!data)
        return;
    trap.run(102, [&] { report::previewReport(&m_form, *data, tr("Print Preview - Marrowgate")); });
}

void ResultsMenu::mnuSaveAsPdf_Click() {
    CommandTrap trap(&m_form, u"mnuSaveAsPdf_Click"_s);
    QString path;
    trap.run(100, [&] { path = report::askForPdfPath(*m_pdfDialog, tr("Loan Schedule.pdf")); });
    if (path.isEmpty()) // 102
        return;
    trap.run(104, [&] { m_form.setMousePointer(Form1::kBusyPointer); });
    trap.run(106, [&] {
        report::saveReportAsPdf(report::reportOfGrid(m_form.results(), m_form.reportInputs()),
                                path);
    });
    trap.run(108, [&] { m_form.setMousePointer(Form1::kDefaultPointer); });
}

std::optional<planner_window::PlannerLoan> ResultsMenu::loanOf(CommandTrap& trap,
                                                               const Form1::TypedInputs& typed) {
    std::optional<planner_window::PlannerLoan> loan;
    const QString& principal = typed.principal;
    const QString& months = typed.months;
    const QString& rate = typed.rate;
    const input_rules::InputTest* failed = nullptr;
    trap.run(104, [&] { failed = input_rules::firstFailedInputTest(principal, months, rate); });
    if (failed) {
        trap.run(106, [&] {
            platform::MessageBox::show(&m_form, QString::fromLatin1(failed->message));
        });
        return loan;
    }
    trap.run(108, [&] {
        const double start = typed.startDate;
        try {
            engine::clsLoanDetails read;
            input_rules::setLoanInputs(read, principal, months, rate, start);
            loan = planner_window::PlannerLoan{numberToText(read.PrincipleAmount()),
                                               QString::number(read.Tenure()),
                                               numberToText(read.InterestRate()), read.StartDate()};
        } catch (const Failure&) {
            loan = planner_window::PlannerLoan{principal, months, rate, start};
        }
    });
    return loan;
}

void ResultsMenu::mnuSaveAsSpreadsheet_Click() {
    CommandTrap trap(&m_form, u"mnuSaveAsSpreadsheet_Click"_s);
    QString path;
    trap.run(100, [&] {
        path = workbook::askForWorkbookPath(*m_workbookDialog, tr("Loan Schedule.xlsx"));
    });
    if (path.isEmpty()) // 102
        return;
    trap.run(104, [&] { m_form.setMousePointer(Form1::kBusyPointer); });
    trap.run(106, [&] {
        workbook::saveWorkbook(path, workbook::workbookOfGrid(m_form.reportInputs()),
                               m_form.results());
    });
    trap.run(108, [&] { m_form.setMousePointer(Form1::kDefaultPointer); });
}

void ResultsMenu::mnuPlanExtraPayments_Click() {
    CommandTrap trap(&m_form, u"mnuPlanExtraPayments_Click"_s);
    if (m_planner) { // 100: one planner at a time
        trap.run(102, [&] {
            m_planner->showNormal();
            m_planner->raise();
            m_planner->activateWindow();
        });
        return;
    }
    // The window's inputs as the Calculate command reads them: its input
    // tests with their messages, then its conversions. Inputs the
    // conversions refuse go over as typed, for the planner to mark. Reopened
    // with the inputs it opened with before, the planner takes up its own loan.
    std::optional<planner_window::PlannerLoan> loan;
    const Form1::TypedInputs typed = m_form.typedInputs();
    if (m_plannerLoan && m_plannerOpenedWith == typed)
        loan = m_plannerLoan;
    else
        loan = loanOf(trap, typed);
    trap.run(110, [&] { openPlanner(loan, typed); });
}

void ResultsMenu::openPlanner(const std::optional<planner_window::PlannerLoan>& loan,
                              const Form1::TypedInputs& typed) {
    m_planner = new planner_window::PlannerWindow(&m_form);
    m_plannerOpenedWith = typed;
    connect(m_planner, &planner_window::PlannerWindow::closing, this,
            [this](const planner_window::PlannerLoan& kept) { m_plannerLoan = kept; });
    connect(m_planner, &planner_window::PlannerWindow::useInMainWindow, this,
            [this](const planner_window::PlannerLoan& used) {
                m_form.setTypedInputs({used.principal, used.months, used.rate, used.startDate});
                m_plannerOpenedWith = m_form.typedInputs();
            });
    m_planner->setLoan(loan);
    m_planner->show();
    m_planner->activateWindow();
}

void ResultsMenu::openLoanFile(const QString& path) {
    CommandTrap trap(&m_form, u"openLoanFile"_s);
    trap.run(100, [&] {
        if (!m_planner)
            openPlanner(std::nullopt, m_form.typedInputs());
        m_planner->openLoanFile(path);
    });
}

void Form1::openLoanFile(const QString& path) {
    if (auto* menu = findChild<ResultsMenu*>())
        menu->openLoanFile(path);
}

} // namespace mg::main_window
