// The planner window's lines of the loan's cost, beside the summary: the
// nominal rate, the US APR and the EU APRC, the total cost of credit and the
// amount financed. Both rates are always shown; the one the user's region
// goes by comes first and stands out: the APRC in the European Union and the
// United Kingdom, the APR elsewhere. A rate the flows give no figure for
// shows why.
#include "base/RegionalSettings.h"
#include "controls/PlainText.h"
#include "planner_window/PlannerWindow.h"
#include "report/ReportData.h"
#include "results/TermsRows.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

// Where the EU's consumer credit rules, or the UK's that follow them, apply.
bool aprcRegion(QLocale::Territory territory) {
    static constexpr std::array<QLocale::Territory, 28> regions{
        QLocale::Austria,   QLocale::Belgium,    QLocale::Bulgaria, QLocale::Croatia,
        QLocale::Cyprus,    QLocale::Czechia,    QLocale::Denmark,  QLocale::Estonia,
        QLocale::Finland,   QLocale::France,     QLocale::Germany,  QLocale::Greece,
        QLocale::Hungary,   QLocale::Ireland,    QLocale::Italy,    QLocale::Latvia,
        QLocale::Lithuania, QLocale::Luxembourg, QLocale::Malta,    QLocale::Netherlands,
        QLocale::Poland,    QLocale::Portugal,   QLocale::Romania,  QLocale::Slovakia,
        QLocale::Slovenia,  QLocale::Spain,      QLocale::Sweden,   QLocale::UnitedKingdom};
    return std::find(regions.begin(), regions.end(), territory) != regions.end();
}

enum CostLine { Nominal, Apr, Aprc, CostOfCredit, Financed };

} // namespace

int PlannerWindow::buildCost(QWidget* box, QGridLayout* grid, int row, int column) {
    static constexpr std::array<std::tuple<const char*, const char*, const char*>, 5> lines{{
        {QT_TR_NOOP("Nominal rate"), "NominalRate",
         QT_TR_NOOP("The annual rate the loan is written at, before fees and compounding")},
        {QT_TR_NOOP("APR (US)"), "Apr",
         QT_TR_NOOP("The US annual percentage rate: the yearly rate at which the payments repay "
                    "what was lent, with the fees counted as cost")},
        {QT_TR_NOOP("APRC (EU)"), "Aprc",
         QT_TR_NOOP("The EU annual percentage rate of charge: the effective yearly rate of all "
                    "the payments and charges against what was lent")},
        {QT_TR_NOOP("Total cost of credit"), "TotalCostOfCredit",
         QT_TR_NOOP("Everything paid beyond what was lent: interest, fees and charges")},
        {QT_TR_NOOP("Amount financed"), "AmountFinanced",
         QT_TR_NOOP("What was lent less the charges paid at the start")},
    }};
    m_aprcLeads = aprcRegion(RegionalSettings::current().locale().territory());
    const std::array<CostLine, 5> order =
        m_aprcLeads ? std::array{Nominal, Aprc, Apr, CostOfCredit, Financed}
                    : std::array{Nominal, Apr, Aprc, CostOfCredit, Financed};
    for (const CostLine line : order) {
        const auto& [caption, name, explanation] = lines[line];
        auto* title = new QLabel(tr("%1:").arg(tr(caption)), box);
        title->setObjectName(QLatin1String(name) + u"Caption"_s);
        auto* value = new QLabel(box);
        value->setObjectName(QLatin1String(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        controls::showAsTyped(*value); // a rate without a figure quotes its reason
        // As the summary's figures: no accessible name, which would take the
        // figure's place; the caption names it, the description explains it.
        for (QLabel* label : {title, value}) {
            label->setToolTip(tr(explanation));
            label->setAccessibleDescription(tr(explanation));
        }
        const bool leads = (line == Aprc) == m_aprcLeads && (line == Apr || line == Aprc);
        if (leads) {
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            value->setFont(bold);
        }
        m_cost[line] = value;
        m_costCaptions[line] = title;
        grid->addWidget(title, row, column);
        grid->addWidget(value, row++, column + 1);
    }
    return row;
}

void PlannerWindow::showCost(const std::optional<planner::Cost>& cost, double nominalRate) {
    if (!cost) {
        for (QLabel* value : m_cost)
            value->clear();
        return;
    }
    const auto rate = [](const planner::RateFigure& figure) {
        return figure.percent ? results::percentText(*figure.percent) : figure.failure;
    };
    m_cost[Nominal]->setText(results::percentText(nominalRate));
    m_cost[Apr]->setText(rate(cost->apr));
    m_cost[Aprc]->setText(rate(cost->aprc));
    m_cost[CostOfCredit]->setText(report::amountText(cost->totalCostOfCredit));
    m_cost[Financed]->setText(report::amountText(cost->amountFinanced));
}

} // namespace mg::planner_window
