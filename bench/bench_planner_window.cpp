// The planner window while the user types: one keystroke pair into the
// principal (Backspace and a digit, which the window takes as one
// recalculation on its zero-timer), the recalculation that follows (the
// engine's baseline, the plan, the schedule's model, the chart) and the
// window painted again, at 360 and 32767 months. Beside it, in the same run:
// the engine alone (the planner and the plan of the same loan and extras)
// and an empty repaint of the same window with nothing changed.
//
// The same keystroke in a term of a loan of the loan model (its balloon),
// with two rate changes and a fee, at 360 and 32767 instalments: beside it
// the loan model alone (the loan made from the same document, its cost
// included) and the empty repaint.
//
// Then an Add in the extras table at 1000 remembered rows, as a user makes it
// (the button, the amount, Tab, the month, Enter): the row remembered in the
// settings store and the plan recalculated; beside it the same Add with no
// row remembered. Each Add is taken back by a Remove outside the timing.
#include "BenchWindow.h"
#include "planner/LoanModel.h"
#include "planner/LoanPlanner.h"
#include "planner_window/CompareWindow.h"
#include "planner_window/PlannerWindow.h"
#include "platform/SettingsStore.h"
#include "results/Comparison.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using mgbench::kPrincipal;
using mgbench::kRatePercent;

// Two extra payments, one of them recurring, as a plan usually has, with the
// term kept: the plan runs the whole length, so the schedule and the chart
// are as long as the loan.
mg::planner::ExtraPayments benchExtras() {
    return {mg::planner::ExtraPayment::from(100.0, 1, 60),
            mg::planner::ExtraPayment::at(5000.0, 12)};
}

// A settings folder of its own for the next window to open: each window
// restores only what its maker remembered, whichever benchmark made a window
// before it (the benchmarks run interleaved at random).
void useFreshSettings() {
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    folders.push_back(std::make_unique<QTemporaryDir>());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folders.back()->path());
}

// One shown window per length, its extras remembered before it opens.
mg::planner_window::PlannerWindow& plannerWindow(int months) {
    static std::map<int, mg::planner_window::PlannerWindow*> windows;
    auto& window = windows[months];
    if (!window) {
        useFreshSettings();
        mgbench::takeMessages();
        const auto remember = [](const char* key, const QString& value) {
            mg::platform::SettingsStore::SaveSetting(
                mg::platform::SettingsStore::kProgramApplication,
                mg::planner_window::PlannerWindow::kSection, QLatin1String(key), value);
        };
        remember("Extras", QStringLiteral("2"));
        remember("Extra1", QStringLiteral("100\t1\t60"));
        remember("Extra2", QStringLiteral("5000\t12\t"));
        remember("Keep", QStringLiteral("term"));
        window = new mg::planner_window::PlannerWindow;
        window->setLoan(
            mg::planner_window::PlannerLoan{mg::numberToText(kPrincipal), QString::number(months),
                                            mg::numberToText(kRatePercent), mgbench::startDate()});
        window->resize(1200, 720);
        window->show();
        mgbench::waitExposed(*window);
    }
    return *window;
}

void press(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
}

// The field's last digit retyped (Backspace, then 0 and 1 in turn), so that
// the loan changes with every call.
void retypeLastDigit(QLineEdit* field, int& digit) {
    press(field, Qt::Key_Backspace, {});
    digit = 1 - digit;
    press(field, static_cast<Qt::Key>(Qt::Key_0 + digit), QString::number(digit));
}

void keystroke(benchmark::State& state) {
    const auto months = static_cast<int>(state.range(0));
    mg::planner_window::PlannerWindow& window = plannerWindow(months);
    auto* principal = window.findChild<QLineEdit*>(QStringLiteral("Principal"));
    principal->setFocus();
    principal->end(false);
    int digit = 0;
    for (auto _ : state) {
        retypeLastDigit(principal, digit);
        QCoreApplication::processEvents(); // the zero-timer: one recalculation
        window.repaint();
    }
    const mg::planner::Plan* plan = window.shownPlan();
    if (!plan || !mgbench::takeMessages().isEmpty() ||
        window.shownPlanner()->terms().months != months ||
        plan->rows.size() != static_cast<std::size_t>(months))
        state.SkipWithError("the window did not recalculate the loan");
    else
        state.counters["rows"] = static_cast<double>(plan->rows.size());
}

// The terms remembered before the window opens: rate changes at a third and
// two thirds of the term with the term kept, a fee at the start, a balloon.
mg::planner_window::PlannerWindow* makeTermsWindow(int instalments) {
    useFreshSettings();
    mgbench::takeMessages();
    mg::platform::SettingsStore::Values stored{
        {u"RateChanges"_s, u"2"_s},
        {u"RateChange1"_s, u"7\t%1"_s.arg(instalments / 3)},
        {u"RateChange2"_s, u"5.5\t%1"_s.arg(2 * instalments / 3)},
        {u"Fees"_s, u"1"_s},
        {u"Fee1"_s, u"250\t\t\t"_s},
        {u"TermBalloon"_s, u"1000"_s},
        {u"Keep"_s, u"term"_s}}; // the rate changes keep the term: every row is shown
    mg::platform::SettingsStore::SaveSettings(mg::platform::SettingsStore::kProgramApplication,
                                              mg::planner_window::PlannerWindow::kSection, stored);
    auto* window = new mg::planner_window::PlannerWindow;
    window->setLoan(
        mg::planner_window::PlannerLoan{mg::numberToText(kPrincipal), QString::number(instalments),
                                        mg::numberToText(kRatePercent), mgbench::startDate()});
    window->resize(1200, 720);
    window->show();
    mgbench::waitExposed(*window);
    return window;
}

mg::planner_window::PlannerWindow& termsWindow(int instalments) {
    static std::map<int, mg::planner_window::PlannerWindow*> windows;
    auto& window = windows[instalments];
    if (!window)
        window = makeTermsWindow(instalments);
    return *window;
}

// The same loan in a planner of its own that compares it with three copies:
// the planner edits the last copy, so that each keystroke also makes the four
// loans of the comparison again and repaints its window.
mg::planner_window::PlannerWindow& comparingWindow(int instalments) {
    static std::map<int, mg::planner_window::PlannerWindow*> windows;
    auto& window = windows[instalments];
    if (!window) {
        window = makeTermsWindow(instalments);
        window->compareLoans();
        mg::planner_window::CompareWindow* compare = window->compareWindow();
        for (int copy = 0; copy < 3; ++copy)
            compare->duplicate(compare->currentIndex());
        compare->resize(1200, 720);
        mgbench::waitExposed(*compare);
        QCoreApplication::processEvents();
    }
    return *window;
}

void termsKeystroke(benchmark::State& state) {
    const auto instalments = static_cast<int>(state.range(0));
    mg::planner_window::PlannerWindow& window = termsWindow(instalments);
    auto* balloon = window.findChild<QLineEdit*>(u"Balloon"_s);
    balloon->setFocus();
    balloon->end(false);
    int digit = 0;
    for (auto _ : state) {
        retypeLastDigit(balloon, digit);
        QCoreApplication::processEvents(); // the zero-timer: one recalculation
        window.repaint();
    }
    const mg::planner::ModelledLoan* made = window.shownModel();
    if (!made || !mgbench::takeMessages().isEmpty() ||
        made->plan.rows.size() != static_cast<std::size_t>(instalments) ||
        made->planner->options().rateChanges.size() != 2 || !made->cost)
        state.SkipWithError("the window did not make the loan with its terms");
    else
        state.counters["rows"] = static_cast<double>(made->plan.rows.size());
}

void comparedKeystroke(benchmark::State& state) {
    const auto instalments = static_cast<int>(state.range(0));
    mg::planner_window::PlannerWindow& window = comparingWindow(instalments);
    mg::planner_window::CompareWindow* compare = window.compareWindow();
    auto* balloon = window.findChild<QLineEdit*>(u"Balloon"_s);
    balloon->setFocus();
    balloon->end(false);
    int digit = 0;
    for (auto _ : state) {
        retypeLastDigit(balloon, digit);
        QCoreApplication::processEvents(); // the planner's zero-timer
        QCoreApplication::processEvents(); // the comparison's
        window.repaint();
        compare->repaint();
    }
    const mg::results::Comparison* comparison = compare->comparison();
    if (!comparison || comparison->loans().size() != 4 || !mgbench::takeMessages().isEmpty() ||
        compare->scenarios()[3].options.balloon != window.document().options.balloon)
        state.SkipWithError("the comparison did not follow the planner");
    else
        state.counters["loans"] = static_cast<double>(comparison->loans().size());
}

void modelAlone(benchmark::State& state) {
    const auto instalments = static_cast<int>(state.range(0));
    const mg::planner::LoanDocument document =
        termsWindow(instalments).document(); // the window's own loan
    mg::planner::LoanDocument changed = document;
    for (auto _ : state) {
        changed.options.balloon = *changed.options.balloon == 1000.0 ? 1001.0 : 1000.0;
        const mg::planner::ModelledLoan made = mg::planner::modelLoan(changed);
        benchmark::DoNotOptimize(made.plan.rows.data());
    }
}

void termsRepaint(benchmark::State& state) {
    mg::planner_window::PlannerWindow& window = termsWindow(static_cast<int>(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.repaint();
}

void engineAlone(benchmark::State& state) {
    const auto months = static_cast<qint16>(state.range(0));
    const mg::planner::ExtraPayments extras = benchExtras();
    mg::planner::Plan plan;
    double principal = kPrincipal;
    for (auto _ : state) {
        principal = principal == kPrincipal ? kPrincipal + 1.0 : kPrincipal;
        const mg::planner::LoanPlanner planner(
            {principal, months, kRatePercent, mgbench::startDate()});
        planner.plan(extras, mg::planner::Keep::Term, plan);
        benchmark::DoNotOptimize(plan.rows.data());
    }
}

void emptyRepaint(benchmark::State& state) {
    mg::planner_window::PlannerWindow& window = plannerWindow(static_cast<int>(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.repaint();
}

// A settings folder of its own for each count of remembered rows, so that
// each Add writes a store holding just its window's rows.
void useSettingsWithRows(int rows) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[rows];
    if (!folder)
        folder = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
}

// One shown 360-month window per count of remembered rows, each row an
// extra at its own month.
mg::planner_window::PlannerWindow& windowWithRows(int rows) {
    static std::map<int, mg::planner_window::PlannerWindow*> windows;
    auto& window = windows[rows];
    if (!window) {
        useSettingsWithRows(rows);
        mgbench::takeMessages();
        mg::platform::SettingsStore::Values stored{{u"Extras"_s, QString::number(rows)}};
        for (int i = 1; i <= rows; ++i)
            stored.append({u"Extra%1"_s.arg(i), u"10\t%1\t"_s.arg(i % 360 + 1)});
        mg::platform::SettingsStore::SaveSettings(mg::platform::SettingsStore::kProgramApplication,
                                                  mg::planner_window::PlannerWindow::kSection,
                                                  stored);
        window = new mg::planner_window::PlannerWindow;
        window->setLoan(mg::planner_window::PlannerLoan{mg::numberToText(kPrincipal), u"360"_s,
                                                        mg::numberToText(kRatePercent),
                                                        mgbench::startDate()});
        window->resize(1200, 720);
        window->show();
        mgbench::waitExposed(*window);
    }
    return *window;
}

QLineEdit* cellEditor() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// Types into the cell editor that has the focus, then moves on with the key.
bool typeCell(const QString& text, Qt::Key then) {
    QLineEdit* editor = cellEditor();
    if (!editor)
        return false;
    editor->setText(text);
    press(editor, then, {});
    return true;
}

void addAtRows(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    mg::planner_window::PlannerWindow& window = windowWithRows(rows);
    useSettingsWithRows(rows);
    auto* add = window.findChild<QPushButton*>(u"AddExtra"_s);
    auto* remove = window.findChild<QPushButton*>(u"RemoveExtra"_s);
    auto* view = window.findChild<QTableView*>(u"Extras"_s);
    // The cell editors take the keyboard focus of the active window: other
    // benchmarks' windows may have opened over this one.
    window.activateWindow();
    QCoreApplication::processEvents();
    bool typed = true;
    for (auto _ : state) {
        add->click();
        typed = typeCell(u"9"_s, Qt::Key_Tab) && typeCell(u"5"_s, Qt::Key_Tab) &&
                typeCell(QString(), Qt::Key_Return) && typed;
        QCoreApplication::processEvents(); // the recalculation
        state.PauseTiming();
        view->setFocus(Qt::TabFocusReason);
        view->setCurrentIndex(view->model()->index(rows, 0));
        remove->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const QString stored = mg::platform::SettingsStore::GetSetting(
        mg::platform::SettingsStore::kProgramApplication,
        mg::planner_window::PlannerWindow::kSection, u"Extras"_s, QString());
    if (!typed || !mgbench::takeMessages().isEmpty() || view->model()->rowCount() < rows ||
        stored != QString::number(rows) || !window.shownPlan())
        state.SkipWithError("the Add was not made, remembered and taken back");
    mgbench::useTemporarySettings();
}

void registerAll() {
    // Run names "planner_window/keystroke/360" and so on: the length is the argument.
    for (const int months : {360, mgbench::kLongestTenure}) {
        benchmark::RegisterBenchmark("planner_window/keystroke", keystroke)
            ->Arg(months)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("planner_window/engine", engineAlone)
            ->Arg(months)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("planner_window/repaint", emptyRepaint)
            ->Arg(months)
            ->Unit(benchmark::kMillisecond);
    }
    // Run names "planner_window/terms_keystroke/360" and so on.
    for (const int instalments : {360, mgbench::kLongestTenure}) {
        benchmark::RegisterBenchmark("planner_window/terms_keystroke", termsKeystroke)
            ->Arg(instalments)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("planner_window/terms_model", modelAlone)
            ->Arg(instalments)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("planner_window/terms_repaint", termsRepaint)
            ->Arg(instalments)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("planner_window/compared_keystroke", comparedKeystroke)
            ->Arg(instalments)
            ->Unit(benchmark::kMillisecond);
    }
    // Run names "planner_window/add/1000" and "planner_window/add/0".
    for (const int rows : {1000, 0})
        benchmark::RegisterBenchmark("planner_window/add", addAtRows)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    return mgbench::runWindowBenchmarks(argc, argv, registerAll);
}
