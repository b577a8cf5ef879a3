// The skinning component through its dispatch numbers: the properties and
// their defaults, the failures of bad calls, which windows a loaded skin
// reaches under each option, the fonts it keeps and the desktop colours it
// follows.
#include "base/Failure.h"
#include "platform/SkinFramework.h"
#include "support/FailureOf.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using mg::platform::SkinFramework;
using Dispatch = SkinFramework::Dispatch;

Q_DECLARE_METATYPE(Dispatch)

using mgtest::failureNumberOf;

namespace {

qint32 handleOf(QWidget& window) {
    return static_cast<qint32>(window.winId());
}

// A window with one label, the label's colours and font as a skin leaves them.
struct Window {
    Window() : label(new QLabel(u"Principal Amount:"_s, &widget)) {
        widget.setObjectName(u"Form1"_s);
        label->setObjectName(u"Label1"_s);
    }
    QColor textColour() {
        label->ensurePolished();
        return label->palette().color(QPalette::WindowText);
    }
    QColor background() {
        label->ensurePolished();
        return label->palette().color(QPalette::Window);
    }
    qreal pointSize() {
        label->ensurePolished();
        return label->font().pointSizeF();
    }
    QWidget widget;
    QLabel* label;
};

const QColor kSkinText(0x12, 0x34, 0x56);

} // namespace

class TestSkinFramework : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void propertiesStartCleared_data();
    void propertiesStartCleared();
    void propertiesKeepWhatIsWritten_data();
    void propertiesKeepWhatIsWritten();
    void badCallsRaise_data();
    void badCallsRaise();

    void optionsChooseTheWindows_data();
    void optionsChooseTheWindows();
    void skinReachesTheWindowOnceLoaded();
    void applicationSkinEndsWithTheComponent();
    void closedWindowIsLeftAlone();

    void keepFontsDropsFontDeclarations_data();
    void keepFontsDropsFontDeclarations();
    void keepFontsKeepsTheWindowsFonts_data();
    void keepFontsKeepsTheWindowsFonts();
    void followPaletteTracksDesktopColours_data();
    void followPaletteTracksDesktopColours();

private:
    QString writeSkin(const QString& sheet);

    std::unique_ptr<QTemporaryDir> m_dir;
    QPalette m_palette;
};

void TestSkinFramework::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_palette = QApplication::palette();
}

void TestSkinFramework::cleanup() {
    qApp->setStyleSheet(QString());
    QApplication::setPalette(m_palette);
}

QString TestSkinFramework::writeSkin(const QString& sheet) {
    QString path = m_dir->filePath(u"o.cjs"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(sheet.toUtf8()) < 0)
        qFatal("cannot write the skin file");
    return path;
}

void TestSkinFramework::propertiesStartCleared_data() {
    QTest::addColumn<qint32>("dispId");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("1 ApplyOptions") << SkinFramework::kApplyOptionsId << QVariant(qint32(0));
    QTest::newRow("5 KeepFonts") << SkinFramework::kKeepFontsId << QVariant(false);
    QTest::newRow("10 FollowPalette") << SkinFramework::kFollowPaletteId << QVariant(false);
}

void TestSkinFramework::propertiesStartCleared() {
    QFETCH(qint32, dispId);
    QFETCH(QVariant, expected);
    SkinFramework skin;
    QCOMPARE(skin.Invoke(dispId, Dispatch::PropertyGet), expected);
}

void TestSkinFramework::propertiesKeepWhatIsWritten_data() {
    QTest::addColumn<qint32>("dispId");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("options, bit 0")
        << SkinFramework::kApplyOptionsId << QVariant(1) << QVariant(qint32(1));
    QTest::newRow("options, all bits")
        << SkinFramework::kApplyOptionsId << QVariant(-1) << QVariant(qint32(-1));
    QTest::newRow("options from text")
        << SkinFramework::kApplyOptionsId << QVariant(u"3"_s) << QVariant(qint32(3));
    QTest::newRow("keep fonts") << SkinFramework::kKeepFontsId << QVariant(true) << QVariant(true);
    QTest::newRow("keep fonts from a number")
        << SkinFramework::kKeepFontsId << QVariant(-1) << QVariant(true);
    QTest::newRow("follow palette")
        << SkinFramework::kFollowPaletteId << QVariant(true) << QVariant(true);
}

void TestSkinFramework::propertiesKeepWhatIsWritten() {
    QFETCH(qint32, dispId);
    QFETCH(QVariant, written);
    QFETCH(QVariant, expected);
    SkinFramework skin;
    QVERIFY(!skin.Invoke(dispId, Dispatch::PropertyPut, {written}).isValid());
    QCOMPARE(skin.Invoke(dispId, Dispatch::PropertyGet), expected);
}

void TestSkinFramework::badCallsRaise_data() {
    QTest::addColumn<qint32>("dispId");
    QTest::addColumn<Dispatch>("kind");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<qint32>("number");
    QTest::newRow("unknown member") << 4 << Dispatch::Method << QVariantList{} << 438;
    QTest::newRow("unknown property") << 7 << Dispatch::PropertyGet << QVariantList{} << 438;
    QTest::newRow("property called as a method")
        << SkinFramework::kApplyOptionsId << Dispatch::Method << QVariantList{} << 438;
    QTest::newRow("method read as a property")
        << SkinFramework::kLoadSkinId << Dispatch::PropertyGet << QVariantList{} << 438;
    QTest::newRow("read with an argument")
        << SkinFramework::kApplyOptionsId << Dispatch::PropertyGet << QVariantList{1} << 450;
    QTest::newRow("write without a value")
        << SkinFramework::kKeepFontsId << Dispatch::PropertyPut << QVariantList{} << 450;
    QTest::newRow("load with one argument")
        << SkinFramework::kLoadSkinId << Dispatch::Method << QVariantList{u"o.cjs"_s} << 450;
    QTest::newRow("options not a number")
        << SkinFramework::kApplyOptionsId << Dispatch::PropertyPut << QVariantList{u"abc"_s} << 13;
    QTest::newRow("load a missing file")
        << SkinFramework::kLoadSkinId << Dispatch::Method
        << QVariantList{u"no such folder/o.cjs"_s, QString()} << 53;
    QTest::newRow("apply to no window")
        << SkinFramework::kApplyWindowId << Dispatch::Method << QVariantList{-12345} << 5;
}

void TestSkinFramework::badCallsRaise() {
    QFETCH(qint32, dispId);
    QFETCH(Dispatch, kind);
    QFETCH(QVariantList, arguments);
    QFETCH(qint32, number);
    SkinFramework skin;
    QCOMPARE(failureNumberOf([&] { skin.Invoke(dispId, kind, arguments); }), number);
}

void TestSkinFramework::optionsChooseTheWindows_data() {
    QTest::addColumn<qint32>("options");
    QTest::addColumn<bool>("windowSkinned");
    QTest::addColumn<bool>("otherWindowSkinned");
    QTest::newRow("no option: loaded, not drawn") << 0 << false << false;
    QTest::newRow("bit 0: the given window") << 1 << true << false;
    QTest::newRow("bit 1: the whole program") << 2 << true << true;
    QTest::newRow("both bits") << 3 << true << true;
}

void TestSkinFramework::optionsChooseTheWindows() {
    QFETCH(qint32, options);
    QFETCH(bool, windowSkinned);
    QFETCH(bool, otherWindowSkinned);
    const QString sheet = u"QLabel { color: #123456; }"_s;
    Window window;
    Window other;
    SkinFramework skin;
    skin.Invoke(SkinFramework::kLoadSkinId, Dispatch::Method, {writeSkin(sheet), QString()});
    skin.Invoke(SkinFramework::kApplyOptionsId, Dispatch::PropertyPut, {options});
    skin.Invoke(SkinFramework::kApplyWindowId, Dispatch::Method, {handleOf(window.widget)});

    QCOMPARE(window.textColour() == kSkinText, windowSkinned);
    QCOMPARE(other.textColour() == kSkinText, otherWindowSkinned);
    QCOMPARE(window.widget.styleSheet() == sheet, bool(options & SkinFramework::kApplyWindows));

    // Clearing the options takes the skin off again.
    skin.setApplyOptions(0);
    QVERIFY(window.textColour() != kSkinText);
    QVERIFY(other.textColour() != kSkinText);
}

void TestSkinFramework::skinReachesTheWindowOnceLoaded() {
    Window window;
    SkinFramework skin;
    skin.setApplyOptions(SkinFramework::kApplyWindows);
    skin.ApplyWindow(handleOf(window.widget));
    QVERIFY(window.widget.styleSheet().isEmpty());
    skin.LoadSkin(writeSkin(u"QLabel { color: #123456; }"_s), QString());
    QCOMPARE(window.textColour(), kSkinText);
}

void TestSkinFramework::applicationSkinEndsWithTheComponent() {
    Window window;
    {
        SkinFramework skin;
        skin.LoadSkin(writeSkin(u"QLabel { color: #123456; }"_s), QString());
        skin.setApplyOptions(SkinFramework::kApplyApplication);
        QCOMPARE(window.textColour(), kSkinText);
    }
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(window.textColour() != kSkinText);
}

void TestSkinFramework::closedWindowIsLeftAlone() {
    SkinFramework skin;
    skin.LoadSkin(writeSkin(u"QLabel { color: #123456; }"_s), QString());
    auto window = std::make_unique<Window>();
    skin.setApplyOptions(SkinFramework::kApplyWindows);
    skin.ApplyWindow(handleOf(window->widget));
    window.reset();
    // A later change reaches the remaining windows only.
    skin.setKeepFonts(true);
    Window fresh;
    skin.ApplyWindow(handleOf(fresh.widget));
    QCOMPARE(fresh.textColour(), kSkinText);
}

void TestSkinFramework::keepFontsDropsFontDeclarations_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("kept");
    QTest::newRow("font-size between others")
        << u"QLabel { color: red; font-size: 30pt; border: none; }"_s
        << u"QLabel { color: red;  border: none; }"_s;
    QTest::newRow("all font properties")
        << u"QLabel{font-family:\"Courier\";font-size:3pt;font-style:italic;font-weight:bold;}"_s
        << u"QLabel{}"_s;
    QTest::newRow("shorthand without a closing semicolon")
        << u"QPushButton { color: red; font: bold 14pt \"Arial\" }"_s
        << u"QPushButton { color: red; }"_s;
    QTest::newRow("class names and other properties stay")
        << u"QFontComboBox { icon-size: 8px; qproperty-fontless: 1; }"_s
        << u"QFontComboBox { icon-size: 8px; qproperty-fontless: 1; }"_s;
}

void TestSkinFramework::keepFontsDropsFontDeclarations() {
    QFETCH(QString, sheet);
    QFETCH(QString, kept);
    SkinFramework skin;
    skin.LoadSkin(writeSkin(sheet), QString());
    QCOMPARE(skin.styleSheet(), sheet);
    skin.Invoke(SkinFramework::kKeepFontsId, Dispatch::PropertyPut, {true});
    QCOMPARE(skin.styleSheet(), kept);
}

void TestSkinFramework::keepFontsKeepsTheWindowsFonts_data() {
    QTest::addColumn<bool>("keepFonts");
    QTest::newRow("fonts of the skin") << false;
    QTest::newRow("fonts kept") << true;
}

void TestSkinFramework::keepFontsKeepsTheWindowsFonts() {
    QFETCH(bool, keepFonts);
    Window window;
    QFont font(u"Arial"_s);
    font.setPointSizeF(9);
    window.widget.setFont(font);
    SkinFramework skin;
    skin.LoadSkin(writeSkin(u"QLabel { font-size: 30pt; color: #123456; }"_s), QString());
    skin.setKeepFonts(keepFonts);
    skin.setApplyOptions(SkinFramework::kApplyWindows);
    skin.ApplyWindow(handleOf(window.widget));
    QCOMPARE(window.pointSize(), keepFonts ? 9.0 : 30.0);
    QCOMPARE(window.textColour(), kSkinText);
}

void TestSkinFramework::followPaletteTracksDesktopColours_data() {
    QTest::addColumn<qint32>("options");
    QTest::addColumn<bool>("follow");
    QTest::newRow("window, following") << SkinFramework::kApplyWindows << true;
    QTest::newRow("window, not following") << SkinFramework::kApplyWindows << false;
    QTest::newRow("whole program, following") << SkinFramework::kApplyApplication << true;
}

void TestSkinFramework::followPaletteTracksDesktopColours() {
    QFETCH(qint32, options);
    QFETCH(bool, follow);
    QPalette desktop = QApplication::palette();
    desktop.setColor(QPalette::Button, QColor(0xd4, 0xd0, 0xc8));
    QApplication::setPalette(desktop);

    Window window;
    SkinFramework skin;
    skin.LoadSkin(writeSkin(u"QLabel { background-color: palette(button); }"_s), QString());
    skin.setFollowPalette(follow);
    skin.setApplyOptions(options);
    skin.ApplyWindow(handleOf(window.widget));
    QCOMPARE(window.background(), QColor(0xd4, 0xd0, 0xc8));

    desktop.setColor(QPalette::Button, QColor(0x80, 0xa0, 0xc0));
    QApplication::setPalette(desktop);
    QCoreApplication::processEvents();
    QCOMPARE(window.background(), follow ? QColor(0x80, 0xa0, 0xc0) : QColor(0xd4, 0xd0, 0xc8));
}

QTEST_MAIN(TestSkinFramework)
#include "tst_SkinFramework.moc"
