// The planner keeps the user's work, and the two windows answer the keys a
// user tries: "Use in Main Window" puts the planner's loan into the main
// window's inputs, remembered as typed; the planner's loan (and a solved
// input) survives closing and reopening in the same run while the main
// window's inputs stay as they were; a removed extra comes back with Ctrl+Z;
// a remembered extra beyond a new loan's term, or a remembered solve that
// would change one of its inputs, is set aside with a note, never blanking
// the results or overwriting an input; the planner opens centred over the
// main window, within the screen; Ctrl+Q ends the program from either
// window, beside the desktop's own quit key; Enter presses a focused button.
#include "main_window/ProgramEnd.h"
#include "planner_window/PlannerDriver.h"
#include "support/PreviewRecorder.h"

#include <QClipboard>
#include <QComboBox>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

using namespace mgtest;
using namespace Qt::StringLiterals;
using mg::planner_window::PlannerWindow;

namespace {

QString storedPlanner(const QString& key) {
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s);
    return s.value(u"Planner/"_s + key).toString();
}

void closePlanner(PlannerWindow* planner) {
    QPointer<PlannerWindow> closed = planner;
    planner->close();
    QTRY_VERIFY(!closed);
}

QList<QKeySequence> shortcutKeys(QWidget& window) {
    QList<QKeySequence> keys;
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        keys << shortcut->keys();
    return keys;
}

} // namespace

class TestHostilePlannerWork : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }

    void useInMainWindow() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        typeInto(*planner, "Principal", u"250000"_s);
        typeInto(*planner, "Months", u"24"_s);
        child<QDateEdit>(*planner, "StartDate")->setDate(QDate(2025, 3, 31));
        QTest::mouseClick(child<QPushButton>(*planner, "UseInMainWindow"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(*form, "Text1")->text(), u"250000"_s);
        QCOMPARE(child<QLineEdit>(*form, "Text2")->text(), u"24"_s);
        QCOMPARE(child<QLineEdit>(*form, "Text3")->text(), u"12"_s);
        QCOMPARE(child<QDateEdit>(*form, "DateTimePicker1")->date(), QDate(2025, 3, 31));
        // Remembered as typed ones are.
        QCOMPARE(stored(u"Text1"_s), u"250000"_s);
        QCOMPARE(stored(u"Text2"_s), u"24"_s);
        QCOMPARE(stored(u"DateTimePicker1"_s), u"3/31/2025"_s);
        click(*form, "PushButton1");
        QCOMPARE(form->results().itemCount(), 25);
    }

    void loanSurvivesReopening() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        typeInto(*planner, "Rate", u"7.5"_s);
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        solveFor->setCurrentIndex(solveFor->findData(u"months"_s));
        typeInto(*planner, "Instalment", u"5000"_s);
        const QString solvedMonths = child<QLineEdit>(*planner, "Months")->text();
        QCOMPARE(solvedMonths, u"22"_s); // 21 months would take 5,089.25 a month
        closePlanner(planner);

        planner = openPlanner(*form);
        QCOMPARE(child<QLineEdit>(*planner, "Rate")->text(), u"7.5"_s);
        QCOMPARE(child<QLineEdit>(*planner, "Months")->text(), solvedMonths);
        QCOMPARE(child<QComboBox>(*planner, "SolveFor")->currentData().toString(), u"months"_s);
        QCOMPARE(planner->shownPlanner()->terms().months, 22);
        QVERIFY(m_rec.messages.isEmpty());
        closePlanner(planner);

        // The main window's inputs changed meanwhile: the planner takes them.
        child<QLineEdit>(*form, "Text3")->setText(u"9"_s);
        planner = openPlanner(*form);
        QCOMPARE(child<QLineEdit>(*planner, "Rate")->text(), u"9"_s);
    }

    void removeIsUndoable() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, u"1000"_s, u"2"_s);
        enterExtra(*planner, u"2000"_s, u"4"_s);
        enterExtra(*planner, u"3000"_s, u"6"_s);
        const QString interest = shown(*planner, "PlanTotalInterest");
        auto* view = child<QTableView>(*planner, "Extras");
        view->setFocus(Qt::TabFocusReason);
        view->setCurrentIndex(view->model()->index(1, 0));
        QTest::mouseClick(child<QPushButton>(*planner, "RemoveExtra"), Qt::LeftButton);
        settle();
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(storedPlanner(u"Extras"_s), u"2"_s);
        auto* note = child<QLabel>(*planner, "ExtrasNote");
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), u"Extra payment 2 (2000@4) removed: Ctrl+Z puts it back."_s);

        view->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        settle();
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(view->model()->index(1, 0).data().toString(), u"2000"_s);
        QCOMPARE(view->model()->index(1, 1).data().toString(), u"4"_s);
        QVERIFY(note->isHidden());
        QCOMPARE(shown(*planner, "PlanTotalInterest"), interest);
        QCOMPARE(storedPlanner(u"Extras"_s), u"3"_s);
        QCOMPARE(storedPlanner(u"Extra2"_s), u"2000\t4\t"_s);
        QCOMPARE(storedPlanner(u"Extra3"_s), u"3000\t6\t"_s);
    }

    // Remembered with a 360-month loan, an extra at month 200 does not fit a
    // loan of 12: the plain schedule and the plan without it are shown.
    void rememberedExtraBeyondTheTerm() {
        auto form = startWindow();
        enterLoan(*form, u"100000"_s, u"360"_s, u"12"_s, QDate(2024, 1, 31));
        PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, u"5000"_s, u"200"_s);
        closePlanner(planner);
        child<QLineEdit>(*form, "Text2")->setText(u"12"_s);

        planner = openPlanner(*form);
        QVERIFY(planner->hasResults());
        QCOMPARE(shown(*planner, "ScheduleEmi"), u"8,884.88"_s);
        QCOMPARE(shown(*planner, "PlanTotalInterest"), u"6,618.53"_s);
        QCOMPARE(shown(*planner, "Status"),
                 u"1 extra payment is set aside (marked in red): the plan leaves it out."_s);
        QVERIFY(shown(*planner, "ExtrasProblem").contains(u"5000@200"_s));
        QCOMPARE(storedPlanner(u"Extra1"_s), u"5000\t200\t"_s); // kept
    }

    // A solve remembered from another loan would make 480 months 1.
    void rememberedSolveSetAside() {
        {
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s);
            s.setValue(u"Planner/SolveFor"_s, u"months"_s);
            s.setValue(u"Planner/Instalment"_s, u"1000000"_s);
        }
        auto form = startWindow();
        enterLoan(*form, u"100000"_s, u"480"_s, u"12"_s, QDate(2024, 1, 31));
        PlannerWindow* planner = openPlanner(*form);
        QCOMPARE(child<QLineEdit>(*planner, "Months")->text(), u"480"_s);
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        QCOMPARE(solveFor->currentData().toString(), u"none"_s);
        QCOMPARE(planner->shownPlanner()->terms().months, 480);
        QCOMPARE(shown(*planner, "Status"),
                 u"The remembered solve for the months from an instalment of 1000000 is set "
                 u"aside: it would change the months from 480 to 1. Choose it under Solve for to "
                 u"use it."_s);
        QCOMPARE(storedPlanner(u"SolveFor"_s), u"months"_s);
        // Chosen again, it does what it says.
        solveFor->setCurrentIndex(solveFor->findData(u"months"_s));
        settle();
        QCOMPARE(child<QLineEdit>(*planner, "Months")->text(), u"1"_s);
        QCOMPARE(shown(*planner, "Status"), u"Solved: 1 months to pay."_s);
    }

    // On a screen of 1920 x 1080 (offscreen-1920x1080.json), the planner
    // (some 1200 x 720) is centred on the main window (some 1064 x 259),
    // unless that would put it past the screen's edge.
    void centredOverTheMainWindow_data() {
        QTest::addColumn<QPoint>("mainAt"); // the main window's top-left corner
        QTest::addColumn<QString>("where");
        QTest::newRow("mid screen") << QPoint(428, 410) << u"centred"_s;
        QTest::newRow("at the top left") << QPoint(0, 0) << u"top left"_s;
        QTest::newRow("near the bottom right") << QPoint(850, 800) << u"bottom right"_s;
    }
    void centredOverTheMainWindow() {
        QFETCH(QPoint, mainAt);
        QFETCH(QString, where);
        auto form = workedExampleWindow();
        const QRect screen = form->screen()->availableGeometry();
        QCOMPARE(screen, QRect(0, 0, 1920, 1080));
        form->move(mainAt);
        PlannerWindow* planner = openPlanner(*form);
        const QRect over = form->frameGeometry();
        const QRect placed = planner->frameGeometry();
        QVERIFY(screen.contains(placed));
        if (where == u"centred") {
            QVERIFY2((placed.center() - over.center()).manhattanLength() <= 1,
                     qPrintable(u"%1,%2 over %3,%4"_s.arg(placed.center().x())
                                    .arg(placed.center().y())
                                    .arg(over.center().x())
                                    .arg(over.center().y())));
        } else if (where == u"top left") {
            QCOMPARE(placed.topLeft(), screen.topLeft());
        } else {
            QCOMPARE(placed.bottomRight(), screen.bottomRight());
        }
    }

    // Ctrl+Q beside the desktop's own quit key, in both windows, and from
    // the planner it ends the program as the main window's does.
    void quitKeys() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        for (QWidget* window :
             {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(planner)}) {
            const QList<QKeySequence> keys = shortcutKeys(*window);
            QVERIFY2(keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)),
                     qPrintable(window->objectName()));
            for (const QKeySequence& desktop : QKeySequence::keyBindings(QKeySequence::Quit))
                QVERIFY(keys.contains(desktop));
            QCOMPARE(keys.count(QKeySequence(Qt::CTRL | Qt::Key_Q)), 1); // never ambiguous
        }
        QVERIFY(!mg::main_window::ProgramEnd::ending());
        QTest::keyClick(child<QLineEdit>(*planner, "Rate"), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
        QVERIFY(mg::main_window::ProgramEnd::ending());
    }

    void enterPressesTheFocusedButton() {
        auto form = workedExampleWindow();
        click(*form, "PushButton1");
        QCOMPARE(form->results().itemCount(), 13);
        auto* clear = child<QPushButton>(*form, "PushButton10");
        clear->setFocus(Qt::TabFocusReason);
        QTest::keyClick(clear, Qt::Key_Return);
        QCOMPARE(form->results().itemCount(), 0);

        PlannerWindow* planner = openPlanner(*form);
        PreviewRecorder previews;
        previews.install();
        auto* print = child<QPushButton>(*planner, "Print");
        print->setFocus(Qt::TabFocusReason);
        QTest::keyClick(print, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(previews.previews.size(), 1);
        QGuiApplication::clipboard()->clear();
        auto* copy = child<QPushButton>(*planner, "Copy");
        copy->setFocus(Qt::TabFocusReason);
        QTest::keyClick(copy, Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 mg::planner_window::planText(*planner->shownPlanner(), *planner->shownPlan(),
                                              planner->shownSolve()));
    }
};

QTEST_MAIN(TestHostilePlannerWork)
#include "tst_HostilePlannerWork.moc"
