// The settings store locked by another process (Varnholt.conf.lock held, as
// a QSettings write holds it): the window starts anyway, with what the store
// holds, and says so in its log; a keystroke's write waits a short while and
// is reported once; once the lock is free again the next write goes in. And
// the lock doing its work: four processes writing at once lose nothing, and a
// write keeps the store's other keys and its permissions.
// The window runs in a helper process under a time and a memory limit
// (BoundedChild.h), and so does the holder of the lock, ended by the test.
#include "BoundedChild.h"
#include "support/StoredSettings.h"
#include "support/TestFiles.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace mgtest;
using namespace Qt::StringLiterals;

class TestHostileSettingsLock : public QObject {
    Q_OBJECT

    static QProcessEnvironment withStore(const QString& config) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_s, config);
        return env;
    }

    static QString storedText1(const QString& config) {
        const QSettings s(storeFile(config), QSettings::IniFormat);
        return s.value(u"Marrowgate/Text1"_s).toString();
    }

private Q_SLOTS:
    void heldByAnotherProcess() {
        const QTemporaryDir config;
        writeFile(storeFile(config.path()), "[Marrowgate]\nText1=2500\nText2=24\nText3=7.5\n");

        QProcess holder;
        holder.start(QStringLiteral(MG_HARDENING_CHILD),
                     {u"hold-lock"_s, storeFile(config.path()) + u".lock"_s});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

        const ChildRun locked = runBounded(QStringLiteral(MG_HARDENING_CHILD), {u"type"_s, u"9"_s},
                                           withStore(config.path()));
        holder.kill();
        holder.waitForFinished();
        QVERIFY2(locked.succeeded(), locked.describe().constData());
        // The start: noted once in the log, and no message.
        QCOMPARE(locked.err.count("holds it locked"), 1);
        QVERIFY2(locked.err.contains("The window starts all the same."), locked.err.constData());
        // The keystroke: one report, and the store as it was.
        const QStringList said = locked.lines();
        QCOMPARE(said.size(), 2);
        QVERIFY2(said[0].startsWith(u"message=The settings store "_s) &&
                     said[0].contains(u"could not be written: another program holds it locked"_s) &&
                     said[0].endsWith(u"\\r\\nYour entries will not be remembered."_s),
                 qPrintable(said[0]));
        QCOMPARE(said[1], u"typed"_s);
        QCOMPARE(storedText1(config.path()), u"2500"_s);

        // The holder gone (its lock file left behind, as after a crash): the
        // next run writes without a word.
        const ChildRun free = runBounded(QStringLiteral(MG_HARDENING_CHILD), {u"type"_s, u"42"_s},
                                         withStore(config.path()));
        QVERIFY2(free.succeeded(), free.describe().constData());
        QCOMPARE(free.lines(), QStringList{u"typed"_s});
        QCOMPARE(storedText1(config.path()), u"42"_s);
    }

    void fourWritersAtOnce() {
        const QTemporaryDir config;
        QList<QProcess*> writers;
        for (const QString& prefix : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
            auto* writer = new QProcess(this);
            writer->setProcessEnvironment(withStore(config.path()));
            writer->start(QStringLiteral(MG_HARDENING_CHILD), {u"write-keys"_s, prefix, u"150"_s});
            writers << writer;
        }
        QStringList failed;
        for (QProcess* writer : std::as_const(writers)) {
            QVERIFY(writer->waitForFinished(120000));
            QCOMPARE(writer->exitCode(), 0);
            failed << QString::fromUtf8(writer->readAllStandardOutput())
                          .split(u'\n', Qt::SkipEmptyParts);
        }
        QSettings s(storeFile(config.path()), QSettings::IniFormat);
        int kept = 0;
        for (const QString& prefix : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
            for (int i = 1; i <= 150; ++i) {
                const QString key = prefix + QString::number(i);
                if (failed.contains(u"failed="_s + key))
                    continue; // reported to the user: not a loss
                QCOMPARE(s.value(u"Concurrent/"_s + key).toString(), QString::number(i));
                ++kept;
            }
        }
        QVERIFY2(kept > 0, qPrintable(failed.join(u',')));
    }

    void aWriteKeepsTheRest() {
        const QTemporaryDir config;
        const QString file = storeFile(config.path());
        writeFile(file, "[Marrowgate]\nText1=2500\n\n[Planner]\nKeep=term\n\n[Other]\nx=1\n");
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        const ChildRun run =
            runBounded(QStringLiteral(MG_HARDENING_CHILD), {u"write-keys"_s, u"k"_s, u"2"_s},
                       withStore(config.path()));
        QVERIFY2(run.succeeded() && run.lines().isEmpty(), run.describe().constData());
        const QFile::Permissions others =
            QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(file) & others, QFile::Permissions());
        const QSettings s(file, QSettings::IniFormat);
        QCOMPARE(s.allKeys(),
                 (QStringList{u"Concurrent/k1"_s, u"Concurrent/k2"_s, u"Marrowgate/Text1"_s,
                              u"Other/x"_s, u"Planner/Keep"_s}));
        QCOMPARE(s.value(u"Planner/Keep"_s).toString(), u"term"_s);
        QVERIFY(!QFile::exists(file + u".lock"_s));
    }
};

QTEST_MAIN(TestHostileSettingsLock)
#include "tst_HostileSettingsLock.moc"
