// The planner window, driven as a user drives it: opened from the main
// window with its inputs (or with the input tests' message when they fail),
// one at a time; extras typed into the table giving the planner's figures to
// the cent; bad entries marked at their fields; the solves; and one
// recalculation after the keystrokes that come together.
#include "PlannerDriver.h"
#include "support/XlsxReading.h"

#include <QComboBox>
#include <QRadioButton>

using namespace mgtest;
using mg::planner::Keep;

class TestPlannerWindow : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }

    // The main window's inputs as the Calculate command reads them; with no
    // extras the plan is the engine's schedule.
    void opensWithTheMainWindowsInputs() {
        auto form = startWindow();
        enterLoan(*form, " 100,000 ", "12.5", "12", QDate(2024, 1, 31));
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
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

    // The planner's About button shows the same box as the grid's menu.
    void aboutButton() {
        auto form = startWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        QTest::keyClick(planner, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(m_rec.abouts.size(), 1); // an animated click
        QCOMPARE(m_rec.abouts.first().title, QStringLiteral("About Marrowgate"));
        QVERIFY(m_rec.abouts.first().text.contains(QLatin1String(mg::build::kVersion)));
    }

    // The plan as a spreadsheet file, with its chart.
    void saveAsSpreadsheet() {
        auto form = startWindow();
        enterLoan(*form, "100000", "12", "12", QDate(2024, 1, 31));
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "20000", "3");
        const QString path = m_files.filePath(QStringLiteral("plan.xlsx"));
        m_rec.savePaths = {path};
        QTest::mouseClick(child<QPushButton>(*planner, "SaveSpreadsheet"), Qt::LeftButton);
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(m_rec.dialogs.first().offeredName, QStringLiteral("Loan Plan.xlsx"));
        const QJsonObject book = readXlsx(path);
        const QJsonObject table = sheetNamed(book, QStringLiteral("Plan"));
        QCOMPARE(cellAt(table, "F4").value("value").toDouble(), 20000.0);
        QCOMPARE(book.value("charts").toArray().size(), 1);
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
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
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
        mg::planner_window::PlannerWindow* first = openPlanner(*form);
        typeInto(*first, "Rate", "6"); // the open planner keeps what was typed into it
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
        settle();
        QCOMPARE(form->findChildren<mg::planner_window::PlannerWindow*>().size(), 1);
        QVERIFY(first->isActiveWindow()); // raised and active again
        QCOMPARE(child<QLineEdit>(*first, "Rate")->text(), QStringLiteral("6"));
        // Escape in a cell editor ends the editing; in the window it closes it.
        QTest::mouseClick(child<QPushButton>(*first, "AddExtra"), Qt::LeftButton);
        QTest::keyClick(cellEditor(), Qt::Key_Escape);
        QVERIFY(first->isVisible());
        QPointer<mg::planner_window::PlannerWindow> closed = first;
        QTest::keyClick(child<QLineEdit>(*first, "Months"), Qt::Key_Escape);
        QTRY_VERIFY(!closed);
        QVERIFY(openPlanner(*form) != nullptr);
        QCOMPARE(form->findChildren<mg::planner_window::PlannerWindow*>().size(), 1);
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
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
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

    // A bad entry is marked where it was typed, with the reason: a bad extra
    // is set aside, the plan made without it; with a bad loan field the
    // figures stay those of the last good entries.
    void badEntriesAreMarkedAndSetAside() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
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
        QCOMPARE(shown(*planner, "PlanTotalInterest"), QStringLiteral("6,618.53"));
        QCOMPARE(shown(*planner, "Status"),
                 QStringLiteral("1 extra payment is set aside (marked in red): the plan leaves it "
                                "out."));

        retypeCell(*planner, 0, 0, "10000");
        retypeCell(*planner, 0, 2, "13");
        QCOMPARE(problem->text(),
                 QStringLiteral("Extra payment \"10000@3-13\": the loan has only 12 instalments."));
        QVERIFY(extras->index(0, 2).data(Qt::BackgroundRole).isValid());
        QVERIFY(!extras->index(0, 0).data(Qt::BackgroundRole).isValid());

        retypeCell(*planner, 0, 2, "3");
        QVERIFY(problem->isHidden());
        QCOMPARE(shown(*planner, "PlanTotalInterest"), QStringLiteral("5,701.99"));
        QCOMPARE(shown(*planner, "Status"), QString());
        typeInto(*planner, "Principal", "abc");
        auto* principal = child<QLabel>(*planner, "PrincipalProblem");
        QVERIFY(!principal->isHidden());
        QCOMPARE(principal->text(), QStringLiteral("Principal amount must be numeric entry."));
        QCOMPARE(child<QLineEdit>(*planner, "Principal")->toolTip(), principal->text());
        QCOMPARE(shown(*planner, "PlanTotalInterest"), QStringLiteral("5,701.99"));
        QVERIFY(shown(*planner, "Status").startsWith(QStringLiteral("Not recalculated")));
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
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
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

    // Keystrokes that come together are one recalculation, after them.
    void recalculatesAfterTheKeystrokes() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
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
