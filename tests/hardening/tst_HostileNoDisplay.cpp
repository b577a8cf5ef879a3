// The window program started where there is no display: one line naming
// DISPLAY and marrowgate-schedule, and exit status 1, where Qt itself would
// abort; help and version still answer. Run as a process of its own, with
// the display variables taken out of its environment.
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestHostileNoDisplay : public QObject {
    Q_OBJECT

    struct Run {
        int status = -1;
        QString out;
        QString err;
    };

    static Run run(const QStringList& arguments, const QStringList& setEmpty,
                   const char* language) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        for (const QString& name : setEmpty)
            env.insert(name, QString());
        env.insert(u"LANG"_s, QString::fromLatin1(language));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MG_PROGRAM_FILE), arguments);
        Run result;
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            return result;
        }
        result.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
        result.out = QString::fromUtf8(program.readAllStandardOutput());
        result.err = QString::fromUtf8(program.readAllStandardError());
        return result;
    }

private Q_SLOTS:
    void noDisplayIsOneLine_data() {
        QTest::addColumn<QStringList>("setEmpty"); // present in the environment, but empty
        QTest::addColumn<QString>("language");
        QTest::newRow("unset") << QStringList{} << u"C.UTF-8"_s;
        QTest::newRow("set empty")
            << QStringList{u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s} << u"C.UTF-8"_s;
        QTest::newRow("in German") << QStringList{} << u"de_DE.UTF-8"_s;
    }
    void noDisplayIsOneLine() {
        QFETCH(QStringList, setEmpty);
        QFETCH(QString, language);
        const Run r = run({}, setEmpty, qPrintable(language));
        QCOMPARE(r.status, 1); // not Qt's abort (-2 here, 134 in a shell) nor a hang (-1)
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.endsWith(u'\n') && r.err.count(u'\n') == 1, qPrintable(r.err));
        QVERIFY2(r.err.startsWith(u"marrowgate: "_s), qPrintable(r.err));
        QVERIFY2(r.err.contains(u"DISPLAY"_s) && r.err.contains(u"marrowgate-schedule"_s),
                 qPrintable(r.err));
        if (language.startsWith(u"de"))
            QVERIFY2(r.err.contains(u"keine Anzeige"_s), qPrintable(r.err));
    }

    void helpAndVersionNeedNone_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        QTest::newRow("--help") << u"--help"_s << u"Usage: "_s;
        QTest::newRow("--version") << u"--version"_s << u"marrowgate "_s;
    }
    void helpAndVersionNeedNone() {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        const Run r = run({option}, {}, "C.UTF-8");
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(printed), qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(TestHostileNoDisplay)
#include "tst_HostileNoDisplay.moc"
