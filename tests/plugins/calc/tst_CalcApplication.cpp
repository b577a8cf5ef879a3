// "Excel.Application" against a real LibreOffice that the test starts: how
// the office is reached, members called by name, values read as typed, when
// they reach the office, and what is raised when the office or the workbook
// goes away.
#include "base/Conversions.h"
#include "platform/automation/AutomationFactory.h"
#include "platform/automation/AutomationFailures.h"
#include "plugins/calc/CellInput.h"
#include "support/FailureOf.h"
#include "support/office/TestOffice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>

namespace {

using Cell = mgtest::TestOffice::Cell;

// For each thread of this process so named, whether it blocks SIGPIPE.
QStringList threadsBlockingBrokenPipes(const QString& name) {
    QStringList found;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        QFile status(tasks.filePath(task + "/status"));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name.toLatin1() ||
            !status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigBlk:")) {
                const quint64 blocked = line.mid(7).trimmed().toULongLong(nullptr, 16);
                found << ((blocked & (quint64(1) << (SIGPIPE - 1))) ? "yes" : "no");
            }
        }
    }
    return found;
}

QString describe(const Cell& cell) {
    static const char* const kinds[] = {"empty", "value", "text", "formula"};
    return QStringLiteral("%1 %2 shown \"%3\"")
        .arg(QLatin1String(kinds[int(cell.kind)]))
        .arg(cell.value, 0, 'g', 17)
        .arg(cell.text);
}

} // namespace

class TestCalcApplication : public QObject {
    Q_OBJECT
    mgtest::TestOffice m_office{QStringLiteral("automation_libreoffice")};
    QString m_locale = QStringLiteral("en_US.UTF-8");

    static void verifyFailure(const std::function<void()>& action, qint32 number,
                              int line = __builtin_LINE()) {
        const qint32 found = mgtest::failureNumberOf(action);
        QVERIFY2(
            found == number,
            qPrintable(
                QStringLiteral("line %1: failure %2, not %3").arg(line).arg(found).arg(number)));
    }
    int spreadsheetCount() {
        const auto docs = m_office.spreadsheets(0, 0);
        return docs ? int(docs->size()) : -1;
    }
    // The office running under a locale, started afresh when it runs under another.
    bool officeUnder(const QString& locale) {
        if (locale == m_locale && m_office.isRunning())
            return true;
        m_locale = locale;
        if (!m_office.start(locale))
            return false;
        m_office.useForAutomation();
        return true;
    }
    // The first cells of the one spreadsheet open (each test starts with none).
    std::optional<QList<QList<Cell>>> onlySheet(int rows, int columns) {
        const auto docs = m_office.spreadsheets(rows, columns);
        if (!docs || docs->size() != 1)
            return std::nullopt;
        return docs->first().cells;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(m_office.start(m_locale), qPrintable(m_office.error()));
        m_office.useForAutomation();
    }
    void cleanupTestCase() {
        m_office.stop();
        mg::RegionalSettings::setCurrent(QLocale::system());
    }
    void init() {
        mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(officeUnder(QStringLiteral("en_US.UTF-8")), qPrintable(m_office.error()));
        QVERIFY2(m_office.closeSpreadsheets(), qPrintable(m_office.error()));
    }

    // An office running without our pipe is asked to accept on it: running
    // the office program hands that request over, and no second office starts.
    void asksARunningOfficeToAcceptOnItsPipe() {
        const QString pipe = m_office.pipe() + QStringLiteral("-handed");
        m_office.useForAutomation(pipe, mgtest::TestOffice::Start::OfficeProgram);
        const int before = spreadsheetCount();
        {
            const mg::automation::AutomationRef app =
                mg::automation::AutomationFactory::create("Excel.Application");
            app->getObject("Workbooks")->callObject("Add");
        }
        m_office.useForAutomation();
        QVERIFY2(m_office.isRunning(), qPrintable(m_office.log()));
        QCOMPARE(spreadsheetCount(), before + 1);
    }

    void callsMembersByNameInAnyCase() {
        const mg::automation::AutomationRef app =
            mg::automation::AutomationFactory::create("Excel.Application");
        const mg::automation::AutomationRef book = app->getObject("Workbooks")->callObject("Add");
        app->set("visible", true);
        QCOMPARE(app->get("Visible"), QVariant(true));

        const mg::automation::AutomationRef sheet = book->getObject("ActiveSheet");
        const QVariantList a1{QVariant::fromValue(qint16(1)), QVariant::fromValue(qint32(1))};
        const QVariantList b2{QVariant::fromValue(qint32(2)), QVariant::fromValue(qint32(2))};
        sheet->getObject("Cells", a1)->set("Value", QString("1250.5"));
        sheet->getObject("cells", b2)->set({}, QString("Opening Bal.")); // the default property
        // Read as typed: a number comes back as a number, text as text.
        QCOMPARE(sheet->getObject("CELLS", a1)->get("value"), QVariant(1250.5));
        QCOMPARE(sheet->getObject("Cells", b2)->get("Value"), QVariant(QString("Opening Bal.")));
        QCOMPARE(sheet->getObject("Cells", {3, 3})->get({}), QVariant()); // never set: empty
        sheet->getObject("Columns", {QVariant::fromValue(qint32(2))})->call("AutoFit");
        sheet->getObject("Columns")->call("autofit");

        sheet->set("Name", QString("Schedule"));
        QCOMPARE(sheet->get("name"), QVariant(QString("Schedule")));

        const auto docs = m_office.spreadsheets(2, 2);
        QVERIFY2(docs, qPrintable(m_office.error()));
        const auto written = std::find_if(docs->begin(), docs->end(), [](const auto& doc) {
            return doc.cells[1][1].text == "Opening Bal.";
        });
        QVERIFY(written != docs->end());
        QCOMPARE(written->cells[0][0].kind, Cell::Kind::Value);
        QCOMPARE(written->cells[0][0].value, 1250.5);
        QCOMPARE(written->cells[1][1].kind, Cell::Kind::Text);
        QVERIFY2(written->columnsFitted(),
                 qPrintable(QStringLiteral("widths %1, fitted afresh %2")
                                .arg(QDebug::toString(written->columnWidths),
                                     QDebug::toString(written->optimalWidths))));
    }

    void reportsWhatTheObjectsDoNotHave() {
        const mg::automation::AutomationRef app =
            mg::automation::AutomationFactory::create("Excel.Application");
        verifyFailure([&] { app->get("Workbook"); }, mg::failures::kUnknownMember);
        verifyFailure([&] { app->set("Caption", QString("x")); }, mg::failures::kUnknownMember);
        const mg::automation::AutomationRef book = app->getObject("Workbooks")->callObject("Add");
        const mg::automation::AutomationRef sheet = book->getObject("ActiveSheet");
        verifyFailure([&] { sheet->get("NoSuchMember"); }, mg::failures::kUnknownMember);
        verifyFailure([&] { book->set("ActiveSheet", 1); }, mg::failures::kUnknownMember);
        verifyFailure(
            [&] {
                sheet->getObject("Cells", {1, 1})->get("Formula");
            },
            mg::failures::kUnknownMember);
        // Too many arguments, or too few, and an argument of no use to the office.
        verifyFailure([&] { sheet->get("Columns", {1, 2}); }, mg::failures::kInvalidCall);
        verifyFailure([&] { sheet->get("Cells", {1}); }, mg::failures::kInvalidCall);
        verifyFailure(
            [&] {
                sheet->getObject("Cells", {1, 1})->get("Value", {1});
            },
            mg::failures::kInvalidCall);
        verifyFailure(
            [&] {
                sheet->get("Cells", {QVariant::fromValue(QPoint(1, 1)), 1});
            },
            mg::failures::kTypeMismatch);
        // Cells beyond the sheet are refused here, before the office sees them.
        verifyFailure([&] { sheet->get("Cells", {0, 0}); }, mg::failures::kApplicationDefined);
        verifyFailure(
            [&] {
                sheet->get("Cells", {1048577, 1});
            },
            mg::failures::kApplicationDefined);
        verifyFailure([&] { sheet->get("Columns", {-1}); }, mg::failures::kApplicationDefined);
        // ... and the sheet still takes values.
        sheet->getObject("Cells", {QString("2"), 1.0})->set("Value", QString("7"));
        QCOMPARE(sheet->getObject("Cells", {2, 1})->get("Value"), QVariant(7.0));
    }

    // Letting go of the objects leaves each new workbook open, unsaved and shown.
    void workbooksStayWithTheUser() {
        for (int run = 0; run < 2; ++run) {
            const mg::automation::AutomationRef app =
                mg::automation::AutomationFactory::create("Excel.Application");
            const mg::automation::AutomationRef book =
                app->getObject("Workbooks")->callObject("Add");
            app->set("Visible", true);
            book->getObject("ActiveSheet")->getObject("Cells", {1, 1})->set("Value", QString("x"));
        }
        const auto docs = m_office.spreadsheets(1, 1);
        QVERIFY2(docs, qPrintable(m_office.error()));
        QCOMPARE(int(docs->size()), 2);
        for (const auto& doc : *docs) {
            QVERIFY(doc.url.isEmpty());
            QVERIFY(doc.visible);
            QVERIFY(doc.modified);
            QCOMPARE(doc.cells[0][0].text, "x");
        }
    }

    // Each text, set as a cell's value, gives what the office itself makes
    // of it typed into a cell under the same conventions: the same kind of
    // content, the same value, shown the same way, but for a date's year.
    void readsTextsAsTheOfficeReadsThemTyped_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en_US") << "en_US.UTF-8"
                               << QStringList{"7884.88",      "100000",      "0",
                                              "-0.01",        "(500)",       "1,234",
                                              " 5 ",          "1E+16",       "$5",
                                              "2/29/2024",    "1/31/2025",   "2/29/2024 6:30:00 AM",
                                              "6:30:00 AM",   "12:00:00 AM", "1/1/1500",
                                              "10/15/1582",   "1/1/1601",    "12/31/9999",
                                              "Opening Bal.", "#",           "",
                                              "29.02.2024",   "7884,88",     "&H10",
                                              "Zürich €"};
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << QStringList{"7884,88",      "100000",     "0",
                                              "-0,01",        "1.234",      "1.234,5",
                                              "1,5E3",        "1E+16",      "5 €",
                                              "29.02.2024",   "31.01.2025", "29.02.2024 06:30:00",
                                              "06:30:00",     "01.01.1500", "01.01.1601",
                                              "Opening Bal.", "#",          "",
                                              "2/29/2024",    "7884.88",    "Zürich €"};
    }
    void readsTextsAsTheOfficeReadsThemTyped() {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        QVERIFY2(officeUnder(locale), qPrintable(m_office.error()));
        mg::RegionalSettings::setCurrent(QLocale(locale.section(u'.', 0, 0)));

        const auto typed = m_office.typeIn(texts);
        QVERIFY2(typed, qPrintable(m_office.error()));
        {
            const mg::automation::AutomationRef app =
                mg::automation::AutomationFactory::create("Excel.Application");
            const mg::automation::AutomationRef sheet =
                app->getObject("Workbooks")->callObject("Add")->getObject("ActiveSheet");
            for (int r = 0; r < texts.size(); ++r)
                sheet->getObject("Cells", {r + 1, 1})->set("Value", texts[r]);
        }
        const auto sheet = onlySheet(int(texts.size()), 1);
        QVERIFY2(sheet, qPrintable(m_office.error()));
        const mg::RegionalSettings& rs = mg::RegionalSettings::current();
        for (int r = 0; r < texts.size(); ++r) {
            const Cell& ours = (*sheet)[r][0];
            const Cell& theirs = typed->at(r);
            // A date is shown as the grid writes it, with a four-digit year,
            // where the office shows a typed one with two.
            const bool date = mg::calc::CellInput::typed(texts[r], rs).countsDays();
            QVERIFY2(ours.kind == theirs.kind && ours.value == theirs.value &&
                         ours.text == (date ? texts[r] : theirs.text),
                     qPrintable(QStringLiteral("\"%1\": %2, typed: %3")
                                    .arg(texts[r], describe(ours), describe(theirs))));
        }
    }

    // Values wait until the oldest is a few tens of milliseconds old, the
    // program is idle that long, or anything else needs the office: a fit,
    // a read, the release of the workbook.
    void handsValuesOverWhenDue() {
        const auto shown = [this](int row, int column) {
            const auto sheet = onlySheet(row, column);
            return sheet ? (*sheet)[row - 1][column - 1].text : QStringLiteral("?");
        };
        const mg::automation::AutomationRef app =
            mg::automation::AutomationFactory::create("Excel.Application");
        mg::automation::AutomationRef book = app->getObject("Workbooks")->callObject("Add");
        const auto set = [&](int row, int column, const QString& text) {
            book->getObject("ActiveSheet")->getObject("Cells", {row, column})->set("Value", text);
        };
        set(1, 1, "kept");
        QCOMPARE(shown(1, 1), QString());                                     // nothing yet
        QTRY_COMPARE_WITH_TIMEOUT(shown(1, 1), QStringLiteral("kept"), 5000); // the idle timer

        QElapsedTimer clock;
        clock.start();
        set(2, 1, "first");
        while (clock.elapsed() < 100)
            QThread::msleep(10); // busy elsewhere, the window's events waiting
        set(2, 2, "second");     // hands both over: the first waited long enough
        QCOMPARE(shown(2, 2), QStringLiteral("second"));

        set(3, 1, "before a fit");
        book->getObject("ActiveSheet")->getObject("Columns", {5})->call("AutoFit");
        QCOMPARE(shown(3, 1), QStringLiteral("before a fit"));

        set(4, 1, "before a read");
        QCOMPARE(book->getObject("ActiveSheet")->getObject("Cells", {1, 1})->get("Value"),
                 QVariant("kept"));
        QCOMPARE(shown(4, 1), QStringLiteral("before a read"));

        set(5, 1, "before the release");
        book.reset();
        QCOMPARE(shown(5, 1), QStringLiteral("before the release"));
    }

    // The user closes the workbook: its objects raise the failure of a
    // disconnected object; the application still opens new workbooks.
    void reportsAClosedWorkbook() {
        const mg::automation::AutomationRef app =
            mg::automation::AutomationFactory::create("Excel.Application");
        const mg::automation::AutomationRef book = app->getObject("Workbooks")->callObject("Add");
        const mg::automation::AutomationRef sheet = book->getObject("ActiveSheet");
        sheet->getObject("Cells", {1, 1})->set("Value", QString("1"));
        // The office tells the program while it closes the document.
        QVERIFY2(m_office.closeSpreadsheets(), qPrintable(m_office.error()));
        verifyFailure(
            [&] {
                sheet->getObject("Cells", {1, 2})->set("Value", QString("2"));
            },
            mg::failures::kObjectDisconnected);
        verifyFailure([&] { sheet->getObject("Columns")->call("AutoFit"); },
                      mg::failures::kObjectDisconnected);
        verifyFailure([&] { book->get("ActiveSheet"); }, mg::failures::kObjectDisconnected);
        const mg::automation::AutomationRef again = app->getObject("Workbooks")->callObject("Add");
        again->getObject("ActiveSheet")->getObject("Cells", {1, 1})->set("Value", QString("x"));
        QCOMPARE(again->getObject("ActiveSheet")->getObject("Cells", {1, 1})->get("Value"),
                 QVariant("x"));
    }

    // The office is killed: every call on its objects raises the failure of
    // an unavailable server, at once; a new office serves the next application.
    // A write to the office's dead socket must not end the program by a
    // broken-pipe signal: the threads that write to the office block it.
    void reportsAGoneOffice() {
        const mg::automation::AutomationRef app =
            mg::automation::AutomationFactory::create("Excel.Application");
        const mg::automation::AutomationRef book = app->getObject("Workbooks")->callObject("Add");
        const mg::automation::AutomationRef sheet = book->getObject("ActiveSheet");
        sheet->getObject("Cells", {1, 1})->set("Value", QString("1"));
        const QStringList writers = threadsBlockingBrokenPipes("binaryurpWriter");
        QVERIFY2(!writers.isEmpty() && !writers.contains("no"), qPrintable(writers.join(' ')));
        m_office.kill();
        verifyFailure([&] { sheet->getObject("Columns")->call("AutoFit"); },
                      mg::failures::kServerUnavailable);
        verifyFailure(
            [&] {
                sheet->getObject("Cells", {1, 2})->set("Value", QString("2"));
            },
            mg::failures::kServerUnavailable);
        verifyFailure([&] { app->set("Visible", true); }, mg::failures::kServerUnavailable);
        verifyFailure([&] { app->getObject("Workbooks")->call("Add"); },
                      mg::failures::kServerUnavailable);

        QVERIFY2(m_office.start(m_locale), qPrintable(m_office.error()));
        const mg::automation::AutomationRef next =
            mg::automation::AutomationFactory::create("Excel.Application");
        next->getObject("Workbooks")->callObject("Add");
        QCOMPARE(spreadsheetCount(), 1);
    }

    // A live office that refuses a block: reported, not taken for a gone
    // office, and the workbook takes values again once it can.
    void reportsARefusedBlockAndGoesOn() {
        const mg::automation::AutomationRef app =
            mg::automation::AutomationFactory::create("Excel.Application");
        const mg::automation::AutomationRef sheet =
            app->getObject("Workbooks")->callObject("Add")->getObject("ActiveSheet");
        QVERIFY2(m_office.protectSheets(true), qPrintable(m_office.error()));
        sheet->getObject("Cells", {1, 1})->set("Value", QString("refused"));
        const auto failure =
            mgtest::failureOf([&] { sheet->getObject("Columns")->call("AutoFit"); });
        QVERIFY(failure);
        QCOMPARE(failure->number(), mg::failures::kAutomationError);
        QVERIFY(!mg::failures::isGone(*failure));
        QVERIFY2(m_office.protectSheets(false), qPrintable(m_office.error()));
        sheet->getObject("Cells", {1, 2})->set("Value", QString("taken"));
        QCOMPARE(sheet->getObject("Cells", {1, 2})->get("Value"), QVariant("taken"));
        QCOMPARE(sheet->getObject("Cells", {1, 1})->get("Value"), QVariant());
    }

    // While the office starts, the window's events go on; once the program
    // is closing (QCoreApplication::exit ends every event loop) the wait
    // gives up at once instead of running to its limit.
    void theWaitForAnOfficeEndsWhenTheProgramCloses() {
        QTemporaryDir nowhere;
        // An office program that runs and never accepts.
        qputenv("MARROWGATE_OFFICE", QStandardPaths::findExecutable("true").toUtf8());
        qputenv("MARROWGATE_OFFICE_PIPE",
                "marrowgate-test-silent-" + QByteArray::number(QCoreApplication::applicationPid()));
        qputenv("MARROWGATE_OFFICE_PROFILE", nowhere.path().toUtf8());
        int ticks = 0;
        QTimer tick;
        tick.callOnTimeout([&] { ++ticks; });
        tick.start(20);
        QTimer::singleShot(500, [] { QCoreApplication::exit(); });
        QElapsedTimer clock;
        clock.start();
        verifyFailure([] { mg::automation::AutomationFactory::create("Excel.Application"); },
                      mg::failures::kAutomation);
        const qint64 first = clock.restart();
        // Still closing: the next wait does not even begin.
        verifyFailure([] { mg::automation::AutomationFactory::create("Excel.Application"); },
                      mg::failures::kAutomation);
        const qint64 second = clock.elapsed();
        tick.stop();
        // The event loops may run again.
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        m_office.useForAutomation();

        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        // Well short of the 60 s an office is given to start.
        QVERIFY2(first < 20000, qPrintable(QString::number(first)));
        QVERIFY2(second < 20000, qPrintable(QString::number(second)));
    }
};

QTEST_GUILESS_MAIN(TestCalcApplication)
#include "tst_CalcApplication.moc"
