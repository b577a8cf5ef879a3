// The automation layer without an application: creation by program
// identifier, object results, and the recording stand-in's notation, which
// the export's tests rely on.
#include "platform/automation/AutomationFactory.h"
#include "platform/automation/AutomationFailures.h"
#include "support/FailureOf.h"
#include "support/automation/RecordingAutomation.h"

#include <QTemporaryDir>
#include <QTest>

class TestAutomationFactory : public QObject {
    Q_OBJECT

    static void verifyFailure(const std::function<void()>& action, qint32 number,
                              const QString& description) {
        const std::optional<mg::Failure> f = mgtest::failureOf(action);
        QVERIFY2(f, "no failure raised");
        QCOMPARE(f->number(), number);
        QCOMPARE(f->description(), description);
    }

private Q_SLOTS:
    void unknownIdentifiersCannotBeCreated_data() {
        QTest::addColumn<QString>("programId");
        QTest::newRow("another application") << "Word.Application";
        QTest::newRow("a workbook") << "Excel.Sheet";
        QTest::newRow("empty") << "";
    }
    void unknownIdentifiersCannotBeCreated() {
        QFETCH(QString, programId);
        verifyFailure([&] { mg::automation::AutomationFactory::create(programId); }, 429,
                      "ActiveX component can't create object");
    }

    // No office program and no office listening: the failure, at once.
    void applicationWithoutOfficeCannotBeCreated() {
        QTemporaryDir nowhere;
        qputenv("MARROWGATE_OFFICE", nowhere.filePath("no-office").toUtf8());
        qputenv("MARROWGATE_OFFICE_PIPE",
                "marrowgate-test-unused-" + QByteArray::number(QCoreApplication::applicationPid()));
        qputenv("MARROWGATE_OFFICE_PROFILE", nowhere.filePath("profile").toUtf8());
        verifyFailure([] { mg::automation::AutomationFactory::create("Excel.Application"); }, 429,
                      "ActiveX component can't create object");
        qunsetenv("MARROWGATE_OFFICE");
        qunsetenv("MARROWGATE_OFFICE_PIPE");
        qunsetenv("MARROWGATE_OFFICE_PROFILE");
    }

    void aCreatorTakesThePlatformsPlace() {
        int asked = 0;
        mg::automation::AutomationFactory::setCreator(
            [&](const QString&) -> mg::automation::AutomationRef {
                ++asked;
                return nullptr; // as if nothing could be made
            });
        verifyFailure([] { mg::automation::AutomationFactory::create("Excel.Application"); }, 429,
                      "ActiveX component can't create object");
        QCOMPARE(asked, 1);
        {
            mg::test::RecordingAutomation recorder;
            QVERIFY(mg::automation::AutomationFactory::create("Word.Application"));
            QCOMPARE(recorder.transcript(), QStringList{"create Word.Application"});
        }
        // The recorder gone, the platform's creator is back.
        verifyFailure([] { mg::automation::AutomationFactory::create("Word.Application"); }, 429,
                      "ActiveX component can't create object");
    }

    void objectResults() {
        mg::test::RecordingAutomation recorder;
        const mg::automation::AutomationRef app =
            mg::automation::AutomationFactory::create("Excel.Application");
        QCOMPARE(mg::automation::AutomationObject::objectOf(app->get("Workbooks")) != nullptr,
                 true);
        verifyFailure([] { mg::automation::AutomationObject::objectOf(QVariant(5)); }, 424,
                      "Object required");
        verifyFailure([] { mg::automation::AutomationObject::objectOf(QVariant()); }, 424,
                      "Object required");
        verifyFailure(
            [] {
                mg::automation::AutomationObject::objectOf(
                    mg::automation::AutomationObject::toVariant(nullptr));
            },
            91, "Object variable or With block variable not set");
    }

    // The width of an integer argument shows, so a test can tell 1 from 1.
    void recorderNotation_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("notation");
        QTest::newRow("16-bit") << QVariant::fromValue(qint16(1)) << "short 1";
        QTest::newRow("32-bit") << QVariant::fromValue(qint32(1)) << "int 1";
        QTest::newRow("boolean") << QVariant(true) << "bool true";
        QTest::newRow("text") << QVariant(QString("1/31/2025")) << "QString \"1/31/2025\"";
        QTest::newRow("empty text") << QVariant(QString()) << "QString \"\"";
        QTest::newRow("nothing") << QVariant() << "empty";
    }
    void recorderNotation() {
        QFETCH(QVariant, value);
        QFETCH(QString, notation);
        QCOMPARE(mg::test::RecordingAutomation::describe(value), notation);
    }

    void recorderKeepsEveryCallInOrder() {
        mg::test::RecordingAutomation recorder;
        {
            const mg::automation::AutomationRef app =
                mg::automation::AutomationFactory::create("Excel.Application");
            const mg::automation::AutomationRef sheet = app->getObject("ActiveSheet");
            sheet->getObject("Cells", {QVariant::fromValue(qint16(1)), QVariant::fromValue(2)})
                ->set({}, QString("Date"));
            sheet->callObject("Columns")->call("AutoFit");
            app->set("Visible", true);
            QCOMPARE(recorder.liveObjects(), 2); // app and sheet; the rest were let go
        }
        QCOMPARE(recorder.liveObjects(), 0);
        QCOMPARE(recorder.transcript(),
                 (QStringList{
                     "create Excel.Application", "Excel.Application: get ActiveSheet",
                     "Excel.Application.ActiveSheet: get Cells(short 1, int 2)",
                     "Excel.Application.ActiveSheet.Cells(short 1, int 2): set = QString \"Date\"",
                     "Excel.Application.ActiveSheet: call Columns()",
                     "Excel.Application.ActiveSheet.Columns(): call AutoFit()",
                     "Excel.Application: set Visible = bool true"}));
    }

    void recorderFailsTheCallsAsked() {
        mg::test::RecordingAutomation recorder;
        recorder.failWhen(
            [](const mg::test::RecordingAutomation::Call& c) { return c.member == "Add"; },
            mg::Failure(1004, "Calc", "No more windows"));
        const mg::automation::AutomationRef app =
            mg::automation::AutomationFactory::create("Excel.Application");
        const mg::automation::AutomationRef books = app->getObject("Workbooks");
        verifyFailure([&] { books->call("Add"); }, 1004, "No more windows");
        QCOMPARE(recorder.transcript().last(), "Excel.Application.Workbooks: call Add() -> failed");
    }
};

QTEST_GUILESS_MAIN(TestAutomationFactory)
#include "tst_AutomationFactory.moc"
