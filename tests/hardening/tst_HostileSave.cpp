// Saving the results where no file can be written: into a missing folder, a
// read-only folder, onto a read-only file, onto a folder, onto a full disk,
// through a broken link. Each is reported at line 120 of the Save command, the
// pointer goes back to the default at line 122, nothing that existed before is
// touched, and the next save to a good place works. Runs as an unprivileged
// user, since root ignores file modes.
#include "BuildConfig.h"
#include "FileSnapshot.h"
#include "Fixture.h"
#include "TestFiles.h"
#include "Unprivileged.h"

#include <QFile>

using namespace mgtest;

namespace {

enum class Target {
    MissingFolder,
    ThroughAFile,
    ReadOnlyFolder,
    ReadOnlyFolderExistingFile,
    ReadOnlyFile,
    Folder,
    FullDisk,
    BrokenLink,
    NameTooLong,
};

const QByteArray kOldContent = "an older schedule\r\n";

const auto kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
const auto kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

} // namespace

Q_DECLARE_METATYPE(Target)

class TestHostileSave : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    Recorder m_rec;

    // Makes the hostile place inside folder; gives the path the user picks.
    static QString prepare(Target target, const QString& folder) {
        const QDir dir(folder);
        switch (target) {
        case Target::MissingFolder:
            return dir.filePath(QStringLiteral("missing/schedule.txt"));
        case Target::ThroughAFile:
            mgtest::writeFile(dir.filePath(QStringLiteral("plain.txt")), kOldContent);
            return dir.filePath(QStringLiteral("plain.txt/schedule.txt"));
        case Target::ReadOnlyFolder:
            QFile::setPermissions(folder, kReadOnlyFolder);
            return dir.filePath(QStringLiteral("schedule.txt"));
        case Target::ReadOnlyFolderExistingFile:
            mgtest::writeFile(dir.filePath(QStringLiteral("schedule.txt")), kOldContent);
            QFile::setPermissions(folder, kReadOnlyFolder);
            return dir.filePath(QStringLiteral("schedule.txt"));
        case Target::ReadOnlyFile:
            mgtest::writeFile(dir.filePath(QStringLiteral("schedule.txt")), kOldContent);
            QFile::setPermissions(dir.filePath(QStringLiteral("schedule.txt")), kReadOnlyFile);
            return dir.filePath(QStringLiteral("schedule.txt"));
        case Target::Folder:
            dir.mkpath(QStringLiteral("schedule.txt/inner"));
            mgtest::writeFile(dir.filePath(QStringLiteral("schedule.txt/inner/kept.txt")),
                              kOldContent);
            return dir.filePath(QStringLiteral("schedule.txt"));
        case Target::FullDisk:
            return QStringLiteral("/dev/full");
        case Target::BrokenLink:
            QFile::link(dir.filePath(QStringLiteral("gone/schedule.txt")),
                        dir.filePath(QStringLiteral("schedule.txt")));
            return dir.filePath(QStringLiteral("schedule.txt"));
        case Target::NameTooLong:
            return dir.filePath(QString(300, u'x') + QStringLiteral(".txt"));
        }
        return {};
    }

    static QString report(const QString& description) {
        return expectedReport("PushButton9_Click", description, 120);
    }

private Q_SLOTS:
    void initTestCase() { useTestConventions(m_settings.path()); }
    void init() {
        m_rec = Recorder();
        m_rec.install();
    }

    void unwritableTarget_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("needsModes");
        QTest::addColumn<bool>("asksToReplace"); // the target exists as a file
        QTest::addColumn<QString>("reason");     // how the report's description starts

        const QString access = QStringLiteral("Path/File access error (");
        const QString denied = QStringLiteral("Permission denied (");
        QTest::newRow("missing folder") << Target::MissingFolder << false << false << access;
        QTest::newRow("folder that is a file") << Target::ThroughAFile << false << false << access;
        QTest::newRow("read-only folder") << Target::ReadOnlyFolder << true << false << access;
        // The file itself may be written, but it is replaced only through a
        // new file beside it, which the folder refuses: the old one stays whole.
        QTest::newRow("read-only folder, existing file")
            << Target::ReadOnlyFolderExistingFile << true << true << access;
        QTest::newRow("read-only file") << Target::ReadOnlyFile << true << true << denied;
        QTest::newRow("onto a folder") << Target::Folder << false << false << access;
        QTest::newRow("full disk") << Target::FullDisk << false << true << access;
        QTest::newRow("broken link") << Target::BrokenLink << false << false << access;
        QTest::newRow("name too long") << Target::NameTooLong << false << false << access;
    }
    void unwritableTarget() {
        QFETCH(Target, target);
        QFETCH(bool, needsModes);
        QFETCH(bool, asksToReplace);
        QFETCH(QString, reason);
        if (needsModes && !modesApply())
            QSKIP("file modes do not apply to root and no unprivileged user is available");

        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = prepare(target, folder);
        const FileSnapshot before = snapshot(work.path());

        auto form = startWindow();
        enterLoan(*form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
                  QDate(2024, 1, 31));
        click(*form, "PushButton1");
        m_rec.savePaths = {path};
        m_rec.answers = {mg::MessageBox::kYes};
        click(*form, "PushButton9");

        const FileSnapshot after = snapshot(work.path());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QStringList prompts = m_rec.prompts();
        if (asksToReplace) {
            QVERIFY(!prompts.isEmpty());
            QVERIFY2(prompts.takeFirst().contains(QStringLiteral("already exists")),
                     qPrintable(path));
        }
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().startsWith(reason), qPrintable(prompts.first()));
        const QString description = prompts.first().section(QStringLiteral("\r\n"), 0, 0);
        QCOMPARE(prompts.first(), report(description));
        QCOMPARE(form->MousePointer(), mg::Form1::kDefaultPointer); // line 122 ran
        QVERIFY2(changedEntries(before, after).isEmpty(),
                 qPrintable(changedEntries(before, after).join(u',')));

        // The program keeps going: the next save to a good place works.
        m_rec = Recorder();
        m_rec.install();
        const QString good = m_files.filePath(QStringLiteral("good.txt"));
        QFile::remove(good);
        m_rec.savePaths = {good};
        click(*form, "PushButton9");
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(mgtest::readFile(good).count("\r\n"), 14);
    }
};

MG_HARDENING_MAIN(TestHostileSave)
#include "tst_HostileSave.moc"
