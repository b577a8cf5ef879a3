// What keeps the user's work in the planner window: a removed extra payment
// put back with Ctrl+Z, a remembered solve that would change the loan the
// window opens with set aside with a note, the window opened over the main
// window, and the keys that end the program from it.
#include "base/Conversions.h"
#include "controls/QuitKeys.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/PlannerWindow.h"
#include "platform/WindowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <algorithm>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

QString inputWords(planner::Unknown unknown) {
    switch (unknown) {
    case planner::Unknown::Months:
        return u"months"_s;
    case planner::Unknown::Principal:
        return u"principal amount"_s;
    case planner::Unknown::Rate:
        return u"interest rate"_s;
    }
    return {};
}

} // namespace

void PlannerWindow::undoRemove() {
    if (m_removed.isEmpty())
        return;
    const auto [at, row] = m_removed.takeLast();
    m_extras->insertRowAt(at, row);
    m_extrasView->setCurrentIndex(m_extras->index(at, 0));
    showRemovedNote();
    enableCommands();
}

void PlannerWindow::showRemovedNote() {
    if (m_removed.isEmpty()) {
        m_extrasNote->hide();
        return;
    }
    const auto& [at, row] = m_removed.last();
    m_extrasNote->setText(
        u"Extra payment %1 (%2) removed: Ctrl+Z puts it back."_s.arg(at + 1).arg(row.written()));
    m_extrasNote->show();
}

// A solve remembered from an earlier loan would replace one of the inputs
// the window opens with by its own answer (480 months becoming 1): unless it
// gives the same value, it is set aside, still remembered, and the status
// says so until the user chooses a solve again.
void PlannerWindow::setAsideUnfittingSolve() {
    m_solveNote.clear();
    const std::optional<planner::Unknown> unknown = unknownOf(solveFor());
    if (!unknown)
        return;
    const QLineEdit* field = *unknown == planner::Unknown::Months      ? m_months
                             : *unknown == planner::Unknown::Principal ? m_principal
                                                                       : m_rate;
    const QString given = field->text();
    if (given.trimmed().isEmpty())
        return; // nothing typed there for the solve to replace
    const LoanReading reading = readLoan(texts());
    bool same = false;
    QString solved;
    if (reading.solved) {
        const double value = reading.solved->value;
        solved = *unknown == planner::Unknown::Months ? QString::number(static_cast<int>(value))
                                                      : numberToText(value);
        try {
            same = numberToText(textToNumber(given)) == numberToText(value);
        } catch (const std::exception&) {
        }
    }
    if (same)
        return;
    const QString words = inputWords(*unknown);
    m_solveNote =
        (reading.solved
             ? u"The remembered solve for the %1 from an instalment of %2 is set aside: it "
               u"would change the %1 from %3 to %4."_s.arg(words, m_instalment->text(), given,
                                                           solved)
             : u"The remembered solve for the %1 from an instalment of %2 is set aside: it has "
               u"no answer for this loan."_s.arg(words, m_instalment->text())) +
        u" Choose it under Solve for to use it."_s;
    m_restoring = true; // set aside, not forgotten: the store keeps the choice
    m_solveFor->setCurrentIndex(std::max(0, m_solveFor->findData(solveForName(SolveFor::None))));
    m_restoring = false;
    solveChanged();
}

// Centred over the main window, within the screen.
void PlannerWindow::placeOverMainWindow() {
    const QWidget* main = parentWidget();
    if (!main || !platform::WindowFrame::canPlaceWindows())
        return;
    const QRect over = main->frameGeometry();
    const QScreen* screen = main->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    platform::WindowFrame::place(*this, [over, room](QSize outer) {
        QPoint at(over.x() + (over.width() - outer.width()) / 2,
                  over.y() + (over.height() - outer.height()) / 2);
        if (room.isValid()) {
            at.setX(std::clamp(at.x(), room.left(),
                               std::max(room.left(), room.right() + 1 - outer.width())));
            at.setY(std::clamp(at.y(), room.top(),
                               std::max(room.top(), room.bottom() + 1 - outer.height())));
        }
        return at;
    });
}

// Closing the main window ends the program.
void PlannerWindow::addQuitKeys() {
    auto* quit = new QShortcut(this);
    quit->setKeys(controls::quitKeys());
    connect(quit, &QShortcut::activated, this, [this] {
        QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        (main ? main : this)->close();
    });
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &PlannerWindow::undoRemove);
}

} // namespace mg::planner_window
