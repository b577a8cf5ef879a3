// The planner and the comparison together. "Compare…" opens "Compare Loans -
// Marrowgate" with the loan the planner holds, and from then on the planner
// edits the comparison's current loan: each recalculation here shows there,
// "Duplicate" there hands the copy here to change a term, and "Edit in
// Planner" brings another of the loans here.
#include "planner_window/CompareWindow.h"
#include "planner_window/PlannerWindow.h"

namespace mg::planner_window {

CompareWindow* PlannerWindow::compareWindow() const {
    return m_compare;
}

void PlannerWindow::compareLoans() {
    if (m_compare) {
        m_compare->showNormal();
        m_compare->raise();
        m_compare->activateWindow();
        return;
    }
    m_compare = new CompareWindow(this);
    connect(m_compare, &CompareWindow::editRequested, this,
            [this](int index, const planner::LoanDocument& document) {
                m_compared = index;
                setDocument(document);
                raise();
                activateWindow();
            });
    connect(m_compare, &CompareWindow::scenariosChanged, this, &PlannerWindow::followComparison);
    m_compare->setAttribute(Qt::WA_DeleteOnClose);
    planner::LoanDocument current = document();
    if (current.name.trimmed().isEmpty())
        current.name = tr("Loan 1");
    m_compare->addScenario(current);
    m_compared = m_compare->currentIndex();
    m_compare->show();
}

// After Duplicate or Remove there, the planner takes up the loan now current.
void PlannerWindow::followComparison() {
    if (!m_compare)
        return;
    const int current = m_compare->currentIndex();
    if (current == m_compared)
        return;
    m_compared = current;
    if (current >= 0)
        setDocument(m_compare->scenarios()[static_cast<std::size_t>(current)]);
}

void PlannerWindow::showInComparison() {
    if (!m_compare || m_compared < 0 ||
        m_compared >= static_cast<int>(m_compare->scenarios().size()))
        return;
    planner::LoanDocument edited = document();
    edited.name = m_compare->scenarios()[static_cast<std::size_t>(m_compared)].name;
    m_compare->updateScenario(m_compared, edited);
}

} // namespace mg::planner_window
