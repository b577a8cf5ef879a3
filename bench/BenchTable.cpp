// Reads the JSON files of the benchmark runs and prints one Markdown table:
// each figure beside its limit from the same run, their ratio and the budget,
// with "MISSED" where a budget is missed. Figures are medians over the
// repetitions; in-process work counts the thread's CPU time, which other
// programs on a busy machine do not inflate, while start-up (a child process)
// and the export through a real office (another process) count wall time.
//
// bench_table [--date TEXT] [--cores N] FILE.json...
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Result {
    double realNs = 0;
    double cpuNs = 0;
    QJsonObject entry; // the median's entry, with its counters
    QString error;
};

enum class Clock { Cpu, Wall };

// "startup/form1/iterations:3/manual_time" -> "startup/form1"
QString baseName(const QString& runName) {
    QStringList parts = runName.split(u'/');
    parts.removeIf([](const QString& p) {
        return p.contains(u':') || p == "manual_time"_L1 || p == "real_time"_L1;
    });
    return parts.join(u'/');
}

double toNs(double value, const QString& unit) {
    if (unit == "us"_L1)
        return value * 1e3;
    if (unit == "ms"_L1)
        return value * 1e6;
    if (unit == "s"_L1)
        return value * 1e9;
    return value;
}

QMap<QString, Result> readResults(const QStringList& files, QTextStream& err) {
    QMap<QString, Result> results;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err << "bench_table: cannot read " << path << '\n';
            continue;
        }
        // Google Benchmark writes a counter's undefined spread (the cv of an
        // all-zero counter) as NaN, which is no JSON: it reads as null.
        QByteArray json = file.readAll();
        json.replace(": NaN", ": null");
        const QJsonArray entries = QJsonDocument::fromJson(json)["benchmarks"_L1].toArray();
        for (const QJsonValue& value : entries) {
            const QJsonObject e = value.toObject();
            const QString name = baseName(e["run_name"_L1].toString());
            Result& r = results[name];
            if (e["error_occurred"_L1].toBool()) {
                r.error = e["error_message"_L1].toString();
                continue;
            }
            const bool median = e["aggregate_name"_L1].toString() == "median"_L1;
            // A single run has no aggregates: its own entry serves.
            if (median || (e["run_type"_L1].toString() == "iteration"_L1 && r.entry.isEmpty())) {
                const QString unit = e["time_unit"_L1].toString();
                r.realNs = toNs(e["real_time"_L1].toDouble(), unit);
                r.cpuNs = toNs(e["cpu_time"_L1].toDouble(), unit);
                r.entry = e;
            }
        }
    }
    return results;
}

QString duration(double ns) {
    const auto three = [](double v) {
        return QString::number(v, 'f', v >= 100 ? 0 : v >= 10 ? 1 : 2);
    };
    if (ns < 1e3)
        return three(ns) + " ns"_L1;
    if (ns < 1e6)
        return three(ns / 1e3) + u" µs"_s;
    if (ns < 1e9)
        return three(ns / 1e6) + " ms"_L1;
    return three(ns / 1e9) + " s"_L1;
}

const Result* lookup(const QMap<QString, Result>& results, const QString& name) {
    const auto it = results.constFind(name);
    return it == results.cend() ? nullptr : &*it;
}

QString megabytes(double kb) {
    return QString::number(kb / 1024.0, 'f', 1) + " MB"_L1;
}

struct Row {
    QString what, size, measured, limit, ratio, budget, verdict;
};

// The verdict of a row whose results are not all there: the first error any
// of them gave, else "not measured". Nothing when all are there.
std::optional<QString> missing(std::initializer_list<const Result*> results) {
    bool absent = false;
    QString why;
    for (const Result* r : results) {
        absent = absent || !r || r->entry.isEmpty();
        if (why.isEmpty() && r)
            why = r->error;
    }
    if (!absent)
        return std::nullopt;
    return "**MISSING** ("_L1 + (why.isEmpty() ? u"not measured"_s : why) + u')';
}

// A figure beside its limit, with their ratio; the budget holds when
// withinBudget(figure, limit) does, and an empty one reports the ratio alone.
Row bounded(const QMap<QString, Result>& results, const QString& what, const QString& size,
            const QString& figure, const QString& limit, const QString& limitName, Clock clock,
            const QString& budget, const std::function<bool(double, double)>& withinBudget) {
    Row row{what, size, {}, {}, {}, budget.isEmpty() ? u"—"_s : budget, {}};
    const Result* f = lookup(results, figure);
    const Result* l = lookup(results, limit);
    if (std::optional<QString> verdict = missing({f, l})) {
        row.verdict = *verdict;
        return row;
    }
    const double fv = clock == Clock::Cpu ? f->cpuNs : f->realNs;
    const double lv = clock == Clock::Cpu ? l->cpuNs : l->realNs;
    row.measured = duration(fv);
    row.limit = limitName + u' ' + duration(lv);
    row.ratio = QString::number(fv / lv, 'f', 2) + u'×';
    if (!budget.isEmpty())
        row.verdict = withinBudget(fv, lv) ? u"ok"_s : u"**MISSED**"_s;
    return row;
}

// A figure against its limit; an empty budget reports the ratio alone.
Row paired(const QMap<QString, Result>& results, const QString& what, const QString& size,
           const QString& figure, const QString& limit, const QString& limitName, Clock clock,
           std::optional<double> budget) {
    return bounded(results, what, size, figure, limit, limitName, clock,
                   budget ? u"≤ %1×"_s.arg(*budget) : QString(),
                   [&](double f, double l) { return f / l <= budget.value_or(0); });
}

// A figure that must stay within a fixed time, beside its limit.
Row atMost(const QMap<QString, Result>& results, const QString& what, const QString& size,
           const QString& figure, const QString& limit, const QString& limitName, Clock clock,
           double budgetNs) {
    return bounded(results, what, size, figure, limit, limitName, clock,
                   u"≤ "_s + duration(budgetNs), [&](double f, double) { return f <= budgetNs; });
}

// A figure that may exceed its limit by a fixed time at most.
Row plusAtMost(const QMap<QString, Result>& results, const QString& what, const QString& size,
               const QString& figure, const QString& limit, const QString& limitName, Clock clock,
               double extraNs) {
    return bounded(results, what, size, figure, limit, limitName, clock,
                   limitName + u" + "_s + duration(extraNs),
                   [&](double f, double l) { return f <= l + extraNs; });
}

// The total time of a run and its cost per cell written.
Row perCell(const QMap<QString, Result>& results, const QString& what, const QString& size,
            const QString& name, Clock clock) {
    Row row{what, size, {}, u"—"_s, {}, u"report per-cell cost"_s, {}};
    const Result* r = lookup(results, name);
    if (std::optional<QString> verdict = missing({r})) {
        row.verdict = *verdict;
        return row;
    }
    const double total = clock == Clock::Cpu ? r->cpuNs : r->realNs;
    const double cells = r->entry["cells"_L1].toDouble();
    row.measured = duration(total);
    row.ratio = cells > 0 ? duration(total / cells) + " per cell ("_L1 +
                                QString::number(cells, 'f', 0) + " cells)"_L1
                          : u"?"_s;
    row.verdict = u"reported"_s;
    return row;
}

Row memory(const QMap<QString, Result>& results, double budgetMb) {
    Row row{u"Peak memory after a 32766-month calculation"_s,
            u"32767 rows"_s,
            {},
            {},
            {},
            u"≤ +%1 MB"_s.arg(budgetMb),
            {}};
    const Result* r = lookup(results, u"memory/calculate"_s);
    if (std::optional<QString> verdict = missing({r})) {
        row.verdict = *verdict;
        return row;
    }
    const double before = r->entry["hwm_before_kb"_L1].toDouble();
    const double after = r->entry["hwm_after_kb"_L1].toDouble();
    row.measured = "peak "_L1 + megabytes(after);
    row.limit = "before calculating "_L1 + megabytes(before);
    row.ratio = u'+' + megabytes(after - before);
    row.verdict = (after - before) / 1024.0 <= budgetMb ? u"ok"_s : u"**MISSED**"_s;
    return row;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString date;
    QString cores;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == "--date"_L1 && i + 1 < args.size())
            date = args[++i];
        else if (args[i] == "--cores"_L1 && i + 1 < args.size())
            cores = args[++i];
        else
            files << args[i];
    }
    const QMap<QString, Result> r = readResults(files, err);

    const QString emi = u"`CalculateEMI` with the whole schedule"_s;
    const QString command = u"Calculate command end to end, offscreen"_s;
    const QString keystroke = u"Planner window: a keystroke, the recalculation and the repaint"_s;
    const QString termsKeystroke =
        u"Planner window: a keystroke in a term (two rate changes, a fee), the loan model and the "
        u"repaint"_s;
    const QString compared =
        u"Comparison window: a loan edited, four recalculated and the repaint"_s;
    const QString plannerCompared =
        u"Planner window compared with three copies: a keystroke in a term, the loan and the four "
        u"compared made again, both windows repainted"_s;
    const QList<Row> rows{
        paired(r, emi, u"12 months"_s, u"calculate_emi/12"_s, u"bare_loop/12"_s, u"bare loop"_s,
               Clock::Cpu, std::nullopt),
        paired(r, emi, u"360 months"_s, u"calculate_emi/360"_s, u"bare_loop/360"_s, u"bare loop"_s,
               Clock::Cpu, std::nullopt),
        paired(r, emi, u"32767 months"_s, u"calculate_emi/32767"_s, u"bare_loop/32767"_s,
               u"bare loop"_s, Clock::Cpu, 3.0),
        paired(r, u"Plan, no extras, baseline included"_s, u"32767 months"_s,
               u"planner/plan_no_extras/32767"_s, u"planner/calculate_emi/32767"_s,
               u"`CalculateEMI`"_s, Clock::Cpu, 3.0),
        paired(r, u"Plan, keep term, an extra every month, baseline included"_s, u"32767 months"_s,
               u"planner/plan_keep_term_every_month/32767"_s, u"planner/calculate_emi/32767"_s,
               u"`CalculateEMI`"_s, Clock::Cpu, 3.0),
        atMost(r, u"Months solve, every month tried"_s, u"32767 months"_s,
               u"planner/solve_months/32767"_s, u"planner/emi_for/32767"_s, u"bare EMIs"_s,
               Clock::Cpu, 50e6),
        paired(r, u"Loan model with every term at once, its plan and its cost"_s,
               u"32767 weekly instalments"_s, u"planner/terms_plan_and_cost/32767"_s,
               u"planner/calculate_emi/32767"_s, u"`CalculateEMI`"_s, Clock::Cpu, 3.0),
        atMost(r, u"APRC"_s, u"360 flows"_s, u"planner/aprc/360"_s, u"planner/discount/360"_s,
               u"one bare discounting"_s, Clock::Cpu, 1e6),
        atMost(r, u"`--flows` run, process start included"_s, u"1,000 lines"_s, u"cli/flows/1000"_s,
               u"cli/version"_s, u"`--version` run"_s, Clock::Wall, 50e6),
        atMost(r, keystroke, u"360 months"_s, u"planner_window/keystroke/360"_s,
               u"planner_window/engine/360"_s, u"engine alone"_s, Clock::Cpu, 30e6),
        atMost(r, keystroke, u"360 months"_s, u"planner_window/keystroke/360"_s,
               u"planner_window/repaint/360"_s, u"empty repaint"_s, Clock::Cpu, 30e6),
        atMost(r, keystroke, u"32767 months"_s, u"planner_window/keystroke/32767"_s,
               u"planner_window/engine/32767"_s, u"engine alone"_s, Clock::Cpu, 100e6),
        atMost(r, keystroke, u"32767 months"_s, u"planner_window/keystroke/32767"_s,
               u"planner_window/repaint/32767"_s, u"empty repaint"_s, Clock::Cpu, 100e6),
        atMost(r, termsKeystroke, u"360 instalments"_s, u"planner_window/terms_keystroke/360"_s,
               u"planner_window/terms_model/360"_s, u"loan model alone"_s, Clock::Cpu, 30e6),
        atMost(r, termsKeystroke, u"360 instalments"_s, u"planner_window/terms_keystroke/360"_s,
               u"planner_window/terms_repaint/360"_s, u"empty repaint"_s, Clock::Cpu, 30e6),
        atMost(r, termsKeystroke, u"32767 instalments"_s, u"planner_window/terms_keystroke/32767"_s,
               u"planner_window/terms_model/32767"_s, u"loan model alone"_s, Clock::Cpu, 100e6),
        atMost(r, termsKeystroke, u"32767 instalments"_s, u"planner_window/terms_keystroke/32767"_s,
               u"planner_window/terms_repaint/32767"_s, u"empty repaint"_s, Clock::Cpu, 100e6),
        atMost(r, plannerCompared, u"360 instalments, 4 loans"_s,
               u"planner_window/compared_keystroke/360"_s, u"planner_window/terms_keystroke/360"_s,
               u"the planner alone"_s, Clock::Cpu, 30e6),
        atMost(r, plannerCompared, u"32767 instalments, 4 loans"_s,
               u"planner_window/compared_keystroke/32767"_s,
               u"planner_window/terms_keystroke/32767"_s, u"the planner alone"_s, Clock::Cpu,
               100e6),
        atMost(r, compared, u"4 × 360 instalments"_s, u"compare_window/edit/360"_s,
               u"compare_window/comparison/360"_s, u"comparison alone"_s, Clock::Cpu, 30e6),
        atMost(r, compared, u"4 × 360 instalments"_s, u"compare_window/edit/360"_s,
               u"compare_window/repaint/360"_s, u"empty repaint"_s, Clock::Cpu, 30e6),
        atMost(r, compared, u"4 × 32767 instalments"_s, u"compare_window/edit/32767"_s,
               u"compare_window/comparison/32767"_s, u"comparison alone"_s, Clock::Cpu, 100e6),
        atMost(r, compared, u"4 × 32767 instalments"_s, u"compare_window/edit/32767"_s,
               u"compare_window/repaint/32767"_s, u"empty repaint"_s, Clock::Cpu, 100e6),
        atMost(r, u"Planner window: an Add at 1000 remembered rows"_s, u"1000 rows"_s,
               u"planner_window/add/1000"_s, u"planner_window/add/0"_s, u"no rows"_s, Clock::Cpu,
               50e6),
        paired(r, command, u"360 months"_s, u"calculate_command/360"_s, u"bulk_insert/360"_s,
               u"bulk insert"_s, Clock::Cpu, std::nullopt),
        paired(r, command, u"32766 months"_s, u"calculate_command/32766"_s, u"bulk_insert/32766"_s,
               u"bulk insert"_s, Clock::Cpu, 1.5),
        paired(r, u"Copy layout with the yields"_s, u"32767 rows"_s, u"copy_layout/yields"_s,
               u"copy_layout/no_yields"_s, u"no yields"_s, Clock::Cpu, 2.0),
        paired(r, u"Save layout with the yields"_s, u"32767 rows"_s, u"save_layout/yields"_s,
               u"save_layout/no_yields"_s, u"no yields"_s, Clock::Cpu, 2.0),
        perCell(r, u"Spreadsheet export, recording fake"_s, u"360 months"_s, u"export/fake"_s,
                Clock::Cpu),
        atMost(r, u"Spreadsheet export into a running LibreOffice Calc"_s, u"360 months"_s,
               u"export/office/361"_s, u"bulk/361"_s, u"bulk write"_s, Clock::Wall, 0.3e9),
        paired(r, u"Spreadsheet export into a running LibreOffice Calc"_s, u"32766 months"_s,
               u"export/office/32767"_s, u"bulk/32767"_s, u"bulk write"_s, Clock::Wall, 3.0),
        plusAtMost(r, u"Spreadsheet export, no office running, to the fitted sheet"_s,
                   u"360 months"_s, u"cold/361"_s, u"office_start"_s, u"office start"_s,
                   Clock::Wall, 1e9),
        paired(r, u"Start-up to the first painted frame"_s,
               r.value(u"startup/form1"_s).entry["label"_L1].toString(), u"startup/form1"_s,
               u"startup/bare_window"_s, u"bare window"_s, Clock::Wall, 1.5),
        memory(r, 30.0),
        atMost(r, u"End of the program after a close during an export"_s, u"32767 rows"_s,
               u"close/during_export"_s, u"close/idle"_s, u"closed idle"_s, Clock::Wall, 500e6),
    };

    if (!date.isEmpty() || !cores.isEmpty())
        out << "Run of " << date << " on " << cores << " cores (nproc).\n\n";
    out << "| What | Size | Measured | Limit | Ratio | Budget | |\n"
        << "|---|---|---|---|---|---|---|\n";
    int missed = 0;
    for (const Row& row : rows) {
        out << "| " << row.what << " | " << row.size << " | " << row.measured << " | " << row.limit
            << " | " << row.ratio << " | " << row.budget << " | " << row.verdict << " |\n";
        if (row.verdict.startsWith("**"_L1))
            ++missed;
    }
    out << '\n'
        << (missed == 0 ? u"All budgets met."_s : u"%1 row(s) MISSED or MISSING."_s.arg(missed))
        << '\n';
    return 0;
}
