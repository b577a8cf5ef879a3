// Text that looks like markup, typed by the user, restored from the settings
// store or naming a file, is shown as typed everywhere: the planner's labels
// and tooltips, the main window's result labels, the message boxes (the real
// box, built as the user would see it). A remembered extra payment naming a
// picture in a pipe or in /dev/zero opens the planner in a helper process
// under a time and a memory limit (BoundedChild.h): shown as text, the
// picture is never read. A thousand bad rows leave the planner within the
// screen, their problems listed in a bounded area.
#include "BoundedChild.h"
#include "planner_window/PlannerWindow.h"
#include "support/Fixture.h"
#include "support/TestFiles.h"

#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTextDocument>
#include <sys/stat.h>

using namespace mgtest;
using namespace Qt::StringLiterals;

namespace {

// What Qt shows for a tooltip: rich text when it looks like markup.
QString tooltipShown(const QString& tip) {
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Remembers extra payment rows in the planner's section, as the planner does.
void rememberExtras(const QStringList& rows) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s);
    s.setValue(u"Planner/Extras"_s, QString::number(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        s.setValue(u"Planner/Extra%1"_s.arg(i + 1), rows[i]);
    s.sync();
}

mg::planner_window::PlannerWindow* openPlanner(mg::main_window::Form1& form) {
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    auto* planner = form.findChild<mg::planner_window::PlannerWindow*>();
    if (!planner)
        qFatal("Ctrl+L opened no planner");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return planner;
}

} // namespace

class TestHostileText : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }
    void cleanup() { mg::platform::MessageBox::setBoxHandler({}); }

    // A remembered extra whose amount is markup: its problem quotes it, as typed.
    void markupInARememberedExtra_data() {
        QTest::addColumn<QString>("amount");
        QTest::newRow("a huge heading") << u"<h1 style=\"font-size:300px\">X</h1>"_s;
        QTest::newRow("bold") << u"<b>bold</b>"_s;
        QTest::newRow("a red font") << u"<font color=red>red</font>"_s;
        QTest::newRow("a table") << u"<table><tr><td>1</td><td>2</td></tr></table>"_s;
    }
    void markupInARememberedExtra() {
        QFETCH(QString, amount);
        rememberExtras({amount + u"\t3\t"_s});
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        planner->show();
        QCoreApplication::processEvents();

        auto* problem = child<QLabel>(*planner, "ExtrasProblem");
        QVERIFY(!problem->isHidden());
        QCOMPARE(problem->textFormat(), Qt::PlainText);
        QVERIFY2(problem->text().contains(amount), qPrintable(problem->text()));
        // Shown as a line of text, not as a heading 300 pixels high.
        QVERIFY2(problem->sizeHint().height() < 4 * problem->fontMetrics().height(),
                 qPrintable(QString::number(problem->sizeHint().height())));
        auto* view = child<QTableView>(*planner, "Extras");
        QVERIFY2(tooltipShown(view->toolTip()).contains(amount), qPrintable(view->toolTip()));
        const QString cellTip = view->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        QVERIFY2(tooltipShown(cellTip).contains(amount), qPrintable(cellTip));
        // Every label that shows the user's or the results' text shows it as typed.
        for (const char* name :
             {"Status", "ChartReading", "PlanTotalPaid", "ScheduleEmi", "PrincipalProblem",
              "MonthsProblem", "RateProblem", "InstalmentProblem"})
            QCOMPARE(child<QLabel>(*planner, name)->textFormat(), Qt::PlainText);
        for (const char* name : {"Label2", "Label3"})
            QCOMPARE(child<QLabel>(*form, name)->textFormat(), Qt::PlainText);
    }

    // A picture named in a remembered extra is never read: from a pipe no
    // program writes it would hold the planner for good, from /dev/zero it
    // would fill the memory.
    void pictureInARememberedExtra_data() {
        QTest::addColumn<QString>("source"); // "pipe" or a path
        QTest::newRow("a pipe") << u"pipe"_s;
        QTest::newRow("/dev/zero") << u"/dev/zero"_s;
    }
    void pictureInARememberedExtra() {
        QFETCH(QString, source);
        const QTemporaryDir work;
        if (source == u"pipe") {
            source = work.filePath(u"pipe"_s);
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        }
        const QString config = work.filePath(u"config"_s);
        QVERIFY(QDir().mkpath(config));
        useSettingsFolder(config);
        rememberExtras({u"<img src=\"%1\">\t3\t"_s.arg(source)});
        useSettingsFolder(m_settings.path());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_s, config);
        const ChildRun run = runBounded(QStringLiteral(MG_HARDENING_CHILD), {u"planner"_s}, env);
        QVERIFY2(run.succeeded(), run.describe().constData());
        QVERIFY2(run.lines().value(0).startsWith(u"planner="_s), run.describe().constData());
    }

    // A thousand bad rows: the first five problems and a count of the rest,
    // in a window that fits the screen.
    void aThousandBadRows() {
        QStringList rows;
        for (int i = 0; i < 1000; ++i)
            rows << u"bad%1\t1\t"_s.arg(i);
        rememberExtras(rows);
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        planner->show();
        QCoreApplication::processEvents();
        const QStringList lines = child<QLabel>(*planner, "ExtrasProblem")->text().split(u'\n');
        QCOMPARE(lines.size(), mg::planner_window::PlannerWindow::kMostProblemsListed + 1);
        QVERIFY(lines.first().contains(u"\"bad0@1\""_s));
        QCOMPARE(lines.last(), u"\u2026 and 995 more."_s);
        const QRect screen = planner->screen()->availableGeometry();
        QVERIFY2(
            planner->frameGeometry().height() <= screen.height(),
            qPrintable(u"%1 > %2"_s.arg(planner->frameGeometry().height()).arg(screen.height())));
        QVERIFY(planner->minimumSizeHint().height() <= screen.height());
    }

    // "Confirm Save As" names the file as it is named, whatever it looks like.
    void markupInAFileName() {
        const QString name = u"<h1><font color=red>HUGE NAME.txt"_s;
        const QString path = m_files.filePath(name);
        writeFile(path, "an older schedule\r\n");
        auto form = workedExampleWindow();
        click(*form, "PushButton1");
        mg::platform::MessageBox::setHandler({}); // the real box, handed over below
        QStringList seen;
        mg::platform::MessageBox::setBoxHandler([&](QMessageBox& box) {
            seen << box.text();
            [&] { QCOMPARE(box.textFormat(), Qt::PlainText); }();
            return int(QMessageBox::Yes);
        });
        m_rec.savePaths = {path};
        click(*form, "PushButton9");
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first(), name + u" already exists.\nDo you want to replace it?"_s);
        QCOMPARE(readFile(path).count("\r\n"), 14); // replaced, as answered
    }
};

QTEST_MAIN(TestHostileText)
#include "tst_HostileText.moc"
