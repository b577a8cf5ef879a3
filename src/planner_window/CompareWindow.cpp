#include "planner_window/CompareWindow.h"

#include "planner_window/CompareChart.h"
#include "planner_window/ComparisonModel.h"
#include "platform/OpenDialog.h"
#include "platform/SaveDialog.h"
#include "report/ComparisonReport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace mg::planner_window {

using namespace Qt::StringLiterals;

CompareWindow::CompareWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(u"CompareWindow"_s);
    setWindowTitle(tr("Compare Loans - Marrowgate"));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_pdfDialog = std::make_unique<platform::SaveDialog>(this);
    m_recalculation.setSingleShot(true);
    m_recalculation.setInterval(0);
    connect(&m_recalculation, &QTimer::timeout, this, &CompareWindow::recalculate);

    m_model = new ComparisonModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(u"ComparisonTable"_s);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Bold row titles mark the inputs that differ, not the selection.
    m_table->verticalHeader()->setHighlightSections(false);
    // The current column is the current loan; a reset of the table leaves none
    // for a moment, and the loan stays current through it.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_current = current.column();
                enableCommands();
            });

    m_chart = new CompareChart(this);
    m_chart->setObjectName(u"ComparisonChart"_s);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(u"TableAndChart"_s);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_table);
    splitter->addWidget(m_chart);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(u"Status"_s);
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);

    auto* root = new QVBoxLayout(this);
    root->addWidget(splitter, 1);
    root->addWidget(m_status);
    root->addWidget(buildButtons());

    describeForAccessibility();
    QWidget::setTabOrder(m_table, m_chart);
    QWidget::setTabOrder(m_chart, m_duplicate);
    // Enter presses the button that has the focus, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
    enableCommands();
    resize(900, 680);
}

CompareWindow::~CompareWindow() = default;

QWidget* CompareWindow::buildButtons() {
    auto* panel = new QWidget(this);
    panel->setObjectName(u"Buttons"_s);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    m_addFile = button(tr("&Add Loan File\u2026"), "AddLoanFile");
    m_duplicate = button(tr("&Duplicate"), "Duplicate");
    m_remove = button(tr("&Remove"), "Remove");
    m_edit = button(tr("&Edit in Planner"), "EditInPlanner");
    row->addStretch(1);
    m_print = button(tr("&Print\u2026"), "Print");
    m_savePdf = button(tr("Save as PD&F\u2026"), "SavePdf");
    m_copy = button(tr("&Copy"), "Copy");
    m_close = button(tr("Close"), "Close");
    connect(m_addFile, &QPushButton::clicked, this, &CompareWindow::addLoanFile);
    connect(m_duplicate, &QPushButton::clicked, this, [this] { duplicate(currentIndex()); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeScenario(currentIndex()); });
    connect(m_edit, &QPushButton::clicked, this, [this] {
        const int index = currentIndex();
        if (index >= 0)
            Q_EMIT editRequested(index, m_scenarios[static_cast<std::size_t>(index)]);
    });
    connect(m_print, &QPushButton::clicked, this, &CompareWindow::printComparison);
    connect(m_savePdf, &QPushButton::clicked, this, &CompareWindow::saveComparisonAsPdf);
    connect(m_copy, &QPushButton::clicked, this, &CompareWindow::copyComparison);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    return panel;
}

void CompareWindow::describeForAccessibility() {
    const auto describe = [](QWidget* widget, const QString& name, const QString& description) {
        widget->setAccessibleName(name);
        widget->setAccessibleDescription(description);
    };
    describe(m_table, tr("Loans compared"),
             tr("A column for each loan and a row for each figure; the best figure of a row is "
                "bold and starred, and the inputs that differ between the loans are bold rows "
                "below the figures."));
    describe(m_chart, tr("Balances compared"),
             tr("The balance of each loan over time, on one axis of dates, each loan in a "
                "colour and dash of its own."));
    describe(m_status, tr("Status"), tr("What the last command did or why it was refused."));
    describe(m_addFile, tr("Add Loan File"), tr("Adds the loan of a loan file to compare."));
    describe(m_duplicate, tr("Duplicate"), tr("Adds a copy of the current loan to compare."));
    describe(m_remove, tr("Remove"), tr("Takes the current loan out of the comparison."));
    describe(m_edit, tr("Edit in Planner"), tr("Opens the current loan in the loan planner."));
    describe(m_print, tr("Print"), tr("Shows the comparison in the print preview."));
    describe(m_savePdf, tr("Save as PDF"), tr("Saves the comparison as a PDF file."));
    describe(m_copy, tr("Copy"), tr("Copies the comparison as aligned text."));
    describe(m_close, tr("Close"), tr("Closes the comparison."));
}

void CompareWindow::say(const QString& message) {
    m_status->setText(message);
}

QString CompareWindow::statusText() const {
    return m_status->text();
}

int CompareWindow::currentIndex() const {
    return m_current >= 0 && m_current < static_cast<int>(m_scenarios.size()) ? m_current : -1;
}

void CompareWindow::setCurrentIndex(int index) {
    m_current = index;
    if (index >= 0 && index < m_model->columnCount())
        m_table->setCurrentIndex(m_model->index(0, index));
    enableCommands();
}

void CompareWindow::setScenarios(std::vector<planner::LoanDocument> scenarios) {
    say({});
    if (scenarios.size() > static_cast<std::size_t>(kMostScenarios)) {
        scenarios.resize(static_cast<std::size_t>(kMostScenarios));
        say(tr("A comparison holds at most %1 loans; the others were left out.")
                .arg(kMostScenarios));
    }
    m_scenarios = std::move(scenarios);
    m_current = m_scenarios.empty() ? -1 : 0;
    changed();
}

bool CompareWindow::addScenario(const planner::LoanDocument& document) {
    if (m_scenarios.size() >= static_cast<std::size_t>(kMostScenarios)) {
        say(tr("A comparison holds at most %1 loans: remove one to add another.")
                .arg(kMostScenarios));
        return false;
    }
    say({});
    m_scenarios.push_back(document);
    m_current = static_cast<int>(m_scenarios.size()) - 1;
    changed();
    return true;
}

bool CompareWindow::duplicate(int index) {
    if (index < 0 || index >= static_cast<int>(m_scenarios.size()))
        return false;
    planner::LoanDocument copy = m_scenarios[static_cast<std::size_t>(index)];
    const QString name = copy.name.trimmed().isEmpty() ? tr("Loan %1").arg(index + 1) : copy.name;
    copy.name = tr("%1 (copy)").arg(name);
    return addScenario(copy);
}

bool CompareWindow::removeScenario(int index) {
    if (index < 0 || index >= static_cast<int>(m_scenarios.size()))
        return false;
    say({});
    m_scenarios.erase(m_scenarios.begin() + index);
    m_current = std::min(index, static_cast<int>(m_scenarios.size()) - 1);
    changed();
    return true;
}

void CompareWindow::updateScenario(int index, const planner::LoanDocument& document) {
    if (index < 0 || index >= static_cast<int>(m_scenarios.size()))
        return;
    m_scenarios[static_cast<std::size_t>(index)] = document;
    changed();
}

void CompareWindow::changed() {
    enableCommands();
    m_recalculation.start();
    Q_EMIT scenariosChanged();
}

void CompareWindow::recalculate() {
    std::shared_ptr<const results::Comparison> comparison;
    if (!m_scenarios.empty())
        comparison = std::make_shared<const results::Comparison>(m_scenarios);
    m_comparison = comparison;
    m_model->setComparison(comparison);
    m_chart->setChart(comparison ? report::comparisonChart(*comparison) : chart::ChartData{});
    if (m_current >= 0 && m_current < m_model->columnCount())
        m_table->setCurrentIndex(m_model->index(0, m_current));
    enableCommands();
}

void CompareWindow::enableCommands() {
    const bool any = !m_scenarios.empty();
    const bool current = currentIndex() >= 0;
    m_duplicate->setEnabled(current &&
                            m_scenarios.size() < static_cast<std::size_t>(kMostScenarios));
    m_remove->setEnabled(current);
    m_edit->setEnabled(current);
    m_print->setEnabled(any);
    m_savePdf->setEnabled(any);
    m_copy->setEnabled(any);
}

} // namespace mg::planner_window
