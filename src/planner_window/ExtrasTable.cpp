// The extras table of the planner window: its cells read as they are typed,
// and its Add, Edit and Remove.
#include "controls/PlainText.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/LiveEditDelegate.h"
#include "planner_window/PlannerWindow.h"
#include "platform/MessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace mg::planner_window {

using namespace Qt::StringLiterals;

QWidget* PlannerWindow::buildExtras() {
    auto* box = new QGroupBox(tr("Extra payments"), this);
    box->setObjectName(u"ExtrasBox"_s);
    auto* grid = new QGridLayout(box);
    auto* caption = new QLabel(tr("E&xtra payments on top of the instalments:"), box);
    m_extras = new ExtrasModel(this);
    m_extrasView = new QTableView(box);
    m_extrasView->setObjectName(u"Extras"_s);
    m_extrasView->setModel(m_extras);
    m_extrasView->setItemDelegate(
        new LiveEditDelegate(m_extrasView, tr("%1, extra payment %2"),
                             tr("Type the entry; the plan follows as you type")));
    m_extrasView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_extrasView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_extrasView->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    m_extrasView->setTabKeyNavigation(false); // Tab leaves the table, arrows move in it
    m_extrasView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_extrasView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_extrasView->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 10);
    caption->setBuddy(m_extrasView);
    m_addExtra = new QPushButton(tr("&Add"), box);
    m_addExtra->setObjectName(u"AddExtra"_s);
    m_editExtra = new QPushButton(tr("E&dit"), box);
    m_editExtra->setObjectName(u"EditExtra"_s);
    m_removeExtra = new QPushButton(tr("Remo&ve"), box);
    m_removeExtra->setObjectName(u"RemoveExtra"_s);
    m_extrasProblem = problemLabel(box, "ExtrasProblem");
    m_extrasNote = new QLabel(box);
    m_extrasNote->setObjectName(u"ExtrasNote"_s);
    m_extrasNote->setWordWrap(true);
    controls::showAsTyped(*m_extrasNote);
    m_extrasNote->hide();
    m_keepEmi = new QRadioButton(tr("Shorter term (the instalment sta&ys)"), box);
    m_keepEmi->setObjectName(u"KeepEmi"_s);
    m_keepTerm = new QRadioButton(tr("&Lower instalment (the term stays)"), box);
    m_keepTerm->setObjectName(u"KeepTerm"_s);
    m_keepEmi->setChecked(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_addExtra);
    buttons->addWidget(m_editExtra);
    buttons->addWidget(m_removeExtra);
    buttons->addStretch(1);
    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(m_extrasView, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(m_extrasProblem, 2, 0, 1, 2);
    grid->addWidget(m_extrasNote, 3, 0, 1, 2);
    grid->addWidget(m_keepEmi, 4, 0, 1, 2);
    grid->addWidget(m_keepTerm, 5, 0, 1, 2);
    grid->setRowStretch(1, 1);
    return box;
}

void PlannerWindow::addExtra() {
    if (m_extras->rowCount() >= kMostExtras) {
        platform::MessageBox::show(
            this, u"The planner keeps at most %1 extra payments: remove one to add another."_s.arg(
                      kMostExtras));
        return;
    }
    const int row = m_extras->addRow();
    const QModelIndex at = m_extras->index(row, 0);
    m_extrasView->setFocus(Qt::OtherFocusReason);
    m_extrasView->setCurrentIndex(at);
    m_extrasView->edit(at);
    enableCommands();
}

void PlannerWindow::editExtra() {
    QModelIndex at = m_extrasView->currentIndex();
    if (!at.isValid() && m_extras->rowCount() > 0)
        at = m_extras->index(0, 0);
    if (!at.isValid())
        return;
    m_extrasView->setFocus(Qt::OtherFocusReason);
    m_extrasView->setCurrentIndex(at);
    m_extrasView->edit(at);
}

void PlannerWindow::removeExtra() {
    const QModelIndex at = m_extrasView->currentIndex();
    if (!at.isValid())
        return;
    m_removed.append({at.row(), m_extras->rows().at(at.row())});
    m_extras->removeRowAt(at.row());
    showRemovedNote();
    if (m_extras->rowCount() > 0)
        m_extrasView->setCurrentIndex(
            m_extras->index(std::min(at.row(), m_extras->rowCount() - 1), at.column()));
    enableCommands();
}

} // namespace mg::planner_window
