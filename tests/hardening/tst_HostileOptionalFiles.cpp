// The optional files (skin, splash pictures, hand cursor) where a regular file
// should be: a pipe, a link to a pipe, a link to /dev/zero, a file beyond its
// size cap, a picture too large to decode. Each start-up runs in a helper
// process under a time and a memory limit (BoundedChild.h): it must come to
// its end with the file skipped and the window as it would be without it.
// And the places they are looked up in: the program folder first, then the
// user's data folder, then each of the system's, the first usable one taken.
#include "BoundedChild.h"
#include "support/ShellTestSupport.h"
#include "support/TestFiles.h"

#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace mgtest;
using namespace Qt::StringLiterals;

namespace {

const QString kSkin = u"/x/o.cjs"_s;
const QString kCursor = u"/HAND-M.CUR"_s;
const QString kPicture = u"/Splash/marrowgate-splash.png"_s;

// What the helper says of a start-up with the good example files.
const QString kExampleSkin = u"skin=/* Marrowgate example skin \"Harbour\": a Qt style sheet."_s;
const QString kExamplePointer = u"pointer=custom 5,0"_s;

enum class Hostile { Pipe, LinkToPipe, LinkToZero, TooLarge, TooManyPixels, HiddenListPipe };

// A pipe no process ever opens at its other end: opening it to read or to
// write waits for good.
QString makePipe(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make a pipe at %s", qPrintable(path));
    return path;
}

QStringList startUp(const QString& programFolder, const QString& data, int* failed,
                    QByteArray* why) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_DATA_HOME"_s, data + u"/home"_s);
    env.insert(u"XDG_DATA_DIRS"_s, data + u"/system1:"_s + data + u"/system2"_s);
    const ChildRun run =
        runBounded(QStringLiteral(MG_HARDENING_CHILD), {u"start"_s, programFolder}, env);
    *failed = run.succeeded() ? 0 : 1;
    *why = run.describe();
    return run.lines();
}

// A cursor file like the example's, with its hotspot at (x, y).
QByteArray cursorWithHotSpot(int x, int y) {
    QByteArray bytes = mg::test::exampleBytes(kCursor);
    bytes[10] = static_cast<char>(x);
    bytes[12] = static_cast<char>(y);
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Hostile)

class TestHostileOptionalFiles : public QObject {
    Q_OBJECT

    // Puts the hostile entry at relative below the folder.
    static void spoil(const mg::test::ProgramFolder& folder, const QString& relative, Hostile how) {
        const QString path = folder.path(relative);
        QDir().mkpath(QFileInfo(path).path());
        switch (how) {
        case Hostile::Pipe:
            makePipe(path);
            break;
        case Hostile::LinkToPipe:
            QFile::link(makePipe(folder.path(u"/pipes/waiting"_s)), path);
            break;
        case Hostile::LinkToZero:
            QFile::link(u"/dev/zero"_s, path);
            break;
        case Hostile::TooLarge: {
            // A file just past the cap, of what the file would hold.
            const qint64 cap = relative == kSkin     ? 1024 * 1024
                               : relative == kCursor ? 1024 * 1024
                                                     : 32 * 1024 * 1024;
            QByteArray bytes = mg::test::exampleBytes(relative);
            bytes.append(QByteArray(cap + 1 - bytes.size(), relative == kSkin ? ' ' : '\0'));
            folder.write(relative, bytes);
            break;
        }
        case Hostile::TooManyPixels: {
            QImage wide(9000, 1, QImage::Format_RGB32);
            wide.fill(Qt::darkCyan);
            if (!wide.save(path, "PNG"))
                qFatal("cannot save %s", qPrintable(path));
            break;
        }
        case Hostile::HiddenListPipe:
            folder.copyExample(relative);
            makePipe(QFileInfo(path).path() + u"/.hidden"_s);
            break;
        }
    }

private Q_SLOTS:
    void hostileEntry_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Hostile>("how");
        QTest::addColumn<QString>("expected"); // the line that differs from the good start

        QTest::newRow("skin a pipe") << kSkin << Hostile::Pipe << u"skin=none"_s;
        QTest::newRow("skin a link to a pipe") << kSkin << Hostile::LinkToPipe << u"skin=none"_s;
        QTest::newRow("skin a link to /dev/zero") << kSkin << Hostile::LinkToZero << u"skin=none"_s;
        QTest::newRow("skin beyond its cap") << kSkin << Hostile::TooLarge << u"skin=none"_s;
        QTest::newRow("cursor a pipe") << kCursor << Hostile::Pipe << u"pointer=default"_s;
        QTest::newRow("cursor a link to a pipe")
            << kCursor << Hostile::LinkToPipe << u"pointer=default"_s;
        QTest::newRow("cursor a link to /dev/zero")
            << kCursor << Hostile::LinkToZero << u"pointer=default"_s;
        QTest::newRow("cursor beyond its cap")
            << kCursor << Hostile::TooLarge << u"pointer=default"_s;
        QTest::newRow("picture a pipe") << kPicture << Hostile::Pipe << u"splash=none"_s;
        QTest::newRow("picture a link to a pipe")
            << kPicture << Hostile::LinkToPipe << u"splash=none"_s;
        QTest::newRow("picture a link to /dev/zero")
            << kPicture << Hostile::LinkToZero << u"splash=none"_s;
        QTest::newRow("picture beyond its cap")
            << kPicture << Hostile::TooLarge << u"splash=none"_s;
        QTest::newRow("picture too wide") << kPicture << Hostile::TooManyPixels << u"splash=none"_s;
        // The list of hidden names is read too: a pipe there hides nothing.
        QTest::newRow("Splash/.hidden a pipe")
            << kPicture << Hostile::HiddenListPipe << u"splash=400x320"_s;
    }
    void hostileEntry() {
        QFETCH(QString, file);
        QFETCH(Hostile, how);
        QFETCH(QString, expected);
        const mg::test::ProgramFolder folder;
        for (const QString& good : {kSkin, kCursor, kPicture})
            if (good != file)
                folder.copyExample(good);
        spoil(folder, file, how);
        const QTemporaryDir data;

        int failed = 0;
        QByteArray why;
        const QStringList said = startUp(folder.path(), data.path(), &failed, &why);
        QVERIFY2(!failed, why.constData());
        QStringList good{kExampleSkin, kExamplePointer, u"splash=400x320"_s};
        for (QString& line : good)
            if (line.section(u'=', 0, 0) == expected.section(u'=', 0, 0))
                line = expected;
        QCOMPARE(said, good);
    }

    // The pictures a skin names are read when the window is painted: a pipe
    // or /dev/zero there is set to none, and the window comes up; a regular
    // picture, a missing one and the program's resources are kept.
    void skinPictures() {
        const mg::test::ProgramFolder folder;
        const QString pipe = makePipe(folder.path(u"/pipes/waiting"_s));
        const QString link = folder.path(u"/pipes/zero"_s);
        QVERIFY(QFile::link(u"/dev/zero"_s, link));
        const QString picture = folder.copyExample(kPicture);
        const QString missing = folder.path(u"/none.png"_s);
        const QString sheet =
            u"QPushButton { background-image: url(\"%1\"); border-image: url(%2); "
            u"image: url(/dev/zero); } QLabel { background-image: url(%3); "
            u"border-image: url('%4'); image: url(:/qt-project.org/styles/"
            u"commonstyle/images/up-16.png); }\n"_s.arg(pipe, link, picture, missing);
        folder.write(kSkin, sheet.toUtf8());
        const QTemporaryDir data;

        int failed = 0;
        QByteArray why;
        const QStringList said = startUp(folder.path(), data.path(), &failed, &why);
        QVERIFY2(!failed, why.constData());
        const QString shown =
            u"skin=QPushButton { background-image: none; border-image: none; image: none; } "
            u"QLabel { background-image: url(%1); border-image: url('%2'); image: "
            u"url(:/qt-project.org/styles/commonstyle/images/up-16.png); }"_s.arg(picture, missing);
        QVERIFY2(!said.isEmpty() && said.first() == shown, qPrintable(said.join(u'\n')));
    }

    // The places, in order; the first usable file of each kind is taken.
    void places_data() {
        QTest::addColumn<QStringList>("entries"); // "place:file=content"
        QTest::addColumn<QStringList>("said");
        const QString userSkin = u"/* the user's skin */\nQPushButton { color: navy; }\n"_s;
        const QString systemSkin = u"/* the system's skin */\nQPushButton { color: teal; }\n"_s;
        const QString programSkin = u"/* the program's skin */\nQLabel { color: red; }\n"_s;
        QTest::newRow("nothing anywhere")
            << QStringList{} << QStringList{u"skin=none"_s, u"pointer=default"_s, u"splash=none"_s};
        QTest::newRow("the user's data folder")
            << QStringList{u"home:/x/o.cjs="_s + userSkin, u"home:/HAND-M.CUR=cursor 9,4"_s,
                           u"home:/Splash/a.png=picture 200x100"_s}
            << QStringList{u"skin=/* the user's skin */"_s, u"pointer=custom 9,4"_s,
                           u"splash=200x120"_s};
        QTest::newRow("the second system folder")
            << QStringList{u"system2:/x/o.cjs="_s + systemSkin, u"system2:/HAND-M.CUR=cursor 3,2"_s,
                           u"system2:/Splash/a.png=picture 300x100"_s}
            << QStringList{u"skin=/* the system's skin */"_s, u"pointer=custom 3,2"_s,
                           u"splash=300x120"_s};
        QTest::newRow("the program folder first")
            << QStringList{u"program:/x/o.cjs="_s + programSkin,
                           u"home:/x/o.cjs="_s + userSkin,
                           u"program:/HAND-M.CUR=cursor 7,7"_s,
                           u"home:/HAND-M.CUR=cursor 9,4"_s,
                           u"program:/Splash/a.png=picture 100x100"_s,
                           u"home:/Splash/a.png=picture 200x100"_s}
            << QStringList{u"skin=/* the program's skin */"_s, u"pointer=custom 7,7"_s,
                           u"splash=100x120"_s};
        QTest::newRow("the user's before the system's")
            << QStringList{u"system1:/x/o.cjs="_s + systemSkin, u"home:/x/o.cjs="_s + userSkin}
            << QStringList{u"skin=/* the user's skin */"_s, u"pointer=default"_s, u"splash=none"_s};
        // What cannot be used in an earlier place is passed over for the next.
        QTest::newRow("a pipe in the program folder")
            << QStringList{u"program:/x/o.cjs=pipe"_s, u"home:/x/o.cjs="_s + userSkin,
                           u"program:/HAND-M.CUR=pipe"_s, u"system1:/HAND-M.CUR=cursor 3,2"_s}
            << QStringList{u"skin=/* the user's skin */"_s, u"pointer=custom 3,2"_s,
                           u"splash=none"_s};
        QTest::newRow("a link to /dev/zero in the user's folder")
            << QStringList{u"home:/x/o.cjs=zero"_s, u"system2:/x/o.cjs="_s + systemSkin}
            << QStringList{u"skin=/* the system's skin */"_s, u"pointer=default"_s,
                           u"splash=none"_s};
    }
    void places() {
        QFETCH(QStringList, entries);
        const mg::test::ProgramFolder program;
        const QTemporaryDir data;
        for (const QString& entry : std::as_const(entries)) {
            const QString place = entry.section(u':', 0, 0);
            const QString relative = entry.section(u':', 1).section(u'=', 0, 0);
            const QString content = entry.section(u'=', 1);
            const QString root = place == u"program" ? program.path() : data.filePath(place);
            const QString path =
                root + (place == u"program" ? QString() : u"/marrowgate"_s) + relative;
            QDir().mkpath(QFileInfo(path).path());
            if (content == u"pipe") {
                makePipe(path);
            } else if (content == u"zero") {
                QVERIFY(QFile::link(u"/dev/zero"_s, path));
            } else if (content.startsWith(u"cursor ")) {
                const QStringList spot = content.mid(7).split(u',');
                writeFile(path, cursorWithHotSpot(spot[0].toInt(), spot[1].toInt()));
            } else if (content.startsWith(u"picture ")) {
                const QStringList size = content.mid(8).split(u'x');
                QImage picture(size[0].toInt(), size[1].toInt(), QImage::Format_RGB32);
                picture.fill(Qt::darkCyan);
                QVERIFY(picture.save(path, "PNG"));
            } else {
                writeFile(path, content.toUtf8());
            }
        }
        int failed = 0;
        QByteArray why;
        const QStringList said = startUp(program.path(), data.path(), &failed, &why);
        QVERIFY2(!failed, why.constData());
        QTEST(said, "said");
    }
};

QTEST_MAIN(TestHostileOptionalFiles)
#include "tst_HostileOptionalFiles.moc"
