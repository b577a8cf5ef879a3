// The spreadsheet export against the recording stand-in of the application:
// the exact calls, their order and argument types, the sheet layout, and what
// is reported when a call fails.
#include "main_window/CommandTrap.h"
#include "main_window/export/SpreadsheetExport.h"
#include "platform/MessageBox.h"
#include "platform/automation/AutomationFailures.h"
#include "results/ListText.h"
#include "support/WorkedExample.h"
#include "support/automation/RecordingAutomation.h"

#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

const QString kApp = QStringLiteral("Excel.Application");
const QString kBook = kApp + QStringLiteral(".Workbooks.Add()");
const QString kSheet = kBook + QStringLiteral(".ActiveSheet");

QString quoted(const QString& text) {
    return QStringLiteral("QString \"") + text + u'"';
}

// The calls that write one cell: the sheet, the cell, the assignment.
QStringList cellCalls(const QString& cells, const QString& assignment) {
    return {kBook + QStringLiteral(": get ActiveSheet"), kSheet + QStringLiteral(": get ") + cells,
            kSheet + u'.' + cells + QStringLiteral(": set ") + assignment};
}

// What the export is to do with a grid, written out from the sheet layout:
// titles in row 1 (a 16-bit row number), each fitted at once; grid row r in
// sheet row r + 1 when checked; "=" gone from the sub-items; all columns
// fitted at the end.
QStringList expectedCalls(const mg::results::ListViewData& grid) {
    QStringList calls{QStringLiteral("create ") + kApp, kApp + QStringLiteral(": get Workbooks"),
                      kApp + QStringLiteral(".Workbooks: call Add()"),
                      kApp + QStringLiteral(": set Visible = bool true")};
    for (int c = 1; c <= grid.columnHeaderCount(); ++c) {
        calls << cellCalls(QStringLiteral("Cells(short 1, int %1)").arg(c),
                           QStringLiteral("= ") + quoted(grid.columnHeaderText(c)));
        const QString columns = QStringLiteral("Columns(int %1)").arg(c);
        calls << kBook + QStringLiteral(": get ActiveSheet")
              << kSheet + QStringLiteral(": get ") + columns
              << kSheet + u'.' + columns + QStringLiteral(": call AutoFit()");
    }
    for (int r = 1; r <= grid.itemCount(); ++r) {
        if (!grid.isChecked(r))
            continue;
        for (int c = 1; c <= grid.columnHeaderCount(); ++c) {
            const QString text =
                c == 1 ? grid.itemText(r) : grid.subItemText(r, c - 1).remove(u'=');
            calls << cellCalls(QStringLiteral("Cells(int %1, int %2)").arg(r + 1).arg(c),
                               QStringLiteral("Value = ") + quoted(text));
        }
    }
    calls << kBook + QStringLiteral(": get ActiveSheet") << kSheet + QStringLiteral(": get Columns")
          << kSheet + QStringLiteral(".Columns: call AutoFit()");
    return calls;
}

QString report(const QString& description, int line) {
    return mg::main_window::CommandTrap::prompt(description, QStringLiteral("PushButton13_Click"),
                                                line);
}

} // namespace

class TestSpreadsheetExport : public QObject {
    Q_OBJECT
    QList<mg::platform::MessageRequest> m_messages;
    std::optional<mg::test::RecordingAutomation> m_app;
    std::unique_ptr<mg::results::ListViewData> m_grid;

    void exportGrid(const std::function<void()>& yield = {}) {
        mg::main_window::exportToSpreadsheet(nullptr, *m_grid, yield);
    }
    // The call written as failing (as the transcript writes it) raises failure.
    void failOn(const QString& failing, const mg::Failure& failure) {
        m_app->failWhen(
            [failing](const mg::test::RecordingAutomation::Call& c) {
                return c.toString() == failing;
            },
            failure);
    }
    QStringList prompts() const {
        QStringList list;
        for (const auto& m : m_messages)
            list << m.prompt;
        return list;
    }

private Q_SLOTS:
    void init() {
        m_messages.clear();
        mg::platform::MessageBox::setHandler([this](const mg::platform::MessageRequest& r) {
            m_messages.append(r);
            return mg::platform::MessageBox::kOk;
        });
        m_app.emplace();
        m_grid = std::make_unique<mg::results::ListViewData>();
        mgtest::fillScheduleGrid(*m_grid);
    }
    void cleanup() {
        m_app.reset();
        mg::platform::MessageBox::setHandler({});
    }

    void writesTheGridInOrder_data() {
        QTest::addColumn<QList<int>>("unchecked");
        QTest::newRow("every row checked") << QList<int>{};
        QTest::newRow("first row unchecked") << QList<int>{1};
        QTest::newRow("two middle rows unchecked") << QList<int>{5, 6};
        QTest::newRow("totals row unchecked") << QList<int>{13};
        QTest::newRow("no row checked") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    }
    void writesTheGridInOrder() {
        QFETCH(QList<int>, unchecked);
        for (int r : unchecked)
            m_grid->setChecked(r, false);

        exportGrid();

        QCOMPARE(m_app->transcript(), expectedCalls(*m_grid));
        QCOMPARE(prompts(), QStringList());
        QCOMPARE(m_app->liveObjects(), 0); // nothing held once the command is over
        const QStringList calls = m_app->transcript();
        // An unchecked row leaves its sheet row alone; the rows after it keep their places.
        for (int r = 1; r <= m_grid->itemCount(); ++r) {
            const QString rowCells = QStringLiteral("Cells(int %1, ").arg(r + 1);
            QCOMPARE(calls.filter(rowCells).isEmpty(), unchecked.contains(r));
        }
    }

    void writesValuesAsTheGridShowsThem() {
        exportGrid();
        const QStringList calls = m_app->transcript();
        // The first instalment, and the totals row with its blank "#" and "Date".
        QVERIFY(calls.contains(kSheet + QStringLiteral(".Cells(int 2, int 2): set Value = ") +
                               quoted(QStringLiteral("2/29/2024"))));
        QVERIFY(calls.contains(kSheet + QStringLiteral(".Cells(int 2, int 3): set Value = ") +
                               quoted(QStringLiteral("100000"))));
        QVERIFY(calls.contains(kSheet + QStringLiteral(".Cells(int 14, int 1): set Value = ") +
                               quoted(QString())));
        QVERIFY(calls.contains(kSheet + QStringLiteral(".Cells(int 14, int 2): set Value = ") +
                               quoted(QString())));
        QVERIFY(calls.contains(kSheet + QStringLiteral(".Cells(int 14, int 3): set Value = ") +
                               quoted(QStringLiteral("0"))));
        QVERIFY(calls.contains(kSheet + QStringLiteral(".Cells(short 1, int 4): set = ") +
                               quoted(QStringLiteral("Principle Amt."))));
    }

    void removesEqualsFromSubItemsOnly_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("subItem");
        QTest::addColumn<QString>("sheetItem");
        QTest::addColumn<QString>("sheetSubItem");
        QTest::newRow("formula-like") << "=1"
                                      << "=A1+1"
                                      << "=1"
                                      << "A1+1";
        QTest::newRow("several") << "1=2"
                                 << "1=2==3="
                                 << "1=2"
                                 << "123";
        QTest::newRow("only equals") << "="
                                     << "==="
                                     << "="
                                     << "";
        QTest::newRow("none") << "7"
                              << "1250.5"
                              << "7"
                              << "1250.5";
    }
    void removesEqualsFromSubItemsOnly() {
        QFETCH(QString, item);
        QFETCH(QString, subItem);
        QFETCH(QString, sheetItem);
        QFETCH(QString, sheetSubItem);
        m_grid->clear();
        m_grid->addItem(item);
        for (int k = 1; k < m_grid->columnHeaderCount(); ++k)
            m_grid->setSubItem(1, k, subItem);

        exportGrid();

        const QStringList calls = m_app->transcript();
        QCOMPARE(calls, expectedCalls(*m_grid));
        QVERIFY(calls.contains(kSheet + QStringLiteral(".Cells(int 2, int 1): set Value = ") +
                               quoted(sheetItem)));
        for (int c = 2; c <= 6; ++c)
            QVERIFY(calls.contains(kSheet +
                                   QStringLiteral(".Cells(int 2, int %1): set Value = ").arg(c) +
                                   quoted(sheetSubItem)));
    }

    void doesNothingForAnEmptyGrid() {
        m_grid->clear();
        exportGrid();
        QCOMPARE(m_app->transcript(), QStringList());
        QCOMPARE(prompts(), QStringList());
    }

    void eachRunAddsAWorkbook() {
        exportGrid();
        exportGrid();
        const QStringList calls = m_app->transcript();
        QCOMPARE(calls.filter(QStringLiteral("create ")).size(), 2);
        QCOMPARE(calls.filter(QStringLiteral(": call Add()")).size(), 2);
        QCOMPARE(calls, expectedCalls(*m_grid) + expectedCalls(*m_grid));
        QCOMPARE(m_app->liveObjects(), 0);
    }

    // One call fails: it is reported under its step's line, and every other
    // call is still made.
    void reportsAFailedStepAndGoesOn_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("line");
        QTest::newRow("Visible") << kApp + QStringLiteral(": set Visible = bool true") << 112;
        QTest::newRow("first title") << kSheet + QStringLiteral(".Cells(short 1, int 1): set = ") +
                                            quoted(QStringLiteral("#"))
                                     << 122;
        QTest::newRow("later title cell")
            << kSheet + QStringLiteral(": get Cells(short 1, int 5)") << 126;
        QTest::newRow("title column fit")
            << kSheet + QStringLiteral(".Columns(int 2): call AutoFit()") << 130;
        mg::results::ListViewData grid;
        mgtest::fillScheduleGrid(grid);
        QTest::newRow("first column cell")
            << kSheet + QStringLiteral(".Cells(int 6, int 1): set Value = ") +
                   quoted(grid.itemText(5))
            << 150;
        QTest::newRow("other column cell")
            << kSheet + QStringLiteral(".Cells(int 6, int 4): set Value = ") +
                   quoted(grid.subItemText(5, 3))
            << 154;
        QTest::newRow("final fit") << kSheet + QStringLiteral(".Columns: call AutoFit()") << 164;
    }
    void reportsAFailedStepAndGoesOn() {
        QFETCH(QString, failing);
        QFETCH(int, line);
        const mg::Failure failure(1004, QStringLiteral("Calc"),
                                  QStringLiteral("Cell is protected"));
        failOn(failing, failure);

        exportGrid();

        QStringList expected = expectedCalls(*m_grid);
        const qsizetype at = expected.indexOf(failing);
        QVERIFY2(at >= 0, qPrintable(failing));
        expected[at] += QStringLiteral(" -> failed");
        // A cell lookup that fails leaves that cell unwritten.
        if (failing.contains(QStringLiteral(": get Cells")))
            expected.removeAt(at + 1);
        QCOMPARE(m_app->transcript(), expected);
        QCOMPARE(prompts(), QStringList{report(failure.description(), line)});
        QCOMPARE(m_messages.first().title, QStringLiteral("Application Error"));
        QCOMPARE(m_messages.first().style, mg::platform::MessageBox::kExclamation);
        QCOMPARE(m_app->liveObjects(), 0);
    }

    // Without an application or a workbook nothing later can succeed: one
    // report, and the command ends.
    void reportsAMissingApplicationOnce_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("callsMade");
        QTest::newRow("application") << QStringLiteral("create ") + kApp << 108 << 1;
        QTest::newRow("workbooks") << kApp + QStringLiteral(": get Workbooks") << 110 << 2;
        QTest::newRow("new workbook")
            << kApp + QStringLiteral(".Workbooks: call Add()") << 110 << 3;
    }
    void reportsAMissingApplicationOnce() {
        QFETCH(QString, failing);
        QFETCH(int, line);
        QFETCH(int, callsMade);
        failOn(failing, mg::failures::cannotCreateObject());

        exportGrid();

        QStringList expected = expectedCalls(*m_grid).mid(0, callsMade);
        expected.last() += QStringLiteral(" -> failed");
        QCOMPARE(m_app->transcript(), expected);
        QCOMPARE(prompts(), QStringList{report(
                                QStringLiteral("ActiveX component can't create object"), line)});
        QCOMPARE(m_app->liveObjects(), 0);
    }

    // The application or its workbook goes away during the export (the office
    // closed, crashed or killed, the document closed): the step that finds it
    // is reported once, and the command ends there.
    void reportsAGoneApplicationOnceAndEnds_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("documentClosed");
        QTest::addColumn<int>("line");
        QTest::newRow("Visible") << kApp + QStringLiteral(": set Visible = bool true") << false
                                 << 112;
        QTest::newRow("first title") << kSheet + QStringLiteral(".Cells(short 1, int 1): set = ") +
                                            quoted(QStringLiteral("#"))
                                     << true << 122;
        QTest::newRow("later title cell")
            << kSheet + QStringLiteral(": get Cells(short 1, int 5)") << false << 126;
        QTest::newRow("title column fit")
            << kSheet + QStringLiteral(".Columns(int 2): call AutoFit()") << true << 130;
        mg::results::ListViewData grid;
        mgtest::fillScheduleGrid(grid);
        QTest::newRow("first column cell")
            << kSheet + QStringLiteral(".Cells(int 6, int 1): set Value = ") +
                   quoted(grid.itemText(5))
            << false << 150;
        QTest::newRow("other column cell")
            << kSheet + QStringLiteral(".Cells(int 9, int 4): set Value = ") +
                   quoted(grid.subItemText(8, 3))
            << true << 154;
        QTest::newRow("sheet of a cell")
            << kBook + QStringLiteral(": get ActiveSheet") << true << 122;
        QTest::newRow("final fit")
            << kSheet + QStringLiteral(".Columns: call AutoFit()") << false << 164;
    }
    void reportsAGoneApplicationOnceAndEnds() {
        QFETCH(QString, failing);
        QFETCH(bool, documentClosed);
        QFETCH(int, line);
        const mg::Failure failure = documentClosed
                                        ? mg::failures::objectDisconnected(QStringLiteral("Calc"))
                                        : mg::failures::serverUnavailable();
        failOn(failing, failure);

        exportGrid();

        QStringList expected = expectedCalls(*m_grid);
        const qsizetype at = expected.indexOf(failing);
        QVERIFY2(at >= 0, qPrintable(failing));
        expected = expected.mid(0, at + 1);
        expected.last() += QStringLiteral(" -> failed");
        QCOMPARE(m_app->transcript(), expected);
        QCOMPARE(prompts(), QStringList{report(failure.description(), line)});
        QCOMPARE(m_app->liveObjects(), 0);
    }

    // The window's events may empty the grid between rows: the rows counted
    // at the start are still walked, and each read of a missing row is
    // reported where it happens, the check counting as passed.
    // A grid cleared during a yield ends the export with one report at the
    // yielding step: nothing of another grid ever reaches the sheet.
    void endsWhenTheGridChangesDuringTheExport() {
        bool cleared = false;
        const QString lastOfRow2 = kSheet + QStringLiteral(".Cells(int 3, int 6): set Value = ") +
                                   quoted(m_grid->subItemText(2, 5));
        exportGrid([&] {
            if (!cleared && m_app->transcript().contains(lastOfRow2)) {
                m_grid->clear();
                cleared = true;
            }
        });

        QVERIFY(cleared);
        QCOMPARE(prompts(),
                 QStringList{report(mg::results::listChangedFailure().description(), 138)});
        QCOMPARE(m_app->transcript().last(), lastOfRow2);
    }

    // The platform's own factory on a machine without the office: one report.
    void reportsOnceWithoutAnOffice() {
        m_app.reset(); // the platform's creator again
        QTemporaryDir nowhere;
        qputenv("MARROWGATE_OFFICE", nowhere.filePath(QStringLiteral("no-office")).toUtf8());
        qputenv("MARROWGATE_OFFICE_PIPE",
                QByteArrayLiteral("marrowgate-test-unused-") +
                    QByteArray::number(QCoreApplication::applicationPid()));
        qputenv("MARROWGATE_OFFICE_PROFILE", nowhere.filePath(QStringLiteral("profile")).toUtf8());

        exportGrid();

        qunsetenv("MARROWGATE_OFFICE");
        qunsetenv("MARROWGATE_OFFICE_PIPE");
        qunsetenv("MARROWGATE_OFFICE_PROFILE");
        QCOMPARE(prompts(),
                 QStringList{report(QStringLiteral("ActiveX component can't create object"), 108)});
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_SpreadsheetExport.moc"
