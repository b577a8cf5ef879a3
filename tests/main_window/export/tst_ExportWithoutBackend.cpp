// The program without a loadable spreadsheet backend: the window starts and
// calculates, and the export says once that the application cannot be
// created, whatever keeps the plug-in from loading. The program itself
// needs none of the UNO libraries to start.
#include "platform/automation/AutomationFactory.h"
#include "support/Fixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class TestExportWithoutBackend : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    mgtest::Recorder m_recorder;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        mgtest::useTestConventions(m_dir.path());
        m_recorder.install();
    }
    void cleanupTestCase() {
        mg::automation::AutomationFactory::setBackendFile({});
        mg::platform::MessageBox::setHandler({});
        mg::platform::SaveDialog::setHandler({});
    }

    void reportsOnceWhenThePlugInCannotBeLoaded_data() {
        QTest::addColumn<QString>("plugIn");
        QTest::newRow("not installed") << m_dir.filePath("missing/marrowgate-calc.so");
        const QString garbage = m_dir.filePath("garbage/marrowgate-calc.so");
        QDir().mkpath(QFileInfo(garbage).path());
        QFile file(garbage);
        if (file.open(QIODevice::WriteOnly))
            file.write("not a library");
        QTest::newRow("not a library") << garbage;
#ifdef MG_PLUGIN_WITHOUT_UNO
        QTest::newRow("the UNO libraries not found") << QStringLiteral(MG_PLUGIN_WITHOUT_UNO);
#endif
    }
    void reportsOnceWhenThePlugInCannotBeLoaded() {
        QFETCH(QString, plugIn);
        mg::automation::AutomationFactory::setBackendFile(plugIn);
        m_recorder.messages.clear();
        const auto form = mgtest::startWindow();
        mgtest::enterLoan(*form, "100000", "12", "12", QDate(2024, 1, 31));
        mgtest::click(*form, "PushButton1");
        QCOMPARE(form->results().itemCount(), 13);

        mgtest::click(*form, "PushButton13");

        QCOMPARE(m_recorder.prompts(),
                 QStringList{mgtest::expectedReport("PushButton13_Click",
                                                    "ActiveX component can't create object", 108)});
        // The window goes on: the grid is still there to copy or save.
        QCOMPARE(form->results().itemCount(), 13);
        QVERIFY(form->isVisible());
    }

    // The program starts without the UNO libraries: it does not link them.
    void theProgramNeedsNoUnoLibrary() {
        QProcess readelf;
        readelf.start("readelf", {"--dynamic", MG_PROGRAM_FILE});
        QVERIFY2(readelf.waitForFinished(), qPrintable(readelf.errorString()));
        const QString dynamic = QString::fromLocal8Bit(readelf.readAllStandardOutput());
        QVERIFY2(dynamic.contains("libQt6Widgets"), qPrintable(dynamic));
        QVERIFY2(!dynamic.contains("libuno_"), qPrintable(dynamic));
        QVERIFY2(!dynamic.contains("libreoffice"), qPrintable(dynamic));
    }
};

QTEST_MAIN(TestExportWithoutBackend)
#include "tst_ExportWithoutBackend.moc"
