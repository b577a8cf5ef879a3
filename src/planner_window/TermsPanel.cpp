// The terms panel's controls, their layout, mnemonics and screen-reader
// words, and the tables' Add, Edit and Remove.
#include "planner_window/TermsPanel.h"

#include "controls/DateTimePicker.h"
#include "controls/PlainText.h"
#include "planner_window/FieldMarks.h"
#include "planner_window/LiveEditDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

// Creates a line edit owned by parent and gives it an object name, so it can be found by name.
QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// Creates a combo box owned by parent with an object name and a narrow size policy.
QComboBox* comboBox(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // As narrow as a field; the list shows the entries whole.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box is sized to hold about twelve characters of its entry, however long the entries are.
    combo->setMinimumContentsLength(12);
    return combo;
}

} // namespace

// The constructor builds the pages first, because describe, connectEdits and enableFields all use
// the controls built there. enableFields runs last to give the fields their first enabled state.
// The panel is a child of window, so it is deleted with it.
TermsPanel::TermsPanel(QWidget* window) : QObject(window) {
    buildTermsPage(window);
    buildRatesPage(window);
    describe();
    connectEdits();
    enableFields();
}

void TermsPanel::buildTermsPage(QWidget* window) {
    // The page scrolls where the window is small, so that it never makes
    // the window larger than the loan's own page does.
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(u"TermsPage"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area itself takes no focus, so Tab moves between the fields rather than stopping
    // on it.
    scroll->setFocusPolicy(Qt::NoFocus);
    m_termsPage = scroll;
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);

    m_frequency = comboBox(page, "Frequency");
    using F = planner::Frequency;
    // Both weekly entries, and both two-week entries, share one frequency and differ only by the
    // accelerated flag. The flag is kept in the item data as a "+accelerated" suffix, and
    // remembered stores that data.
    const std::array<std::tuple<const char*, F, bool>, 11> frequencies{{
        {QT_TR_NOOP("Weekly"), F::Weekly, false},
        {QT_TR_NOOP("Weekly, accelerated"), F::Weekly, true},
        {QT_TR_NOOP("Every two weeks"), F::Biweekly, false},
        {QT_TR_NOOP("Every two weeks, accelerated"), F::Biweekly, true},
        {QT_TR_NOOP("Every four weeks"), F::FourWeekly, false},
        {QT_TR_NOOP("Twice a month"), F::SemiMonthly, false},
        {QT_TR_NOOP("Monthly"), F::Monthly, false},
        {QT_TR_NOOP("Every two months"), F::BiMonthly, false},
        {QT_TR_NOOP("Quarterly"), F::Quarterly, false},
        {QT_TR_NOOP("Twice a year"), F::SemiAnnual, false},
        {QT_TR_NOOP("Yearly"), F::Annual, false},
    }};
    for (const auto& [text, frequency, accelerated] : frequencies)
        m_frequency->addItem(tr(text), planner::frequencyName(frequency) +
                                           (accelerated ? u"+accelerated"_s : QString()));
    // Monthly is the first choice; findData matches it because its data has no suffix.
    m_frequency->setCurrentIndex(m_frequency->findData(planner::frequencyName(F::Monthly)));

    m_compounding = comboBox(page, "Compounding");
    using C = planner::Compounding;
    const std::array<std::pair<const char*, C>, 6> compoundings{{
        {QT_TR_NOOP("With each instalment"), C::Payment},
        {QT_TR_NOOP("Yearly"), C::Annual},
        {QT_TR_NOOP("Twice a year"), C::SemiAnnual},
        {QT_TR_NOOP("Quarterly"), C::Quarterly},
        {QT_TR_NOOP("Monthly"), C::Monthly},
        {QT_TR_NOOP("Daily"), C::Daily},
    }};
    // Each compounding entry's data is the planner's name for that choice, which is what
    // remembered stores and restore looks up.
    for (const auto& [text, compounding] : compoundings)
        m_compounding->addItem(tr(text), planner::compoundingName(compounding));

    m_hasFirstPayment = new QCheckBox(tr("First instalment &on:"), page);
    m_hasFirstPayment->setObjectName(u"HasFirstPayment"_s);
    m_firstPayment = new controls::DateTimePicker(page);
    m_firstPayment->setObjectName(u"FirstPayment"_s);

    m_dayCount = comboBox(page, "DayCount");
    using planner::DayCountBasis;
    // The day-count entries carry the planner's basis names as data.
    for (const auto& [text, basis] :
         {std::pair{QT_TR_NOOP("30/360"), DayCountBasis::Thirty360},
          std::pair{QT_TR_NOOP("Actual/365"), DayCountBasis::Actual365},
          std::pair{QT_TR_NOOP("Actual/360"), DayCountBasis::Actual360}})
        m_dayCount->addItem(tr(text), planner::dayCountName(basis));
    m_dailyInterest = new QCheckBox(tr("Da&ily interest"), page);
    m_dailyInterest->setObjectName(u"DailyInterest"_s);

    m_interestOnly = lineEdit(page, "InterestOnly");
    m_amortizeOver = lineEdit(page, "AmortizeOver");
    m_balloon = lineEdit(page, "Balloon");
    // The repayment data "annuity" or "linear" is what enableFields compares against to enable the
    // linear amount.
    m_repayment = comboBox(page, "Repayment");
    m_repayment->addItem(tr("Annuity (level instalments)"), u"annuity"_s);
    m_repayment->addItem(tr("Linear (level principal)"), u"linear"_s);
    m_linearAmount = lineEdit(page, "LinearAmount");
    m_step = lineEdit(page, "Step");
    m_payment = lineEdit(page, "Payment");
    m_roundUp = lineEdit(page, "RoundUp");
    m_adjustLast = new QCheckBox(tr("Ad&just the last instalment"), page);
    m_adjustLast->setObjectName(u"AdjustLast"_s);

    // Two columns: how the loan runs, and how it is repaid.
    struct Line {
        // A null caption means the row has no label. Only the first-payment row puts its check box
        // in the label's column; the other null-caption rows leave that column empty.
        const char* caption; // null: the control speaks for itself
        QWidget* field;
        Field problem;
    };
    // Daily interest carries FieldCount, so it gets no problem label; the same holds for Adjust
    // last in the right column.
    const std::array<Line, 7> left{{
        {QT_TR_NOOP("Instal&ments:"), m_frequency, Frequency},
        {QT_TR_NOOP("Compoun&ding:"), m_compounding, Compounding},
        {nullptr, m_firstPayment, FirstPayment},
        {QT_TR_NOOP("Da&y count:"), m_dayCount, DayCount},
        {nullptr, m_dailyInterest, FieldCount},
        {QT_TR_NOOP("Interest-on&ly:"), m_interestOnly, InterestOnly},
        {QT_TR_NOOP("Amorti&ze over:"), m_amortizeOver, AmortizeOver},
    }};
    const std::array<Line, 7> right{{
        {QT_TR_NOOP("B&alloon at the end:"), m_balloon, Balloon},
        {QT_TR_NOOP("Re&payment:"), m_repayment, Repayment},
        {QT_TR_NOOP("Lin&ear principal each:"), m_linearAmount, LinearAmount},
        {QT_TR_NOOP("Step e&very year (%):"), m_step, Step},
        {QT_TR_NOOP("Fi&xed payment:"), m_payment, Payment},
        {QT_TR_NOOP("&Round up to:"), m_roundUp, RoundUp},
        {nullptr, m_adjustLast, FieldCount},
    }};
    // The names are indexed by Field, so their order must follow the enum. The array's FieldCount
    // size makes a missing entry a compile error only when there are too many names, not too few.
    static constexpr std::array<const char*, FieldCount> problemNames{
        "FrequencyProblem",    "CompoundingProblem",  "FirstPaymentProblem", "DayCountProblem",
        "InterestOnlyProblem", "AmortizeOverProblem", "BalloonProblem",      "RepaymentProblem",
        "LinearAmountProblem", "StepProblem",         "PaymentProblem",      "RoundUpProblem",
        "RateChangesProblem",  "FeesProblem",         "FinancedFeeProblem"};
    auto* columns = new QHBoxLayout(page);
    // Side 0 lays out the left column and side 1 the right. Each field sits in grid column 1
    // beside its caption, and when it has a problem label, that label takes the next row across
    // both columns. For example, on the left, Instalments takes row 0, its problem row 1, and
    // Compounding row 2.
    for (int side = 0; side < 2; ++side) {
        auto* grid = new QGridLayout;
        int row = 0;
        for (const Line& line : side == 0 ? left : right) {
            if (line.caption) {
                auto* caption = new QLabel(tr(line.caption), page);
                // The buddy makes the caption's mnemonic move focus to the field.
                caption->setBuddy(line.field);
                grid->addWidget(caption, row, 0);
            } else if (line.field == m_firstPayment) {
                grid->addWidget(m_hasFirstPayment, row, 0);
            }
            grid->addWidget(line.field, row++, 1);
            if (line.problem != FieldCount) {
                m_problems[line.problem] = problemLabel(page, problemNames[line.problem]);
                grid->addWidget(m_problems[line.problem], row++, 0, 1, 2);
            }
        }
        grid->setColumnStretch(1, 1);
        // The stretch row after the last field keeps the rows packed at the top when the page is
        // taller than they need.
        grid->setRowStretch(row, 1);
        columns->addLayout(grid, 1);
    }
    // The rate page does not exist yet, so the three table problem labels are parented to the
    // window for now. buildRatesPage moves them onto its page, which means it must run after this.
    for (const Field table : {RateChanges, Fees, FinancedFee})
        m_problems[table] = problemLabel(window, problemNames[table]);
}

// The view is named and uses the given model. A LiveEditDelegate receives a row-naming pattern
// ("%1, row %2") and a hint for its editor.
TermsPanel::Table TermsPanel::buildTable(QWidget* page, TermsRowsModel* model, const char* name) {
    Table table;
    table.model = model;
    table.view = new QTableView(page);
    table.view->setObjectName(QLatin1String(name));
    table.view->setModel(model);
    table.view->setItemDelegate(new LiveEditDelegate(
        table.view, tr("%1, row %2"), tr("Type the entry; the results follow as you type")));
    // One cell at a time is selected, so currentIndex names a single cell for Edit and Remove.
    table.view->setSelectionBehavior(QAbstractItemView::SelectItems);
    table.view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key pressed on a cell starts editing it, as does a double-click or the platform's edit
    // key.
    table.view->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    table.view->setTabKeyNavigation(false); // Tab leaves the table, arrows move in it
    table.view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.view->horizontalHeader()->setStretchLastSection(true);
    table.view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed height of the font's line height plus 10 pixels.
    table.view->verticalHeader()->setDefaultSectionSize(QFontMetrics(page->font()).height() + 10);
    return table;
}

void TermsPanel::buildRatesPage(QWidget* window) {
    m_ratesPage = new QWidget(window);
    m_ratesPage->setObjectName(u"RatesPage"_s);
    QWidget* page = m_ratesPage;
    // Both models are owned by the panel. Their column headers are marked for translation with
    // QT_TR_NOOP rather than translated here.
    m_rates = buildTable(
        page,
        new TermsRowsModel({QT_TR_NOOP("Annual Rate %"), QT_TR_NOOP("From Instalment")}, this),
        "RateChanges");
    m_fees = buildTable(page,
                        new TermsRowsModel({QT_TR_NOOP("Amount"), QT_TR_NOOP("First"),
                                            QT_TR_NOOP("Last"), QT_TR_NOOP("Every")},
                                           this),
                        "Fees");
    // autoDefault lets Enter press a button that has focus.
    const auto button = [page](const QString& text, const char* name) {
        auto* b = new QPushButton(text, page);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(true);
        return b;
    };
    m_rates.add = button(tr("&Add rate"), "AddRateChange");
    m_rates.edit = button(tr("E&dit rate"), "EditRateChange");
    m_rates.remove = button(tr("Remo&ve rate"), "RemoveRateChange");
    m_fees.add = button(tr("&Insert fee"), "AddFee");
    m_fees.edit = button(tr("M&odify fee"), "EditFee");
    m_fees.remove = button(tr("De&lete fee"), "RemoveFee");
    auto* ratesCaption = new QLabel(tr("&Rate changes (the keep rule applies):"), page);
    ratesCaption->setBuddy(m_rates.view);
    auto* feesCaption = new QLabel(tr("F&ees and charges:"), page);
    feesCaption->setBuddy(m_fees.view);
    m_financedFee = lineEdit(page, "FinancedFee");
    auto* financedCaption = new QLabel(tr("Fee added to the &principal:"), page);
    financedCaption->setBuddy(m_financedFee);

    // Side by side, so that the page is no taller than the loan's.
    auto* grid = new QGridLayout(page);
    int column = 0;
    // The rate-change table fills grid columns 0 and 1, and the fees fill columns 2 and 3. Each
    // table takes column 0 or 2 and its button stack the next column, with the caption above and
    // the problem label below across both. The 2:3 stretch gives the fees, with four columns, the
    // wider share.
    for (auto [caption, table, problem] :
         {std::tuple{ratesCaption, &m_rates, m_problems[RateChanges]},
          std::tuple{feesCaption, &m_fees, m_problems[Fees]}}) {
        // This moves the problem label, made with the window as its parent in buildTermsPage, onto
        // this page.
        problem->setParent(page);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(table->add);
        buttons->addWidget(table->edit);
        buttons->addWidget(table->remove);
        buttons->addStretch(1);
        grid->addWidget(caption, 0, column, 1, 2);
        grid->addWidget(table->view, 1, column);
        grid->addLayout(buttons, 1, column + 1);
        grid->addWidget(problem, 2, column, 1, 2);
        grid->setColumnStretch(column, column == 0 ? 2 : 3);
        column += 2;
    }
    // Below the fees: a fee the lender lends rather than charges.
    auto* financed = new QHBoxLayout;
    financed->addWidget(financedCaption);
    financed->addWidget(m_financedFee, 1);
    // The financed fee and its problem label sit in rows 3 and 4, under the fees' columns only.
    grid->addLayout(financed, 3, 2, 1, 2);
    m_problems[FinancedFee]->setParent(page);
    grid->addWidget(m_problems[FinancedFee], 4, 2, 1, 2);
    // Only the table row grows when the page is taller than it needs.
    grid->setRowStretch(1, 1);
}

void TermsPanel::describe() {
    // Sets the name and description that screen readers announce for each control.
    const auto describe = [](QWidget* w, const QString& name, const QString& description) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    };
    describe(m_frequency, tr("Instalments"),
             tr("How often an instalment is paid; an accelerated one pays a quarter or half of "
                "the monthly instalment"));
    describe(m_compounding, tr("Compounding"),
             tr("How often the annual rate compounds into the rate of one instalment"));
    describe(m_hasFirstPayment, tr("First instalment on a date of its own"),
             tr("When not checked, the first instalment falls one period after the start"));
    describe(m_firstPayment, tr("First instalment date"),
             tr("The date of the first instalment; the days before it bear interest"));
    describe(m_dayCount, tr("Day count"), tr("How the days of a period are counted for interest"));
    describe(m_dailyInterest, tr("Daily interest"),
             tr("Interest is charged on the days between the instalments' dates"));
    describe(m_interestOnly, tr("Interest-only instalments"),
             tr("The number of first instalments that pay interest only"));
    describe(m_amortizeOver, tr("Amortize over"),
             tr("The instalments the level instalment is worked out over; empty: the term"));
    describe(m_balloon, tr("Balloon"), tr("An amount left owing, paid with the last instalment"));
    describe(m_repayment, tr("Repayment"),
             tr("Level instalments (annuity) or the same principal each time (linear)"));
    describe(m_linearAmount, tr("Linear principal each"),
             tr("For a linear loan, the principal each instalment repays; empty: equal parts"));
    describe(m_step, tr("Step every year"),
             tr("The percent by which the instalment grows each year; empty: none"));
    describe(m_payment, tr("Fixed payment"),
             tr("An instalment of the amount given instead of the one worked out"));
    describe(m_roundUp, tr("Round up to"),
             tr("The instalment is rounded up to a multiple of this amount; empty: not rounded"));
    describe(m_financedFee, tr("Fee added to the principal"),
             tr("A fee the lender adds to what is owed: it bears interest and is repaid with the "
                "loan; empty: none"));
    describe(m_adjustLast, tr("Adjust the last instalment"),
             tr("The last instalment pays what is left, so that the balance ends at zero"));
    describe(m_rates.view, tr("Rate changes"),
             tr("One row per change: the annual rate in percent and the instalment it applies "
                "from"));
    describe(m_rates.add, tr("Add rate change"), tr("Adds a row to the rate changes"));
    describe(m_rates.edit, tr("Edit rate change"), tr("Edits the chosen cell of the rate changes"));
    describe(m_rates.remove, tr("Remove rate change"), tr("Removes the chosen rate change"));
    describe(m_fees.view, tr("Fees and charges"),
             tr("One row per fee: without a first instalment it is paid at the start; with a "
                "first alone, with that instalment; with a last too, with every instalment (or "
                "every n-th) from the first to the last"));
    describe(m_fees.add, tr("Add fee"), tr("Adds a row to the fees and charges"));
    describe(m_fees.edit, tr("Edit fee"), tr("Edits the chosen cell of the fees and charges"));
    describe(m_fees.remove, tr("Remove fee"), tr("Removes the chosen fee or charge"));
    // Every problem label gets the same spoken name and description.
    for (QLabel* problem : m_problems)
        describe(problem, tr("Term problem"), tr("Why the entry cannot be used"));
}

QList<QWidget*> TermsPanel::tabOrder() const {
    // The order follows the layout: the left column's fields, then the right column's, then each
    // table with its buttons, and last the financed fee. No problem label is in the list.
    return {m_frequency,     m_compounding,  m_hasFirstPayment, m_firstPayment, m_dayCount,
            m_dailyInterest, m_interestOnly, m_amortizeOver,    m_balloon,      m_repayment,
            m_linearAmount,  m_step,         m_payment,         m_roundUp,      m_adjustLast,
            m_rates.view,    m_rates.add,    m_rates.edit,      m_rates.remove, m_fees.view,
            m_fees.add,      m_fees.edit,    m_fees.remove,     m_financedFee};
}

void TermsPanel::connectEdits() {
    // Every user change goes through this handler, which refreshes the enabled fields and emits
    // edited. It does nothing while restore fills the fields.
    const auto changed = [this] {
        if (m_filling)
            return;
        enableFields();
        Q_EMIT edited();
    };
    for (QComboBox* combo : {m_frequency, m_compounding, m_dayCount, m_repayment})
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    for (QCheckBox* check : {m_hasFirstPayment, m_dailyInterest, m_adjustLast})
        connect(check, &QCheckBox::toggled, this, changed);
    // textEdited fires only for the user's typing, not for setText.
    for (QLineEdit* edit : {m_interestOnly, m_amortizeOver, m_balloon, m_linearAmount, m_step,
                            m_payment, m_roundUp, m_financedFee})
        connect(edit, &QLineEdit::textEdited, this, changed);
    connect(m_firstPayment, &controls::DateTimePicker::Change, this, changed);
    for (Table* table : {&m_rates, &m_fees}) {
        connect(table->model, &QAbstractItemModel::dataChanged, this,
                [changed](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    // Only changes that touch the edit role count. An empty role list means every
                    // role changed.
                    if (roles.isEmpty() || roles.contains(Qt::EditRole))
                        changed();
                });
        // Row insertions and removals count as edits, and any such signal sent during restore is
        // dropped by the m_filling check.
        connect(table->model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(table->model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(table->add, &QPushButton::clicked, this, [this, table] { addRow(*table); });
        connect(table->edit, &QPushButton::clicked, this, [this, table] { editRow(*table); });
        connect(table->remove, &QPushButton::clicked, this, [this, table] { removeRow(*table); });
        // In a table, Insert adds a row and Delete removes the chosen one.
        auto* insert = new QShortcut(QKeySequence(Qt::Key_Insert), table->view);
        insert->setContext(Qt::WidgetShortcut);
        connect(insert, &QShortcut::activated, this, [this, table] { addRow(*table); });
        auto* remove = new QShortcut(QKeySequence::Delete, table->view);
        remove->setContext(Qt::WidgetShortcut);
        connect(remove, &QShortcut::activated, this, [this, table] { removeRow(*table); });
    }
}

// The model's addRow returns the new row's index. The view takes focus and starts editing that
// row's first cell, so typing goes straight into it. enableFields then enables Edit and Remove now
// that a row exists.
void TermsPanel::addRow(Table& table) {
    const QModelIndex at = table.model->index(table.model->addRow(), 0);
    table.view->setFocus(Qt::OtherFocusReason);
    table.view->setCurrentIndex(at);
    table.view->edit(at);
    enableFields();
}

// Without a current cell, the first cell of the first row is edited; an empty table leaves nothing
// to edit.
void TermsPanel::editRow(Table& table) {
    QModelIndex at = table.view->currentIndex();
    if (!at.isValid() && table.model->rowCount() > 0)
        at = table.model->index(0, 0);
    if (!at.isValid())
        return;
    table.view->setFocus(Qt::OtherFocusReason);
    table.view->setCurrentIndex(at);
    table.view->edit(at);
}

// After removal, the selection moves to the same column of the row that took the removed row's
// place, or to the new last row. For example, removing row 2 of rows 0 to 2 selects row 1, while
// removing row 0 selects the new row 0.
void TermsPanel::removeRow(Table& table) {
    const QModelIndex at = table.view->currentIndex();
    if (!at.isValid())
        return;
    table.model->removeRowAt(at.row());
    if (table.model->rowCount() > 0)
        table.view->setCurrentIndex(
            table.model->index(std::min(at.row(), table.model->rowCount() - 1), at.column()));
    enableFields();
}

// A field that the other choices make meaningless is off.
void TermsPanel::enableFields() {
    // The date is usable only while its check box is checked, and the linear amount only while the
    // repayment is linear.
    m_firstPayment->setEnabled(m_hasFirstPayment->isChecked());
    m_linearAmount->setEnabled(m_repayment->currentData().toString() == u"linear");
    // Edit and Remove are enabled only while their table has at least one row.
    for (Table* table : {&m_rates, &m_fees}) {
        const bool rows = table->model->rowCount() > 0;
        table->edit->setEnabled(rows);
        table->remove->setEnabled(rows);
    }
}

} // namespace mg::planner_window
