// The planner window's controls and their layout, with the mnemonics of
// their captions; the window's size and its keys.
#include "planner_window/PlannerWindow.h"

#include "controls/DateTimePicker.h"
#include "controls/PlainText.h"
#include "planner_window/ChartView.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/FieldMarks.h"
#include "planner_window/PlanScheduleModel.h"
#include "planner_window/TermsPanel.h"
#include "platform/AboutBox.h"
#include "platform/OpenDialog.h"
#include "platform/SaveDialog.h"
#include "results/PlanRows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

// Makes a line edit owned by parent and named from the Latin-1 C string, so the window's layout
// code can create and name its text fields in one call.
QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

// Forwards to the namespace-level problemLabel, so the layout code of this class can create a
// problem label as one of its own members.
QLabel* PlannerWindow::problemLabel(QWidget* parent, const char* name) {
    return planner_window::problemLabel(parent, name);
}

// The window deletes itself when closed, and it does not count toward quitting the application, so
// closing it leaves the main window running.
PlannerWindow::PlannerWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(u"PlannerWindow"_s);
    setWindowTitle(tr("Loan Planner - Marrowgate"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_pdfDialog = std::make_unique<platform::SaveDialog>(this);
    m_workbookDialog = std::make_unique<platform::SaveDialog>(this);
    // A single-shot timer with a zero interval fires once, on the next turn of the event loop
    // after it is started; recalculate runs from that timeout rather than from each edit.
    m_recalculation.setSingleShot(true);
    m_recalculation.setInterval(0);
    connect(&m_recalculation, &QTimer::timeout, this, &PlannerWindow::recalculate);

    // The loan and its extras on the first tab, the lender's terms on the
    // next two, so that the window keeps its size; the results stay in view.
    auto* loanPage = new QWidget(this);
    loanPage->setObjectName(u"LoanPage"_s);
    auto* loanLayout = new QHBoxLayout(loanPage);
    loanLayout->setContentsMargins(0, 0, 0, 0);
    loanLayout->addWidget(buildLoan());
    // The extras take a stretch of 1 and the loan box none, so any extra width goes to the extras
    // table and the loan's fields keep their width.
    loanLayout->addWidget(buildExtras(), 1);
    m_terms = new TermsPanel(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"LoanTabs"_s);
    m_tabs->setFocusPolicy(Qt::NoFocus);           // its tab bar takes the focus
    m_tabs->setDocumentMode(true);                 // the pages on the window's own background
    m_tabs->tabBar()->setUsesScrollButtons(false); // every tab in view, in any language
    m_tabs->addTab(loanPage, tr("Loan and extra payments"));
    // The loan page's caption has no mnemonic; the next two use q and g.
    m_tabs->addTab(m_terms->termsPage(), tr("Fre&quency and terms"));
    m_tabs->addTab(m_terms->ratesPage(), tr("Rate chan&ges and fees"));
    auto* top = new QHBoxLayout;
    top->addWidget(m_tabs, 1);
    // The results sit beside the tab widget rather than on a page of it, so they stay visible
    // whichever tab is shown.
    top->addWidget(buildResults());
    m_splitter = new QSplitter(Qt::Horizontal, this);
    auto* splitter = m_splitter;
    splitter->setObjectName(u"ChartAndSchedule"_s);
    // Neither pane can be dragged down to zero width.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildChart());
    splitter->addWidget(buildSchedule());
    // When the window is resized, the chart takes the whole change in width and the schedule keeps
    // its width; showEvent sets the first split.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(splitter, 1);
    root->addWidget(buildButtons());

    // The order matters. Every control exists before it is described and put in the tab order. The
    // stored choices are restored before connectEdits connects its handlers, so restoring them
    // does not trigger those handlers. solveChanged then applies the restored solve. fitToScreen
    // comes after the layout is complete, so the minimum size hint counts every control.
    describeForAccessibility();
    setTabOrder();
    restoreChoices();
    connectEdits();
    solveChanged();
    enableCommands();
    fitToScreen();
    addQuitKeys();
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

// Defined here, where SaveDialog and OpenDialog are complete types, so the unique_ptr members can
// destroy them.
PlannerWindow::~PlannerWindow() = default;

// Escape closes the window, as it closes a dialog; an open cell editor or
// popup takes it first.
void PlannerWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes the window; with any modifier, and for every other key, the base
    // class handles the event.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
    // Stops a pending recalculation first, so it does not run on a window that is closing and,
    // with WA_DeleteOnClose, about to be deleted. The loan goes out with closing before the base
    // class accepts the close.
    m_recalculation.stop();
    Q_EMIT closing(loan());
    QWidget::closeEvent(event);
}

// Points into m_shown itself, or is null when no modelled loan is shown.
const planner::ModelledLoan* PlannerWindow::shownModel() const {
    return m_shown.model ? &*m_shown.model : nullptr;
}

const planner::LoanPlanner* PlannerWindow::shownPlanner() const {
    return m_shown.planner ? &*m_shown.planner : nullptr;
}

const planner::Plan* PlannerWindow::shownPlan() const {
    // The plan is not optional in Shown, so its presence is judged by the planner's. A window
    // showing only a modelled loan returns null here.
    return m_shown.planner ? &m_shown.plan : nullptr;
}

QWidget* PlannerWindow::buildLoan() {
    auto* box = new QGroupBox(tr("Loan"), this);
    box->setObjectName(u"LoanBox"_s);
    auto* grid = new QGridLayout(box);
    m_principal = lineEdit(box, "Principal");
    m_months = lineEdit(box, "Months");
    m_rate = lineEdit(box, "Rate");
    m_startDate = new controls::DateTimePicker(box);
    m_startDate->setObjectName(u"StartDate"_s);
    m_solveFor = new QComboBox(box);
    m_solveFor->setObjectName(u"SolveFor"_s);
    // Each item shows translated text and carries solveForName of its SolveFor as its data, so a
    // choice is identified by that name, not by its position in the list.
    for (const auto& [text, solve] :
         {std::pair{QT_TR_NOOP("Nothing"), SolveFor::None},
          std::pair{QT_TR_NOOP("Months"), SolveFor::Months},
          std::pair{QT_TR_NOOP("Principal amount"), SolveFor::Principal},
          std::pair{QT_TR_NOOP("Interest rate"), SolveFor::Rate}})
        m_solveFor->addItem(tr(text), solveForName(solve));
    m_instalment = lineEdit(box, "Instalment");

    // Each caption's & marks its mnemonic; setBuddy below sends that mnemonic's focus to the field
    // on the same row.
    const std::array<std::pair<const char*, QWidget*>, 6> rows{{
        {QT_TR_NOOP("&Principal amount:"), m_principal},
        {QT_TR_NOOP("&Months to pay:"), m_months},
        {QT_TR_NOOP("Interest &rate:"), m_rate},
        {QT_TR_NOOP("Start dat&e:"), m_startDate},
        {QT_TR_NOOP("S&olve for:"), m_solveFor},
        {QT_TR_NOOP("&Instalment to solve from:"), m_instalment},
    }};
    // Pairs a row of rows with the object name of the problem label placed under it. The order of
    // this array is the order of m_fieldProblems: principal, months, rate, instalment.
    const std::array<std::pair<int, const char*>, 4> problems{{{0, "PrincipalProblem"},
                                                               {1, "MonthsProblem"},
                                                               {2, "RateProblem"},
                                                               {5, "InstalmentProblem"}}};
    // line counts grid rows, since a problem label takes a row of its own under its field.
    // Principal is on row 0 with its problem on 1, months on 2 and 3, rate on 4 and 5, start date
    // on 6, solve on 7, instalment on 8 and 9. That leaves line at 10 for the stretch row.
    int line = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* caption = new QLabel(tr(rows[i].first), box);
        caption->setBuddy(rows[i].second);
        grid->addWidget(caption, line, 0);
        grid->addWidget(rows[i].second, line, 1);
        ++line;
        for (std::size_t p = 0; p < problems.size(); ++p) {
            if (problems[p].first != static_cast<int>(i))
                continue;
            m_fieldProblems[p] = problemLabel(box, problems[p].second);
            grid->addWidget(m_fieldProblems[p], line++, 1);
        }
    }
    // The empty row after the last one takes any spare height, so the fields stay packed at the
    // top of the box.
    grid->setRowStretch(line, 1);
    // Thirteen zeros in the window's font set the minimum width of the four text fields; the date
    // picker and the combo box keep their own size.
    const int wide = QFontMetrics(font()).horizontalAdvance(u"0000000000000"_s);
    for (QWidget* field : {static_cast<QWidget*>(m_principal), static_cast<QWidget*>(m_months),
                           static_cast<QWidget*>(m_rate), static_cast<QWidget*>(m_instalment)})
        field->setMinimumWidth(wide);
    return box;
}

QWidget* PlannerWindow::buildResults() {
    auto* box = new QGroupBox(tr("Results"), this);
    box->setObjectName(u"ResultsBox"_s);
    auto* grid = new QGridLayout(box);
    // Each pair holds a caption, marked for translation, and the suffix of the value labels'
    // object names. For example, the fourth line's labels are named ScheduleTotalPaid and
    // PlanTotalPaid.
    static constexpr std::array<std::pair<const char*, const char*>, 6> lines{{
        {QT_TR_NOOP("EMI"), "Emi"},
        {QT_TR_NOOP("End date"), "EndDate"},
        {QT_TR_NOOP("Total interest"), "TotalInterest"},
        {QT_TR_NOOP("Total paid"), "TotalPaid"},
        {QT_TR_NOOP("Interest saved"), "InterestSaved"},
        {QT_TR_NOOP("Months saved"), "MonthsSaved"},
    }};
    auto* scheduleTitle = new QLabel(u"<b>"_s + tr("Schedule") + u"</b>"_s, box);
    auto* planTitle = new QLabel(u"<b>"_s + tr("Plan") + u"</b>"_s, box);
    scheduleTitle->setTextFormat(Qt::RichText); // our own markup
    planTitle->setTextFormat(Qt::RichText);
    // Row 0 holds the column titles: column 1 for the schedule, column 2 for the plan. The
    // captions go in column 0 below them.
    grid->addWidget(scheduleTitle, 0, 1, Qt::AlignRight);
    grid->addWidget(planTitle, 0, 2, Qt::AlignRight);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // The colon is part of the translated pattern, so a language can place or space it
        // differently.
        grid->addWidget(new QLabel(tr("%1:").arg(tr(lines[i].first)), box), row, 0);
        for (int side = 0; side < 2; ++side) {
            auto* value = new QLabel(box);
            value->setObjectName((side == 0 ? u"Schedule"_s : u"Plan"_s) +
                                 QLatin1String(lines[i].second));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            controls::showAsTyped(*value);
            // No accessible name: it would take the place of the figure, which
            // a screen reader then never reads. The caption before it in the
            // row names it, the description tells schedule from plan.
            value->setAccessibleDescription(
                side == 0 ? tr("The figure of the schedule without extra payments")
                          : tr("The figure of the plan with the extra payments"));
            // The index is m_summary[line][side], with side 0 the schedule's figure and side 1 the
            // plan's.
            m_summary[i][static_cast<std::size_t>(side)] = value;
            grid->addWidget(value, row, side + 1);
        }
    }
    // The cost beside the figures, so that the box keeps its height.
    buildCost(box, grid, 1, 4);
    // Column 3 stays empty, two zeros wide, as a gap between the plan's figures and the cost,
    // whose rows start at row 1 in column 4.
    grid->setColumnMinimumWidth(3, QFontMetrics(font()).horizontalAdvance(u"00"_s));
    m_status = new QLabel(box);
    m_status->setObjectName(u"Status"_s);
    m_status->setWordWrap(true);
    controls::showAsTyped(*m_status); // it may quote a failure's words
    // The status takes row 7, under the six lines and across all six columns; row 8 below it
    // stretches.
    grid->addWidget(m_status, static_cast<int>(lines.size()) + 1, 0, 1, 6);
    grid->setRowStretch(static_cast<int>(lines.size()) + 2, 1);
    // Both figure columns are at least as wide as a nine-digit amount with grouping and cents, so
    // the figures do not shift as they grow.
    const int amountWidth = QFontMetrics(font()).horizontalAdvance(u"000,000,000.00"_s);
    grid->setColumnMinimumWidth(1, amountWidth);
    grid->setColumnMinimumWidth(2, amountWidth);
    return box;
}

QWidget* PlannerWindow::buildChart() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Balance and interest c&hart:"), panel);
    m_chart = new ChartView(panel);
    m_chart->setObjectName(u"Chart"_s);
    caption->setBuddy(m_chart);
    m_chartReading = new QLabel(panel);
    m_chartReading->setObjectName(u"ChartReading"_s);
    controls::showAsTyped(*m_chartReading);
    const QString hint = tr("Point at the chart, or use the arrow keys in it, to read a value.");
    m_chartReading->setText(hint);
    // The reading label is the connection's context, so the connection ends with it. An empty
    // reading puts the pointer hint back in place of the last value.
    connect(m_chart, &ChartView::readingChanged, m_chartReading,
            [this, hint](const QString& reading) {
                m_chartReading->setText(reading.isEmpty() ? hint : reading);
            });
    layout->addWidget(caption);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_chartReading);
    return panel;
}

QWidget* PlannerWindow::buildSchedule() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("The plan's sched&ule:"), panel);
    // The schedule's model belongs to the window, not to the panel that holds its view.
    m_schedule = new PlanScheduleModel(this);
    m_scheduleView = new QTableView(panel);
    m_scheduleView->setObjectName(u"Schedule"_s);
    m_scheduleView->setModel(m_schedule);
    // The table is read-only. Tab leaves it instead of moving from cell to cell, so it keeps its
    // place in the window's tab order.
    m_scheduleView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_scheduleView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_scheduleView->setTabKeyNavigation(false);
    m_scheduleView->verticalHeader()->hide();
    // Fixed row heights and column widths: a schedule of 32767 rows is never
    // measured row by row.
    m_scheduleView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one line of the font plus 6 pixels.
    m_scheduleView->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    const QFontMetrics metrics(font());
    // Each column is as wide as the wider of its title and a sample of its figures, plus 16
    // pixels. Column 0 uses a five-digit sample, column 1 a date, and every later column an
    // amount.
    for (int column = 0; column < static_cast<int>(results::kPlanColumnTitles.size()); ++column) {
        const QString title =
            QString::fromLatin1(results::kPlanColumnTitles[static_cast<std::size_t>(column)]);
        const QString sample = column == 0   ? u"00000"_s
                               : column == 1 ? u"00/00/0000"_s
                                             : u"0000000.00"_s;
        m_scheduleView->setColumnWidth(
            column,
            std::max(metrics.horizontalAdvance(title), metrics.horizontalAdvance(sample)) + 16);
    }
    caption->setBuddy(m_scheduleView);
    layout->addWidget(caption);
    layout->addWidget(m_scheduleView, 1);
    return panel;
}

QWidget* PlannerWindow::buildButtons() {
    auto* panel = new QWidget(this);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    // The ellipsis marks the commands that go on to a dialog. Each caption's & is its mnemonic.
    m_print = button(tr("Pri&nt\u2026"), "Print");
    m_savePdf = button(tr("Save As PD&F\u2026"), "SavePdf");
    m_saveWorkbook = button(tr("Save As Spreadshee&t File\u2026"), "SaveSpreadsheet");
    m_copy = button(tr("&Copy"), "Copy");
    m_useInMain = button(tr("Use in Main &Window"), "UseInMainWindow");
    m_close = button(tr("Clo&se"), "Close");
    m_about = button(tr("A&bout"), "About");
    // The loan's files and the comparison share one button: every letter of
    // the window is a mnemonic already.
    m_loanBook = button(tr("Loan Boo&k"), "LoanBook");
    auto* loans = new QMenu(m_loanBook);
    loans->setObjectName(u"LoanBookMenu"_s);
    loans->setAccessibleName(tr("Loan Book"));
    // Each entry is an action of the Loan Book menu that calls a member command, and it carries a
    // keyboard shortcut.
    const auto entry = [&](const QString& text, const char* name, const QKeySequence& keys,
                           void (PlannerWindow::*command)()) {
        QAction* action = loans->addAction(text, this, command);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action); // the shortcut works anywhere in the window
    };
    entry(tr("&Open Loan\u2026"), "OpenLoan", QKeySequence::Open, &PlannerWindow::openLoan);
    entry(tr("&Save Loan\u2026"), "SaveLoan", QKeySequence::Save, &PlannerWindow::saveLoan);
    entry(tr("&Compare\u2026"), "Compare", QKeySequence(Qt::CTRL | Qt::Key_K),
          &PlannerWindow::compareLoans);
    m_loanBook->setMenu(loans);
    // About, Use in Main Window and Loan Book sit on the left. After the stretch, the plan's
    // outputs and Close sit on the right.
    layout->addWidget(m_about);
    layout->addWidget(m_useInMain);
    layout->addWidget(m_loanBook);
    layout->addStretch(1);
    for (QPushButton* b : {m_print, m_savePdf, m_saveWorkbook, m_copy, m_close})
        layout->addWidget(b);
    connect(m_print, &QPushButton::clicked, this, &PlannerWindow::printPlan);
    connect(m_savePdf, &QPushButton::clicked, this, &PlannerWindow::savePlanAsPdf);
    connect(m_saveWorkbook, &QPushButton::clicked, this, &PlannerWindow::savePlanAsSpreadsheet);
    connect(m_copy, &QPushButton::clicked, this, &PlannerWindow::copyPlan);
    // This goes through close(), so closeEvent stops the timer and emits closing.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_useInMain, &QPushButton::clicked, this, [this] { Q_EMIT useInMainWindow(loan()); });
    connect(m_about, &QPushButton::clicked, this, [this] { platform::AboutBox::show(this); });
    // The window-wide Print key does not follow the button's enabled state, so it checks the
    // button first. It does nothing while there is no plan to print.
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, [this] {
        if (m_print->isEnabled())
            printPlan();
    });
    return panel;
}

// Opens at a size that shows the whole window, within the screen it opens on.
void PlannerWindow::fitToScreen() {
    // Starts at 1200 by 720 and bounds that to nine tenths of the available area of the parent's
    // screen, or of the window's own screen. With 1366 by 728 available, room is 1229 by 655, so
    // the window opens at 1200 by 655. It never goes below the layout's minimum size hint, even if
    // that exceeds the screen.
    QSize wanted(1200, 720);
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (screen) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        wanted = wanted.boundedTo(room);
    }
    resize(wanted.expandedTo(minimumSizeHint()));
}

// Once laid out, the schedule gets the width of its columns where there is
// room, and the chart the rest, as it does when the window is resized.
void PlannerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show sets the split. Later shows keep whatever split the user has dragged.
    if (m_splitSet)
        return;
    m_splitSet = true;
    placeOverMainWindow();
    // The schedule's pane needs the sum of its column widths, plus its vertical scroll bar and its
    // frame on both sides.
    int schedule =
        m_scheduleView->verticalScrollBar()->sizeHint().width() + 2 * m_scheduleView->frameWidth();
    for (int column = 0; column < m_schedule->columnCount(); ++column)
        schedule += m_scheduleView->columnWidth(column);
    const int room = m_splitter->width() - m_splitter->handleWidth();
    // The schedule gets at most three fifths of the splitter's room. With 1000 pixels of room and
    // columns that need 700, it gets 600 and the chart 400.
    schedule = std::min(schedule, room * 3 / 5);
    m_splitter->setSizes({room - schedule, schedule});
}

} // namespace mg::planner_window
