// The planner window, driven as a user drives it: opened from the main
// window with its inputs (or with the input tests' message when they fail),
// extras typed into the table giving the planner's figures to the cent, the
// solves, bad entries marked at their fields, what it remembers across two
// lifetimes, the chart's reading, print, PDF and Copy through their seams,
// and every control named for a screen reader and reached by the keyboard.
#include "ChartView.h"
#include "DateValue.h"
#include "Fixture.h"
#include "PdfText.h"
#include "PlannerWindow.h"
#include "PreviewRecorder.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>

using namespace mgtest;
using mg::planner::Keep;

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

mg::PlannerWindow* openPlanner(mg::Form1& form) {
    QApplication::setActiveWindow(&form); // the shortcut works in the active window
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    auto* planner = form.findChild<mg::PlannerWindow*>();
    if (!planner)
        qFatal("Ctrl+L opened no planner");
    QApplication::setActiveWindow(planner);
    if (!QTest::qWaitForWindowActive(planner))
        qWarning("planner not active");
    settle();
    return planner;
}

QString shown(mg::PlannerWindow& planner, const char* label) {
    return child<QLabel>(planner, label)->text();
}

// Replaces the field's text by typing, as the user does.
void typeInto(mg::PlannerWindow& planner, const char* field, const QString& text) {
    auto* edit = child<QLineEdit>(planner, field);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    settle();
}

QLineEdit* cellEditor() {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        qFatal("no cell editor has the focus");
    return editor;
}

// "Add", then the amount, Tab, the first month, Tab, the last month, Enter.
void enterExtra(mg::PlannerWindow& planner, const QString& amount, const QString& first,
                const QString& last = {}) {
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
void retypeCell(mg::PlannerWindow& planner, int row, int column, const QString& text) {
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
bool isPartOfAControl(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (p->inherits("QAbstractItemView") || p->inherits("QAbstractSpinBox") ||
            p->inherits("QComboBox") || p->inherits("QCalendarWidget"))
            return true;
    return w->inherits("QScrollBar");
}

const mg::planner::LoanTerms kWorkedExample{100000.0, 12, 12.0,
                                            mg::date::fromQDate(QDate(2024, 1, 31))};

std::unique_ptr<mg::Form1> workedExampleWindow() {
    auto form = startWindow();
    enterLoan(*form, "100000", "12", "12", QDate(2024, 1, 31));
    return form;
}

void comparePlans(const mg::planner::Plan& a, const mg::planner::Plan& b) {
    QCOMPARE(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        const mg::planner::PlanRow& x = a.rows[i];
        const mg::planner::PlanRow& y = b.rows[i];
        QCOMPARE(x.number, y.number);
        QCOMPARE(x.date, y.date);
        QCOMPARE(x.opening, y.opening);
        QCOMPARE(x.principal, y.principal);
        QCOMPARE(x.interest, y.interest);
        QCOMPARE(x.extra, y.extra);
        QCOMPARE(x.closing, y.closing);
    }
    QCOMPARE(a.totals.paid, b.totals.paid);
    QCOMPARE(a.interestSaved, b.interestSaved);
    QCOMPARE(a.monthsSaved, b.monthsSaved);
    QCOMPARE(a.lastEmi, b.lastEmi);
}

} // namespace

class TestPlannerWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    Recorder m_rec;

private Q_SLOTS:
    void initTestCase() { useTestConventions(m_settings.path()); }
    void init() {
        useSettingsFolder(m_settings.path());
        QFile::remove(storeFile(m_settings.path()));
        m_rec = Recorder();
        m_rec.install();
    }

    // The main window's inputs as the Calculate command reads them; with no
    // extras the plan is the engine's schedule.
    void opensWithTheMainWindowsInputs() {
        auto form = startWindow();
        enterLoan(*form, " 100,000 ", "12.5", "12", QDate(2024, 1, 31));
        mg::PlannerWindow* planner = openPlanner(*form);
        QCOMPARE(planner->windowTitle(), QStringLiteral("Loan Planner - Marrowgate"));
        QVERIFY(planner->isVisible());
        QVERIFY(m_rec.messages.isEmpty());
        QCOMPARE(child<QLineEdit>(*planner, "Principal")->text(), QStringLiteral("100000"));
        QCOMPARE(child<QLineEdit>(*planner, "Months")->text(), QStringLiteral("12"));
        QCOMPARE(child<QLineEdit>(*planner, "Rate")->text(), QStringLiteral("12"));
        QCOMPARE(child<QDateEdit>(*planner, "StartDate")->date(), QDate(2024, 1, 31));
        QCOMPARE(shown(*planner, "ScheduleEmi"), QStringLiteral("8,884.88"));
        QCOMPARE(shown(*planner, "ScheduleEndDate"), QStringLiteral("1/31/2025"));
        QCOMPARE(shown(*planner, "ScheduleTotalInterest"), QStringLiteral("6,618.53"));
        QCOMPARE(shown(*planner, "ScheduleTotalPaid"), QStringLiteral("106,618.54"));
        QCOMPARE(shown(*planner, "PlanTotalPaid"), QStringLiteral("106,618.54"));
        QCOMPARE(shown(*planner, "PlanMonthsSaved"), QStringLiteral("0"));
        QVERIFY(planner->hasResults());
        const mg::planner::LoanPlanner engine(kWorkedExample);
        comparePlans(*planner->shownPlan(), engine.plan({}, Keep::Emi));
        auto* schedule = child<QTableView>(*planner, "Schedule");
        QCOMPARE(schedule->model()->rowCount(), 13);
        QCOMPARE(schedule->model()->headerData(5, Qt::Horizontal).toString(),
                 QStringLiteral("Extra Pmt."));
        QCOMPARE(schedule->model()->index(0, 1).data().toString(), QStringLiteral("2/29/2024"));
        QCOMPARE(schedule->model()->index(12, 6).data().toString(), QStringLiteral("106618.54"));
    }

    // Inputs the Calculate command rejects: its message, and an empty planner
    // whose field says the same.
    void badInputsOpenEmpty_data() {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no principal") << ""
                                      << "12"
                                      << "You forgot to input principal amount."
                                      << "PrincipalProblem";
        QTest::newRow("months in words") << "100000"
                                         << "twelve"
                                         << "Tenure months must be numeric entry."
                                         << "MonthsProblem";
    }
    void badInputsOpenEmpty() {
        QFETCH(QString, principal);
        QFETCH(QString, months);
        QFETCH(QString, message);
        QFETCH(QString, problem);
        auto form = startWindow();
        enterLoan(*form, principal, months, "12", QDate(2024, 1, 31));
        mg::PlannerWindow* planner = openPlanner(*form);
        QCOMPARE(m_rec.prompts(), QStringList{message});
        QCOMPARE(m_rec.messages.first().style, 48);
        QCOMPARE(m_rec.messages.first().title, QStringLiteral("Marrowgate"));
        QVERIFY(planner->isVisible());
        QVERIFY(!planner->hasResults());
        for (const char* field : {"Principal", "Months", "Rate"})
            QVERIFY(child<QLineEdit>(*planner, field)->text().isEmpty());
        auto* label = planner->findChild<QLabel*>(problem);
        QVERIFY(label && !label->isHidden());
        QCOMPARE(label->text(),
                 QStringLiteral("You forgot to input %1.")
                     .arg(problem == "PrincipalProblem" ? "principal amount" : "tenure months"));
        for (const char* command : {"Print", "SavePdf", "Copy"})
            QVERIFY(!child<QPushButton>(*planner, command)->isEnabled());
        QCOMPARE(shown(*planner, "PlanTotalPaid"), QString());
    }

    void oneAtATime() {
        auto form = workedExampleWindow();
        mg::PlannerWindow* first = openPlanner(*form);
        typeInto(*first, "Rate", "6"); // the open planner keeps what was typed into it
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
        settle();
        QCOMPARE(form->findChildren<mg::PlannerWindow*>().size(), 1);
        QVERIFY(first->isActiveWindow()); // raised and active again
        QCOMPARE(child<QLineEdit>(*first, "Rate")->text(), QStringLiteral("6"));
        // Escape in a cell editor ends the editing; in the window it closes it.
        QTest::mouseClick(child<QPushButton>(*first, "AddExtra"), Qt::LeftButton);
        QTest::keyClick(cellEditor(), Qt::Key_Escape);
        QVERIFY(first->isVisible());
        QPointer<mg::PlannerWindow> closed = first;
        QTest::keyClick(child<QLineEdit>(*first, "Months"), Qt::Key_Escape);
        QTRY_VERIFY(!closed);
        QVERIFY(openPlanner(*form) != nullptr);
        QCOMPARE(form->findChildren<mg::PlannerWindow*>().size(), 1);
    }

    // Typed into the table, the extras give the planner's figures, which the
    // hand calculation of the worked example gives too.
    void extrasThroughTheTable_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("keepTerm");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("monthsSaved");
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QString>("emi");
        QTest::newRow("one extra, shorter term") << "10000"
                                                 << "3"
                                                 << "" << false << "5,701.99"
                                                 << "105,701.99"
                                                 << "916.54"
                                                 << "1"
                                                 << "12/31/2024"
                                                 << "8,884.88";
        QTest::newRow("one extra, lower instalment") << "10,000"
                                                     << "3"
                                                     << "" << true << "6,111.90"
                                                     << "106,111.90"
                                                     << "506.63"
                                                     << "0"
                                                     << "1/31/2025"
                                                     << "7,717.48";
        QTest::newRow("every month") << "1000"
                                     << "1"
                                     << "12" << false << "5,963.75"
                                     << "105,963.75"
                                     << "654.78"
                                     << "1"
                                     << "12/31/2024"
                                     << "8,884.88";
        QTest::newRow("an extra that pays it off") << "50000"
                                                   << "6"
                                                   << "" << false << "4,816.29"
                                                   << "104,816.29"
                                                   << "1,802.24"
                                                   << "5"
                                                   << "8/31/2024"
                                                   << "8,884.88";
    }
    void extrasThroughTheTable() {
        QFETCH(QString, amount);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, keepTerm);
        auto form = workedExampleWindow();
        mg::PlannerWindow* planner = openPlanner(*form);
        if (keepTerm)
            QTest::mouseClick(child<QRadioButton>(*planner, "KeepTerm"), Qt::LeftButton);
        enterExtra(*planner, amount, first, last);
        QVERIFY2(child<QLabel>(*planner, "ExtrasProblem")->isHidden(),
                 qPrintable(shown(*planner, "ExtrasProblem")));
        QTEST(shown(*planner, "PlanTotalInterest"), "interest");
        QTEST(shown(*planner, "PlanTotalPaid"), "paid");
        QTEST(shown(*planner, "PlanInterestSaved"), "saved");
        QTEST(shown(*planner, "PlanMonthsSaved"), "monthsSaved");
        QTEST(shown(*planner, "PlanEndDate"), "endDate");
        QTEST(shown(*planner, "PlanEmi"), "emi");
        QCOMPARE(shown(*planner, "ScheduleTotalInterest"), QStringLiteral("6,618.53"));

        mg::planner::ExtraPayment extra = mg::planner::ExtraPayment::from(
            mg::textToNumber(amount), first.toInt(), last.isEmpty() ? first.toInt() : last.toInt());
        const mg::planner::LoanPlanner engine(kWorkedExample);
        comparePlans(*planner->shownPlan(),
                     engine.plan({extra}, keepTerm ? Keep::Term : Keep::Emi));
        auto* schedule = child<QTableView>(*planner, "Schedule");
        QCOMPARE(schedule->model()->rowCount(),
                 static_cast<int>(planner->shownPlan()->rows.size()) + 1);
        QCOMPARE(schedule->model()->index(first.toInt() - 1, 5).data().toString(),
                 mg::numberToText(planner->shownPlan()->rows[first.toInt() - 1].extra));
    }

    // A bad entry is marked where it was typed, with the reason, and the
    // figures stay those of the last good entries.
    void badEntriesAreMarkedAndNotCalculated() {
        auto form = workedExampleWindow();
        mg::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "10000", "3");
        QCOMPARE(shown(*planner, "PlanTotalInterest"), QStringLiteral("5,701.99"));
        auto* extras = child<QTableView>(*planner, "Extras")->model();

        retypeCell(*planner, 0, 0, "10x");
        auto* problem = child<QLabel>(*planner, "ExtrasProblem");
        QVERIFY(!problem->isHidden());
        QCOMPARE(problem->text(),
                 QStringLiteral("Extra payment \"10x@3\": the amount must be numeric entry."));
        QVERIFY(extras->index(0, 0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(extras->index(0, 0).data(Qt::ToolTipRole).toString(), problem->text());
        QVERIFY(!extras->index(0, 1).data(Qt::BackgroundRole).isValid());
        QCOMPARE(shown(*planner, "PlanTotalInterest"), QStringLiteral("5,701.99"));
        QVERIFY(shown(*planner, "Status").startsWith(QStringLiteral("Not recalculated")));

        retypeCell(*planner, 0, 0, "10000");
        retypeCell(*planner, 0, 2, "13");
        QCOMPARE(problem->text(),
                 QStringLiteral("Extra payment \"10000@3-13\": the loan has only 12 instalments."));
        QVERIFY(extras->index(0, 2).data(Qt::BackgroundRole).isValid());
        QVERIFY(!extras->index(0, 0).data(Qt::BackgroundRole).isValid());

        retypeCell(*planner, 0, 2, "3");
        QVERIFY(problem->isHidden());
        typeInto(*planner, "Principal", "abc");
        auto* principal = child<QLabel>(*planner, "PrincipalProblem");
        QVERIFY(!principal->isHidden());
        QCOMPARE(principal->text(), QStringLiteral("Principal amount must be numeric entry."));
        QCOMPARE(child<QLineEdit>(*planner, "Principal")->toolTip(), principal->text());
        QCOMPARE(shown(*planner, "PlanTotalInterest"), QStringLiteral("5,701.99"));
        typeInto(*planner, "Principal", "50000");
        QVERIFY(principal->isHidden());
        QCOMPARE(planner->shownPlanner()->terms().principal, 50000.0);

        // Removing the row plans without it.
        auto* view = child<QTableView>(*planner, "Extras");
        view->setCurrentIndex(extras->index(0, 0));
        QTest::mouseClick(child<QPushButton>(*planner, "RemoveExtra"), Qt::LeftButton);
        settle();
        QCOMPARE(extras->rowCount(), 0);
        QCOMPARE(shown(*planner, "PlanMonthsSaved"), QStringLiteral("0"));
    }

    // The solved input fills its field, which the solve owns while it lasts.
    void solveFields_data() {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("solve");
        QTest::addColumn<QString>("instalment");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("status");
        QTest::newRow("months") << "100000"
                                << "12"
                                << "13.25"
                                << "months"
                                << "1125.75"
                                << "Months"
                                << "361"
                                << "Solved: 361 months to pay.";
        QTest::newRow("principal") << "100000"
                                   << "180"
                                   << "7.5"
                                   << "principal"
                                   << "1854.02"
                                   << "Principal"
                                   << "200000.03"
                                   << "Solved: a principal amount of 200,000.03.";
        QTest::newRow("rate") << "200000"
                              << "180"
                              << "12"
                              << "rate"
                              << "1854.02"
                              << "Rate"
                              << "7.49995846992204"
                              << "Solved: an interest rate of 7.49995846992204 %.";
    }
    void solveFields() {
        QFETCH(QString, principal);
        QFETCH(QString, months);
        QFETCH(QString, rate);
        QFETCH(QString, solve);
        QFETCH(QString, instalment);
        QFETCH(QString, field);
        auto form = startWindow();
        enterLoan(*form, principal, months, rate, QDate(2024, 1, 31));
        mg::PlannerWindow* planner = openPlanner(*form);
        auto* instalmentField = child<QLineEdit>(*planner, "Instalment");
        QVERIFY(!instalmentField->isEnabled());
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        solveFor->setFocus(Qt::TabFocusReason);
        solveFor->setCurrentIndex(solveFor->findData(solve));
        settle();
        QVERIFY(instalmentField->isEnabled());
        // The solve starts from the instalment the loan has.
        QCOMPARE(instalmentField->text(),
                 mg::numberToText(planner->shownPlanner()->baseline().emi));
        typeInto(*planner, "Instalment", instalment);
        auto* solved = child<QLineEdit>(*planner, qPrintable(field));
        QVERIFY(solved->isReadOnly());
        QTEST(solved->text(), "value");
        QTEST(shown(*planner, "Status"), "status");
        QVERIFY(planner->shownSolve());
        QCOMPARE(mg::numberToText(planner->shownSolve()->value), solved->text());
        if (field == "Months")
            QCOMPARE(planner->shownPlan()->rows.size(), std::size_t(361));

        // An instalment that cannot be solved from is marked at its field.
        typeInto(*planner, "Instalment", "0");
        QCOMPARE(shown(*planner, "InstalmentProblem"),
                 QStringLiteral("Instalment must be more than 0."));
        QVERIFY(!child<QLabel>(*planner, "InstalmentProblem")->isHidden());
        solveFor->setCurrentIndex(solveFor->findData(QStringLiteral("none")));
        settle();
        QVERIFY(!solved->isReadOnly());
        QVERIFY(child<QLabel>(*planner, "InstalmentProblem")->isHidden());
    }

    // Two lifetimes of the window: the second opens with the first's extras,
    // keep rule and solve, kept in a section of its own.
    void remembersAcrossLifetimes() {
        auto form = workedExampleWindow();
        mg::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "500", "1", "12");
        enterExtra(*planner, "1,250.5", "6");
        QTest::mouseClick(child<QRadioButton>(*planner, "KeepTerm"), Qt::LeftButton);
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        solveFor->setCurrentIndex(solveFor->findData(QStringLiteral("months")));
        typeInto(*planner, "Instalment", "9000");
        QPointer<mg::PlannerWindow> first = planner;
        planner->close();
        QTRY_VERIFY(!first);

        planner = openPlanner(*form);
        const auto* extras = child<QTableView>(*planner, "Extras")->model();
        QCOMPARE(extras->rowCount(), 2);
        QCOMPARE(extras->index(1, 0).data().toString(), QStringLiteral("1,250.5"));
        QCOMPARE(extras->index(1, 1).data().toString(), QStringLiteral("6"));
        QCOMPARE(extras->index(1, 2).data().toString(), QString());
        QCOMPARE(extras->index(0, 2).data().toString(), QStringLiteral("12"));
        QVERIFY(child<QRadioButton>(*planner, "KeepTerm")->isChecked());
        QCOMPARE(child<QComboBox>(*planner, "SolveFor")->currentData().toString(),
                 QStringLiteral("months"));
        QCOMPARE(child<QLineEdit>(*planner, "Instalment")->text(), QStringLiteral("9000"));
        QVERIFY(planner->shownSolve());
        QCOMPARE(planner->shownPlan()->keep, Keep::Term);
        QCOMPARE(planner->shownPlanner()->terms().months, 12);

        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"));
        store.beginGroup(QStringLiteral("Planner"));
        QCOMPARE(store.value(QStringLiteral("Extras")).toString(), QStringLiteral("2"));
        QCOMPARE(store.value(QStringLiteral("Keep")).toString(), QStringLiteral("term"));
        QCOMPARE(store.value(QStringLiteral("SolveFor")).toString(), QStringLiteral("months"));
        store.endGroup();
        store.beginGroup(QStringLiteral("Marrowgate"));
        for (const QString& key : store.childKeys())
            QVERIFY2((QStringList{"Text1", "Text2", "Text3", "DateTimePicker1"}.contains(key)),
                     qPrintable(key));
    }

    // A store that cannot be written is reported once; the planner works on.
    void unwritableStore() {
        QTemporaryDir blocked;
        mgtest::writeFile(blocked.filePath(QStringLiteral("file")), "");
        auto form = workedExampleWindow();
        useSettingsFolder(blocked.filePath(QStringLiteral("file/settings")));
        mg::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "10000", "3");
        QTest::mouseClick(child<QRadioButton>(*planner, "KeepTerm"), Qt::LeftButton);
        settle();
        useSettingsFolder(m_settings.path());
        QStringList planners = m_rec.prompts().filter(QStringLiteral("planner's choices"));
        QCOMPARE(planners.size(), 1);
        QVERIFY(planners.first().contains(QStringLiteral("could not be")));
        QCOMPARE(shown(*planner, "PlanTotalInterest"), QStringLiteral("6,111.90"));
    }

    // The chart reads the value under the pointer, and from the keyboard.
    void chartReadsValues() {
        auto form = workedExampleWindow();
        mg::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "10000", "3");
        auto* chart = child<mg::ChartView>(*planner, "Chart");
        QVERIFY(chart->isVisible());
        const QPointF at = chart->positionOf(QPointF(6.0, 41189.09));
        QTest::mouseMove(chart, at.toPoint());
        QTRY_COMPARE(chart->reading(), QStringLiteral("Instalment 6, Balance, plan: 41,189.09"));
        QCOMPARE(shown(*planner, "ChartReading"), chart->reading());
        chart->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(chart->reading(), QStringLiteral("Instalment 7, Balance, plan: 32,716.10"));
        QTest::keyClick(chart, Qt::Key_End);
        QCOMPARE(chart->reading(), QStringLiteral("Instalment 11, Balance, plan: 0.00"));
        QTest::keyClick(chart, Qt::Key_Down); // the next curve, at the same instalment
        QCOMPARE(chart->reading(),
                 QStringLiteral("Instalment 11, Cumulative interest, plan: 5,701.99"));
        chart->repaint(); // the marker paints over the kept picture
    }

    // Print, PDF and Copy through their seams: nothing waits on a person.
    void printPdfAndCopy() {
        PreviewRecorder previews;
        previews.install();
        auto form = workedExampleWindow();
        mg::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "10000", "3");

        QTest::keyClick(planner, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(previews.previews.size(), 1);
        QVERIFY(previews.previews.first().title.startsWith(QStringLiteral("Print Preview")));
        const QString printed = pdfText(previews.previews.first().pdf);
        for (const char* figure : {"Loan Plan", "8,884.88", "5,701.99", "105,701.99", "916.54",
                                   "Extra Pmt.", "Page 1 of"})
            QVERIFY2(printed.contains(QLatin1String(figure)), figure);

        const QString path = m_files.filePath(QStringLiteral("plan.pdf"));
        m_rec.savePaths = {path};
        QTest::mouseClick(child<QPushButton>(*planner, "SavePdf"), Qt::LeftButton);
        QCOMPARE(m_rec.dialogs.size(), 1);
        QCOMPARE(m_rec.dialogs.first().title, QStringLiteral("Save As PDF"));
        QCOMPARE(m_rec.dialogs.first().nameFilters, QStringList{"PDF Files (*.pdf)"});
        QCOMPARE(m_rec.dialogs.first().offeredName, QStringLiteral("Loan Plan.pdf"));
        const QString saved = pdfText(readFile(path));
        for (const char* figure : {"8,884.88", "5,701.99", "105,701.99", "90,000.00", "10,000.00"})
            QVERIFY2(saved.contains(QLatin1String(figure)), figure);
        QVERIFY(m_rec.messages.isEmpty());

        m_rec.savePaths = {m_files.filePath(QStringLiteral("missing/plan.pdf"))};
        QTest::mouseClick(child<QPushButton>(*planner, "SavePdf"), Qt::LeftButton);
        QCOMPARE(m_rec.messages.size(), 1);
        QVERIFY(m_rec.messages.first().prompt.startsWith(
            QStringLiteral("The plan could not be saved as a PDF.\r\nPath/File access error")));
        QCOMPARE(m_rec.dialogs.last().offeredName, path); // the last name chosen

        QTest::mouseClick(child<QPushButton>(*planner, "Copy"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(
            copied.startsWith(QStringLiteral("EMI Amount: 8884.88\r\nLoan End Date: 1/31/2025\r\n"
                                             "Interest Saved: 916.54\r\nMonths Saved: 1\r\n"
                                             "Plan End Date: 12/31/2024\r\n\r\n#")));
        const QStringList lines = copied.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 7 + 11 + 2); // figures, blank, header, rows, totals, end
        QVERIFY(lines[6].contains(QStringLiteral("Extra Pmt.")));
        QVERIFY(lines[9].contains(QStringLiteral("\t10000 ")));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A screen reader names every control; Tab reaches each, and each caption
    // and button has a mnemonic of its own.
    void accessibleAndReachable() {
        auto form = workedExampleWindow();
        mg::PlannerWindow* planner = openPlanner(*form);
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        solveFor->setCurrentIndex(solveFor->findData(QStringLiteral("months")));
        enterExtra(*planner, "10000", "3");
        QList<QWidget*> focusable;
        for (QWidget* w : planner->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(planner) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            if (isPartOfAControl(w))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(w->objectName()));
            auto* radio = qobject_cast<QRadioButton*>(w);
            if (!radio || radio->isChecked()) // Tab reaches the checked one of a group
                focusable << w;
        }
        QVERIFY(focusable.size() >= 17);
        QSet<QWidget*> reached;
        child<QLineEdit>(*planner, "Principal")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 2 * focusable.size(); ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* w : focusable)
            QVERIFY2(reached.contains(w), qPrintable(w->objectName()));

        QSet<QChar> mnemonics;
        for (QWidget* w : planner->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w);
                     button && !isPartOfAControl(w))
                text = button->text();
            else
                continue;
            const qsizetype amp = text.indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(text));
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!mnemonics.contains(key), qPrintable(text));
            mnemonics.insert(key);
        }
        QTest::keyClick(planner, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(child<QRadioButton>(*planner, "KeepTerm")->isChecked()); // an animated click
        QTest::keyClick(planner, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), child<QTableView>(*planner, "Extras"));
    }

    // Keystrokes that come together are one recalculation, after them.
    void recalculatesAfterTheKeystrokes() {
        auto form = workedExampleWindow();
        mg::PlannerWindow* planner = openPlanner(*form);
        auto* principal = child<QLineEdit>(*planner, "Principal");
        principal->setFocus(Qt::TabFocusReason);
        principal->selectAll();
        QTest::keyClicks(principal, QStringLiteral("200000"));
        QCOMPARE(shown(*planner, "ScheduleEmi"), QStringLiteral("8,884.88"));
        settle();
        QCOMPARE(shown(*planner, "ScheduleEmi"), QStringLiteral("17,769.76"));
    }
};

QTEST_MAIN(TestPlannerWindow)
#include "tst_PlannerWindow.moc"
