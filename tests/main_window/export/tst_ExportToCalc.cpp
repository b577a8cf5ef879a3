// The spreadsheet export into a real LibreOffice Calc that the test starts,
// read back cell by cell over a connection of the test's own.
#include "DateValue.h"
#include "MessageBox.h"
#include "SpreadsheetExport.h"
#include "TestOffice.h"
#include "WorkedExample.h"

#include <QTest>

namespace {

using Cell = mgtest::TestOffice::Cell;
using Document = mgtest::TestOffice::Document;

// What Calc makes of a grid cell's text typed under United States
// conventions: a number, a date (its serial number), nothing, or text.
Cell typedCell(const QString& text) {
    Cell cell;
    if (text.isEmpty())
        return cell;
    bool isNumber = false;
    const double number = QLocale::c().toDouble(text, &isNumber);
    const QDate date = QDate::fromString(text, QStringLiteral("M/d/yyyy"));
    if (isNumber) {
        cell.kind = Cell::Kind::Value;
        cell.value = number;
    } else if (date.isValid()) {
        cell.kind = Cell::Kind::Value;
        cell.value = mg::date::fromQDate(date);
    } else {
        cell.kind = Cell::Kind::Text;
        cell.text = text;
    }
    return cell;
}

QString describe(const Cell& cell) {
    switch (cell.kind) {
    case Cell::Kind::Empty:
        return QStringLiteral("empty");
    case Cell::Kind::Value:
        return QStringLiteral("value %1").arg(cell.value, 0, 'g', 17);
    case Cell::Kind::Text:
        return QStringLiteral("text \"%1\"").arg(cell.text);
    case Cell::Kind::Formula:
        return QStringLiteral("formula \"%1\"").arg(cell.text);
    }
    return {};
}

} // namespace

class TestExportToCalc : public QObject {
    Q_OBJECT
    mgtest::TestOffice m_office{QStringLiteral("export_libreoffice")};
    mg::ListViewData m_grid;
    QStringList m_reports;
    bool m_retried = false; // the one retry allowed

    // Runs an attempt against the office. The office has been seen to crash
    // now and then: should it have ended during the attempt, it is started
    // again, once, and the attempt repeated.
    template <typename Attempt> auto withOneRetry(Attempt attempt) -> decltype(attempt()) {
        auto result = attempt();
        if (result || m_retried || !m_office.hasEnded())
            return result;
        qWarning().noquote() << "the office ended during the test; its log:\n" << m_office.log();
        m_retried = true;
        if (!m_office.start())
            return {};
        m_office.useForAutomation();
        return attempt();
    }

    // Exports the grid and reads back every spreadsheet of the office.
    std::optional<QList<Document>> exportAndReadBack() {
        m_reports.clear();
        mg::exportToSpreadsheet(nullptr, m_grid, {});
        return m_office.spreadsheets(m_grid.itemCount() + 1, m_grid.columnHeaderCount());
    }

    void verifySheet(const Document& doc) {
        QVERIFY(doc.url.isEmpty()); // never saved
        QVERIFY(doc.modified);
        QVERIFY(doc.visible);
        for (int c = 1; c <= m_grid.columnHeaderCount(); ++c) {
            const Cell& title = doc.cells[0][c - 1];
            QCOMPARE(title.kind, Cell::Kind::Text);
            QCOMPARE(title.text, m_grid.columnHeaderText(c));
        }
        for (int r = 1; r <= m_grid.itemCount(); ++r) {
            for (int c = 1; c <= m_grid.columnHeaderCount(); ++c) {
                const QString text = c == 1 ? m_grid.itemText(r) : m_grid.subItemText(r, c - 1);
                const Cell expected = typedCell(text);
                const Cell& found = doc.cells[r][c - 1];
                QVERIFY2(found.kind == expected.kind &&
                             (found.kind != Cell::Kind::Value || found.value == expected.value) &&
                             (found.kind != Cell::Kind::Text || found.text == expected.text),
                         qPrintable(QStringLiteral("sheet row %1, column %2 (\"%3\"): %4, not %5")
                                        .arg(r + 1)
                                        .arg(c)
                                        .arg(text, describe(found), describe(expected))));
            }
        }
        QVERIFY2(doc.columnsFitted(), qPrintable(QStringLiteral("widths %1, fitted afresh %2")
                                                     .arg(QDebug::toString(doc.columnWidths),
                                                          QDebug::toString(doc.optimalWidths))));
    }

private Q_SLOTS:
    void initTestCase() {
        mgtest::fillScheduleGrid(m_grid);
        QCOMPARE(m_grid.itemCount(), 13);
        mg::MessageBox::setHandler([this](const mg::MessageRequest& r) {
            m_reports << r.prompt;
            return mg::MessageBox::kOk;
        });
        QVERIFY2(m_office.start(), qPrintable(m_office.error()));
        m_office.useForAutomation();
    }
    void cleanupTestCase() {
        m_office.stop();
        mg::MessageBox::setHandler({});
    }

    void exportsEveryCell() {
        const auto docs = withOneRetry([this] { return exportAndReadBack(); });
        QVERIFY2(docs, qPrintable(m_office.error()));
        QCOMPARE(m_reports, QStringList());
        QCOMPARE(int(docs->size()), 1);
        verifySheet(docs->first());
        if (QTest::currentTestFailed())
            return;
        // The totals row: no number, no date, its amounts.
        QCOMPARE(docs->first().cells[13][0].kind, Cell::Kind::Empty);
        QCOMPARE(docs->first().cells[13][1].kind, Cell::Kind::Empty);
        QCOMPARE(docs->first().cells[13][2].kind, Cell::Kind::Value);
    }

    void anotherExportOpensAnotherWorkbook() {
        qsizetype before = 0;
        const auto docs = withOneRetry([&]() -> std::optional<QList<Document>> {
            const auto open = m_office.spreadsheets(0, 0);
            if (!open)
                return std::nullopt;
            before = open->size();
            return exportAndReadBack();
        });
        QVERIFY2(docs, qPrintable(m_office.error()));
        QCOMPARE(m_reports, QStringList());
        QCOMPARE(docs->size(), before + 1);
        for (const Document& doc : *docs) {
            verifySheet(doc);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_GUILESS_MAIN(TestExportToCalc)
#include "tst_ExportToCalc.moc"
