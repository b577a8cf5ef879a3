// Saving the results where no file can be written: into a missing folder, a
// read-only folder, onto a read-only file, onto a folder, onto a device
// (/dev/full, which is refused before anything is written), through a broken
// link; a disk that fills up half way is a file size limit. Each is reported at line 120 of the
// Save command, the pointer goes back to the default at line 122, nothing that existed before is
// touched, and the next save to a good place works. A file that may be
// written is replaced also in a read-only folder, in place; what a write that
// fails half way leaves depends on which way the file was written. Runs as an
// unprivileged user, since root ignores file modes.
#include "BuildConfig.h"
#include "FileSnapshot.h"
#include "Unprivileged.h"
#include "support/Fixture.h"
#include "support/TestFiles.h"

#include <QFile>
#include <csignal>
#include <sys/resource.h>

using namespace mgtest;

namespace {

enum class Target {
    MissingFolder,
    ThroughAFile,
    ReadOnlyFolder,
    ReadOnlyFile,
    Folder,
    Device,
    BrokenLink,
    NameTooLong,
};

const QByteArray kOldContent = "an older schedule\r\n";

const auto kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
const auto kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

ino_t inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// While it lives, no file of this process grows beyond the limit: a write past
// it fails half way, as on a disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a dead process
        const rlimit limit{bytes, m_before.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            qFatal("cannot limit the file size");
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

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
        case Target::ReadOnlyFile:
            mgtest::writeFile(dir.filePath(QStringLiteral("schedule.txt")), kOldContent);
            QFile::setPermissions(dir.filePath(QStringLiteral("schedule.txt")), kReadOnlyFile);
            return dir.filePath(QStringLiteral("schedule.txt"));
        case Target::Folder:
            dir.mkpath(QStringLiteral("schedule.txt/inner"));
            mgtest::writeFile(dir.filePath(QStringLiteral("schedule.txt/inner/kept.txt")),
                              kOldContent);
            return dir.filePath(QStringLiteral("schedule.txt"));
        case Target::Device:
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

    // The worked example calculated, its save to go to path, replacing what
    // is there.
    std::unique_ptr<mg::main_window::Form1> calculatedSavingTo(const QString& path) {
        auto form = workedExampleWindow();
        click(*form, "PushButton1");
        m_rec.savePaths = {path};
        m_rec.answers = {mg::platform::MessageBox::kYes};
        return form;
    }

    // Saves again, with a fresh recorder, to a new file of that name in the
    // test's files folder; its path.
    QString saveAfresh(mg::main_window::Form1& form, const QString& name) {
        m_rec = Recorder();
        m_rec.install();
        const QString path = m_files.filePath(name);
        QFile::remove(path);
        m_rec.savePaths = {path};
        click(form, "PushButton9");
        return path;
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
        QTest::newRow("read-only file") << Target::ReadOnlyFile << true << true << denied;
        QTest::newRow("onto a folder") << Target::Folder << false << false << access;
        QTest::newRow("a device") << Target::Device << false << false << access;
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

        auto form = calculatedSavingTo(path);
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
        QCOMPARE(form->MousePointer(), mg::main_window::Form1::kDefaultPointer); // line 122 ran
        QVERIFY2(changedEntries(before, after).isEmpty(),
                 qPrintable(changedEntries(before, after).join(u',')));

        // The program keeps going: the next save to a good place works.
        const QString good = saveAfresh(*form, QStringLiteral("good.txt"));
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(mgtest::readFile(good).count("\r\n"), 14);
    }

    // A file that may be written gets the new text wherever it lies: through
    // a new file beside it where the folder allows one, so that a write that
    // fails half way leaves the old file whole; in the file itself where the
    // folder is read-only, so that such a failure leaves the part written.
    void writableFile_data() {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("failsHalfWay");
        QTest::newRow("writable folder") << true << false;
        QTest::newRow("read-only folder") << false << false;
        QTest::newRow("writable folder, fails half way") << true << true;
        QTest::newRow("read-only folder, fails half way") << false << true;
    }
    void writableFile() {
        QFETCH(bool, folderWritable);
        QFETCH(bool, failsHalfWay);
        if (!folderWritable && !modesApply())
            QSKIP("file modes do not apply to root and no unprivileged user is available");
        constexpr rlim_t kLimit = 300; // bytes: less than the header line and a row

        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("schedule.txt"));
        mgtest::writeFile(path, kOldContent);
        const ino_t before = inode(path);
        if (!folderWritable)
            QVERIFY(QFile::setPermissions(folder, kReadOnlyFolder));

        auto form = calculatedSavingTo(path);
        {
            const FileSizeLimit limit(failsHalfWay ? kLimit : RLIM_INFINITY);
            click(*form, "PushButton9");
        }
        const QByteArray written = mgtest::readFile(path);
        const QStringList left =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const bool inPlace = inode(path) == before;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QStringList prompts = m_rec.prompts();
        QVERIFY(!prompts.isEmpty());
        QVERIFY(prompts.takeFirst().contains(QStringLiteral("already exists")));
        QCOMPARE(left, QStringList{QStringLiteral("schedule.txt")}); // nothing left beside it
        // Replaced through a new file where the folder allows one, else in place;
        // a new file that failed half way never replaced the old one.
        QCOMPARE(inPlace, !folderWritable || failsHalfWay);
        QCOMPARE(form->MousePointer(), mg::main_window::Form1::kDefaultPointer);

        // The whole text, as a save to a good place writes it.
        const QString good = saveAfresh(*form, QStringLiteral("whole.txt"));
        const QByteArray whole = mgtest::readFile(good);
        QCOMPARE(whole.count("\r\n"), 14);

        if (!failsHalfWay) {
            QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join(u'|')));
            QCOMPARE(written, whole);
            return;
        }
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().startsWith(QStringLiteral("Path/File access error (")),
                 qPrintable(prompts.first()));
        QCOMPARE(prompts.first(), report(prompts.first().section(QStringLiteral("\r\n"), 0, 0)));
        if (folderWritable)
            QCOMPARE(written, kOldContent);
        else
            QCOMPARE(written, whole.left(kLimit));
    }
};

MG_HARDENING_MAIN(TestHostileSave)
#include "tst_HostileSave.moc"
