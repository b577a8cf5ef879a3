// The planner's loan files and its comparison, driven as a user does: Save
// Loan writes what the planner holds and Open Loan brings it back whole; a
// damaged file, one from a newer version, one with unknown keys, or no
// regular file at all is refused with its name and problem, and nothing in
// the window changes; Compare opens the comparison with this loan, Duplicate
// hands the copy to the planner, whose edits show there; a loan file given to
// the main window (the program's command line) opens in the planner.
#include "PlannerDriver.h"
#include "planner/LoanFile.h"
#include "planner_window/CompareWindow.h"
#include "platform/OpenDialog.h"
#include "results/Comparison.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <deque>
#include <sys/stat.h>

using namespace mgtest;
using namespace Qt::StringLiterals;
using mg::planner_window::PlannerWindow;

namespace {

// A loan with terms of every kind the files keep.
mg::planner::LoanDocument loanWithTerms() {
    mg::planner::LoanDocument d;
    d.inputs = {250000.0, 240, 5.25, mg::date::fromQDate(QDate(2025, 3, 1))};
    d.options.rateChanges = {{6.25, 61}, {7.0, 121}};
    d.options.fees = {{1500.0, 0}};
    d.options.financedFee = 750.0;
    d.name = u"Offer B, the bank's own"_s;
    d.options.extras = {mg::planner::ExtraPayment::from(100.0, 1, 24)};
    d.options.keep = mg::planner::Keep::Term;
    return d;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestPlannerLoanFiles : public QObject, public WindowFixture {
    Q_OBJECT

    std::deque<QString> m_openPaths;

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() {
        startEach();
        m_openPaths.clear();
        mg::platform::OpenDialog::setHandler([this](const mg::platform::OpenDialog::Request&) {
            if (m_openPaths.empty())
                return QString();
            QString path = m_openPaths.front();
            m_openPaths.pop_front();
            return path;
        });
    }
    void cleanupTestCase() { mg::platform::OpenDialog::setHandler({}); }

    // Ctrl+S writes the loan file; after an edit, Ctrl+O brings it all back.
    void saveThenOpen() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        planner->setDocument(loanWithTerms());
        settle();
        QVERIFY(planner->shownModel());
        const QByteArray before = mg::planner::loanFileText(planner->document());
        const double instalment = planner->shownModel()->plan.instalment;

        const QString path = m_files.filePath(u"mine.mgloan"_s);
        m_rec.savePaths.push_back(path);
        QTest::keyClick(planner, Qt::Key_S, Qt::ControlModifier);
        settle();
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(m_rec.dialogs.size(), 1);
        QVERIFY(m_rec.dialogs[0].nameFilters.join(u' ').contains(u"*.mgloan"_s));
        QCOMPARE(mg::planner::loanFileText(mg::planner::readLoanFileAt(path)), before);

        typeInto(*planner, "Rate", u"9"_s);
        QVERIFY(mg::planner::loanFileText(planner->document()) != before);
        m_openPaths.push_back(path);
        QTest::keyClick(planner, Qt::Key_O, Qt::ControlModifier);
        settle();
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(mg::planner::loanFileText(planner->document()), before);
        QVERIFY(planner->shownModel());
        QCOMPARE(planner->shownModel()->plan.instalment, instalment);
    }

    void refusedFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QByteArray good = mg::planner::loanFileText(loanWithTerms());
        QTest::newRow("damaged") << u"damaged.mgloan"_s << QByteArray("{\"format\": \"marrow")
                                 << QString();
        QByteArray newer = good;
        newer.replace("\"version\": 1", "\"version\": 7");
        QTest::newRow("newer version") << u"newer.mgloan"_s << newer << u"7"_s;
        QByteArray unknown = good;
        unknown.replace("\"keep\"", "\"colour\": \"red\",\n    \"keep\"");
        QTest::newRow("unknown key") << u"unknown.mgloan"_s << unknown << u"colour"_s;
        QTest::newRow("a folder") << u"folder.mgloan"_s << QByteArray() << QString();
        QTest::newRow("a pipe") << u"pipe.mgloan"_s << QByteArray() << QString();
    }

    // Nothing in the window changes, and the message names the file.
    void refusedFiles() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const QString path = m_files.filePath(name);
        if (name.startsWith(u"folder"))
            QVERIFY(QDir().mkpath(path));
        else if (name.startsWith(u"pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeFile(path, bytes);

        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        const QByteArray before = mg::planner::loanFileText(planner->document());
        const mg::planner_window::PlannerLoan loan = planner->loan();
        m_openPaths.push_back(path);
        QTest::keyClick(planner, Qt::Key_O, Qt::ControlModifier);
        settle();
        QCOMPARE(m_rec.messages.size(), 1);
        const QString prompt = m_rec.messages[0].prompt;
        QVERIFY2(prompt.contains(name), qPrintable(prompt));
        if (!problem.isEmpty())
            QVERIFY2(prompt.contains(problem), qPrintable(prompt));
        QCOMPARE(mg::planner::loanFileText(planner->document()), before);
        QCOMPARE(planner->loan(), loan);
    }

    // Compare opens with this loan; Duplicate gives the planner the copy to
    // edit, and the comparison marks what the edit changed.
    void compareWhileEditing() {
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        QTest::keyClick(planner, Qt::Key_K, Qt::ControlModifier);
        settle();
        mg::planner_window::CompareWindow* compare = planner->compareWindow();
        QVERIFY(compare);
        QVERIFY(compare->isVisible());
        QCOMPARE(compare->scenarios().size(), std::size_t{1});
        QCOMPARE(compare->scenarios()[0].inputs.rate, 12.0);

        QTest::mouseClick(child<QPushButton>(*compare, "Duplicate"), Qt::LeftButton);
        settle();
        QCOMPARE(compare->scenarios().size(), std::size_t{2});
        QCOMPARE(compare->currentIndex(), 1);
        typeInto(*planner, "Rate", u"14"_s);
        settle();
        QCOMPARE(compare->scenarios()[0].inputs.rate, 12.0);
        QCOMPARE(compare->scenarios()[1].inputs.rate, 14.0);
        QVERIFY(compare->comparison());
        const auto differences = compare->comparison()->plainDifferences();
        QCOMPARE(differences.size(), std::size_t{1});
        QVERIFY2(differences[0].text().contains(u"14"_s), qPrintable(differences[0].text()));

        // Edit in Planner brings the first loan back into the planner.
        compare->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>(*compare, "EditInPlanner"), Qt::LeftButton);
        settle();
        QCOMPARE(planner->document().inputs.rate, 12.0);
        typeInto(*planner, "Months", u"24"_s);
        settle();
        QCOMPARE(compare->scenarios()[0].inputs.term, std::optional<int>(24));
        QCOMPARE(compare->scenarios()[1].inputs.term, std::optional<int>(12));
    }

    // "Add Loan File…" puts a file's loan beside the others, named as the
    // file names it; a damaged file is refused and nothing is added.
    void addLoanFileToComparison() {
        const QString good = m_files.filePath(u"offer.mgloan"_s);
        writeFile(good, mg::planner::loanFileText(loanWithTerms()));
        const QString bad = m_files.filePath(u"bad.mgloan"_s);
        writeFile(bad, QByteArray("[]"));
        mg::planner_window::CompareWindow compare;
        compare.show();
        mg::planner::LoanDocument first = loanWithTerms();
        first.name = u"Ours"_s;
        QVERIFY(compare.addScenario(first));
        m_openPaths = {good, bad};
        QTest::mouseClick(child<QPushButton>(compare, "AddLoanFile"), Qt::LeftButton);
        QVERIFY(m_rec.messages.isEmpty());
        QCOMPARE(compare.scenarios().size(), std::size_t{2});
        QCOMPARE(compare.scenarios()[1].name, loanWithTerms().name);
        QTest::mouseClick(child<QPushButton>(compare, "AddLoanFile"), Qt::LeftButton);
        QCOMPARE(m_rec.messages.size(), 1);
        QVERIFY2(m_rec.messages[0].prompt.contains(u"bad.mgloan"_s),
                 qPrintable(m_rec.messages[0].prompt));
        QCOMPARE(compare.scenarios().size(), std::size_t{2});
    }

    // A file given to the main window opens in the planner.
    void openFromTheCommandLine() {
        const QString path = m_files.filePath(u"given.mgloan"_s);
        writeFile(path, mg::planner::loanFileText(loanWithTerms()));
        auto form = workedExampleWindow();
        form->openLoanFile(path);
        settle();
        auto* planner = form->findChild<PlannerWindow*>();
        QVERIFY(planner);
        QVERIFY(planner->isVisible());
        QCOMPARE(mg::planner::loanFileText(planner->document()),
                 mg::planner::loanFileText(loanWithTerms()));
        QVERIFY(planner->shownModel());
    }
};

QTEST_MAIN(TestPlannerLoanFiles)
#include "tst_PlannerLoanFiles.moc"
