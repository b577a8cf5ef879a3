// The optional files beside the program, spoiled: a skin, hand cursor or
// splash picture that is empty, truncated, not what its name says, unreadable
// or a broken link; a Splash folder holding only hidden files or a folder
// named like a picture; and a settings store that cannot be read while the
// splash asks for its preference. The start-up runs as the program wires it
// (the program's own start-up procedures); it must come to its end, with at
// most a report, leave the window working and every file as it was. Runs as
// an unprivileged user, since root ignores file modes.
#include "FileSnapshot.h"
#include "Unprivileged.h"
#include "app/Startup.h"
#include "platform/Browser.h"
#include "platform/RandomDraw.h"
#include "shell/Main0.h"
#include "shell/Splash.h"
#include "support/Fixture.h"
#include "support/ShellTestSupport.h"

#include <QFile>

using namespace mgtest;

namespace {

// What to spoil, and how.
enum class Spoil {
    Empty,
    Truncated,
    NotWhatItSays,
    Unreadable,
    Folder,
    BrokenLink,
    HiddenOnly,
    FolderNamedLikeIt,
    UnreadableStore,
    GarbageStore,
};

// The example's bytes; nothing for a folder (the splash folder spoiled into a file).
QByteArray example(const QString& relative) {
    QFile file(mg::test::exampleFile(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the window shows the skin afterwards; a spoiled skin file may or may
// not give a style sheet Qt can use.
enum class Skin { Applied, Absent, Either };

} // namespace

Q_DECLARE_METATYPE(Spoil)
Q_DECLARE_METATYPE(Skin)

class TestHostileShellFiles : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;
    Recorder m_rec;
    int m_splashShown = 0;

    // Counts the splash coming up, whatever becomes of it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<mg::shell::Splash*>(watched))
            ++m_splashShown;
        return false;
    }

    // Puts the spoiled file in place of `relative` below the program folder.
    static void spoil(const mg::test::ProgramFolder& folder, const QString& relative, Spoil how) {
        const QString path = folder.path(relative);
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray good = example(relative);
        switch (how) {
        case Spoil::Empty:
            folder.write(relative, QByteArray());
            break;
        case Spoil::Truncated:
            folder.write(relative, good.left(good.size() / 3));
            break;
        case Spoil::NotWhatItSays:
            folder.write(relative,
                         relative.endsWith(QStringLiteral(".cjs"))
                             ? example(QStringLiteral("/HAND-M.CUR")) // binary, no style sheet
                             : QByteArray("just some words, no picture\n"));
            break;
        case Spoil::Unreadable:
            folder.write(relative, good);
            QFile::setPermissions(path, {});
            break;
        case Spoil::Folder:
            QDir().mkpath(path);
            break;
        case Spoil::BrokenLink:
            QFile::link(folder.path(QStringLiteral("/gone/nothing")), path);
            break;
        case Spoil::HiddenOnly: {
            const QFileInfo info(path);
            folder.write(relative.left(relative.size() - info.fileName().size()) + u'.' +
                             info.fileName(),
                         good);
            break;
        }
        case Spoil::FolderNamedLikeIt:
            QDir().mkpath(path);
            folder.write(relative + QStringLiteral("/inside.png"), good);
            break;
        case Spoil::UnreadableStore:
        case Spoil::GarbageStore:
            break;
        }
    }

private Q_SLOTS:
    void initTestCase() {
        setUnitedStates();
        fixToday(QDate(2026, 12, 10));
        qApp->installEventFilter(this);
    }
    void init() {
        m_rec = Recorder();
        m_rec.install();
        m_splashShown = 0;
        mg::test::useScreen();
        mg::shell::Main0::setDevelopmentRun(false);
        mg::platform::RandomDraw::setOverride([] { return 0.5; }); // no home-page visit
        mg::platform::Browser::setHandler([](const QUrl&) {});
    }
    void cleanup() {
        mg::shell::Main0::setScreenGeometry({});
        mg::shell::Main0::setDevelopmentRun(std::nullopt);
        mg::platform::RandomDraw::setOverride({});
        mg::platform::Browser::setHandler({});
    }

    void spoiledFileBeside_data() {
        QTest::addColumn<QString>("file"); // below the program folder
        QTest::addColumn<Spoil>("how");
        QTest::addColumn<bool>("needsModes");
        QTest::addColumn<bool>("splashShown");
        QTest::addColumn<QString>("report"); // part of the one report; empty for none
        QTest::addColumn<Qt::CursorShape>("customPointer");
        QTest::addColumn<Skin>("skin");

        const QString skin = QStringLiteral("/x/o.cjs");
        const QString cursor = QStringLiteral("/HAND-M.CUR");
        const QString picture = QStringLiteral("/Splash/marrowgate-splash.png");
        QTest::newRow("skin empty") << skin << Spoil::Empty << false << true << QString()
                                    << Qt::BitmapCursor << Skin::Either;
        QTest::newRow("skin truncated") << skin << Spoil::Truncated << false << true << QString()
                                        << Qt::BitmapCursor << Skin::Either;
        QTest::newRow("skin not a skin") << skin << Spoil::NotWhatItSays << false << true
                                         << QString() << Qt::BitmapCursor << Skin::Either;
        QTest::newRow("skin unreadable") << skin << Spoil::Unreadable << true << true << QString()
                                         << Qt::BitmapCursor << Skin::Either;
        QTest::newRow("skin a folder") << skin << Spoil::Folder << false << true << QString()
                                       << Qt::BitmapCursor << Skin::Absent;
        QTest::newRow("skin a broken link") << skin << Spoil::BrokenLink << false << true
                                            << QString() << Qt::BitmapCursor << Skin::Absent;
        QTest::newRow("cursor empty") << cursor << Spoil::Empty << false << true << QString()
                                      << Qt::PointingHandCursor << Skin::Applied;
        QTest::newRow("cursor truncated") << cursor << Spoil::Truncated << false << true
                                          << QString() << Qt::PointingHandCursor << Skin::Applied;
        QTest::newRow("cursor not a cursor")
            << cursor << Spoil::NotWhatItSays << false << true << QString()
            << Qt::PointingHandCursor << Skin::Applied;
        QTest::newRow("cursor unreadable") << cursor << Spoil::Unreadable << true << true
                                           << QString() << Qt::PointingHandCursor << Skin::Applied;
        QTest::newRow("cursor a broken link")
            << cursor << Spoil::BrokenLink << false << true << QString() << Qt::PointingHandCursor
            << Skin::Applied;
        QTest::newRow("picture empty") << picture << Spoil::Empty << false << false << QString()
                                       << Qt::BitmapCursor << Skin::Applied;
        QTest::newRow("picture truncated") << picture << Spoil::Truncated << false << false
                                           << QString() << Qt::BitmapCursor << Skin::Applied;
        QTest::newRow("picture not a picture") << picture << Spoil::NotWhatItSays << false << false
                                               << QString() << Qt::BitmapCursor << Skin::Applied;
        QTest::newRow("picture unreadable") << picture << Spoil::Unreadable << true << false
                                            << QString() << Qt::BitmapCursor << Skin::Applied;
        QTest::newRow("picture a broken link") << picture << Spoil::BrokenLink << false << false
                                               << QString() << Qt::BitmapCursor << Skin::Applied;
        QTest::newRow("Splash holds hidden files only")
            << picture << Spoil::HiddenOnly << false << false << QString() << Qt::BitmapCursor
            << Skin::Applied;
        QTest::newRow("Splash holds a folder named like the picture")
            << picture << Spoil::FolderNamedLikeIt << false << false << QString()
            << Qt::BitmapCursor << Skin::Applied;
        QTest::newRow("Splash is a file")
            << QStringLiteral("/Splash") << Spoil::Empty << false << false << QString()
            << Qt::BitmapCursor << Skin::Applied;
        // The splash asks the store first: a store that cannot be read or
        // parsed is the main window's to report, once; the start goes on
        // without a splash.
        QTest::newRow("settings store unreadable")
            << picture << Spoil::UnreadableStore << true << false
            << QStringLiteral("could not be read") << Qt::BitmapCursor << Skin::Applied;
        QTest::newRow("settings store garbage")
            << picture << Spoil::GarbageStore << false << false
            << QStringLiteral("could not be read") << Qt::BitmapCursor << Skin::Applied;
    }
    void spoiledFileBeside() {
        QFETCH(QString, file);
        QFETCH(Spoil, how);
        QFETCH(bool, needsModes);
        QFETCH(bool, splashShown);
        QFETCH(QString, report);
        QFETCH(Qt::CursorShape, customPointer);
        QFETCH(Skin, skin);
        if (needsModes && !modesApply())
            QSKIP("file modes do not apply to root and no unprivileged user is available");

        const mg::test::ProgramFolder folder;
        // The other files are the good examples, so only the spoiled one differs.
        for (const QString& good : {QStringLiteral("/x/o.cjs"), QStringLiteral("/HAND-M.CUR"),
                                    QStringLiteral("/Splash/marrowgate-splash.png")})
            if (!file.startsWith(good) && !good.startsWith(file + u'/'))
                folder.copyExample(good);
        const bool spoiledStore = how == Spoil::UnreadableStore || how == Spoil::GarbageStore;
        if (spoiledStore)
            folder.copyExample(file);
        else
            spoil(folder, file, how);

        const QString store =
            m_settings.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        QVERIFY(QDir().mkpath(store));
        if (spoiledStore) {
            QFile stored(storeFile(store));
            QVERIFY(stored.open(QIODevice::WriteOnly));
            stored.write(how == Spoil::GarbageStore ? "[Marrowgate\nText1=\"2500\n\\\n"
                                                    : "[Marrowgate]\nText1=2500\n");
            stored.close();
            if (how == Spoil::UnreadableStore)
                QFile::setPermissions(storeFile(store), {});
        }
        useSettingsFolder(store);
        const FileSnapshot before = snapshot(folder.path());
        const FileSnapshot storeBefore = snapshot(store);

        const mg::test::SteppingClock clock(500);
        {
            mg::main_window::Form1 form;
            // What leaves the start-up uncaught ends the program.
            QString uncaught;
            try {
                form.Form_Load(mg::app::startupProcedures());
            } catch (const std::exception& failure) {
                uncaught = QString::fromLocal8Bit(failure.what());
            }
            QVERIFY2(uncaught.isEmpty(), qPrintable(uncaught));
            // Started in full: the grid's columns and the inputs are there.
            QCOMPARE(form.results().columnHeaderCount(), 6);
            QVERIFY(!child<QLineEdit>(form, "Text2")->text().isEmpty());
            form.show();
            enterLoan(form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
                      QDate(2024, 1, 31));
            click(form, "PushButton1");
            QCOMPARE(form.results().itemCount(), 13);
            // The hand of the cursor file, or the default hand without one.
            form.setMousePointer(mg::main_window::Form1::kCustomPointer);
            QCOMPARE(form.cursor().shape(), customPointer);
            if (skin != Skin::Either)
                QCOMPARE(form.styleSheet().isEmpty(), skin == Skin::Absent);
        }
        QCOMPARE(m_splashShown > 0, splashShown);
        if (report.isEmpty()) {
            QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        } else {
            QCOMPARE(m_rec.messages.size(), 1);
            QVERIFY2(m_rec.prompts().first().contains(report), qPrintable(m_rec.prompts().first()));
        }

        const FileSnapshot after = snapshot(folder.path());
        const FileSnapshot storeAfter = snapshot(store);
        if (how == Spoil::Unreadable)
            QFile::setPermissions(folder.path(file), QFile::ReadOwner | QFile::WriteOwner);
        if (how == Spoil::UnreadableStore)
            QFile::setPermissions(storeFile(store), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY2(changedEntries(before, after).isEmpty(),
                 qPrintable(changedEntries(before, after).join(u',')));
        if (spoiledStore)
            QVERIFY2(changedEntries(storeBefore, storeAfter).isEmpty(),
                     qPrintable(changedEntries(storeBefore, storeAfter).join(u',')));
    }

    // The good files, for contrast: the splash does come up.
    void goodFilesShowTheSplash() {
        const mg::test::ProgramFolder folder;
        folder.copyExample(QStringLiteral("/x/o.cjs"));
        folder.copyExample(QStringLiteral("/HAND-M.CUR"));
        folder.copyExample(QStringLiteral("/Splash/marrowgate-splash.png"));
        useSettingsFolder(m_settings.filePath(QStringLiteral("good")));
        const mg::test::SteppingClock clock(500);
        mg::main_window::Form1 form;
        form.Form_Load(mg::app::startupProcedures());
        QCOMPARE(m_splashShown, 1);
        QVERIFY(m_rec.messages.isEmpty());
    }
};

MG_HARDENING_MAIN(TestHostileShellFiles)
#include "tst_HostileShellFiles.moc"
