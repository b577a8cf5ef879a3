// The shared window procedures: the centring arithmetic in twips and its
// placing of real windows, the file test, the plain-file listing, the skin of
// the main window (absent, hidden, present) with its recolouring and its five
// calls, the home-page draw and the development-run test.
#include "BuildConfig.h"
#include "base/Failure.h"
#include "controls/DateTimePicker.h"
#include "main_window/Form1.h"
#include "platform/Browser.h"
#include "platform/RandomDraw.h"
#include "platform/SkinFramework.h"
#include "platform/WindowFrame.h"
#include "shell/Main0.h"
#include "support/ShellTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeView>
#include <cmath>
#include <limits>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using mg::platform::SkinFramework;
using mg::shell::Main0;
using mg::test::ProgramFolder;

namespace {

// A skinning control that writes down every call, in order, before doing it.
class RecordingSkin : public SkinFramework {
public:
    QVariant Invoke(qint32 dispId, Dispatch kind, const QVariantList& arguments) override {
        calls.append(describe(dispId, kind, arguments));
        if (calls.size() == failAt)
            throw mg::Failure(mg::failures::kInvalidCall, u"test"_s, u"refused"_s);
        if (dispId == kApplyOptionsId && kind == Dispatch::PropertyGet && storedOptions)
            return *storedOptions;
        return SkinFramework::Invoke(dispId, kind, arguments);
    }
    static QString describe(qint32 dispId, Dispatch kind, const QVariantList& arguments) {
        static const char* const kinds[] = {"call", "get", "put"};
        QStringList values;
        for (const QVariant& a : arguments)
            values.append(QString::fromLatin1(a.typeName()) + u"="_s + a.toString());
        return u"%1 %2(%3)"_s.arg(QLatin1String(kinds[static_cast<int>(kind)]))
            .arg(dispId)
            .arg(values.join(u", "_s));
    }
    QStringList calls;
    std::optional<qint32> storedOptions;
    qsizetype failAt = 0; // the call, counted from 1, that fails
};

const QColor kWhite(Qt::white);
const QColor kFace(0xc8, 0xd0, 0xd8); // the desktop's face colour in these tests

QColor background(const QWidget& w) {
    return w.palette().color(QPalette::Window);
}

// The colour each kind of control shows as its background.
QColor backColor(const QWidget& w) {
    if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
        qobject_cast<const QAbstractItemView*>(&w))
        return w.palette().color(QPalette::Base);
    if (qobject_cast<const QPushButton*>(&w))
        return w.palette().color(QPalette::Button);
    return background(w);
}

} // namespace

class TestMain0 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void centredEdge_data();
    void centredEdge();
    void centerFormPlacesTheOuterRectangle_data();
    void centerFormPlacesTheOuterRectangle();
    void centerFormPlacesTheFrameToCome_data();
    void centerFormPlacesTheFrameToCome();

    void fileExists_data();
    void fileExists();
    void plainFiles_data();
    void plainFiles();
    void programFolderIsTheExecutablesFolder();

    void applySkinWithoutItsFileChangesNothing_data();
    void applySkinWithoutItsFileChangesNothing();
    void applySkinRecoloursAndDrivesTheSkin();
    void applySkinRecoloursTheseKinds_data();
    void applySkinRecoloursTheseKinds();
    void applySkinPassesFailuresOn_data();
    void applySkinPassesFailuresOn();

    void homePageDraw_data();
    void homePageDraw();
    void randomHomePageVisit_data();
    void randomHomePageVisit();
    void randomHomePageVisitSeedsWithTheTimeOfDay();

    void normalBuildIsNoDevelopmentRun();
};

void TestMain0::initTestCase() {
    QPalette desktop = QApplication::palette();
    desktop.setColor(QPalette::Button, kFace);
    QApplication::setPalette(desktop);
}

void TestMain0::cleanup() {
    Main0::setScreenGeometry({});
    mg::platform::RandomDraw::setOverride({});
    mg::platform::Browser::setHandler({});
    mg::Clock::setNow({});
}

// ---------------------------------------------------------------- CenterForm

void TestMain0::centredEdge_data() {
    QTest::addColumn<float>("screen");
    QTest::addColumn<float>("window");
    QTest::addColumn<float>("edge");
    QTest::newRow("4560 wide on 19200") << 19200.0f << 4560.0f << 7320.0f;
    QTest::newRow("3030 high on 14400") << 14400.0f << 3030.0f << 5685.0f;
    QTest::newRow("1000 wider than the screen") << 19200.0f << 20200.0f << -500.0f;
    QTest::newRow("fraction of a twip kept") << 19200.0f << 4575.0f << 7312.5f;
    QTest::newRow("as wide as the screen") << 19200.0f << 19200.0f << 0.0f;
    // Single precision: 16777219 is no float, the nearest is 16777220.
    QTest::newRow("single precision") << 16777219.0f << 0.0f << 8388610.0f;
}

void TestMain0::centredEdge() {
    QFETCH(float, screen);
    QFETCH(float, window);
    QFETCH(float, edge);
    QCOMPARE(Main0::centredEdge(screen, window), edge);
}

void TestMain0::centerFormPlacesTheOuterRectangle_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer"); // pixels, frame included
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QPoint>("edgesTwips");
    QTest::newRow("4560 x 3030 on 19200 x 14400")
        << QRect(0, 0, 1280, 960) << QSize(304, 202) << false << QPoint(7320, 5685);
    QTest::newRow("with a frame, the outer size counts")
        << QRect(0, 0, 1280, 960) << QSize(304, 202) << true << QPoint(7320, 5685);
    QTest::newRow("wider and higher than the screen")
        << QRect(0, 0, 1280, 960) << QSize(1380, 1000) << false << QPoint(-750, -300);
    QTest::newRow("primary screen right of another")
        << QRect(1920, 0, 1280, 960) << QSize(304, 202) << false << QPoint(1920 * 15 + 7320, 5685);
}

void TestMain0::centerFormPlacesTheOuterRectangle() {
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(bool, framed);
    QFETCH(QPoint, edgesTwips);
    mg::test::useScreen(screen);
    QWidget window(nullptr, framed ? Qt::Window : Qt::Window | Qt::FramelessWindowHint);
    window.winId(); // a created window knows its frame, not yet shown
    window.move(3, 5);
    window.resize(outer);
    const QSize frame = window.frameGeometry().size() - window.size();
    QCOMPARE(frame.isEmpty(), !framed);
    window.resize(outer - frame);
    QCOMPARE(window.frameGeometry().size(), outer);

    Main0::CenterForm(window);
    QVERIFY(!window.isVisible()); // placed before it is ever shown
    QCOMPARE(window.frameGeometry().topLeft() * Main0::kTwipsPerPixel, edgesTwips);
    QCOMPARE(window.frameGeometry().size(), outer);
}

// A window not shown yet has no frame: CenterForm places it by the frame the
// platform says it will get (a window manager's caption and borders, here
// told by the seam), so that it needs no move when it shows. A frame that was
// not known, or turns out other than told, is known on the first expose, and
// the window is placed again by it before it is painted.
void TestMain0::centerFormPlacesTheFrameToCome_data() {
    QTest::addColumn<bool>("told");   // of the caption and borders below
    QTest::addColumn<bool>("framed"); // what the platform then gives it
    QTest::newRow("told before it shows; it shows without") << true << false;
    QTest::newRow("not known before it shows") << false << true;
}

void TestMain0::centerFormPlacesTheFrameToCome() {
    QFETCH(bool, told);
    QFETCH(bool, framed);
    const QMargins caption(1, 20, 1, 1);
    mg::test::useScreen();
    const auto restore = qScopeGuard([] { mg::platform::WindowFrame::setExpectedFrame({}); });
    mg::platform::WindowFrame::setExpectedFrame([&](QWidget&) -> std::optional<QMargins> {
        if (told)
            return caption;
        return std::nullopt;
    });
    QWidget window(nullptr, framed ? Qt::Window : Qt::Window | Qt::FramelessWindowHint);
    window.resize(304, 202);

    Main0::CenterForm(window);
    QVERIFY(!window.isVisible());
    // The client area lies inside the frame to come, the frame in the middle.
    const QMargins frameToCome = told ? caption : QMargins();
    const QSize outer = window.size().grownBy(frameToCome);
    QCOMPARE(window.geometry().topLeft() - QPoint(frameToCome.left(), frameToCome.top()),
             QPoint(qRound((1280 - outer.width()) / 2.0), qRound((960 - outer.height()) / 2.0)));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto centred = [&window] {
        const QRect frame = window.frameGeometry();
        return qAbs(frame.left() - (1280 - 1 - frame.right())) <= 1 &&
               qAbs(frame.top() - (960 - 1 - frame.bottom())) <= 1;
    };
    QTRY_VERIFY2(centred(), qPrintable(u"%1,%2 %3x%4"_s.arg(window.frameGeometry().left())
                                           .arg(window.frameGeometry().top())
                                           .arg(window.frameGeometry().width())
                                           .arg(window.frameGeometry().height())));
}

// ---------------------------------------------------------------- files

void TestMain0::fileExists_data() {
    QTest::addColumn<QString>("relative"); // below the test folder; null: the path "" itself
    QTest::addColumn<bool>("exists");
    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("missing file") << u"/missing.png"_s << false;
    QTest::newRow("file") << u"/file.txt"_s << true;
    QTest::newRow("hidden file") << u"/.hidden.txt"_s << true;
    QTest::newRow("folder") << u"/Splash"_s << true;
    QTest::newRow("folder with a separator") << u"/Splash/"_s << false;
    QTest::newRow("below a file") << u"/file.txt/more"_s << false;
    QTest::newRow("nul in the path") << u"/file.txt\0x"_s << false;
    QTest::newRow("dangling link") << u"/dangling"_s << false;
}

void TestMain0::fileExists() {
    QFETCH(QString, relative);
    QFETCH(bool, exists);
    const ProgramFolder folder;
    folder.write(u"/file.txt"_s, "text");
    folder.write(u"/.hidden.txt"_s, "text");
    QDir().mkpath(folder.path(u"/Splash"_s));
    QFile::link(folder.path(u"/gone"_s), folder.path(u"/dangling"_s));
    const QString path = relative.isNull() ? QString() : folder.path(relative);
    QCOMPARE(Main0::FileExists(path), exists);
}

void TestMain0::plainFiles_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("everything plain, by name")
        << u"*"_s << QStringList{u"A.PNG"_s, u"a.txt"_s, u"b.png"_s, u"link.png"_s, u"noext"_s};
    QTest::newRow("one exact name") << u"b.png"_s << QStringList{u"b.png"_s};
    QTest::newRow("pattern matches case") << u"*.png"_s << QStringList{u"b.png"_s, u"link.png"_s};
    QTest::newRow("hidden by a dot") << u".hidden.png"_s << QStringList{};
    QTest::newRow("hidden by the .hidden list") << u"listed.png"_s << QStringList{};
    QTest::newRow("folder") << u"sub"_s << QStringList{};
    QTest::newRow("pipe") << u"pipe"_s << QStringList{};
    QTest::newRow("dangling link") << u"dangling"_s << QStringList{};
}

void TestMain0::plainFiles() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, names);
    const ProgramFolder folder;
    for (const QString& name :
         {u"b.png"_s, u"a.txt"_s, u"A.PNG"_s, u"noext"_s, u".hidden.png"_s, u"listed.png"_s})
        folder.write(u"/Splash/"_s + name, "x");
    folder.write(u"/Splash/.hidden"_s, "other.png\nlisted.png\n");
    QDir().mkpath(folder.path(u"/Splash/sub"_s));
    QVERIFY(::mkfifo(QFile::encodeName(folder.path(u"/Splash/pipe"_s)).constData(), 0600) == 0);
    QFile::link(folder.path(u"/Splash/b.png"_s), folder.path(u"/Splash/link.png"_s));
    QFile::link(folder.path(u"/Splash/gone"_s), folder.path(u"/Splash/dangling"_s));

    QCOMPARE(Main0::plainFiles(folder.path(u"/Splash"_s), pattern), names);
    QCOMPARE(Main0::plainFiles(folder.path(u"/Missing"_s), pattern), QStringList{});
}

void TestMain0::programFolderIsTheExecutablesFolder() {
    QCOMPARE(Main0::programFolder(), QCoreApplication::applicationDirPath());
    QVERIFY(!Main0::programFolder().endsWith(u'/'));
    {
        const ProgramFolder folder;
        QCOMPARE(Main0::programFolder(), folder.path());
    }
    QCOMPARE(Main0::programFolder(), QCoreApplication::applicationDirPath());
}

// ---------------------------------------------------------------- ApplySkin

void TestMain0::applySkinWithoutItsFileChangesNothing_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no file") << QString() << QByteArray();
    QTest::newRow("hidden by the .hidden list") << u"/x/.hidden"_s << QByteArray("o.cjs\n");
    QTest::newRow("a folder of that name") << u"/x/o.cjs/skin.css"_s << QByteArray("x");
    QTest::newRow("another name's case") << u"/x/O.CJS"_s << QByteArray("QWidget {}");
    QTest::newRow("beside, not in x") << u"/o.cjs"_s << QByteArray("QWidget {}");
}

void TestMain0::applySkinWithoutItsFileChangesNothing() {
    QFETCH(QString, relative);
    QFETCH(QByteArray, contents);
    const ProgramFolder folder;
    if (!relative.isEmpty())
        folder.write(relative, contents);
    if (relative.endsWith(u"/.hidden"_s))
        folder.copyExample(u"/x/o.cjs"_s);

    mg::main_window::Form1 form;
    QList<QPalette> before;
    const QList<QWidget*> widgets = form.findChildren<QWidget*>();
    for (const QWidget* w : widgets)
        before.append(w->palette());
    RecordingSkin skin;
    Main0::ApplySkin(form, skin);

    QCOMPARE(skin.calls, QStringList{});
    QCOMPARE(background(form), kWhite);
    for (qsizetype i = 0; i < widgets.size(); ++i)
        QVERIFY2(widgets[i]->palette() == before[i], qPrintable(widgets[i]->objectName()));
    QVERIFY(form.styleSheet().isEmpty());
}

void TestMain0::applySkinRecoloursAndDrivesTheSkin() {
    const ProgramFolder folder;
    const QString skinPath = folder.copyExample(u"/x/o.cjs"_s);
    mg::main_window::Form1 form;
    RecordingSkin skin;
    skin.storedOptions = 0x40;
    Main0::ApplySkin(form, skin);

    // The five calls, in order, with their arguments.
    const QStringList expected{
        u"call 2(QString=%1, QString=)"_s.arg(skinPath),
        u"get 1()"_s,
        u"put 1(int=65)"_s,
        u"put 5(bool=true)"_s,
        u"put 10(bool=true)"_s,
        u"call 3(int=%1)"_s.arg(static_cast<qint32>(form.winId())),
    };
    QCOMPARE(skin.calls, expected);
    QVERIFY(skin.ApplyOptions() & SkinFramework::kApplyWindows);
    QVERIFY(!form.styleSheet().isEmpty()); // the skin is drawn on the window

    // The face colour on the window, its frame and its labels ...
    QCOMPARE(background(form), kFace);
    QList<QWidget*> recoloured{form.findChild<QWidget*>(u"Frame1"_s),
                               form.findChild<QWidget*>(u"Label2"_s),
                               form.findChild<QWidget*>(u"Label3"_s)};
    for (QLabel* label : form.findChildren<QLabel*>(u"Label1"_s))
        recoloured.append(label);
    QCOMPARE(recoloured.size(), 9);
    for (const QWidget* w : recoloured) {
        QVERIFY2(w, "control missing");
        QCOMPARE(background(*w), kFace);
        QVERIFY2(w->autoFillBackground(), qPrintable(w->objectName()));
    }
    // ... and none on the text boxes, buttons, picker and grid.
    const mg::main_window::Form1 untouched;
    for (const QString& name : {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"DateTimePicker1"_s,
                                u"ListView2"_s, u"PushButton1"_s, u"PushButton9"_s,
                                u"PushButton10"_s, u"PushButton11"_s, u"PushButton13"_s}) {
        const QWidget* w = form.findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(backColor(*w), backColor(*untouched.findChild<QWidget*>(name)));
    }
}

void TestMain0::applySkinRecoloursTheseKinds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("recoloured");
    QTest::newRow("option button") << u"QRadioButton"_s << true;
    QTest::newRow("check box") << u"QCheckBox"_s << true;
    QTest::newRow("frame") << u"QGroupBox"_s << true;
    QTest::newRow("picture box") << u"QFrame"_s << true;
    QTest::newRow("label") << u"QLabel"_s << true;
    QTest::newRow("label inside a frame") << u"QGroupBox/QLabel"_s << true;
    QTest::newRow("label inside a picture box") << u"QFrame/QLabel"_s << true;
    QTest::newRow("text box") << u"QLineEdit"_s << false;
    QTest::newRow("push button") << u"QPushButton"_s << false;
    QTest::newRow("list") << u"QTreeView"_s << false;
    QTest::newRow("a picker's own parts") << u"DateTimePicker/QLineEdit"_s << false;
    QTest::newRow("a label that is part of a text box") << u"QLineEdit/QLabel"_s << false;
}

void TestMain0::applySkinRecoloursTheseKinds() {
    QFETCH(QString, kind);
    QFETCH(bool, recoloured);
    const ProgramFolder folder;
    folder.copyExample(u"/x/o.cjs"_s);
    QWidget form;
    QWidget* parent = &form;
    QWidget* control = nullptr;
    for (const QString& step : kind.split(u'/')) {
        if (step == u"QRadioButton"_s)
            control = new QRadioButton(parent);
        else if (step == u"QCheckBox"_s)
            control = new QCheckBox(parent);
        else if (step == u"QGroupBox"_s)
            control = new QGroupBox(parent);
        else if (step == u"QFrame"_s)
            control = new QFrame(parent);
        else if (step == u"QLabel"_s)
            control = new QLabel(parent);
        else if (step == u"QLineEdit"_s)
            control = parent->findChild<QLineEdit*>() ? parent->findChild<QLineEdit*>()
                                                      : new QLineEdit(parent);
        else if (step == u"QPushButton"_s)
            control = new QPushButton(parent);
        else if (step == u"QTreeView"_s)
            control = new QTreeView(parent);
        else if (step == u"DateTimePicker"_s)
            control = new mg::controls::DateTimePicker(parent);
        QVERIFY2(control, qPrintable(step));
        parent = control;
    }
    RecordingSkin skin;
    Main0::ApplySkin(form, skin);
    QCOMPARE(background(form), kFace);
    QCOMPARE(background(*control) == kFace && control->autoFillBackground(), recoloured);
}

void TestMain0::applySkinPassesFailuresOn_data() {
    QTest::addColumn<int>("failAt");
    QTest::newRow("the skin cannot be loaded") << 1;
    QTest::newRow("the skin cannot be applied") << 6;
}

void TestMain0::applySkinPassesFailuresOn() {
    // A failure of the skinning control stops ApplySkin at that call and
    // reaches its caller; the colours set before it stay.
    QFETCH(int, failAt);
    const ProgramFolder folder;
    folder.copyExample(u"/x/o.cjs"_s);
    mg::main_window::Form1 form;
    RecordingSkin skin;
    skin.failAt = failAt;
    QVERIFY_THROWS_EXCEPTION(mg::Failure, Main0::ApplySkin(form, skin));
    QCOMPARE(skin.calls.size(), failAt);
    QCOMPARE(background(form), kFace);
}

// ---------------------------------------------------------------- RandomHomePageVisit

void TestMain0::homePageDraw_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("0.065") << 0.065 << 7;
    QTest::newRow("just below 0.07") << std::nextafter(0.07, 0.0) << 7;
    QTest::newRow("0.07") << 0.07 << 8;
    QTest::newRow("0.075") << 0.075 << 8;
    QTest::newRow("0.5") << 0.5 << 51;
    QTest::newRow("largest double below 1") << std::nextafter(1.0, 0.0) << 100;
    QTest::newRow("largest float below 1")
        << static_cast<double>(std::nextafter(1.0f, 0.0f)) << 100;
}

void TestMain0::homePageDraw() {
    QFETCH(double, r);
    QFETCH(int, n);
    QCOMPARE(Main0::homePageDraw(r), static_cast<qint16>(n));
}

void TestMain0::randomHomePageVisit_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("visits");
    QTest::newRow("r = 0.065, n = 7") << 0.065 << true;
    QTest::newRow("r = 0.075, n = 8") << 0.075 << false;
    QTest::newRow("r = 0, n = 1") << 0.0 << false;
    QTest::newRow("largest r, n = 100") << std::nextafter(1.0, 0.0) << false;
}

void TestMain0::randomHomePageVisit() {
    QFETCH(double, r);
    QFETCH(bool, visits);
    mg::platform::RandomDraw::setOverride([r] { return r; });
    QList<QUrl> opened;
    mg::platform::Browser::setHandler([&](const QUrl& url) { opened.append(url); });
    Main0::RandomHomePageVisit();
    const QList<QUrl> home{QUrl(QString::fromUtf8(mg::build::kHomePage))};
    QCOMPARE(opened, visits ? home : QList<QUrl>{});
}

void TestMain0::randomHomePageVisitSeedsWithTheTimeOfDay() {
    const QDateTime at(QDate(2024, 1, 31), QTime(12, 34, 56, 789));
    mg::Clock::setNow([at] { return at; });
    mg::platform::Browser::setHandler([](const QUrl&) {});
    Main0::RandomHomePageVisit();
    QCOMPARE(mg::platform::RandomDraw::seed(), 45296.789f);
    // Seeded anew on every call: the same time of day, the same draw.
    const double next = mg::platform::RandomDraw::Rnd();
    Main0::RandomHomePageVisit();
    QCOMPARE(mg::platform::RandomDraw::Rnd(), next);
}

void TestMain0::normalBuildIsNoDevelopmentRun() {
    if (mg::build::kDevelopmentRun)
        QSKIP("a development build");
    QCOMPARE(Main0::IsDevelopmentRun(), false);
}

QTEST_MAIN(TestMain0)
#include "tst_Main0.moc"
