// The spreadsheet export into a real LibreOffice Calc that the test starts,
// read back cell by cell over a connection of the test's own: under United
// States and German conventions, with text outside Latin-1, with an office
// killed halfway, and into an office the program starts itself.
#include "main_window/export/SpreadsheetExport.h"
#include "platform/MessageBox.h"
#include "support/Loan.h"
#include "support/WorkedExample.h"
#include "support/office/TestOffice.h"

#include <QTest>
#include <QThread>

namespace {

using Cell = mgtest::TestOffice::Cell;
using Document = mgtest::TestOffice::Document;

// The grid's conventions as the office shows them, read here with Qt's own
// parsing rather than the program's: numbers, dates (a day serial, shown as
// the grid shows it, with a four-digit year), or text.
struct Conventions {
    QLocale locale;
    QString dateFormat; // as the grid writes dates, and the office shows them

    static Conventions of(const QString& name) {
        if (name.startsWith(QStringLiteral("de")))
            return {QLocale(QLocale::German, QLocale::Germany), "dd.MM.yyyy"};
        return {QLocale(QLocale::English, QLocale::UnitedStates), "M/d/yyyy"};
    }

    // What the cell is to hold for a grid text.
    Cell expected(const QString& text) const {
        Cell cell;
        if (text.isEmpty())
            return cell;
        bool isNumber = false;
        const double number = locale.toDouble(text, &isNumber);
        const QDate date = QDate::fromString(text, dateFormat);
        if (isNumber) {
            cell.kind = Cell::Kind::Value;
            cell.value = number;
            cell.text = text;
        } else if (date.isValid()) {
            cell.kind = Cell::Kind::Value;
            cell.value = double(QDate(1899, 12, 30).daysTo(date));
            cell.text = date.toString(dateFormat);
        } else {
            cell.kind = Cell::Kind::Text;
            cell.text = text;
        }
        return cell;
    }
};

QString describe(const Cell& cell) {
    switch (cell.kind) {
    case Cell::Kind::Empty:
        return QStringLiteral("empty");
    case Cell::Kind::Value:
        return QStringLiteral("value %1 shown \"%2\"").arg(cell.value, 0, 'g', 17).arg(cell.text);
    case Cell::Kind::Text:
        return QStringLiteral("text \"%1\"").arg(cell.text);
    case Cell::Kind::Formula:
        return QStringLiteral("formula \"%1\"").arg(cell.text);
    }
    return {};
}

// An empty grid filled with a loan over that many months, as the window fills it.
void fillLoanGrid(mg::results::ListViewData& grid, int months) {
    mg::engine::clsLoanCalculator calculator;
    mgtest::setLoan(calculator.getLoanDetails(), 250000.0, static_cast<qint16>(months), 6.5,
                    mg::date::fromQDate(QDate(2025, 1, 31)));
    calculator.CalculateEMI();
    mg::results::ListRows rows = mg::results::scheduleRows();
    mg::results::appendScheduleRows(*calculator.getScheduleData(), rows);
    mg::results::addResultsColumns(grid);
    grid.appendRows(std::move(rows));
}

} // namespace

namespace mgtest {

// An environment variable set for as long as it lives, then as it was.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    bool m_was;
    QByteArray m_value;
};

} // namespace mgtest

class TestExportToCalc : public QObject {
    Q_OBJECT
    mgtest::TestOffice m_office{QStringLiteral("export_libreoffice")};
    QString m_locale = QStringLiteral("en_US.UTF-8");
    std::unique_ptr<mg::results::ListViewData> m_grid;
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
        if (!m_office.start(m_locale))
            return {};
        m_office.useForAutomation();
        return attempt();
    }

    // The office and the program's regional settings under one locale; the
    // office is started afresh when it runs under another or not at all.
    bool useLocale(const QString& locale) {
        mg::RegionalSettings::setCurrent(Conventions::of(locale).locale);
        if (locale == m_locale && m_office.isRunning())
            return true;
        m_locale = locale;
        if (!m_office.start(locale))
            return false;
        m_office.useForAutomation();
        return true;
    }

    // Exports the grid and reads back every spreadsheet of the office.
    std::optional<QList<Document>> exportAndReadBack(const std::function<void()>& yield = {}) {
        m_reports.clear();
        mg::main_window::exportToSpreadsheet(nullptr, *m_grid, yield);
        return m_office.spreadsheets(m_grid->itemCount() + 1, m_grid->columnHeaderCount());
    }

    void verifySheet(const Document& doc) {
        const Conventions conventions = Conventions::of(m_locale);
        QVERIFY(doc.url.isEmpty()); // never saved
        QVERIFY(doc.modified);
        QVERIFY(doc.visible);
        for (int c = 1; c <= m_grid->columnHeaderCount(); ++c) {
            const Cell& title = doc.cells[0][c - 1];
            QCOMPARE(title.kind, Cell::Kind::Text);
            QCOMPARE(title.text, m_grid->columnHeaderText(c));
        }
        for (int r = 1; r <= m_grid->itemCount(); ++r) {
            for (int c = 1; c <= m_grid->columnHeaderCount(); ++c) {
                const QString text = c == 1 ? m_grid->itemText(r) : m_grid->subItemText(r, c - 1);
                const Cell expected = m_grid->isChecked(r) ? conventions.expected(text) : Cell();
                const Cell& found = doc.cells[r][c - 1];
                QVERIFY2(found.kind == expected.kind &&
                             (found.kind == Cell::Kind::Empty ||
                              (found.value == expected.value && found.text == expected.text)),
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
        mg::platform::MessageBox::setHandler([this](const mg::platform::MessageRequest& r) {
            m_reports << r.prompt;
            return mg::platform::MessageBox::kOk;
        });
        QVERIFY2(m_office.start(m_locale), qPrintable(m_office.error()));
        m_office.useForAutomation();
    }
    void cleanupTestCase() {
        m_office.stop();
        mg::platform::MessageBox::setHandler({});
        mg::RegionalSettings::setCurrent(QLocale::system());
    }
    void init() {
        m_grid = std::make_unique<mg::results::ListViewData>();
        mgtest::fillScheduleGrid(*m_grid);
        QVERIFY2(useLocale(QStringLiteral("en_US.UTF-8")), qPrintable(m_office.error()));
        QVERIFY2(m_office.closeSpreadsheets(), qPrintable(m_office.error()));
    }

    // Amounts arrive as numbers, dates as the right day serials shown in the
    // user's short date format, titles as text, blank cells empty; an
    // unchecked row stays empty; the columns fit their content.
    void exportsEveryCell_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("United States") << "en_US.UTF-8";
        QTest::newRow("Germany") << "de_DE.UTF-8";
    }
    void exportsEveryCell() {
        QFETCH(QString, locale);
        QVERIFY2(useLocale(locale), qPrintable(m_office.error()));
        m_grid->setChecked(5, false);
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
            exportAndReadBack();
            return exportAndReadBack();
        });
        QVERIFY2(docs, qPrintable(m_office.error()));
        QCOMPARE(m_reports, QStringList());
        QCOMPARE(docs->size(), before + 2);
        for (const Document& doc : *docs) {
            verifySheet(doc);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The export clicked again while one runs (from one of its yields): both
    // workbooks fill, through the one connection they share.
    void anExportDuringAnotherOnesYield() {
        const auto docs = withOneRetry([this]() -> std::optional<QList<Document>> {
            int yields = 0;
            return exportAndReadBack([&] {
                if (++yields == 40)
                    mg::main_window::exportToSpreadsheet(nullptr, *m_grid, {});
            });
        });
        QVERIFY2(docs, qPrintable(m_office.error()));
        QCOMPARE(m_reports, QStringList());
        QCOMPARE(int(docs->size()), 2);
        for (const Document& doc : *docs) {
            verifySheet(doc);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // UTF-16 end to end: accents, the euro sign, Cyrillic, Chinese and a
    // character outside the Basic Multilingual Plane, in a title and a cell.
    void textOutsideLatin1ArrivesUnchanged() {
        const QString text = QStringLiteral("Zürich € Привет 北京 \U0001F600");
        m_grid = std::make_unique<mg::results::ListViewData>();
        m_grid->addColumnHeader(text);
        m_grid->addColumnHeader(QStringLiteral("Date"));
        m_grid->addItem(QStringLiteral("1"));
        m_grid->setSubItem(1, 1, text);
        const auto docs = withOneRetry([this] { return exportAndReadBack(); });
        QVERIFY2(docs, qPrintable(m_office.error()));
        QCOMPARE(m_reports, QStringList());
        QCOMPARE(docs->first().cells[0][0].text, text);
        QCOMPARE(docs->first().cells[1][1].text, text);
        QCOMPARE(docs->first().cells[1][1].kind, Cell::Kind::Text);
    }

    // The office killed while a 30-year schedule fills: one report, and the
    // command ends. The next export starts a new office and fills it.
    void reportsOnceWhenTheOfficeIsKilled() {
        m_grid = std::make_unique<mg::results::ListViewData>();
        fillLoanGrid(*m_grid, 360);
        int yields = 0;
        bool killed = false;
        m_reports.clear();
        mg::main_window::exportToSpreadsheet(nullptr, *m_grid, [&] {
            // Some hundred rows in, in the middle of a row; the next cell is
            // set when the office has been gone for a moment.
            if (++yields == 700) {
                m_office.kill();
                QThread::msleep(100);
                killed = true;
            }
        });
        QVERIFY(killed);
        QCOMPARE(m_reports.size(), 1);
        QVERIFY2(m_reports.first().startsWith(
                     "The remote server machine does not exist or is unavailable\r\n"),
                 qPrintable(m_reports.first()));
        QVERIFY2(m_reports.first().contains(" at line 150\r") ||
                     m_reports.first().contains(" at line 154\r"),
                 qPrintable(m_reports.first()));

        m_office.useForAutomation({}, mgtest::TestOffice::Start::HeadlessOfficeProgram);
        m_reports.clear();
        mg::main_window::exportToSpreadsheet(nullptr, *m_grid, {});
        QCOMPARE(m_reports, QStringList());
        QVERIFY2(m_office.attach(), qPrintable(m_office.error()));
        const auto docs = m_office.spreadsheets(m_grid->itemCount() + 1, 6);
        m_office.stop();
        m_office.useForAutomation();
        QVERIFY2(docs, qPrintable(m_office.error()));
        QCOMPARE(int(docs->size()), 1);
        verifySheet(docs->first());
    }

    // The office the program starts runs under the user's locale variables:
    // it reads a German date typed into it as a date.
    void aStartedOfficeGetsTheUsersLocale() {
        m_office.stop();
        mg::RegionalSettings::setCurrent(Conventions::of("de_DE").locale);
        m_locale = QStringLiteral("de_DE.UTF-8");
        const mgtest::ScopedEnvironment lang("LANG", "de_DE.UTF-8");
        const mgtest::ScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
        m_office.useForAutomation({}, mgtest::TestOffice::Start::HeadlessOfficeProgram);
        m_reports.clear();
        mg::main_window::exportToSpreadsheet(nullptr, *m_grid, {});
        QCOMPARE(m_reports, QStringList());
        QVERIFY2(m_office.attach(), qPrintable(m_office.error()));
        const auto typed = m_office.typeIn({"29.02.2024", "7884,88"});
        const auto docs = m_office.spreadsheets(m_grid->itemCount() + 1, 6);
        m_office.stop();
        m_office.useForAutomation();
        QVERIFY2(typed && docs, qPrintable(m_office.error()));
        QCOMPARE(typed->at(0).kind, Cell::Kind::Value);
        QCOMPARE(typed->at(0).value, 45351.0);
        QCOMPARE(typed->at(1).value, 7884.88);
        QCOMPARE(int(docs->size()), 1);
        verifySheet(docs->first());
    }
};

QTEST_GUILESS_MAIN(TestExportToCalc)
#include "tst_ExportToCalc.moc"
