// "Excel.Application" against a real LibreOffice that the test starts: how
// the office is reached, members called by name, and what stays behind.
#include "AutomationFactory.h"
#include "AutomationFailures.h"
#include "FailureOf.h"
#include "TestOffice.h"

#include <QTest>
#include <algorithm>

class TestCalcApplication : public QObject {
    Q_OBJECT
    mgtest::TestOffice m_office{QStringLiteral("automation_libreoffice")};

    static void verifyFailure(const std::function<void()>& action, qint32 number) {
        QCOMPARE(mgtest::failureNumberOf(action), number);
    }
    int spreadsheetCount() {
        const auto docs = m_office.spreadsheets(0, 0);
        return docs ? int(docs->size()) : -1;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(m_office.start(), qPrintable(m_office.error()));
        m_office.useForAutomation();
    }
    void cleanupTestCase() { m_office.stop(); }

    // An office running without our pipe is asked to accept on it: running
    // the office program hands that request over, and no second office starts.
    void asksARunningOfficeToAcceptOnItsPipe() {
        const QString pipe = m_office.pipe() + QStringLiteral("-handed");
        m_office.useForAutomation(pipe, mgtest::TestOffice::Start::OfficeProgram);
        const int before = spreadsheetCount();
        {
            const mg::AutomationRef app = mg::AutomationFactory::create("Excel.Application");
            app->getObject("Workbooks")->callObject("Add");
        }
        m_office.useForAutomation();
        QVERIFY2(m_office.isRunning(), qPrintable(m_office.log()));
        QCOMPARE(spreadsheetCount(), before + 1);
    }

    void callsMembersByNameInAnyCase() {
        const mg::AutomationRef app = mg::AutomationFactory::create("Excel.Application");
        const mg::AutomationRef book = app->getObject("Workbooks")->callObject("Add");
        app->set("visible", true);
        QCOMPARE(app->get("Visible"), QVariant(true));

        const mg::AutomationRef sheet = book->getObject("ActiveSheet");
        const QVariantList a1{QVariant::fromValue(qint16(1)), QVariant::fromValue(qint32(1))};
        const QVariantList b2{QVariant::fromValue(qint32(2)), QVariant::fromValue(qint32(2))};
        sheet->getObject("Cells", a1)->set("Value", QString("1250.5"));
        sheet->getObject("cells", b2)->set({}, QString("Opening Bal.")); // the default property
        // Read as typed: a number comes back as a number, text as text.
        QCOMPARE(sheet->getObject("CELLS", a1)->get("value"), QVariant(1250.5));
        QCOMPARE(sheet->getObject("Cells", b2)->get("Value"), QVariant(QString("Opening Bal.")));
        sheet->getObject("Columns", {QVariant::fromValue(qint32(2))})->call("AutoFit");
        sheet->getObject("Columns")->call("autofit");

        // Properties the object model offers as get and set methods.
        sheet->set("Name", QString("Schedule"));
        QCOMPARE(sheet->get("name"), QVariant(QString("Schedule")));

        const auto docs = m_office.spreadsheets(2, 2);
        QVERIFY2(docs, qPrintable(m_office.error()));
        const auto written = std::find_if(docs->begin(), docs->end(), [](const auto& doc) {
            return doc.cells[1][1].text == "Opening Bal.";
        });
        QVERIFY(written != docs->end());
        QCOMPARE(written->cells[0][0].kind, mgtest::TestOffice::Cell::Kind::Value);
        QCOMPARE(written->cells[0][0].value, 1250.5);
        QCOMPARE(written->cells[1][1].kind, mgtest::TestOffice::Cell::Kind::Text);
        QVERIFY2(written->columnsFitted(),
                 qPrintable(QStringLiteral("widths %1, fitted afresh %2")
                                .arg(QDebug::toString(written->columnWidths),
                                     QDebug::toString(written->optimalWidths))));
    }

    void reportsWhatTheObjectsDoNotHave() {
        const mg::AutomationRef app = mg::AutomationFactory::create("Excel.Application");
        verifyFailure([&] { app->get("Workbook"); }, mg::failures::kUnknownMember);
        verifyFailure([&] { app->set("Caption", QString("x")); }, mg::failures::kUnknownMember);
        const mg::AutomationRef book = app->getObject("Workbooks")->callObject("Add");
        const mg::AutomationRef sheet = book->getObject("ActiveSheet");
        verifyFailure([&] { sheet->get("NoSuchMember"); }, mg::failures::kUnknownMember);
        // Too many arguments, and an argument of no use to the office.
        verifyFailure([&] { sheet->get("Columns", {1, 2}); }, mg::failures::kInvalidCall);
        verifyFailure(
            [&] {
                sheet->get("Cells", {QVariant::fromValue(QPoint(1, 1)), 1});
            },
            mg::failures::kTypeMismatch);
        // (Arguments the office itself refuses, Cells(0, 0) say, are left out:
        // the office then no longer answers this process on any connection.)
    }

    // Letting go of the objects leaves each new workbook open, unsaved and shown.
    void workbooksStayWithTheUser() {
        const int before = spreadsheetCount();
        for (int run = 0; run < 2; ++run) {
            const mg::AutomationRef app = mg::AutomationFactory::create("Excel.Application");
            const mg::AutomationRef book = app->getObject("Workbooks")->callObject("Add");
            app->set("Visible", true);
            book->getObject("ActiveSheet")->getObject("Cells", {1, 1})->set("Value", QString("x"));
        }
        const auto docs = m_office.spreadsheets(1, 1);
        QVERIFY2(docs, qPrintable(m_office.error()));
        QCOMPARE(int(docs->size()), before + 2);
        for (const auto& doc : *docs) {
            QVERIFY(doc.url.isEmpty());
            QVERIFY(doc.visible);
        }
        QVERIFY(docs->last().modified);
    }
};

QTEST_GUILESS_MAIN(TestCalcApplication)
#include "tst_CalcApplication.moc"
