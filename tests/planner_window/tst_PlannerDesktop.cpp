// The planner window on the desktop: what it remembers across two
// lifetimes, a settings store it cannot write, the chart read under the
// pointer and from the keyboard, print, PDF and Copy through their seams,
// and every control named for a screen reader and reached by the keyboard.
#include "PlannerDriver.h"
#include "planner_window/ChartView.h"
#include "support/PdfText.h"
#include "support/PreviewRecorder.h"
#include "support/TestFiles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace mgtest;
using mg::planner::Keep;

class TestPlannerDesktop : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }

    // Two lifetimes of the window: the second opens with the first's extras,
    // keep rule and solve, kept in a section of its own.
    void remembersAcrossLifetimes() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "500", "1", "12");
        enterExtra(*planner, "1,250.5", "6");
        QTest::mouseClick(child<QRadioButton>(*planner, "KeepTerm"), Qt::LeftButton);
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        solveFor->setCurrentIndex(solveFor->findData(QStringLiteral("months")));
        typeInto(*planner, "Instalment", "9000");
        QPointer<mg::planner_window::PlannerWindow> first = planner;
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
            QVERIFY2((QStringList{"Text1", "Text2", "Text3", "DateTimePicker1",
                                  "DateTimePicker1.Iso", "DateTimePicker1.Locale"}
                          .contains(key)),
                     qPrintable(key));
    }

    // A store that cannot be written is reported once; the planner works on.
    void unwritableStore() {
        QTemporaryDir blocked;
        mgtest::writeFile(blocked.filePath(QStringLiteral("file")), "");
        auto form = workedExampleWindow();
        useSettingsFolder(blocked.filePath(QStringLiteral("file/settings")));
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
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
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "10000", "3");
        auto* chart = child<mg::planner_window::ChartView>(*planner, "Chart");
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
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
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

    // Numbers and dates as the user's regional settings write them, typed
    // and shown.
    void germanConventions() {
        mg::RegionalSettings::setCurrent(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([] { setUnitedStates(); });
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        QCOMPARE(child<QDateEdit>(*planner, "StartDate")->text(), QStringLiteral("31.01.2024"));
        QCOMPARE(shown(*planner, "ScheduleEmi"), QStringLiteral("8.884,88"));
        QCOMPARE(shown(*planner, "ScheduleEndDate"), QStringLiteral("31.01.2025"));
        enterExtra(*planner, "10.000", "3");
        QCOMPARE(shown(*planner, "PlanTotalInterest"), QStringLiteral("5.701,99"));
        QCOMPARE(shown(*planner, "PlanEndDate"), QStringLiteral("31.12.2024"));
        typeInto(*planner, "Rate", "12,5");
        QCOMPARE(planner->shownPlanner()->terms().rate, 12.5);
        const auto* schedule = child<QTableView>(*planner, "Schedule")->model();
        QCOMPARE(schedule->index(0, 4).data().toString(), QStringLiteral("1041,67"));
        typeInto(*planner, "Rate", "12.5.");
        QCOMPARE(shown(*planner, "RateProblem"),
                 QStringLiteral("Interest rate must be numeric entry."));
    }

    // A screen reader names every control; Tab reaches each, and each caption
    // and button has a mnemonic of its own among those shown together, on
    // each tab of the loan.
    void accessibleAndReachable() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        solveFor->setCurrentIndex(solveFor->findData(QStringLiteral("months")));
        enterExtra(*planner, "10000", "3");
        auto* tabs = child<QTabWidget>(*planner, "LoanTabs");
        QCOMPARE(tabs->count(), 3);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            settle();
            QList<QWidget*> focusable;
            for (QWidget* w : planner->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(planner) || !w->isEnabled() ||
                    !(w->focusPolicy() & Qt::TabFocus))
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
            QVERIFY(focusable.size() >= (tab == 0 ? 17 : 12));
            QSet<QWidget*> reached;
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 2 * focusable.size(); ++i) {
                reached.insert(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (QWidget* w : focusable)
                QVERIFY2(reached.contains(w), qPrintable(w->objectName()));

            QSet<QChar> mnemonics;
            QStringList texts;
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->tabText(t).contains(u'&'))
                    texts << tabs->tabText(t);
            for (QWidget* w : planner->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(planner))
                    continue;
                if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                    texts << label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(w);
                         button && !isPartOfAControl(w))
                    texts << button->text();
            }
            for (const QString& text : texts) {
                const qsizetype amp = text.indexOf(u'&');
                QVERIFY2(amp >= 0, qPrintable(text));
                const QChar key = text.at(amp + 1).toLower();
                QVERIFY2(!mnemonics.contains(key), qPrintable(text));
                mnemonics.insert(key);
            }
        }
        // The terms open from any tab by their mnemonic.
        QTest::keyClick(planner, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::keyClick(planner, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        tabs->setCurrentIndex(0);
        settle();
        QTest::keyClick(planner, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(child<QRadioButton>(*planner, "KeepTerm")->isChecked()); // an animated click
        QTest::keyClick(planner, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), child<QTableView>(*planner, "Extras"));
    }

    // A screen reader reads each result as shown: no accessible name takes
    // the figure's place, and the description tells schedule from plan.
    void resultsAreReadAsShown() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "10000", "3");
        const QList<QLabel*> values = child<QWidget>(*planner, "ResultsBox")
                                          ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        int figures = 0;
        for (QLabel* value : values) {
            const QString name = value->objectName();
            if (!name.startsWith(u"Schedule") && !name.startsWith(u"Plan"))
                continue;
            ++figures;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(value);
            if (!value->text().isEmpty()) // an empty one is named after its box, by Qt
                QCOMPARE(a->text(QAccessible::Name), value->text());
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(name));
        }
        QCOMPARE(figures, 12);
        QCOMPARE(QAccessible::queryAccessibleInterface(child<QLabel>(*planner, "PlanEmi"))
                     ->text(QAccessible::Name),
                 QStringLiteral("8,884.88"));
    }
};

QTEST_MAIN(TestPlannerDesktop)
#include "tst_PlannerDesktop.moc"
