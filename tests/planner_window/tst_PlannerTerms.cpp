// The lender's terms in the planner window: the loans they make reach the
// command line's figures for the same loan, row by row and in their cost;
// a bad term is marked at its field and nothing is calculated from it; the
// keep rule applies to a rate change; the terms come back in the window's
// next lifetime; the loan document goes out and comes back whole; and
// amounts read under German conventions.
#include "PlannerDriver.h"
#include "base/RegionalSettings.h"
#include "cli/ScheduleRun.h"
#include "planner/TermsError.h"
#include "report/ReportData.h"
#include "results/TermsRows.h"
#include "support/PdfText.h"
#include "support/PreviewRecorder.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace mgtest;
using mg::planner_window::PlannerWindow;

namespace {

// Types a row into a terms table through its Add button, a cell at a time.
void enterRow(PlannerWindow& planner, const char* add, const QStringList& cells) {
    QTest::mouseClick(child<QPushButton>(planner, add), Qt::LeftButton);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (!cells[i].isEmpty())
            QTest::keyClicks(cellEditor(), cells[i]);
        QTest::keyClick(cellEditor(), i + 1 < cells.size() ? Qt::Key_Tab : Qt::Key_Return);
    }
    settle();
}

// The entries as a user makes them: "Field=value" types into a field or
// picks a combo box's entry by its value; "Check" checks a box;
// "rate:R|K" and "fee:A|K|L|S" add a table row.
void enterTerms(PlannerWindow& planner, const QStringList& entries) {
    child<QTabWidget>(planner, "LoanTabs")->setCurrentIndex(1);
    settle();
    for (const QString& entry : entries) {
        if (entry.startsWith(u"rate:")) {
            child<QTabWidget>(planner, "LoanTabs")->setCurrentIndex(2);
            enterRow(planner, "AddRateChange", entry.mid(5).split(u'|'));
        } else if (entry.startsWith(u"fee:")) {
            child<QTabWidget>(planner, "LoanTabs")->setCurrentIndex(2);
            enterRow(planner, "AddFee", entry.mid(4).split(u'|'));
        } else if (!entry.contains(u'=')) {
            QTest::mouseClick(child<QCheckBox>(planner, qPrintable(entry)), Qt::LeftButton);
        } else {
            const QString name = entry.section(u'=', 0, 0);
            const QString value = entry.section(u'=', 1);
            const QByteArray field = name.toLatin1();
            if (auto* combo = planner.findChild<QComboBox*>(name)) {
                const int at = combo->findData(value);
                QVERIFY2(at >= 0, qPrintable(entry));
                combo->setCurrentIndex(at);
            } else {
                typeInto(planner, field.constData(), value);
            }
        }
        settle();
    }
    child<QTabWidget>(planner, "LoanTabs")->setCurrentIndex(0);
    settle();
}

double isoDate(const QString& text) {
    return mg::date::fromQDate(QDate::fromString(text, Qt::ISODate));
}

} // namespace

class TestPlannerTerms : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }

    void sameFiguresAsCommandLine_data() {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("biweekly accelerated")
            << u"12"_s << QStringList{u"Frequency=biweekly+accelerated"_s}
            << QStringList{u"--frequency"_s, u"biweekly"_s, u"--accelerated"_s};
        QTest::newRow("rate change, fee and charge")
            << u"12"_s << QStringList{u"rate:9|7"_s, u"fee:250|||"_s, u"fee:5|1|12|2"_s}
            << QStringList{u"--rate-change"_s, u"9@7"_s,      u"--fee"_s,
                           u"250"_s,           u"--charge"_s, u"5@1-12/2"_s};
        QTest::newRow("interest-only and balloon")
            << u"12"_s << QStringList{u"InterestOnly=3"_s, u"Balloon=20,000"_s}
            << QStringList{u"--interest-only"_s, u"3"_s, u"--balloon"_s, u"20000"_s};
        QTest::newRow("linear, quarterly compounding")
            << u"12"_s << QStringList{u"Repayment=linear"_s, u"Compounding=quarterly"_s}
            << QStringList{u"--repayment"_s, u"linear"_s, u"--compounding"_s, u"quarterly"_s};
        QTest::newRow("rounded up, the last adjusted")
            << u"12"_s << QStringList{u"RoundUp=10"_s, u"AdjustLast"_s}
            << QStringList{u"--round-up"_s, u"10"_s, u"--adjust-last"_s};
        QTest::newRow("a fee added to the principal")
            << u"12"_s << QStringList{u"FinancedFee=1,500"_s}
            << QStringList{u"--financed-fee"_s, u"1500"_s};
        QTest::newRow("at 0 %") << u"0"_s << QStringList{} << QStringList{};
    }
    // The window's loan and the command line's, for the same loan and terms:
    // every row, the cost, and what the summary and the schedule show.
    void sameFiguresAsCommandLine() {
        QFETCH(QString, rate);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, options);
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        typeInto(*planner, "Rate", rate);
        enterTerms(*planner, entries);
        const mg::planner::ModelledLoan* made = planner->shownModel();
        QVERIFY(made);

        const schedule::Run run =
            schedule::runSchedule(QStringList{u"--format"_s, u"json"_s} + options +
                                  QStringList{u"100000"_s, u"12"_s, rate, u"2024-01-31"_s});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, schedule::kSuccess);
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const QJsonArray rows = json.value(u"rows"_s).toArray(); // and the totals row
        QCOMPARE(static_cast<qsizetype>(made->plan.rows.size()), rows.size() - 1);
        for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            const mg::planner::TermsRow& mine = made->plan.rows[static_cast<std::size_t>(i)];
            QCOMPARE(mine.date, isoDate(row.value(u"date"_s).toString()));
            QCOMPARE(mine.principal, row.value(u"principalAmount"_s).toDouble());
            QCOMPARE(mine.interest, row.value(u"interestAmount"_s).toDouble());
            QCOMPARE(mine.payment, row.value(u"payment"_s).toDouble());
            QCOMPARE(mine.charges, row.value(u"charges"_s).toDouble());
            QCOMPARE(mine.closing, row.value(u"closingBalance"_s).toDouble());
        }
        QCOMPARE(made->plan.totals.paid,
                 rows.last().toObject().value(u"closingBalance"_s).toDouble());
        // A loan without terms has its cost on the command line only when asked.
        const QJsonObject cost =
            json.contains(u"cost"_s)
                ? json.value(u"cost"_s).toObject()
                : QJsonDocument::fromJson(
                      schedule::runSchedule(
                          QStringList{u"--format"_s, u"json"_s, u"--cost"_s} + options +
                          QStringList{u"100000"_s, u"12"_s, rate, u"2024-01-31"_s})
                          .out.toUtf8())
                      .object()
                      .value(u"cost"_s)
                      .toObject();
        QVERIFY(!cost.isEmpty());
        QVERIFY(made->cost);
        QCOMPARE(made->cost->totalCostOfCredit, cost.value(u"totalCostOfCredit"_s).toDouble());
        QCOMPARE(made->cost->amountFinanced, cost.value(u"amountFinanced"_s).toDouble());
        QCOMPARE(shown(*planner, "TotalCostOfCredit"),
                 mg::report::amountText(cost.value(u"totalCostOfCredit"_s).toDouble()));
        for (const auto& [key, label, figure] :
             {std::tuple{u"apr"_s, "Apr", &made->cost->apr},
              std::tuple{u"aprc"_s, "Aprc", &made->cost->aprc}}) {
            if (!cost.contains(key)) {
                QVERIFY(!figure->percent);
                QCOMPARE(shown(*planner, label), figure->failure); // the reason, not a number
                continue;
            }
            QVERIFY(figure->percent);
            QCOMPARE(*figure->percent, cost.value(key).toDouble());
            QCOMPARE(shown(*planner, label), mg::results::percentText(*figure->percent));
        }

        // The schedule shows the model's rows at their dates, with "Payment"
        // and, when there are any, "Charges".
        const auto* schedule = child<QTableView>(*planner, "Schedule")->model();
        QCOMPARE(schedule->rowCount(), rows.size());
        QStringList titles;
        for (int c = 0; c < schedule->columnCount(); ++c)
            titles << schedule->headerData(c, Qt::Horizontal).toString();
        QVERIFY(titles.contains(u"Payment"_s));
        QCOMPARE(titles.contains(u"Charges"_s), made->plan.totals.charges != 0.0);
        QCOMPARE(titles.first(), u"#"_s);
        QCOMPARE(schedule->index(1, 1).data().toString(),
                 mg::dateToText(isoDate(rows[1].toObject().value(u"date"_s).toString())));
        QVERIFY(!child<QLabel>(*planner, "Status")->text().contains(u"Not recalculated"_s));

        // The chart is dated: the keys step from the start to each instalment's date.
        auto* chart = child<QWidget>(*planner, "Chart");
        chart->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chart, Qt::Key_Home);
        QVERIFY2(
            shown(*planner, "ChartReading").startsWith(mg::dateToText(isoDate(u"2024-01-31"_s))),
            qPrintable(shown(*planner, "ChartReading")));
        QTest::keyClick(chart, Qt::Key_Right);
        QTest::keyClick(chart, Qt::Key_Right);
        const QString second = mg::dateToText(made->plan.rows[1].date);
        QVERIFY2(shown(*planner, "ChartReading").startsWith(second + u", "_s),
                 qPrintable(shown(*planner, "ChartReading") + u" / "_s + second));
    }

    void badEntries_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("problem");
        QTest::newRow("balloon not a number")
            << QStringList{u"Balloon=12x"_s} << u"BalloonProblem"_s;
        QTest::newRow("step not a number") << QStringList{u"Step=abc"_s} << u"StepProblem"_s;
        QTest::newRow("interest-only not whole")
            << QStringList{u"InterestOnly=1.5"_s} << u"InterestOnlyProblem"_s;
        QTest::newRow("round-up of 0") << QStringList{u"RoundUp=0"_s} << u"RoundUpProblem"_s;
        QTest::newRow("rate change rate") << QStringList{u"rate:x|3"_s} << u"RateChangesProblem"_s;
        QTest::newRow("fee at instalment 0") << QStringList{u"fee:5|0||"_s} << u"FeesProblem"_s;
        QTest::newRow("fee added to the principal below 0")
            << QStringList{u"FinancedFee=-5"_s} << u"FinancedFeeProblem"_s;
        // Terms that read but do not fit the loan, as the loan model says.
        QTest::newRow("interest-only past the term")
            << QStringList{u"InterestOnly=40"_s} << u"InterestOnlyProblem"_s;
        QTest::newRow("rate change past the term")
            << QStringList{u"rate:9|40"_s} << u"RateChangesProblem"_s;
        QTest::newRow("accelerated with a step")
            << QStringList{u"Frequency=biweekly+accelerated"_s, u"Step=2"_s}
            << u"FrequencyProblem"_s;
    }
    // A bad term is marked at its field with its reason; the results stay
    // those of the last entries that could be used.
    void badEntries() {
        QFETCH(QStringList, entries);
        QFETCH(QString, problem);
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        enterTerms(*planner, entries.mid(0, entries.size() - 1));
        const QString interest = shown(*planner, "PlanTotalInterest");
        const bool model = planner->shownModel() != nullptr;
        const mg::planner::LoanPlanner* plain = planner->shownPlanner();
        enterTerms(*planner, {entries.last()});
        auto* label = child<QLabel>(*planner, qPrintable(problem));
        QVERIFY2(!label->text().isEmpty(), qPrintable(problem));
        QVERIFY2(!label->text().contains(u"--"_s), // the window's words, not the command line's
                 qPrintable(label->text()));
        QVERIFY(!label->isHidden());
        QCOMPARE(planner->shownModel() != nullptr, model);
        QCOMPARE(planner->shownPlanner(), plain);
        QCOMPARE(shown(*planner, "PlanTotalInterest"), interest);
        QVERIFY(shown(*planner, "Status").startsWith(u"Not recalculated"_s));
    }

    // A solve works on a plain monthly loan: with terms it is refused at the
    // instalment, with the loan model's words.
    void solveRefusedWithTerms() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        auto* solveFor = child<QComboBox>(*planner, "SolveFor");
        solveFor->setCurrentIndex(solveFor->findData(u"months"_s));
        typeInto(*planner, "Instalment", u"9000"_s);
        QVERIFY(planner->shownSolve());
        enterTerms(*planner, {u"Balloon=10000"_s});
        QVERIFY(shown(*planner, "InstalmentProblem").contains(u"fixed payment"_s));
        QVERIFY(!planner->shownModel());
        // At 0 % the solve is the model's own, with no other terms.
        child<QLineEdit>(*planner, "Balloon")->clear();
        enterTerms(*planner, {u"Balloon="_s});
        typeInto(*planner, "Rate", u"0"_s);
        QVERIFY(planner->shownModel());
        QVERIFY(planner->shownSolve());
        QCOMPARE(planner->shownModel()->plan.rows.size(), std::size_t{12}); // 100,000 / 9,000
        QCOMPARE(child<QLineEdit>(*planner, "Months")->text(), u"12"_s);
    }

    // The keep rule applies to a rate change as to an extra payment: the
    // instalment stays and the term changes, or the other way round.
    void keepRuleWithRateChange() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        enterTerms(*planner, {u"rate:24|7"_s});
        const mg::planner::ModelledLoan* emi = planner->shownModel();
        QVERIFY(emi);
        QCOMPARE(emi->plan.rows[6].payment, emi->plan.rows[0].payment);
        QVERIFY(emi->plan.rows.size() > 12);
        QTest::mouseClick(child<QRadioButton>(*planner, "KeepTerm"), Qt::LeftButton);
        settle();
        const mg::planner::ModelledLoan* term = planner->shownModel();
        QVERIFY(term);
        QCOMPARE(term->plan.rows.size(), std::size_t{12});
        QVERIFY(term->plan.rows[6].payment > term->plan.rows[0].payment);
        QCOMPARE(planner->document().options.keep, mg::planner::Keep::Term);
    }

    // Two lifetimes of the window: the second opens with the first's terms.
    void remembersTermsAcrossLifetimes() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        enterTerms(*planner, {u"Frequency=quarterly"_s, u"Balloon=20,000.5"_s, u"AdjustLast"_s,
                              u"rate:9.5|2"_s, u"fee:5|1|4|"_s});
        QVERIFY(planner->shownModel());
        const std::vector<mg::planner::TermsRow> before = planner->shownModel()->plan.rows;
        QPointer<PlannerWindow> first = planner;
        planner->close();
        QTRY_VERIFY(!first);

        planner = openPlanner(*form);
        QCOMPARE(child<QComboBox>(*planner, "Frequency")->currentData().toString(), u"quarterly"_s);
        QCOMPARE(child<QLineEdit>(*planner, "Balloon")->text(), u"20,000.5"_s);
        QVERIFY(child<QCheckBox>(*planner, "AdjustLast")->isChecked());
        const auto* rates = child<QTableView>(*planner, "RateChanges")->model();
        QCOMPARE(rates->rowCount(), 1);
        QCOMPARE(rates->index(0, 0).data().toString(), u"9.5"_s);
        QVERIFY(planner->shownModel());
        QCOMPARE(planner->shownModel()->plan.rows.size(), before.size());
        QCOMPARE(planner->shownModel()->plan.rows.back().closing, before.back().closing);

        QSettings store(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s);
        store.beginGroup(u"Planner"_s);
        QCOMPARE(store.value(u"TermFrequency"_s).toString(), u"quarterly"_s);
        QCOMPARE(store.value(u"RateChanges"_s).toString(), u"1"_s);
        QCOMPARE(store.value(u"Fee1"_s).toString(), u"5\t1\t4\t"_s);
    }

    // A store that cannot be written is reported once, as for the extras;
    // the terms still make the loan.
    void unwritableStore() {
        QTemporaryDir blocked;
        mgtest::writeFile(blocked.filePath(u"file"_s), "");
        auto form = workedExampleWindow();
        useSettingsFolder(blocked.filePath(u"file/settings"_s));
        PlannerWindow* planner = openPlanner(*form);
        enterTerms(*planner, {u"Balloon=10000"_s, u"rate:9|7"_s});
        useSettingsFolder(m_settings.path());
        const QStringList reported = m_rec.prompts().filter(u"planner's choices"_s);
        QCOMPARE(reported.size(), 1);
        QVERIFY(planner->shownModel());
        QCOMPARE(planner->shownModel()->planner->options().rateChanges.size(), std::size_t{1});
    }

    void documentRoundTrip_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany);
    }
    // A document put into the window comes back whole, under any regional
    // settings, and the window calculates it.
    void documentRoundTrip() {
        QFETCH(QLocale, locale);
        mg::RegionalSettings::setCurrent(locale);
        const auto restore = qScopeGuard([] { setUnitedStates(); });
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        mg::planner::LoanDocument in;
        in.inputs = {150000.5, 24, 7.25, mg::date::fromQDate(QDate(2025, 3, 15))};
        mg::planner::LoanOptions& o = in.options;
        o.frequency = mg::planner::Frequency::Biweekly;
        o.compounding = mg::planner::Compounding::Monthly;
        o.firstPayment = mg::date::fromQDate(QDate(2025, 4, 1));
        o.dayCount = mg::planner::DayCountBasis::Actual365;
        o.dailyInterest = true;
        o.rateChanges = {{8.5, 10}, {6.75, 20}};
        o.keep = mg::planner::Keep::Term;
        o.interestOnly = 2;
        o.balloon = 1234.56;
        o.step = 1.5;
        o.roundUp = 5;
        o.adjustLast = true;
        o.fees = {{99.99, 0}, {10, 3}};
        o.charges = {{2.5, 1, 24, 2}};
        o.extras = {mg::planner::ExtraPayment{500, 4, 6, {}}};
        planner->setDocument(in);
        QStringList problems;
        for (const QLabel* label : planner->findChildren<QLabel*>())
            if (label->objectName().endsWith(u"Problem"_s) && !label->text().isEmpty())
                problems << label->objectName() + u": "_s + label->text();
        QVERIFY2(planner->shownModel(), qPrintable(problems.join(u'\n')));
        const mg::planner::LoanDocument out = planner->document();
        QCOMPARE(out.inputs.principal, in.inputs.principal);
        QCOMPARE(out.inputs.term, in.inputs.term);
        QCOMPARE(out.inputs.rate, in.inputs.rate);
        QCOMPARE(out.inputs.startDate, in.inputs.startDate);
        const mg::planner::LoanOptions& p = out.options;
        QCOMPARE(p.frequency, o.frequency);
        QCOMPARE(p.accelerated, o.accelerated);
        QCOMPARE(p.compounding, o.compounding);
        QCOMPARE(p.firstPayment, o.firstPayment);
        QCOMPARE(p.dayCount, o.dayCount);
        QCOMPARE(p.dailyInterest, o.dailyInterest);
        QCOMPARE(p.rateChanges.size(), o.rateChanges.size());
        for (std::size_t i = 0; i < o.rateChanges.size(); ++i) {
            QCOMPARE(p.rateChanges[i].rate, o.rateChanges[i].rate);
            QCOMPARE(p.rateChanges[i].from, o.rateChanges[i].from);
        }
        QCOMPARE(p.keep, o.keep);
        QCOMPARE(p.interestOnly, o.interestOnly);
        QCOMPARE(p.balloon, o.balloon);
        QCOMPARE(p.step, o.step);
        QCOMPARE(p.roundUp, o.roundUp);
        QCOMPARE(p.adjustLast, o.adjustLast);
        QCOMPARE(p.fees.size(), o.fees.size());
        for (std::size_t i = 0; i < o.fees.size(); ++i) {
            QCOMPARE(p.fees[i].amount, o.fees[i].amount);
            QCOMPARE(p.fees[i].at, o.fees[i].at);
        }
        QCOMPARE(p.charges.size(), std::size_t{1});
        QCOMPARE(p.charges[0].amount, 2.5);
        QCOMPARE(p.charges[0].every, 2);
        QCOMPARE(p.extras.size(), std::size_t{1});
        QCOMPARE(p.extras[0].last, 6);
        QVERIFY(!out.solveFor);
        // The window made the same loan as the model does from the document.
        QVERIFY(planner->shownModel());
        const mg::planner::ModelledLoan direct = mg::planner::modelLoan(in);
        QCOMPARE(planner->shownModel()->plan.rows.size(), direct.plan.rows.size());
        QCOMPARE(planner->shownModel()->plan.totals.paid, direct.plan.totals.paid);
        // Linear with its amount, and a fixed payment, come back too.
        in.options = {};
        in.options.repayment = mg::planner::Repayment::Linear;
        in.options.linearAmount = 5000;
        planner->setDocument(in);
        QCOMPARE(planner->document().options.repayment, mg::planner::Repayment::Linear);
        QCOMPARE(planner->document().options.linearAmount, std::optional<double>(5000));
        in.options = {};
        in.options.payment = 7000.25;
        planner->setDocument(in);
        QCOMPARE(planner->document().options.payment, std::optional<double>(7000.25));
    }

    // Amounts and rates read as German conventions write them; a point is a
    // thousands separator there.
    void germanDecimals() {
        mg::RegionalSettings::setCurrent(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([] { setUnitedStates(); });
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        enterTerms(*planner, {u"Balloon=20.000,5"_s, u"rate:9,5|7"_s, u"fee:12,34|||"_s});
        const mg::planner::LoanDocument document = planner->document();
        QCOMPARE(document.options.balloon, std::optional<double>(20000.5));
        QCOMPARE(document.options.rateChanges.size(), std::size_t{1});
        QCOMPARE(document.options.rateChanges[0].rate, 9.5);
        QCOMPARE(document.options.fees[0].amount, 12.34);
        QVERIFY(planner->shownModel());
        QCOMPARE(shown(*planner, "NominalRate"), u"12,00 %"_s);
        // The APRC leads in Germany: it comes before the APR.
        auto* box = child<QWidget>(*planner, "ResultsBox");
        QVERIFY(child<QLabel>(*planner, "AprcCaption")->font().bold());
        QVERIFY(!child<QLabel>(*planner, "AprCaption")->font().bold());
        QVERIFY(child<QLabel>(*planner, "AprcCaption")->y() <
                child<QLabel>(*planner, "AprCaption")->y());
        Q_UNUSED(box);
    }

    // A loan of the loan model is copied as the command line prints it, and
    // printed with its cost.
    void outputsOfAModelLoan() {
        PreviewRecorder previews;
        previews.install();
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        enterTerms(*planner, {u"rate:9|7"_s, u"fee:250|||"_s});
        QVERIFY(planner->shownModel());
        QTest::mouseClick(child<QPushButton>(*planner, "Copy"), Qt::LeftButton);
        const schedule::Run run =
            schedule::runSchedule({u"--rate-change"_s, u"9@7"_s, u"--fee"_s, u"250"_s, u"100000"_s,
                                   u"12"_s, u"12"_s, u"2024-01-31"_s});
        QCOMPARE(run.exitCode, schedule::kSuccess);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString(run.out).replace(u"\n"_s, u"\r\n"_s));
        QTest::keyClick(planner, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(previews.previews.size(), 1);
        const QString printed = pdfText(previews.previews.first().pdf);
        for (const QString& figure :
             {u"APRC"_s, u"Payment"_s,
              mg::report::amountText(planner->shownModel()->cost->totalCostOfCredit)})
            QVERIFY2(printed.contains(figure), qPrintable(figure));
        QVERIFY(m_rec.messages.isEmpty());
    }

    // Elsewhere the APR leads.
    void aprLeadsInTheUnitedStates() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        QVERIFY(child<QLabel>(*planner, "AprCaption")->font().bold());
        QVERIFY(child<QLabel>(*planner, "AprCaption")->y() <
                child<QLabel>(*planner, "AprcCaption")->y());
        QVERIFY(!child<QLabel>(*planner, "Apr")->toolTip().isEmpty());
        QVERIFY(!shown(*planner, "Apr").isEmpty()); // the plain plan has its cost too
    }
};

QTEST_MAIN(TestPlannerTerms)
#include "tst_PlannerTerms.moc"
