// The start-up as the program wires it into the main window: the order of
// the steps (with the caption, the grid's columns and the inputs looked at
// as each runs), what each step does with and without the optional files
// beside the program, an unreadable cursor file, a home page that cannot be
// opened, and the hidden splash neither outliving the main window nor keeping
// the program running.
#include "BuildConfig.h"
#include "app/Startup.h"
#include "base/Failure.h"
#include "controls/ListView.h"
#include "main_window/Form1.h"
#include "platform/Browser.h"
#include "platform/RandomDraw.h"
#include "platform/SkinFramework.h"
#include "shell/Splash.h"
#include "support/ShellTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using mg::main_window::Form1;
using mg::shell::Main0;
using mg::test::ProgramFolder;
using mg::test::SteppingClock;

namespace {

constexpr double kVisit = 0.065;   // n = 7
constexpr double kNoVisit = 0.075; // n = 8

int columnCount(Form1& form) {
    return form.findChild<mg::controls::ListView*>(u"ListView2"_s)->items().columnHeaderCount();
}

// Writes down the steps of the start-up, and what the window and the
// program's other parts show while they run.
class StartupRecorder : public QObject {
public:
    explicit StartupRecorder(Form1& form) : m_form(form) { qApp->installEventFilter(this); }
    ~StartupRecorder() override { qApp->removeEventFilter(this); }

    // The program's own steps, each noted before it runs.
    Form1::StartupProcedures wrap(const Form1::StartupProcedures& real) {
        Form1::StartupProcedures recorded;
        const auto step = [this](const char* name, const std::function<void(Form1&)>& procedure) {
            return [this, name, procedure](Form1& form) {
                note(QString::fromLatin1(name));
                procedure(form);
            };
        };
        recorded.centerForm = step("centerForm", real.centerForm);
        recorded.applySkin = step("applySkin", real.applySkin);
        recorded.randomHomePageVisit = step("randomHomePageVisit", real.randomHomePageVisit);
        recorded.splashShow = step("splashShow", real.splashShow);
        recorded.loadHoverCursor = step("loadHoverCursor", real.loadHoverCursor);
        return recorded;
    }

    void note(const QString& what) {
        steps.append(u"%1 [caption \"%2\", %3 columns, Text1 \"%4\", %5]"_s.arg(
            what, m_form.windowTitle(), QString::number(columnCount(m_form)),
            m_form.findChild<QLineEdit*>(u"Text1"_s)->text(),
            m_form.isVisible() ? u"shown"_s : u"hidden"_s));
    }

    QStringList steps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (qobject_cast<mg::shell::Splash*>(watched)) {
            if (event->type() == QEvent::Show)
                note(u"  splash shown"_s);
            else if (event->type() == QEvent::Hide)
                note(u"  splash hidden"_s);
        }
        return false;
    }

private:
    Form1& m_form;
};

mg::shell::Splash* findSplash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<mg::shell::Splash*>(w))
            return splash;
    return nullptr;
}

// Centred on the 1280 x 960 screen: as much room left as right, above as below.
void verifyCentred(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    QVERIFY2(qAbs(outer.left() - (1280 - 1 - outer.right())) <= 1,
             qPrintable(QString::number(outer.left())));
    QVERIFY2(qAbs(outer.top() - (960 - 1 - outer.bottom())) <= 1,
             qPrintable(QString::number(outer.top())));
}

QString stepLine(const QString& what, const QString& caption, int columns, const QString& text1) {
    return u"%1 [caption \"%2\", %3 columns, Text1 \"%4\", hidden]"_s.arg(
        what, caption, QString::number(columns), text1);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void stepsRunInOrder_data();
    void stepsRunInOrder();
    void withTheFilesBeside();
    void withoutTheFilesBeside();
    void unreadableCursorFileDoesNotStopTheStart_data();
    void unreadableCursorFileDoesNotStopTheStart();
    void homePageThatCannotBeOpenedDoesNotStopTheStart_data();
    void homePageThatCannotBeOpenedDoesNotStopTheStart();
    void splashEndsWithTheMainWindow();
    void closingTheMainWindowEndsTheProgram();

private:
    QStringList m_opened;
};

void TestStartup::initTestCase() {
    QPalette desktop = QApplication::palette();
    desktop.setColor(QPalette::Button, QColor(0xc8, 0xd0, 0xd8));
    QApplication::setPalette(desktop);
}

void TestStartup::init() {
    mgtest::clearSettings();
    mg::test::useScreen();
    Main0::setDevelopmentRun(false);
    m_opened.clear();
    mg::platform::Browser::setHandler([this](const QUrl& url) { m_opened.append(url.toString()); });
}

void TestStartup::cleanup() {
    Main0::setScreenGeometry({});
    Main0::setDevelopmentRun(std::nullopt);
    mg::platform::Browser::setHandler({});
    mg::platform::RandomDraw::setOverride({});
}

void TestStartup::stepsRunInOrder_data() {
    QTest::addColumn<bool>("files");
    QTest::addColumn<double>("draw");
    QTest::newRow("skin, splash, cursor; the home page drawn") << true << kVisit;
    QTest::newRow("nothing beside the program; no visit") << false << kNoVisit;
}

void TestStartup::stepsRunInOrder() {
    QFETCH(bool, files);
    QFETCH(double, draw);
    const ProgramFolder folder;
    if (files) {
        folder.copyExample(u"/x/o.cjs"_s);
        folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
        folder.copyExample(u"/HAND-M.CUR"_s);
    }
    mg::platform::RandomDraw::setOverride([draw] { return draw; });
    const SteppingClock clock(500);
    Form1 form;
    StartupRecorder recorder(form);
    mg::platform::Browser::setHandler([&](const QUrl&) { recorder.note(u"  home page opened"_s); });

    form.Form_Load(recorder.wrap(mg::app::startupProcedures()));
    recorder.note(u"loaded"_s);

    const QString none;
    const QString caption = u"Marrowgate"_s;
    QStringList expected{
        stepLine(u"centerForm"_s, none, 0, none),
        stepLine(u"applySkin"_s, none, 0, none),
        stepLine(u"randomHomePageVisit"_s, caption, 0, none),
    };
    if (files)
        expected.append(stepLine(u"  home page opened"_s, caption, 0, none));
    expected.append(stepLine(u"splashShow"_s, caption, 0, none));
    if (files) {
        expected.append(stepLine(u"  splash shown"_s, caption, 0, none));
        expected.append(stepLine(u"  splash hidden"_s, caption, 0, none));
    }
    expected.append(stepLine(u"loadHoverCursor"_s, caption, 0, none));
    expected.append(stepLine(u"loaded"_s, caption, 6, u"100000"_s));
    QCOMPARE(recorder.steps, expected);
}

void TestStartup::withTheFilesBeside() {
    const ProgramFolder folder;
    folder.copyExample(u"/x/o.cjs"_s);
    folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
    folder.copyExample(u"/HAND-M.CUR"_s);
    mg::platform::RandomDraw::setOverride([] { return kVisit; });
    const SteppingClock clock(500);
    Form1 form;
    form.Form_Load(mg::app::startupProcedures());

    verifyCentred(form);
    // Skinned: the skinning control among the window's controls, the face colour.
    const auto* skin = form.findChild<mg::platform::SkinFramework*>(u"SkinFramework1"_s);
    QVERIFY(skin);
    QVERIFY(skin->ApplyOptions() & mg::platform::SkinFramework::kApplyWindows);
    QVERIFY(!form.styleSheet().isEmpty());
    QCOMPARE(form.palette().color(QPalette::Window), Main0::faceColour());
    QCOMPARE(m_opened, QStringList{QString::fromUtf8(mg::build::kHomePage)});
    // The hand cursor with its hotspot, for the custom pointer.
    form.setMousePointer(Form1::kCustomPointer);
    QCOMPARE(form.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(form.cursor().hotSpot(), QPoint(5, 0));
    // The splash came and went.
    const mg::shell::Splash* splash = findSplash();
    QVERIFY(splash);
    QVERIFY(!splash->isVisible());
    QCOMPARE(splash->windowTitle(), u"Marrowgate"_s);
}

void TestStartup::withoutTheFilesBeside() {
    const ProgramFolder folder;
    mg::platform::RandomDraw::setOverride([] { return kNoVisit; });
    Form1 form;
    form.Form_Load(mg::app::startupProcedures());

    verifyCentred(form);
    QVERIFY(form.styleSheet().isEmpty());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(m_opened.isEmpty());
    form.setMousePointer(Form1::kCustomPointer);
    QCOMPARE(form.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(columnCount(form), 6);
}

void TestStartup::unreadableCursorFileDoesNotStopTheStart_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not a cursor") << QByteArray("GIF89a, or so it says");
    QTest::newRow("a folder of that name") << QByteArray();
}

void TestStartup::unreadableCursorFileDoesNotStopTheStart() {
    QFETCH(QByteArray, contents);
    const ProgramFolder folder;
    if (contents.isNull())
        QDir().mkpath(folder.path(u"/HAND-M.CUR"_s));
    else
        folder.write(u"/HAND-M.CUR"_s, contents);
    mg::platform::RandomDraw::setOverride([] { return kNoVisit; });
    Form1 form;
    form.Form_Load(mg::app::startupProcedures());

    QCOMPARE(columnCount(form), 6);
    QCOMPARE(form.findChild<QLineEdit*>(u"Text1"_s)->text(), u"100000"_s);
    form.setMousePointer(Form1::kCustomPointer);
    QCOMPARE(form.cursor().shape(), Qt::PointingHandCursor);
}

void TestStartup::homePageThatCannotBeOpenedDoesNotStopTheStart_data() {
    QTest::addColumn<bool>("realLaunch");
    QTest::newRow("no xdg-open on the PATH") << true;
    QTest::newRow("the launch fails") << false;
}

void TestStartup::homePageThatCannotBeOpenedDoesNotStopTheStart() {
    QFETCH(bool, realLaunch);
    const ProgramFolder folder;
    mg::platform::RandomDraw::setOverride([] { return kVisit; });
    QTemporaryDir noBrowser;
    const QByteArray path = qgetenv("PATH");
    if (realLaunch) {
        mg::platform::Browser::setHandler({});
        qputenv("PATH", QFile::encodeName(noBrowser.path()));
    } else {
        mg::platform::Browser::setHandler([](const QUrl&) {
            throw mg::Failure(53, u"Marrowgate"_s, u"File not found: xdg-open"_s);
        });
    }
    // The failure is noted in the log, and the start goes on.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(realLaunch ? u"^the home page was not opened: No web browser"_s
                                      : u"^the home page was not opened: File not found"_s));
    Form1 form;
    form.Form_Load(mg::app::startupProcedures());
    qputenv("PATH", path);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(columnCount(form), 6);
    QCOMPARE(form.findChild<QLineEdit*>(u"Text1"_s)->text(), u"100000"_s);
    QCOMPARE(form.windowTitle(), u"Marrowgate"_s);
}

void TestStartup::splashEndsWithTheMainWindow() {
    const ProgramFolder folder;
    folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
    mg::platform::RandomDraw::setOverride([] { return kNoVisit; });
    const SteppingClock clock(500);
    QPointer<QWidget> splash;
    {
        Form1 form;
        form.Form_Load(mg::app::startupProcedures());
        splash = findSplash();
        QVERIFY(splash);
    }
    QVERIFY(!splash);
}

void TestStartup::closingTheMainWindowEndsTheProgram() {
    const ProgramFolder folder;
    folder.copyExample(u"/Splash/marrowgate-splash.png"_s);
    mg::platform::RandomDraw::setOverride([] { return kNoVisit; });
    const SteppingClock clock(500);
    Form1 form;
    form.Form_Load(mg::app::startupProcedures());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The program's own event loop: closing the main window must end it,
    // with the splash loaded and hidden. The guard only turns a hang into a
    // failure.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(30000);
    QTimer::singleShot(0, &form, &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(findSplash());
}

QTEST_MAIN(TestStartup)
#include "tst_Startup.moc"
