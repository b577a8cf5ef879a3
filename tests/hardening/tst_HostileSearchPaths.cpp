// The library search paths of the programs and the spreadsheet plug-in, as
// built and as installed, never hold the current directory: no empty entry,
// no ".", nothing relative but $ORIGIN. A library planted in the folder a
// user starts the program from is then never loaded in place of the office's
// or Qt's own. Read from the files' dynamic sections with readelf.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The entries of a search path that a loader would look up relative to the
// current directory.
QStringList unsafeEntries(const QString& searchPath) {
    QStringList unsafe;
    for (const QString& entry : searchPath.split(u':')) // empty entries kept: they count
        if (!entry.startsWith(u'/') && !entry.startsWith(u"$ORIGIN"_s) &&
            !entry.startsWith(u"${ORIGIN}"_s))
            unsafe << (entry.isEmpty() ? u"(empty)"_s : entry);
    return unsafe;
}

} // namespace

class TestHostileSearchPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noCurrentDirectory_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("marrowgate") << QStringLiteral(MG_PROGRAM_FILE);
        QTest::newRow("marrowgate-schedule") << QStringLiteral(MG_SCHEDULE_EXECUTABLE);
#ifdef MG_CALC_PLUGIN_FILE
        QTest::newRow("marrowgate-calc.so") << QStringLiteral(MG_CALC_PLUGIN_FILE);
#endif
    }
    void noCurrentDirectory() {
        QFETCH(QString, file);
        QProcess readelf;
        readelf.start(u"readelf"_s, {u"--dynamic"_s, u"--wide"_s, file});
        QVERIFY2(readelf.waitForFinished(60000), "readelf did not finish");
        QCOMPARE(readelf.exitCode(), 0);
        const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
        QVERIFY2(dynamic.contains(u"(NEEDED)"_s), qPrintable(dynamic)); // read, and dynamic
        static const QRegularExpression searchPath(
            uR"(\((RPATH|RUNPATH)\)\s+Library \w+: \[(.*)\])"_s);
        for (auto match = searchPath.globalMatch(dynamic); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QStringList unsafe = unsafeEntries(found.captured(2));
            QVERIFY2(unsafe.isEmpty(),
                     qPrintable(u"%1 [%2]: %3"_s.arg(found.captured(1), found.captured(2),
                                                     unsafe.join(u", "))));
        }
    }

#ifdef MG_CALC_PLUGIN_FILE
    // The search path the package's plug-in is installed with.
    void noCurrentDirectoryInstalled() {
        const QString runpath = qEnvironmentVariable("MG_CALC_PLUGIN_RUNPATH");
        QVERIFY(runpath.startsWith(u"$ORIGIN/"_s));
        const QStringList unsafe = unsafeEntries(runpath);
        QVERIFY2(unsafe.isEmpty(), qPrintable(unsafe.join(u", ")));
    }
#endif
};

QTEST_GUILESS_MAIN(TestHostileSearchPaths)
#include "tst_HostileSearchPaths.moc"
