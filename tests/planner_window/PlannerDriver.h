// Driving the planner window as a user does, for its tests: opened with
// Ctrl+L from a main window, typed into, its extras entered through the table.
#pragma once

#include "base/DateValue.h"
#include "planner/LoanPlanner.h"
#include "planner_window/PlannerWindow.h"
#include "support/Fixture.h"
#include "support/PlanRowChecks.h"

#include <QTableView>

namespace mgtest {

inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

inline mg::planner_window::PlannerWindow* openPlanner(mg::main_window::Form1& form) {
    QApplication::setActiveWindow(&form); // the shortcut works in the active window
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    auto* planner = form.findChild<mg::planner_window::PlannerWindow*>();
    if (!planner)
        qFatal("Ctrl+L opened no planner");
    QApplication::setActiveWindow(planner);
    if (!QTest::qWaitForWindowActive(planner))
        qWarning("planner not active");
    settle();
    return planner;
}

inline QString shown(mg::planner_window::PlannerWindow& planner, const char* label) {
    return child<QLabel>(planner, label)->text();
}

// Replaces the field's text by typing, as the user does.
inline void typeInto(mg::planner_window::PlannerWindow& planner, const char* field,
                     const QString& text) {
    auto* edit = child<QLineEdit>(planner, field);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    settle();
}

inline QLineEdit* cellEditor() {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        qFatal("no cell editor has the focus");
    return editor;
}

// "Add", then the amount, Tab, the first month, Tab, the last month, Enter.
inline void enterExtra(mg::planner_window::PlannerWindow& planner, const QString& amount,
                       const QString& first, const QString& last = {}) {
    QTest::mouseClick(child<QPushButton>(planner, "AddExtra"), Qt::LeftButton);
    QTest::keyClicks(cellEditor(), amount);
    QTest::keyClick(cellEditor(), Qt::Key_Tab);
    QTest::keyClicks(cellEditor(), first);
    QTest::keyClick(cellEditor(), Qt::Key_Tab);
    if (!last.isEmpty())
        QTest::keyClicks(cellEditor(), last);
    QTest::keyClick(cellEditor(), Qt::Key_Return);
    settle();
}

// Retypes one cell of the extras table.
inline void retypeCell(mg::planner_window::PlannerWindow& planner, int row, int column,
                       const QString& text) {
    auto* view = child<QTableView>(planner, "Extras");
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    cellEditor()->selectAll();
    QTest::keyClicks(cellEditor(), text);
    QTest::keyClick(cellEditor(), Qt::Key_Return);
    settle();
}

// A widget inside another control (a table's viewport and corner, a date
// edit's or combo box's own editor), which that control speaks for.
inline bool isPartOfAControl(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (p->inherits("QAbstractItemView") || p->inherits("QAbstractSpinBox") ||
            p->inherits("QComboBox") || p->inherits("QCalendarWidget"))
            return true;
    return w->inherits("QScrollBar");
}

inline const mg::planner::LoanTerms kWorkedExample{100000.0, 12, 12.0,
                                                   mg::date::fromQDate(QDate(2024, 1, 31))};

inline void comparePlans(const mg::planner::Plan& a, const mg::planner::Plan& b) {
    compareRows(a.rows, b.rows);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(a.totals.paid, b.totals.paid);
    QCOMPARE(a.interestSaved, b.interestSaved);
    QCOMPARE(a.monthsSaved, b.monthsSaved);
    QCOMPARE(a.lastEmi, b.lastEmi);
}

} // namespace mgtest
