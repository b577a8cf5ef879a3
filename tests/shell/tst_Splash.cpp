// The splash window: its layout in twips for pictures of two sizes (and what
// is drawn where), the preference that turns it off (and keeps the folder
// unlisted), the choice of picture among the folder's files, the check box
// storing its state at once during the wait, and the display time of a
// normal and of a development run on the monotonic clock.
#include "controls/Line.h"
#include "platform/MessageBox.h"
#include "shell/Main0.h"
#include "shell/Splash.h"
#include "support/ShellTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using mg::shell::Main0;
using mg::shell::Splash;
using mg::test::ProgramFolder;
using mg::test::SteppingClock;

namespace {

// Notes when the splash is shown and hidden, by the stepping clock.
class ShowSpy : public QObject {
public:
    ShowSpy(QWidget& watched, const SteppingClock& clock) : m_clock(clock) {
        watched.installEventFilter(this);
    }
    int shows = 0;
    qint64 shownAt = -1;
    qint64 hiddenAt = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
            shownAt = m_clock.now();
        } else if (event->type() == QEvent::Hide) {
            hiddenAt = m_clock.now();
        }
        return false;
    }

private:
    const SteppingClock& m_clock;
};

// Fills the program folder's Splash folder: entries "name=picture WxH",
// "name=text:contents" or "name=folder".
void fillSplashFolder(const ProgramFolder& folder, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString name = entry.section(u'=', 0, 0);
        const QString kind = entry.section(u'=', 1);
        const QString relative = u"/Splash/"_s + name;
        if (kind.startsWith(u"picture "_s)) {
            const QStringList size = kind.mid(8).split(u'x');
            folder.picture(relative, QSize(size[0].toInt(), size[1].toInt()));
        } else if (kind.startsWith(u"text:"_s)) {
            folder.write(relative, kind.mid(5).toUtf8() + '\n');
        } else {
            QDir().mkpath(folder.path(relative));
        }
    }
}

QCheckBox* check1(Splash& splash) {
    return splash.findChild<QCheckBox*>(u"Check1"_s);
}
mg::controls::Line* line(Splash& splash, int n) {
    return splash.findChild<mg::controls::Line*>(u"Line%1"_s.arg(n));
}

} // namespace

class TestSplash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layoutInTwips_data();
    void layoutInTwips();
    void linesFrameTheWindow();
    void neverKeepsTheProgramRunning();

    void preference_data();
    void preference();
    void pictureOfTheFolder_data();
    void pictureOfTheFolder();

    void tickingStoresAtOnce();
    void storeFailureWhenTickingIsReported();
    void displayTime_data();
    void displayTime();

private:
    QStringList m_messages;
};

void TestSplash::init() {
    mgtest::clearSettings();
    mg::test::useScreen();
    Main0::setDevelopmentRun(false);
    m_messages.clear();
    mg::platform::MessageBox::setHandler([this](const mg::platform::MessageRequest& request) {
        m_messages.append(request.prompt);
        return mg::platform::MessageBox::kOk;
    });
}

void TestSplash::cleanup() {
    Main0::setScreenGeometry({});
    Main0::setDevelopmentRun(std::nullopt);
    mg::platform::MessageBox::setHandler({});
}

void TestSplash::layoutInTwips_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("windowTwips");
    QTest::addColumn<int>("check1Top");
    QTest::addColumn<int>("line3X");
    QTest::addColumn<int>("line4Y");
    QTest::addColumn<QPoint>("edgesTwips");
    QTest::newRow("6000 x 4500 (the example picture)")
        << QString() << QSize(6000, 4800) << 4405 << 5990 << 4790 << QPoint(6600, 4800);
    QTest::newRow("1800 x 1350") << u"small.png=picture 120x90"_s << QSize(1800, 1650) << 1255
                                 << 1790 << 1640 << QPoint(8700, 6375);
}

void TestSplash::layoutInTwips() {
    QFETCH(QString, entry);
    QFETCH(QSize, windowTwips);
    QFETCH(int, check1Top);
    QFETCH(int, line3X);
    QFETCH(int, line4Y);
    QFETCH(QPoint, edgesTwips);
    const ProgramFolder folder;
    if (entry.isEmpty())
        folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
    else
        fillSplashFolder(folder, {entry});
    const SteppingClock clock(500);
    Splash splash;
    ShowSpy spy(splash, clock);
    splash.SplashShow();

    QCOMPARE(spy.shows, 1);
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.windowTitle(), u"Marrowgate"_s);
    constexpr int k = Main0::kTwipsPerPixel;
    QCOMPARE(splash.frameGeometry().size() * k, windowTwips);
    QCOMPARE(splash.frameGeometry().topLeft() * k, edgesTwips);

    const auto* image = splash.findChild<QLabel*>(u"Image1"_s);
    QCOMPARE(image->geometry(), QRect(QPoint(0, 0), windowTwips / k));
    QCOMPARE(image->pixmap().size(), QSize(windowTwips.width(), windowTwips.height() - 300) / k);

    QCOMPARE(splash.Check1Top(), check1Top);
    QCOMPARE(check1(splash)->geometry(), QRect(120 / k, check1Top / k, 4215 / k, 375 / k));

    const QList<QList<int>> ends{
        {0, 0, 0, 10000}, {0, 0, 10000, 0}, {line3X, 0, line3X, 10000}, {0, line4Y, 10000, line4Y}};
    for (int n = 1; n <= 4; ++n) {
        const mg::controls::Line* l = line(splash, n);
        QCOMPARE((QList<int>{l->X1(), l->Y1(), l->X2(), l->Y2()}), ends[n - 1]);
    }
}

void TestSplash::linesFrameTheWindow() {
    const ProgramFolder folder;
    const QString picturePath = folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
    const SteppingClock clock(500);
    Splash splash;
    splash.SplashShow();

    const QImage shown = splash.grab().toImage();
    const QImage picture(picturePath);
    QCOMPARE(shown.size(), QSize(400, 320));
    const QRgb lineColour = splash.palette().color(QPalette::WindowText).rgb();
    const QRgb white = QColor(Qt::white).rgb();
    // The picture at its natural size, unstretched, under the lines.
    for (const QPoint p : {QPoint(200, 150), QPoint(50, 250), QPoint(390, 10)})
        QCOMPARE(shown.pixel(p), picture.pixel(p));
    // The four edges: left, top, right (10 twips inside) and bottom.
    for (const QPoint p : {QPoint(0, 150), QPoint(200, 0), QPoint(399, 150), QPoint(399, 310),
                           QPoint(200, 319), QPoint(350, 319)})
        QCOMPARE(shown.pixel(p), lineColour);
    // The white band below the picture, left and right of the check box.
    QCOMPARE(shown.pixel(3, 310), white);
    QCOMPARE(shown.pixel(350, 305), white);
    // The check box lies over the band, white as the window.
    QCOMPARE(check1(splash)->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(check1(splash)->autoFillBackground());
    QCOMPARE(check1(splash)->text(), u"Hide this at next startup"_s);
    QCOMPARE(check1(splash)->font().family(), u"Arial"_s);
    QCOMPARE(check1(splash)->font().pointSizeF(), 9.0);
    QVERIFY(check1(splash)->font().bold());
}

void TestSplash::neverKeepsTheProgramRunning() {
    Splash splash;
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.windowType(), Qt::SplashScreen); // no taskbar entry
    QVERIFY(!splash.testAttribute(Qt::WA_QuitOnClose));
    int lastClosed = 0;
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] { ++lastClosed; });
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    splash.close();
    QCOMPARE(lastClosed, 0);
}

void TestSplash::preference_data() {
    QTest::addColumn<QString>("stored"); // null: no value stored
    QTest::addColumn<bool>("shown");
    QTest::newRow("missing") << QString() << true;
    QTest::newRow("0") << u"0"_s << true;
    QTest::newRow("1") << u"1"_s << false;
    QTest::newRow("another number, 2") << u"2"_s << false;
    QTest::newRow("a negative number") << u"-1"_s << false;
    QTest::newRow("no number") << u"abc"_s << false;
    QTest::newRow("empty text") << u""_s << false;
}

void TestSplash::preference() {
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    if (!stored.isNull())
        mgtest::store(u"ShowAgain"_s, stored);
    const ProgramFolder folder;
    folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
    const SteppingClock clock(500);
    Splash splash;
    QStringList listed;
    splash.setFolderListing([&](const QString& path, const QString& pattern) {
        listed.append(path);
        return Main0::plainFiles(path, pattern);
    });
    ShowSpy spy(splash, clock);
    splash.SplashShow();

    QCOMPARE(spy.shows, shown ? 1 : 0);
    QCOMPARE(listed, shown ? QStringList{folder.path(u"/Splash/"_s)} : QStringList{});
    QCOMPARE(mgtest::hasSetting(u"ShowAgain"_s), !stored.isNull()); // only the check box writes
}

void TestSplash::pictureOfTheFolder_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QSize>("picture"); // empty: no splash
    QTest::newRow("no Splash folder") << QStringList{} << QSize();
    QTest::newRow("empty folder") << QStringList{u"sub=folder"_s} << QSize();
    QTest::newRow("only a hidden picture") << QStringList{u".a.png=picture 50x40"_s} << QSize();
    QTest::newRow("a hidden file and a picture")
        << QStringList{u".a.png=picture 50x40"_s, u"b.png=picture 120x90"_s} << QSize(120, 90);
    QTest::newRow("a picture listed in .hidden")
        << QStringList{u".hidden=text:a.png"_s, u"a.png=picture 50x40"_s, u"b.png=picture 120x90"_s}
        << QSize(120, 90);
    QTest::newRow("several: the first by name")
        << QStringList{u"b.png=picture 50x40"_s, u"a.png=picture 120x90"_s} << QSize(120, 90);
    QTest::newRow("a picture without extension")
        << QStringList{u"splash=picture 120x90"_s} << QSize(120, 90);
    QTest::newRow("first file is no picture")
        << QStringList{u"a.txt=text:hello"_s, u"b.png=picture 120x90"_s} << QSize();
    QTest::newRow("first file is empty")
        << QStringList{u"a.png=text:"_s, u"b.png=picture 120x90"_s} << QSize();
}

void TestSplash::pictureOfTheFolder() {
    QFETCH(QStringList, entries);
    QFETCH(QSize, picture);
    const ProgramFolder folder;
    fillSplashFolder(folder, entries);
    const SteppingClock clock(500);
    Splash splash;
    ShowSpy spy(splash, clock);
    splash.SplashShow(); // returns in every case: the start-up goes on

    QCOMPARE(spy.shows, picture.isEmpty() ? 0 : 1);
    if (!picture.isEmpty())
        QCOMPARE(splash.findChild<QLabel*>(u"Image1"_s)->pixmap().size(), picture);
}

void TestSplash::tickingStoresAtOnce() {
    const ProgramFolder folder;
    folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
    const SteppingClock clock(100);
    Splash splash;
    ShowSpy spy(splash, clock);
    QStringList stored;
    QList<bool> visible;
    // Runs inside the wait, as a person's clicks would.
    QTimer::singleShot(0, &splash, [&] {
        QCheckBox* box = check1(splash);
        const QPoint onBox(6, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, onBox);
        stored.append(mgtest::stored(u"ShowAgain"_s));
        visible.append(splash.isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, onBox);
        stored.append(mgtest::stored(u"ShowAgain"_s));
        visible.append(splash.isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, onBox);
        stored.append(mgtest::stored(u"ShowAgain"_s));
    });
    splash.SplashShow();

    QCOMPARE(stored, (QStringList{u"1"_s, u"0"_s, u"1"_s}));
    QCOMPARE(visible, (QList<bool>{true, true}));
    QVERIFY(spy.hiddenAt - spy.shownAt >= 4000); // the full time all the same
    QVERIFY(m_messages.isEmpty());
}

void TestSplash::storeFailureWhenTickingIsReported() {
    // A store that cannot be written: a folder where its file would be.
    const QString storeFile =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s).fileName();
    QFile::remove(storeFile);
    QVERIFY(QDir().mkpath(storeFile));
    Splash splash;
    check1(splash)->setChecked(true);
    splash.Check1_Click();
    QDir(storeFile).removeRecursively();

    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].endsWith(u"\r\nYour choice will not be remembered."_s),
             qPrintable(m_messages[0]));
}

void TestSplash::displayTime_data() {
    QTest::addColumn<bool>("developmentRun");
    QTest::addColumn<qint64>("waitMs");
    QTest::newRow("normal run: 4 s") << false << qint64(4000);
    QTest::newRow("development run: 0.4 s") << true << qint64(400);
}

void TestSplash::displayTime() {
    QFETCH(bool, developmentRun);
    QFETCH(qint64, waitMs);
    Main0::setDevelopmentRun(developmentRun);
    const ProgramFolder folder;
    folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
    const SteppingClock clock(40);
    Splash splash;
    ShowSpy spy(splash, clock);
    splash.SplashShow();

    // Shown from one reading of the clock until the first reading at or past
    // the display time; the start is the reading after the show.
    const qint64 shown = spy.hiddenAt - spy.shownAt;
    QVERIFY2(shown >= waitMs + clock.step() && shown < waitMs + 3 * clock.step(),
             qPrintable(QString::number(shown)));
}

QTEST_MAIN(TestSplash)
#include "tst_Splash.moc"
